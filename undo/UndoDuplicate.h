// Duplicating the selection in place: the copies the command made and their sources. While the
// record sits in the redo array the copies are out of the document and the record owns them.
#pragma once

#include "model/UndoAction.h"

class CUndoDuplicate : public CUndoAction {
public:
    static constexpr WORD kAction = 60;

    CUndoDuplicate(int nPage, int bMaster, int nTool, CObList* pSelection);
    ~CUndoDuplicate() override;   // deletes the held copies

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    CObList m_copies;
    CObList m_sources;
    CObList m_held;               // owned: the copies while they are out of the document
};
