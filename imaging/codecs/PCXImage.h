// A serializable picture holder that the archive can create by name; it stores nothing, so an
// archive that holds one gives back an empty object.
#pragma once

#include "platform/mfc/Object.h"
#include "platform/win/WinTypes.h"

class CFile;

class CPCXImage : public CObject {
    DECLARE_SERIAL(CPCXImage)
public:
    CPCXImage() = default;
    explicit CPCXImage(CFile* file) : m_pFile(file) {}
    // The DIB and the file are not the object's own: nothing is freed.
    ~CPCXImage() override = default;

    HGLOBAL m_hDIB = nullptr;
    CFile* m_pFile = nullptr;
};
