// Strings to strings (case-sensitive keys), stored as key and value CStrings.
#pragma once

#include "platform/mfc/Map.h"
#include "platform/mfc/String.h"

class CMapStringToString : public CMap<CString, LPCSTR, CString, LPCSTR> {
    DECLARE_SERIAL(CMapStringToString)
public:
    explicit CMapStringToString(INT_PTR blockSize = 10) : CMap(blockSize) {}
};
