// An array of strings, stored one CString after another.
#pragma once

#include "platform/mfc/Array.h"
#include "platform/mfc/String.h"

class CStringArray : public CArray<CString, const CString&> {
    DECLARE_SERIAL(CStringArray)
public:
    CStringArray() = default;
};
