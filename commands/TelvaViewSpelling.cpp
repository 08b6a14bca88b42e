// The spelling commands: Tools > Spell Check Object... opens the Speller, whose buttons come back
// as WM_SPELLER_COMMAND codes; the view hands each to the spelling steps of the single object
// whose text is being edited.
#include "commands/TelvaView.h"

#include "commands/FramePanels.h"
#include "dialogs/SpellerDlg.h"
#include "model/TelvaObj.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/MessageBox.h"

namespace {

constexpr int kSpellerGap = 20;
// Change All stops after this many replacements, whatever the objects answer: a text cannot
// hold more words than characters.
constexpr int kSpellChangeAllLimit = 1 << 22;

CSpellerDlg* FindFrameSpeller()
{
    CFramePanels* pPanels = CFramePanels::Find();
    return pPanels ? dynamic_cast<CSpellerDlg*>(pPanels->GetPanel(CFramePanels::kSpellerDialog)) : nullptr;
}

}  // namespace

void CTelvaView::OnUpdateToolsSpCheckObject(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsTextEditing());
}

void CTelvaView::PlaceSpellerNearSelection(CWnd* pSpeller)
{
    CTelvaObj* pObj = GetSingleSelected();
    if (!pObj || !pSpeller)
        return;
    const CRect& r = pObj->m_rcBounds;
    ShowPopupNearRect(pSpeller, r.left, r.top, r.right, r.bottom, FALSE, kSpellerGap);
}

void CTelvaView::OnToolsSpCheckObject()
{
    CFramePanels* pPanels = CFramePanels::Find();
    if (!pPanels || !IsTextEditing())
        return;
    if (CSpellerDlg* pSpeller = FindFrameSpeller()) {
        PlaceSpellerNearSelection(pSpeller);
        pSpeller->SetActiveWindow();
        pSpeller->ShowWindow(SW_SHOW);
        return;
    }
    auto* pSpeller = new CSpellerDlg;
    // The commands go to whichever document window is active when a button is pressed.
    pSpeller->m_commandTarget = []() -> CWnd* {
        CFramePanels* pFramePanels = CFramePanels::Find();
        return pFramePanels ? static_cast<CWnd*>(pFramePanels->GetActiveView()) : nullptr;
    };
    if (!pSpeller->CreateModeless(this)) {
        delete pSpeller;
        pPanels->SetPanel(CFramePanels::kSpellerDialog, nullptr);
        return;
    }
    pPanels->SetPanel(CFramePanels::kSpellerDialog, pSpeller);
    PlaceSpellerNearSelection(pSpeller);
}

LRESULT CTelvaView::OnSpellerMessage(WPARAM wParam, LPARAM /*lParam*/)
{
    switch (wParam) {
    case CSpellerDlg::kStart: OnSpStart(); break;
    case CSpellerDlg::kCancel: OnSpCancel(); break;
    case CSpellerDlg::kIgnore: OnSpIgnore(); break;
    case CSpellerDlg::kIgnoreAll: OnSpIgnoreAll(); break;
    case CSpellerDlg::kChange: OnSpCange(); break;
    case CSpellerDlg::kChangeAll: OnSpCangeAll(); break;
    case CSpellerDlg::kAdd: OnSpAdd(); break;
    case CSpellerDlg::kSuggest: OnSpSugest(); break;
    default: break;
    }
    return 0;
}

CTelvaObj* CTelvaView::GetSpellCheckedObject()
{
    return IsTextEditing() ? GetSingleSelected() : nullptr;
}

BOOL CTelvaView::HasChangeToText()
{
    CSpellerDlg* pSpeller = FindFrameSpeller();
    return pSpeller && !pSpeller->ReadChangeToText().IsEmpty();
}

void CTelvaView::OnSpStart()
{
    CTelvaObj* pObj = GetSingleSelected();
    if (!pObj)
        return;
    EditTextForSpelling(this);
    // Starting the edit may have moved the selection on (a frame of a chain).
    pObj = GetSingleSelected();
    if (pObj && !pObj->DoSpellCheck(this))
        AfxMessageBox("Finished the spelling check", MB_OK);
}

void CTelvaView::OnSpCancel()
{
    CFramePanels* pPanels = CFramePanels::Find();
    if (!pPanels)
        return;
    CWnd* pSpeller = pPanels->GetPanel(CFramePanels::kSpellerDialog);
    pPanels->SetPanel(CFramePanels::kSpellerDialog, nullptr);
    delete pSpeller;
}

void CTelvaView::OnSpIgnore()
{
    if (CTelvaObj* pObj = GetSpellCheckedObject())
        pObj->SpIgnore(this);
}

void CTelvaView::OnSpIgnoreAll()
{
    if (CTelvaObj* pObj = GetSpellCheckedObject())
        pObj->SpIgnoreAll(this);
}

void CTelvaView::OnSpCange()
{
    CTelvaObj* pObj = GetSpellCheckedObject();
    if (pObj && HasChangeToText())
        pObj->SpChange(this);
}

void CTelvaView::OnSpCangeAll()
{
    CTelvaObj* pObj = GetSpellCheckedObject();
    if (pObj && HasChangeToText())
        pObj->SpChangeAll(this);
}

void CTelvaView::OnSpAdd()
{
    // The word list is never written: there is no word to add it to.
}

void CTelvaView::OnSpSugest()
{
    if (CTelvaObj* pObj = GetSpellCheckedObject())
        pObj->SpSuggest(0);
}

void CTelvaView::SpChangeAllInObject(CTelvaObj* pObj, LPCSTR word, LPCSTR replacement)
{
    int replaced = 0;
    while (pObj && replaced < kSpellChangeAllLimit) {
        pObj->ReplaceSel(this, replacement);
        ++replaced;
        if (!pObj->FindNextObject(&pObj, this, word))
            break;
    }
}
