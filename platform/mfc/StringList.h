// A list of strings, stored one CString after another.
#pragma once

#include "platform/mfc/List.h"
#include "platform/mfc/String.h"

class CStringList : public CList<CString, const CString&> {
    DECLARE_SERIAL(CStringList)
public:
    explicit CStringList(INT_PTR blockSize = 10) : CList(blockSize) {}
};
