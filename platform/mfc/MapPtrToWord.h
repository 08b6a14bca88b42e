// Untyped pointers to WORDs; not serializable.
#pragma once

#include "platform/mfc/Map.h"

class CMapPtrToWord : public CMap<void*, void*, WORD, WORD> {
    DECLARE_DYNAMIC(CMapPtrToWord)
public:
    explicit CMapPtrToWord(INT_PTR blockSize = 10) : CMap(blockSize) {}
    void Serialize(CArchive& ar) override;
};
