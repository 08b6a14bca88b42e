// An embedded or linked object added by Paste Link, Paste Special, Insert New Object or a drop.
// Undo takes it out of the document and the record owns it; Redo puts the same object back.
// Nothing is selected after either.
#pragma once

#include "model/UndoAction.h"

class CTelvaOleObj;

class CUndoPasteItem : public CUndoAction {
public:
    static constexpr WORD kAction = 92;

    CUndoPasteItem(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoPasteItem() override;   // deletes the object while it is out of the document

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    CTelvaOleObj* m_pItem = nullptr;
    int m_bInDocument = 1;

private:
    void EmptySelection(CTelvaDoc* pDoc, CObjectView* pView);
};
