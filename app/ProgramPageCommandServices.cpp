#include "app/ProgramPageCommandServices.h"

#include "app/MainFrame.h"
#include "commands/TelvaView.h"
#include "dialogs/ApplyMasterDlg.h"
#include "dialogs/DocumentSetupDlg.h"
#include "dialogs/GoToPageDlg.h"
#include "dialogs/InsertPageDlg.h"
#include "dialogs/NewMasterDlg.h"
#include "dialogs/PagesDlg.h"
#include "model/DocumentSetupValues.h"
#include "model/InsertPageChoice.h"
#include "model/TelvaDoc.h"
#include "platform/ui/ColorDialog.h"

namespace {

CProgramPageCommandServices s_pageCommandServices;
const bool s_pageCommandServicesRegistered = (CPageCommandServices::Register(&s_pageCommandServices), true);

CPagesDlg* PagesPanel()
{
    CMainFrame* pFrame = CMainFrame::GetProgramFrame();
    return pFrame != nullptr ? static_cast<CPagesDlg*>(pFrame->m_pPagesPanel) : nullptr;
}

}  // namespace

BOOL CProgramPageCommandServices::HasPagesPanel() { return PagesPanel() != nullptr; }

void CProgramPageCommandServices::RefreshPagesPanel(CTelvaDoc* pDoc)
{
    if (CPagesDlg* pPanel = PagesPanel())
        pPanel->SetDocument(pDoc);
}

void CProgramPageCommandServices::SelectPanelPage(int nIndex)
{
    CPagesDlg* pPanel = PagesPanel();
    if (pPanel != nullptr && pPanel->IsWindow() && pPanel->IsWindowVisible())
        pPanel->SelectPage(nIndex);
}

CString CProgramPageCommandServices::GetPanelPageSelection()
{
    CPagesDlg* pPanel = PagesPanel();
    return pPanel != nullptr ? pPanel->GetSelectedPagesText() : CString();
}

BOOL CProgramPageCommandServices::RunInsertPageDialog(CTelvaDoc* pDoc, InsertPageChoice& choice)
{
    CInsertPageDlg dialog;
    dialog.m_nCount = choice.count;
    dialog.m_nPageNumber = choice.pageNumber;
    dialog.m_nPageCount = choice.pageCount;
    pDoc->GetPageThumbnails(dialog.m_masters, 1);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    choice.count = dialog.m_nCount;
    choice.position = dialog.m_nPosition;
    choice.pageNumber = dialog.m_nPageNumber;
    choice.master = dialog.m_nMaster;
    return TRUE;
}

BOOL CProgramPageCommandServices::RunGoToPageDialog(int& nPageNumber, int nPageCount)
{
    CGoToPageDlg dialog;
    dialog.m_nPageNumber = nPageNumber;
    dialog.m_nPageCount = nPageCount;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    nPageNumber = dialog.m_nPageNumber;
    return TRUE;
}

BOOL CProgramPageCommandServices::RunNewMasterDialog(CString& prefix, CString& name, int& nPages)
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

BOOL CProgramPageCommandServices::RunApplyMasterDialog(const std::vector<PageThumbnail>& masters, CString& pages,
                                                       int& nEntry)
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

BOOL CProgramPageCommandServices::RunDocumentSetupDialog(DocumentSetupValues& values)
{
    CDocumentSetupDlg dialog;
    dialog.m_nColumns = values.columns;
    dialog.m_bFacing = values.facing;
    dialog.m_bLandscape = values.landscape;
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

BOOL CProgramPageCommandServices::ChoosePaperColor(COLORREF& colour)
{
    CColorDialog dialog(colour);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    colour = dialog.GetColor();
    return TRUE;
}
