// Text > Fit Text To Path > Hide /Show Path: the path of the text on a path (the first listed
// object) was shown or hidden. Undo and Redo both show or hide it once more.
#pragma once

#include "model/UndoAction.h"

class CUndoHideTextPath : public CUndoAction {
public:
    static constexpr WORD kAction = 97;

    CUndoHideTextPath(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;
};
