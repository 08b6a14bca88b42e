// Text > Convert to Custom Text Frame on a text frame: the frame (the first of m_objects) got a
// frame shape from its corners, and lost its outline. Nothing leaves the document: Undo takes the
// shape away and gives the outline style back, the frame is a rectangle again; Redo gives it a
// new shape from its corners.
#pragma once

#include "model/UndoAction.h"

class CUndoConvertToCustomFrame : public CUndoAction {
public:
    static constexpr WORD kAction = 23;

    CUndoConvertToCustomFrame(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    // The frame's outline style before the conversion set it to none.
    DWORD m_nOutlineStyle = 0;
};
