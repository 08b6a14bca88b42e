// File > Document Setup...: the set-up before and after; Undo and Redo apply one of them.
#pragma once

#include "model/DocumentSetupRecord.h"
#include "model/UndoAction.h"

class CUndoDocumentSetup : public CUndoAction {
public:
    static constexpr WORD kAction = 135;

    CUndoDocumentSetup(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    DocumentSetupRecord m_old;
    DocumentSetupRecord m_new;

private:
    void Apply(CTelvaDoc* pDoc, CObjectView* pView, const DocumentSetupRecord& setup);
};
