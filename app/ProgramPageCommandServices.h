// The program's answers to the document's page and master commands: the view's tool, scrolling
// and status pane, and the page dialogs.
#pragma once

#include "model/PageCommandServices.h"

class CProgramPageCommandServices : public CPageCommandServices {
public:
    BOOL HasPagesPanel() override;
    void RefreshPagesPanel(CTelvaDoc* pDoc) override;
    void SelectPanelPage(int nIndex) override;
    CString GetPanelPageSelection() override;
    BOOL RunInsertPageDialog(CTelvaDoc* pDoc, InsertPageChoice& choice) override;
    BOOL RunGoToPageDialog(int& nPageNumber, int nPageCount) override;
    BOOL RunNewMasterDialog(CString& prefix, CString& name, int& nPages) override;
    BOOL RunApplyMasterDialog(const std::vector<PageThumbnail>& masters, CString& pages, int& nEntry) override;
    BOOL RunDocumentSetupDialog(DocumentSetupValues& values) override;
    BOOL ChoosePaperColor(COLORREF& colour) override;
};
