// The page, master and set-up commands of the view: the document does the work.
#include "commands/TelvaView.h"

#include "app/res/resource.h"
#include "commands/FramePanels.h"
#include "dialogs/PageNumbersDlg.h"
#include "dialogs/PagesDlg.h"
#include "model/CurrentTool.h"
#include "model/MakeUndoRecord.h"
#include "model/TelvaDoc.h"
#include "undo/UndoPageNumbering.h"

void CTelvaView::OnViewPaperColor()
{
    GetDocument()->OnViewPaperColor();
}

void CTelvaView::OnEditDeleteAll()
{
    GetDocument()->OnEditDeleteAll();
}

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
    GetDocument()->OnPageInsert();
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
    GetDocument()->OnPageGoto();
}

void CTelvaView::OnUpdatePageGoto(CCmdUI* pCmdUI)
{
    GetDocument()->OnUpdatePageGoto(pCmdUI);
}

void CTelvaView::OnPagesInsertPages()
{
    GetDocument()->OnPagesInsertPages();
}

void CTelvaView::OnPagesDeletePage()
{
    GetDocument()->OnPagesDeletePage();
}

void CTelvaView::OnUpdatePagesDeletePage(CCmdUI* pCmdUI)
{
    GetDocument()->OnUpdatePagesDeletePage(pCmdUI);
}

void CTelvaView::OnPageNewMaster()
{
    GetDocument()->OnPageNewMaster();
}

void CTelvaView::OnPageApplyMaster()
{
    GetDocument()->OnPageApplyMaster();
}

void CTelvaView::OnPageNumberSectionOptions()
{
    GetDocument()->OnPageNumberSectionOptions();
}

void CTelvaView::OnFileDocumentSetup()
{
    GetDocument()->OnFileDocumentSetup();
}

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
    CUndoPageNumbering* pRecord = MakeUndoRecord<CUndoPageNumbering>(*pDoc, CCurrentTool::Get(), &m_selection);
    pRecord->m_numbering = pDoc->m_pageNumbering;
    pRecord->m_bNumbering = pDoc->m_bPageNumbering;
    pDoc->GetUndoStack().Push(pRecord);
    pDoc->m_pageNumbering.start = static_cast<WORD>(dialog.m_nStart);
    pDoc->m_pageNumbering.style = static_cast<BYTE>(dialog.m_nStyle);
    pDoc->m_pageNumbering.firstPage = static_cast<BYTE>(dialog.m_bShowOnFirstPage ? 1 : 0);
    pDoc->m_pageNumbering.format = dialog.m_format;
    pDoc->m_bPageNumbering = TRUE;
    pDoc->SetModifiedFlag(TRUE);
    pDoc->UpdateAllViews(nullptr, 0, nullptr);
}

void CTelvaView::OnWindowPages()
{
    CFramePanels* pPanels = CFramePanels::Find();
    if (pPanels == nullptr)
        return;
    if (pPanels->GetPanel(CFramePanels::kPagesPanel) == nullptr) {
        auto* pPanel = new CPagesDlg(pPanels->GetFrameWnd());
        pPanels->SetPanel(CFramePanels::kPagesPanel, pPanel);
        pPanel->m_pDoc = GetDocument();
        pPanel->m_activeView = []() -> CObjectView* {
            CFramePanels* pFrame = CFramePanels::Find();
            return pFrame != nullptr ? pFrame->GetActiveView() : nullptr;
        };
        pPanel->m_focusView = [](CObjectView* pView) {
            if (CView* pWnd = CObjectView::AsFrameworkView(pView))
                pWnd->SetFocus();
        };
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

void CTelvaView::ReleasePagesPanel()
{
    CFramePanels* pPanels = CFramePanels::Find();
    CTelvaDoc* pDoc = GetDocument();
    if (pPanels == nullptr || pPanels->GetPanel(CFramePanels::kPagesPanel) == nullptr || pDoc == nullptr)
        return;
    auto* pPanel = static_cast<CPagesDlg*>(pPanels->GetPanel(CFramePanels::kPagesPanel));
    if (pPanel->m_pDoc != pDoc)
        return;
    POSITION pos = pDoc->GetFirstViewPosition();
    while (pos != nullptr)
        if (pDoc->GetNextView(pos) != this)
            return;
    if (pPanel->IsWindow()) {
        pPanel->ShowWindow(SW_HIDE);
        pPanel->DestroyWindow();
    }
    delete pPanel;
    pPanels->SetPanel(CFramePanels::kPagesPanel, nullptr);
}
