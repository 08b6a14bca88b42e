// The page, master and set-up commands of the view: the view asks the user, the document does
// the work. A cancelled dialog changes nothing and records nothing that would clear the redo
// array.
#include "commands/TelvaView.h"

#include <vector>

#include "app/res/resource.h"
#include "commands/FramePanels.h"
#include "dialogs/ApplyMasterDlg.h"
#include "dialogs/DocumentSetupDlg.h"
#include "dialogs/GoToPageDlg.h"
#include "dialogs/InsertPageDlg.h"
#include "dialogs/NewMasterDlg.h"
#include "dialogs/PageNumbersDlg.h"
#include "dialogs/PagesDlg.h"
#include "model/CurrentTool.h"
#include "model/DocumentSetupValues.h"
#include "model/InsertPageChoice.h"
#include "model/MakeUndoRecord.h"
#include "model/PageThumbnail.h"
#include "model/TelvaDoc.h"
#include "platform/ui/ColorDialog.h"
#include "platform/ui/MessageBox.h"
#include "undo/UndoPageNumbering.h"

namespace {

// The choice is copied into the dialog and written back only after OK, so on FALSE the caller's
// choice is as it was. The position and master go one way only: they are read from the dialog but
// not given to it beforehand.
BOOL AskInsertPages(CTelvaDoc& doc, InsertPageChoice& choice)
{
    CInsertPageDlg dialog;
    dialog.m_nCount = choice.count;
    dialog.m_nPageNumber = choice.pageNumber;
    dialog.m_nPageCount = choice.pageCount;
    // The list has to be filled before DoModal, which does not return until the dialog has closed.
    doc.GetPageThumbnails(dialog.m_masters, 1);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    choice.count = dialog.m_nCount;
    choice.position = dialog.m_nPosition;
    choice.pageNumber = dialog.m_nPageNumber;
    choice.master = dialog.m_nMaster;
    return TRUE;
}

// The page number counts from 1 in both directions. A cancelled dialog leaves it as the caller set
// it.
BOOL AskPageNumber(int& nPageNumber, int nPageCount)
{
    CGoToPageDlg dialog;
    dialog.m_nPageNumber = nPageNumber;
    dialog.m_nPageCount = nPageCount;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    nPageNumber = dialog.m_nPageNumber;
    return TRUE;
}

// All three arguments are proposals on the way in and the user's answers on the way out, replaced
// together on OK or not at all.
BOOL AskNewMaster(CString& prefix, CString& name, int& nPages)
{
    CNewMasterDlg dialog;
    dialog.m_strPrefix = prefix;
    dialog.m_strName = name;
    dialog.m_nPages = nPages;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    prefix = dialog.m_strPrefix;
    name = dialog.m_strName;
    nPages = dialog.m_nPages;
    return TRUE;
}

// nEntry: the entry of the master list chosen, -1 for none.
BOOL AskMasterToApply(const std::vector<PageThumbnail>& masters, CString& pages, int& nEntry)
{
    CApplyMasterDlg dialog;
    dialog.m_masters = masters;
    dialog.m_strPages = pages;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    pages = dialog.m_strPages;
    nEntry = dialog.m_nEntry;
    return TRUE;
}

// The dialog keeps its starting values and its results in separate members, so the results must be
// read from the m_dOut, m_nOut and m_bOut ones. Landscape is the exception: one member serves both
// ways.
BOOL AskDocumentSetup(DocumentSetupValues& values)
{
    CDocumentSetupDlg dialog;
    dialog.m_nColumns = values.columns;
    dialog.m_bFacing = values.facing;
    dialog.m_bLandscape = values.landscape;
    // The unit string is fixed here and does not depend on the values passed in.
    dialog.m_strUnit = "in";
    dialog.m_dWidth = values.width;
    dialog.m_dHeight = values.height;
    dialog.m_dTop = values.top;
    dialog.m_dBottom = values.bottom;
    dialog.m_dLeft = values.left;
    dialog.m_dRight = values.right;
    dialog.m_dGutter = values.gutter;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    values.width = dialog.m_dOutWidth;
    values.height = dialog.m_dOutHeight;
    values.top = dialog.m_dOutTop;
    values.bottom = dialog.m_dOutBottom;
    values.left = dialog.m_dOutLeft;
    values.right = dialog.m_dOutRight;
    values.gutter = dialog.m_dOutGutter;
    values.columns = dialog.m_nOutColumns;
    values.facing = dialog.m_bOutFacing;
    values.landscape = dialog.m_bLandscape;
    return TRUE;
}

// The pages Apply Master starts from: those selected in the Pages panel when there is one, else
// the current page.
CString PagesToApplyMaster(const CTelvaDoc& doc)
{
    // Either the frame's panels or the Pages panel itself may be absent, and both cases fall
    // through to the current page.
    CFramePanels* pPanels = CFramePanels::Find();
    if (CWnd* pPanel = pPanels != nullptr ? pPanels->GetPanel(CFramePanels::kPagesPanel) : nullptr)
        return static_cast<CPagesDlg*>(pPanel)->GetSelectedPagesText();
    CString pages;
    // Page indexes count from 0 and the text counts from 1, so index 4 gives "5".
    pages.Format("%d", doc.m_nCurrentPage + 1);
    return pages;
}

}  // namespace

void CTelvaView::OnViewPaperColor()
{
    CTelvaDoc* pDoc = GetDocument();
    if (!CTelvaDoc::GetActiveView())
        return;
    // The dialog opens on the paper colour in use, and the document is not touched until OK.
    CColorDialog dialog(pDoc->GetPaperColor());
    if (dialog.DoModal() != IDOK)
        return;
    pDoc->ChangePaperColor(dialog.GetColor());
}

void CTelvaView::OnEditDeleteAll()
{
    if (!CTelvaDoc::GetActiveView())
        return;
    // Any answer but Yes leaves the document as it is.
    if (AfxMessageBox("Are you sure you want to delete the whole document", MB_YESNO) != IDYES)
        return;
    GetDocument()->DeleteAll();
}

// The document decides the state of this command, as it does for the page commands below, so the
// view keeps no copy of those rules.
void CTelvaView::OnUpdateEditDeleteAll(CCmdUI* pCmdUI)
{
    GetDocument()->OnUpdateEditDeleteAll(pCmdUI);
}

void CTelvaView::OnPageAdd()
{
    GetDocument()->OnPageAdd();
}

void CTelvaView::OnUpdatePageAdd(CCmdUI* pCmdUI)
{
    GetDocument()->OnUpdatePageAdd(pCmdUI);
}

void CTelvaView::OnPageDelete()
{
    GetDocument()->OnPageDelete();
}

void CTelvaView::OnUpdatePageDelete(CCmdUI* pCmdUI)
{
    GetDocument()->OnUpdatePageDelete(pCmdUI);
}

void CTelvaView::OnPageInsert()
{
    CTelvaDoc* pDoc = GetDocument();
    InsertPageChoice choice;
    // The order matters: the document fills the choice first, and if it refuses, the dialog never
    // opens. The dialog then edits that same choice, and pages are inserted only when both steps
    // succeed.
    if (!pDoc->PrepareInsertPages(choice) || !AskInsertPages(*pDoc, choice))
        return;
    pDoc->InsertPages(choice);
}

void CTelvaView::OnUpdatePageInsert(CCmdUI* pCmdUI)
{
    GetDocument()->OnUpdatePageInsert(pCmdUI);
}

void CTelvaView::OnPageFirst()
{
    GetDocument()->OnPageFirst();
}

void CTelvaView::OnUpdatePageFirst(CCmdUI* pCmdUI)
{
    GetDocument()->OnUpdatePageFirst(pCmdUI);
}

void CTelvaView::OnPageLast()
{
    GetDocument()->OnPageLast();
}

void CTelvaView::OnUpdatePageLast(CCmdUI* pCmdUI)
{
    GetDocument()->OnUpdatePageLast(pCmdUI);
}

void CTelvaView::OnPageNext()
{
    GetDocument()->OnPageNext();
}

void CTelvaView::OnUpdatePageNext(CCmdUI* pCmdUI)
{
    GetDocument()->OnUpdatePageNext(pCmdUI);
}

void CTelvaView::OnPagePrevious()
{
    GetDocument()->OnPagePrevious();
}

void CTelvaView::OnUpdatePagePrevious(CCmdUI* pCmdUI)
{
    GetDocument()->OnUpdatePagePrevious(pCmdUI);
}

void CTelvaView::OnPageGoto()
{
    CTelvaDoc* pDoc = GetDocument();
    // The current page is held as an index from 0, while the dialog and GoToPageNumber work with
    // numbers from 1.
    int number = pDoc->m_nCurrentPage + 1;
    if (!AskPageNumber(number, static_cast<int>(pDoc->m_pages.GetSize())))
        return;
    pDoc->GoToPageNumber(number);
}

void CTelvaView::OnUpdatePageGoto(CCmdUI* pCmdUI)
{
    GetDocument()->OnUpdatePageGoto(pCmdUI);
}

// Goes through OnPageInsert, so both commands ask the same questions and insert in the same way.
void CTelvaView::OnPagesInsertPages()
{
    OnPageInsert();
}

// Deletes through the same document method as OnPageDelete, but has its own update method in the
// document, so the two commands can be enabled under different conditions.
void CTelvaView::OnPagesDeletePage()
{
    GetDocument()->OnPageDelete();
}

void CTelvaView::OnUpdatePagesDeletePage(CCmdUI* pCmdUI)
{
    GetDocument()->OnUpdatePagesDeletePage(pCmdUI);
}

void CTelvaView::OnPageNewMaster()
{
    CTelvaDoc* pDoc = GetDocument();
    CString prefix = pDoc->GetNewMasterLetter();
    CString name("Master");
    // Only a proposal: 2 pages for a document with facing pages, 1 otherwise, and the dialog's
    // answer replaces it.
    int pages = pDoc->IsFacingPages() ? 2 : 1;
    if (!AskNewMaster(prefix, name, pages))
        return;
    // A refused name ends the command with a message. The dialog is not opened again, so the user
    // has to start over.
    if (!pDoc->AddNewMaster(prefix, name, pages))
        AfxMessageBox("The page name is already in use\n", MB_OK);
}

void CTelvaView::OnPageApplyMaster()
{
    CTelvaDoc* pDoc = GetDocument();
    // This is the dialog's starting text. The range applied is the text the dialog hands back,
    // which may differ.
    CString pages = PagesToApplyMaster(*pDoc);
    std::vector<PageThumbnail> masters;
    pDoc->GetPageThumbnails(masters, 1);
    int nEntry = masters.size() > 1 ? 1 : -1;
    if (!AskMasterToApply(masters, pages, nEntry))
        return;
    pDoc->ApplyMasterToPageRange(pages, nEntry);
}

// Section options are not offered yet: the command is known and does nothing.
void CTelvaView::OnPageNumberSectionOptions() {}

void CTelvaView::OnFileDocumentSetup()
{
    CTelvaDoc* pDoc = GetDocument();
    // The dialog works on a local copy, so nothing reaches the document before
    // ChangeDocumentSetup.
    DocumentSetupValues values = pDoc->GetDocumentSetupValues();
    if (!AskDocumentSetup(values))
        return;
    pDoc->ChangeDocumentSetup(values);
}

// Scrolls to the centre of the given page if it is the one shown, and does nothing otherwise. The
// index alone does not identify a page: index 0 with bMaster 0 and index 0 with bMaster 1 are
// different places.
void CTelvaView::CenterPage(int nIndex, int bMaster)
{
    CTelvaDoc* pDoc = GetDocument();
    int nPage = 0;
    int bShownMaster = 0;
    pDoc->GetCurrentPagePos(nPage, bShownMaster);
    // Only the page shown has a place on the pasteboard to scroll to.
    if (nPage != nIndex || bShownMaster != bMaster)
        return;
    const CPoint centre = pDoc->GetCurrentPageRect().CenterPoint();
    CenterDocPoint(centre.x, centre.y);
}

void CTelvaView::OnToolsPageNumbers()
{
    CTelvaDoc* pDoc = GetDocument();
    CPageNumbersDlg dialog;
    dialog.m_nStart = pDoc->m_pageNumbering.start;
    dialog.m_nStyle = pDoc->m_pageNumbering.style;
    dialog.m_bShowOnFirstPage = pDoc->m_pageNumbering.firstPage;
    dialog.m_format = pDoc->m_pageNumbering.format;
    // A cancelled dialog changes nothing, so it records nothing that would clear the redo array.
    if (dialog.DoModal() != IDOK)
        return;
    // The record must take the old numbering before the assignments below overwrite it, or undo
    // would have only the new values to restore.
    CUndoPageNumbering* pRecord = MakeUndoRecord<CUndoPageNumbering>(*pDoc, CCurrentTool::Get(), &m_selection);
    pRecord->m_numbering = pDoc->m_pageNumbering;
    // OK turns numbering on, so whether it was on before is saved separately from its settings.
    pRecord->m_bNumbering = pDoc->m_bPageNumbering;
    pDoc->GetUndoStack().Push(pRecord);
    // The casts narrow the dialog's values: the start has to fit 0 to 65535 and the style 0 to
    // 255.
    pDoc->m_pageNumbering.start = static_cast<WORD>(dialog.m_nStart);
    pDoc->m_pageNumbering.style = static_cast<BYTE>(dialog.m_nStyle);
    pDoc->m_pageNumbering.firstPage = static_cast<BYTE>(dialog.m_bShowOnFirstPage ? 1 : 0);
    pDoc->m_pageNumbering.format = dialog.m_format;
    pDoc->m_bPageNumbering = TRUE;
    pDoc->SetModifiedFlag(TRUE);
    // With no sender named, this view is updated along with the others.
    pDoc->UpdateAllViews(nullptr, 0, nullptr);
}

void CTelvaView::OnWindowPages()
{
    CFramePanels* pPanels = CFramePanels::Find();
    if (pPanels == nullptr)
        return;
    // The panel is built on first use. Later calls skip to the end and only activate and show it.
    if (pPanels->GetPanel(CFramePanels::kPagesPanel) == nullptr) {
        auto* pPanel = new CPagesDlg(pPanels->GetFrameWnd());
        pPanels->SetPanel(CFramePanels::kPagesPanel, pPanel);
        pPanel->m_pDoc = GetDocument();
        // The active view is looked up at each call instead of being captured, so the panel holds
        // no pointer to a view that may since have closed.
        pPanel->m_activeView = []() -> CObjectView* {
            CFramePanels* pFrame = CFramePanels::Find();
            return pFrame != nullptr ? pFrame->GetActiveView() : nullptr;
        };
        pPanel->m_focusView = [](CObjectView* pView) {
            if (CView* pWnd = CObjectView::AsFrameworkView(pView))
                pWnd->SetFocus();
        };
        // The slot was filled before Create, so a failure has to empty it again, or it would keep
        // a pointer to a deleted panel.
        if (!pPanel->Create()) {
            delete pPanel;
            pPanels->SetPanel(CFramePanels::kPagesPanel, nullptr);
            return;
        }
    }
    CWnd* pPagesPanel = pPanels->GetPanel(CFramePanels::kPagesPanel);
    pPagesPanel->SetActiveWindow();
    pPagesPanel->ShowWindow(SW_SHOW);
}

// Destroys the Pages panel when the last view of the document it shows goes away. The panel holds
// a plain pointer to that document, which OnWindowPages set.
void CTelvaView::ReleasePagesPanel()
{
    CFramePanels* pPanels = CFramePanels::Find();
    CTelvaDoc* pDoc = GetDocument();
    if (pPanels == nullptr || pPanels->GetPanel(CFramePanels::kPagesPanel) == nullptr || pDoc == nullptr)
        return;
    auto* pPanel = static_cast<CPagesDlg*>(pPanels->GetPanel(CFramePanels::kPagesPanel));
    // A panel bound to another document stays open.
    if (pPanel->m_pDoc != pDoc)
        return;
    POSITION pos = pDoc->GetFirstViewPosition();
    // Finding any other view of the document ends the method. With views A and B, the call from A
    // meets B and keeps the panel.
    while (pos != nullptr)
        if (pDoc->GetNextView(pos) != this)
            return;
    // The window goes before the object that owns it, and this step is skipped if the window no
    // longer exists.
    if (pPanel->IsWindow()) {
        pPanel->ShowWindow(SW_HIDE);
        pPanel->DestroyWindow();
    }
    delete pPanel;
    // An empty slot lets OnWindowPages build a new panel next time.
    pPanels->SetPanel(CFramePanels::kPagesPanel, nullptr);
}
