// Strings to untyped pointers (case-sensitive keys); not serializable.
#pragma once

#include "platform/mfc/Map.h"
#include "platform/mfc/String.h"

class CMapStringToPtr : public CMap<CString, LPCSTR, void*, void*> {
    DECLARE_DYNAMIC(CMapStringToPtr)
public:
    explicit CMapStringToPtr(INT_PTR blockSize = 10) : CMap(blockSize) {}
    void Serialize(CArchive& ar) override;
};
