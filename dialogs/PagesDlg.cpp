/*
 * Places a master list and a page list over two hidden statics and carries out what the lists ask
 * through OnListNotify. The selection lives in the lists' m_flags, indexed by page. Applying or
 * removing a master and GetSelectedPagesText read it from there. With m_pDoc set before the dialog
 * is created, one list starts with the current page or master selected; SetDocument changes the
 * document later.
 */
#include "dialogs/PagesDlg.h"

#include "model/TelvaDoc.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/Menu.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMapEntries.h"

BEGIN_MESSAGE_MAP(CPagesDlg, CDialog)
    ON_BN_CLICKED(kMenuButton, OnMenuButton)
    ON_MESSAGE(CPageListWnd::kNotifyMessage, OnListNotify)
END_MESSAGE_MAP()

CPagesDlg::CPagesDlg(CWnd* pParent) : CDialog(kTemplateId, pParent)
{
    m_masterList.m_bMaster = 1;
    m_pageList.m_bMaster = 0;
}

BOOL CPagesDlg::Create() { return CDialog::Create(kTemplateId, m_pParentWnd); }

BOOL CPagesDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_menuButton.SubclassDlgItem(kMenuButton, this);
    // The index counts masters in master mode and pages otherwise, so it goes to one list while
    // the other gets -1, as both do without a document.
    const int current = m_pDoc != nullptr ? m_pDoc->ValidateCurrentPage() : -1;
    const BOOL bMasterMode = m_pDoc != nullptr && m_pDoc->m_bMasterMode;
    m_pageList.m_bFacing = m_pDoc != nullptr && m_pDoc->IsFacingPages() ? 1 : 0;
    CreateList(m_masterList, kMasterPlace, 1, bMasterMode ? current : -1);
    CreateList(m_pageList, kPagePlace, 0, bMasterMode ? -1 : current);
    return TRUE;
}

// The list takes the place and the id of its static; the list of the mode shown starts with the
// current page or master selected and current.
void CPagesDlg::CreateList(CPageListWnd& list, int nPlace, int bMaster, int nCurrentIndex)
{
    CRect place(0, 0, 0, 0);
    CWnd* pStatic = GetDlgItem(nPlace);
    if (pStatic != nullptr) {
        pStatic->GetWindowRect(place);
        ScreenToClient(place);
        pStatic->ShowWindow(SW_HIDE);
    }
    list.m_bMaster = bMaster;
    list.LoadPages(m_pDoc);
    list.m_pOwner = this;
    const int currentEntry = nCurrentIndex >= 0 ? list.FindEntry(nCurrentIndex) : -1;
    // The flag is set after the clearing, which would otherwise take it away again. m_flags is
    // indexed by page while SetLayout takes an entry, and the two differ once an entry is a spread
    // of two pages.
    list.ClearSelection();
    if (currentEntry != -1 && nCurrentIndex < list.m_nPageCount)
        list.m_flags[nCurrentIndex] = 1;
    list.SetLayout(place, currentEntry);
    list.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_VSCROLL, place, this, static_cast<UINT>(nPlace));
    // The scroll range belongs to the window, so this has to follow Create.
    list.UpdateScrollRange();
}

void CPagesDlg::SetDocument(CTelvaDoc* pDoc)
{
    // A null document changes nothing: the lists and m_pDoc keep the previous one.
    if (pDoc == nullptr)
        return;
    for (CPageListWnd* pList : {&m_masterList, &m_pageList}) {
        // A list without a window is skipped. CreateList loads it from m_pDoc later.
        if (!pList->IsWindow())
            continue;
        pList->LoadPages(pDoc);
        pList->UpdateScrollRange();
        pList->ClearSelection();
    }
    m_pDoc = pDoc;
    m_pageList.m_bFacing = pDoc->IsFacingPages() ? 1 : 0;
}

void CPagesDlg::SelectPage(int nIndex) { m_pageList.SelectPage(nIndex); }

void CPagesDlg::ClearOtherSelection(int bMaster)
{
    CPageListWnd& other = bMaster ? m_pageList : m_masterList;
    other.ClearCurrentAndSelection(TRUE);
}

void CPagesDlg::OnMenuButton()
{
    CMenu menu;
    if (!menu.LoadMenu(kMenuId))
        return;
    CMenu* pPopup = menu.GetSubMenu(0);
    if (pPopup == nullptr)
        return;
    CRect button(0, 0, 0, 0);
    if (m_menuButton.IsWindow())
        m_menuButton.GetWindowRect(button);
    // Commands chosen in the menu go to the main window, or to this panel when there is none.
    CWnd* pOwner = AfxGetMainWnd() != nullptr ? AfxGetMainWnd() : this;
    pPopup->TrackPopupMenu(TPM_RIGHTBUTTON, button.right, button.top, pOwner);
}

LRESULT CPagesDlg::OnListNotify(WPARAM wParam, LPARAM lParam)
{
    switch (wParam) {
    case 2: {
        // lParam points to an int that is nonzero when the master list is the one to keep, so the
        // page list is emptied. Unlike ClearOtherSelection, this does not force the repaint at
        // once.
        const int* pMaster = reinterpret_cast<const int*>(lParam);
        if (pMaster != nullptr)
            (*pMaster ? m_pageList : m_masterList).ClearCurrentAndSelection(FALSE);
        break;
    }
    case CPageListWnd::kNotifyApplyMaster: {
        // Applying needs a selected master. Removing, below, needs just a document and passes on
        // whatever GetFirstSelectedPage returns.
        const int master = m_masterList.GetFirstSelectedPage();
        if (master >= 0 && m_pDoc != nullptr)
            m_pDoc->ApplyMasterToSelectedPages(master, m_pageList.m_flags, 0);
        break;
    }
    case CPageListWnd::kNotifyRemoveMaster:
        if (m_pDoc != nullptr)
            m_pDoc->ApplyMasterToSelectedPages(m_masterList.GetFirstSelectedPage(), m_pageList.m_flags, 1);
        break;
    default:
        break;
    }
    return 1;
}

// Joins neighbouring selected pages into ranges. Flags 1, 0, 1, 1 with a first number of 1 give
// "1", then a run from index 2 to 3, so "1, 3-4"; a first number of 5 gives "5, 7-8".
CString CPagesDlg::GetSelectedPagesText() const
{
    CString text;
    const int count = static_cast<int>(m_pageList.m_flags.GetSize());
    for (int i = 0; i < count; ++i) {
        if (m_pageList.m_flags[i] != 1)
            continue;
        int last = i;
        while (last + 1 < count && m_pageList.m_flags[last + 1] == 1)
            ++last;
        CString part;
        if (last == i)
            part.Format("%d", i + m_pageList.m_nFirstNumber);
        else
            part.Format("%d-%d", i + m_pageList.m_nFirstNumber, last + m_pageList.m_nFirstNumber);
        if (!text.IsEmpty())
            text += ", ";
        text += part;
        // Skips the run just written. The loop then steps past its last page, so no page is listed
        // twice.
        i = last;
    }
    return text;
}
