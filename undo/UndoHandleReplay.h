// The steps the selection-handle records share: the opening of their replay and the resize of a
// single frame-like object about the free-rotate tool's centre.
#pragma once

#include "platform/mfc/Afx.h"

class CTelvaDoc;
class CObjectView;
class CUndoAction;

class CUndoHandleReplay {
public:
    // The record's page is shown, the windows repainted, the record's objects that are still in
    // the document selected (and returned in live), and the record's tool made current.
    static void Begin(CUndoAction& record, CTelvaDoc* pDoc, CObjectView* pView, CObList& live);
    // With exactly one object of the frame-like kind (selection kind 2): the rotation centre
    // is set, and the object resized by the handle about it. FALSE when nothing moved.
    static BOOL ResizeFrameAbout(CObjectView* pView, const CObList& live, int nHandle, CPoint point, CPoint centre);
};
