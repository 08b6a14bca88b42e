// An array of object pointers; stores each object by reference. It does not own the objects.
#pragma once

#include "platform/mfc/Array.h"

class CObArray : public CArray<CObject*, CObject*> {
    DECLARE_SERIAL(CObArray)
public:
    CObArray() = default;
    void Serialize(CArchive& ar) override;
};
