// The replay of the records that move each object by an offset of its own (Align, Distribute):
// every object is moved by its offset, which is negated, so the next call moves it back.
#pragma once

#include "platform/mfc/Afx.h"

class CTelvaDoc;
class CObjectView;
class CUndoAction;

class CUndoObjectOffsets {
public:
    // offsets[i] belongs to the record's i-th object; objects no longer in the document keep
    // their offsets unused, so the pairs stay in step.
    static void Exchange(CUndoAction& record, CTelvaDoc* pDoc, CObjectView* pView, CArray<CPoint, CPoint>& offsets);
};
