// Find and Replace: the view drives the modeless dialog, keeps the last search in the shared
// state and leaves the searching and replacing to the edited object's own text steps. Searching
// down goes on past the edited object's text into the following objects of the page that hold
// the text, editing moved into each in turn.
#include "commands/TelvaView.h"

#include "commands/FindReplaceState.h"
#include "commands/FindWalk.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FindReplaceDialog.h"
#include "platform/ui/MessageBox.h"

namespace {

constexpr int kFindDialogGap = 10;
const char kTextNotFound[] = "Text Not Found\n";

// What an action was given seeds the next dialog; a null replacement leaves the last one.
void RememberFindRequest(LPCSTR text, LPCSTR replacement, BOOL bDown, BOOL bMatchCase)
{
    FindReplaceState& state = FindReplaceState::Current();
    state.StoreFindText(text);
    if (replacement)
        state.StoreReplaceText(replacement);
    state.searchDown = bDown;
    state.matchCase = bMatchCase;
}

}  // namespace

// ---- The commands and the dialog ------------------------------------------------------------------

void CTelvaView::OnEditFind()
{
    OnEditFindReplace(TRUE);
}

void CTelvaView::OnEditReplace()
{
    OnEditFindReplace(FALSE);
}

void CTelvaView::OnUpdateEditFind(CCmdUI* pCmdUI)
{
    // With no object or several selected the item stays as the framework left it.
    if (m_selection.GetCount() == 1)
        pCmdUI->Enable(IsTextEditing());
}

void CTelvaView::OnUpdateEditReplace(CCmdUI* pCmdUI)
{
    OnUpdateEditFind(pCmdUI);
}

void CTelvaView::OnEditFindReplace(BOOL bFindOnly)
{
    if (!IsTextEditing())
        return;
    CTelvaObj* pObj = GetSingleSelected();
    const CRect bounds = pObj->m_rcBounds;
    FindReplaceState& state = FindReplaceState::Current();
    if (state.dialog && (state.findOnly != FALSE) == (bFindOnly != FALSE)) {
        state.dialog->SetActiveWindow();
        state.dialog->ShowWindow(SW_SHOW);
        ShowPopupNearRect(state.dialog, bounds.left, bounds.top, bounds.right, bounds.bottom, TRUE, kFindDialogGap);
        return;
    }
    if (state.dialog) {
        state.dialog->SendMessage(WM_CLOSE);
        state.dialog = nullptr;
    }
    CString findText;
    pObj->GetSelectedText(findText);
    if (findText.IsEmpty())
        findText = state.findText ? state.findText : "";
    DWORD flags = FR_HIDEWHOLEWORD;
    if (state.searchDown)
        flags |= FR_DOWN;
    if (state.matchCase)
        flags |= FR_MATCHCASE;
    auto* pDialog = new CFindReplaceDialog;
    state.dialog = pDialog;
    if (!pDialog->Create(bFindOnly, findText, state.replaceText ? state.replaceText : "", flags, this)) {
        delete pDialog;
        state.dialog = nullptr;
        return;
    }
    state.findOnly = bFindOnly;
    ShowPopupNearRect(pDialog, bounds.left, bounds.top, bounds.right, bounds.bottom, TRUE, kFindDialogGap);
}

void CTelvaView::CloseOwnFindDialog()
{
    FindReplaceState& state = FindReplaceState::Current();
    if (state.dialog && state.dialog->m_fr.hwndOwner == m_hWnd) {
        CFindReplaceDialog* pDialog = state.dialog;
        state.dialog = nullptr;
        pDialog->SendMessage(WM_CLOSE);
    }
}

LRESULT CTelvaView::OnFindReplaceCmd(WPARAM /*wParam*/, LPARAM lParam)
{
    CFindReplaceDialog* pDialog = CFindReplaceDialog::GetNotifier(lParam);
    if (!pDialog)
        return 0;
    FindReplaceState& state = FindReplaceState::Current();
    if (pDialog->IsTerminating()) {
        if (state.dialog == pDialog)
            state.dialog = nullptr;
        return 0;
    }
    const CString findText = pDialog->GetFindString();
    const CString replacement = pDialog->GetReplaceString();
    if (pDialog->FindNext())
        OnFindNext(findText, pDialog->SearchDown(), pDialog->MatchCase());
    else if (pDialog->ReplaceCurrent())
        OnReplaceSel(findText, pDialog->SearchDown(), pDialog->MatchCase(), replacement);
    else if (pDialog->ReplaceAll() && !findText.IsEmpty())
        OnReplaceAll(findText, replacement, pDialog->MatchCase());
    return 0;
}

// ---- The three actions ----------------------------------------------------------------------------

void CTelvaView::OnFindNext(LPCSTR text, BOOL bDown, BOOL bMatchCase)
{
    if (!IsTextEditing())
        return;
    RememberFindRequest(text, nullptr, bDown, bMatchCase);
    if (!FindWithWalk(text, bDown, bMatchCase))
        OnTextNotFound();
}

BOOL CTelvaView::IsSelectionFound(LPCSTR text, BOOL bDown, BOOL bMatchCase)
{
    CTelvaObj* pObj = GetSingleSelected();
    int first = 0;
    int last = 0;
    pObj->GetSel(&first, &last);
    if (first != last && pObj->IsSelEqual(text, bMatchCase))
        return TRUE;
    if (!FindWithWalk(text, bDown, bMatchCase))
        OnTextNotFound();
    return FALSE;
}

void CTelvaView::OnReplaceSel(LPCSTR text, BOOL bDown, BOOL bMatchCase, LPCSTR replacement)
{
    if (!IsTextEditing())
        return;
    RememberFindRequest(text, replacement ? replacement : "", bDown, bMatchCase);
    if (!IsSelectionFound(text, bDown, bMatchCase))
        return;
    GetSingleSelected()->ReplaceSel(this, replacement);
    GetDocument()->SetModifiedFlag(TRUE);
    // On to the next occurrence, without a message when there is none.
    if (IsTextEditing())
        FindWithWalk(text, bDown, bMatchCase);
}

void CTelvaView::OnReplaceAll(LPCSTR text, LPCSTR replacement, BOOL bMatchCase)
{
    if (!IsTextEditing() || !text || text[0] == '\0')
        return;
    RememberFindRequest(text, replacement ? replacement : "", TRUE, bMatchCase);
    // The check may move the selection (and the editing) on to the next occurrence.
    const BOOL found = IsSelectionFound(text, TRUE, bMatchCase);
    CTelvaObj* pObj = GetSingleSelected();
    if (!pObj || !IsTextEditing() || (!found && !pObj->IsSelEqual(text, bMatchCase)))
        return;
    CTelvaDoc* pDoc = GetDocument();
    CFindWalk walk(pDoc, pObj);
    do {
        pObj = GetSingleSelected();
        pObj->ReplaceAll(this, text, replacement, bMatchCase);
        pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObject, pObj);
    } while (FindInFollowingObjects(walk, text, bMatchCase));
    pDoc->SetModifiedFlag(TRUE);
}

void CTelvaView::OnTextNotFound()
{
    AfxMessageBox(kTextNotFound, MB_OK);
}

// ---- The walk across the page ---------------------------------------------------------------------

BOOL CTelvaView::FindWithWalk(LPCSTR text, BOOL bDown, BOOL bMatchCase)
{
    CTelvaObj* pObj = GetSingleSelected();
    if (!pObj || !text || text[0] == '\0')
        return FALSE;
    if (pObj->FindNext(this, text, bDown, bMatchCase))
        return TRUE;
    if (!bDown)
        return FALSE;
    // A frame's search may have ended in a later frame of its chain: the walk goes on after the
    // object being edited now.
    CFindWalk walk(GetDocument(), GetSingleSelected());
    return FindInFollowingObjects(walk, text, bMatchCase);
}

BOOL CTelvaView::FindInFollowingObjects(CFindWalk& walk, LPCSTR text, BOOL bMatchCase)
{
    while (CTelvaObj* pNext = walk.NextHolding(text, bMatchCase)) {
        BeginFindIn(pNext);
        CTelvaObj* pEdited = GetSingleSelected();
        if (pEdited && IsTextEditing() && pEdited->FindNext(this, text, TRUE, bMatchCase))
            return TRUE;
    }
    return FALSE;
}

void CTelvaView::BeginFindIn(CTelvaObj* pObj)
{
    if (CTelvaObj* pEdited = GetSingleSelected()) {
        pEdited->EndTextEdit(this);
        InvalidateObject(pEdited);
    }
    ClearSelectionList();
    Select(pObj, FALSE);
    pObj->BeginTextEditAt(this, CFindWalk::GetSearchStart(pObj), TRUE);
}
