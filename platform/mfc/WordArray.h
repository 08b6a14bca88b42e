// An array of WORDs, stored as their little-endian bytes.
#pragma once

#include "platform/mfc/Array.h"

class CWordArray : public CArray<WORD, WORD> {
    DECLARE_SERIAL(CWordArray)
public:
    CWordArray() = default;
    void Serialize(CArchive& ar) override;
};
