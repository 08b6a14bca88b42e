// Strings to object pointers (case-sensitive keys); stores each object by reference.
#pragma once

#include "platform/mfc/Map.h"
#include "platform/mfc/String.h"

class CMapStringToOb : public CMap<CString, LPCSTR, CObject*, CObject*> {
    DECLARE_SERIAL(CMapStringToOb)
public:
    explicit CMapStringToOb(INT_PTR blockSize = 10) : CMap(blockSize) {}
    void Serialize(CArchive& ar) override;
};
