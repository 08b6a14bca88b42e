#include "model/PageCommandServices.h"

#include "platform/ui/MessageBox.h"

namespace {

CPageCommandServices g_defaultServices;
CPageCommandServices* g_pServices = nullptr;

}  // namespace

void CPageCommandServices::Register(CPageCommandServices* pServices)
{
    g_pServices = pServices;
}

CPageCommandServices& CPageCommandServices::Get()
{
    return g_pServices ? *g_pServices : g_defaultServices;
}

BOOL CPageCommandServices::HasPagesPanel() { return FALSE; }
void CPageCommandServices::RefreshPagesPanel(CTelvaDoc* /*pDoc*/) {}
void CPageCommandServices::SelectPanelPage(int /*nIndex*/) {}
CString CPageCommandServices::GetPanelPageSelection() { return CString(); }
BOOL CPageCommandServices::RunInsertPageDialog(CTelvaDoc* /*pDoc*/, InsertPageChoice& /*choice*/) { return FALSE; }
BOOL CPageCommandServices::RunGoToPageDialog(int& /*nPageNumber*/, int /*nPageCount*/) { return FALSE; }
BOOL CPageCommandServices::RunNewMasterDialog(CString& /*prefix*/, CString& /*name*/, int& /*nPages*/) { return FALSE; }
BOOL CPageCommandServices::RunApplyMasterDialog(const std::vector<PageThumbnail>& /*masters*/, CString& /*pages*/,
                                                int& /*nEntry*/)
{
    return FALSE;
}
BOOL CPageCommandServices::RunDocumentSetupDialog(DocumentSetupValues& /*values*/) { return FALSE; }
BOOL CPageCommandServices::ChoosePaperColor(COLORREF& /*colour*/) { return FALSE; }

BOOL CPageCommandServices::AskYesNo(LPCSTR text)
{
    return AfxMessageBox(text, MB_YESNO) == IDYES;
}

void CPageCommandServices::ShowMessage(LPCSTR text)
{
    AfxMessageBox(text, MB_OK);
}
