// An array of UINTs; not serializable, as the width of UINT differs between platforms.
#pragma once

#include "platform/mfc/Array.h"

class CUIntArray : public CArray<UINT, UINT> {
    DECLARE_DYNAMIC(CUIntArray)
public:
    CUIntArray() = default;
    void Serialize(CArchive& ar) override;
};
