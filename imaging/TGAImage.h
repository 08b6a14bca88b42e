// A serializable Targa picture holder that the archive can create by name; it stores nothing, so
// an archive that holds one gives back an empty object. The program reads Targa files through its
// Targa codec; nothing creates this holder.
#pragma once

#include "platform/mfc/Object.h"
#include "platform/win/WinTypes.h"

class CFile;

class CTGAImage : public CObject {
    DECLARE_SERIAL(CTGAImage)
public:
    CTGAImage() = default;
    explicit CTGAImage(CFile* file) : m_pFile(file) {}
    // The DIB and the file are not the object's own: nothing is freed.
    ~CTGAImage() override = default;

    HGLOBAL m_hDIB = nullptr;
    CFile* m_pFile = nullptr;
};
