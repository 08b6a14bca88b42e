// Base of the undo records: the action code, the page position and tool it was made in, and
// the objects it affects (not owned). Records live only in the document's undo stack.
#pragma once

#include "platform/mfc/Afx.h"

class CTelvaDoc;
class CObjectView;

class CUndoAction : public CObject {
public:
    CUndoAction(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoAction() override;

    virtual void Undo(CTelvaDoc* pDoc, CObjectView* pView);
    virtual void Redo(CTelvaDoc* pDoc, CObjectView* pView);
    virtual CString GetDescription();

    // Shows the page or master the record was made on, unless it is shown already.
    void ActivatePage(CTelvaDoc* pDoc, CObjectView* pView);
    // The view's selection becomes the listed objects.
    static void SelectList(CObjectView* pView, const CObList& list);
    // Deletes the listed objects; for records that own them.
    void DeleteObjects();

    // The restoring steps most object records open and close with.
    // Erase: the handles' area, then every view repaints or drops what the hint names.
    static void Erase(CTelvaDoc* pDoc, CObjectView* pView, LPARAM lHint, CObject* pHint);
    // Tool reset: back to the select tool unless it is current already.
    static void ResetTool(CObjectView* pView);
    // Settle: the selection rectangle and the handles follow the new selection.
    static void Settle(CTelvaDoc* pDoc, CObjectView* pView);
    // The string-table id that names the action, 0 for actions without a name.
    UINT GetNameId() const { return GetActionNameId(m_nAction); }
    static UINT GetActionNameId(WORD nAction);
    // The trace line of the Edit menu's commands: prefix, the action's name and a line feed;
    // empty for an action without a name.
    CString GetTraceLine(LPCSTR prefix) const;
    // TRUE for a record that keeps this story id to bring a story back by: the document hands
    // out no such id to a new story while the record lives.
    virtual BOOL NamesStory(DWORD /*nStoryId*/) const { return FALSE; }

    WORD m_nAction;
    int m_nPage;
    int m_bMaster;
    int m_nTool;
    CObList m_objects;
};
