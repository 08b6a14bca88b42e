// An array of DWORDs, stored as their little-endian bytes.
#pragma once

#include "platform/mfc/Array.h"

class CDWordArray : public CArray<DWORD, DWORD> {
    DECLARE_SERIAL(CDWordArray)
public:
    CDWordArray() = default;
    void Serialize(CArchive& ar) override;
};
