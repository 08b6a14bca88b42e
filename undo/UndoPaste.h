// Pasting objects: the objects the paste added to the document. While the record sits in the
// redo array the pasted objects are out of the document and the record owns them.
#pragma once

#include "model/UndoAction.h"

class CUndoPaste : public CUndoAction {
public:
    static constexpr WORD kAction = 67;

    // pSelection: the selection before the paste.
    CUndoPaste(int nPage, int bMaster, int nTool, CObList* pSelection);
    ~CUndoPaste() override;   // deletes the held objects

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    CObList m_pasted;
    CObList m_second;             // left empty by the paste: what Undo selects
    CObList m_held;               // owned: the pasted objects while they are out of the document
};
