// What the document's page and master commands ask of the view, the Pages panel and the page
// dialogs, all of which live above the document. The application registers its own answers;
// until then every dialog answers Cancel and the view and panel steps do nothing.
#pragma once

#include <vector>

#include "platform/mfc/Afx.h"
#include "model/PageThumbnail.h"

class CTelvaDoc;
class CTelvaObj;
class CObjectView;
struct DocumentSetupValues;
struct InsertPageChoice;

class CPageCommandServices {
public:
    virtual ~CPageCommandServices() = default;

    static void Register(CPageCommandServices* pServices);
    static CPageCommandServices& Get();

    // ---- The Pages panel ----------------------------------------------------------------------
    virtual BOOL HasPagesPanel();
    virtual void RefreshPagesPanel(CTelvaDoc* pDoc);
    // Selects exactly that page in the panel's page list, when the panel is shown.
    virtual void SelectPanelPage(int nIndex);
    // The pages selected in the panel's page list as a page-range text ("1, 3-4").
    virtual CString GetPanelPageSelection();

    // ---- Dialogs: each answers TRUE for OK ----------------------------------------------------
    virtual BOOL RunInsertPageDialog(CTelvaDoc* pDoc, InsertPageChoice& choice);
    virtual BOOL RunGoToPageDialog(int& nPageNumber, int nPageCount);
    virtual BOOL RunNewMasterDialog(CString& prefix, CString& name, int& nPages);
    // nEntry: the entry of the master list chosen, -1 for none.
    virtual BOOL RunApplyMasterDialog(const std::vector<PageThumbnail>& masters, CString& pages, int& nEntry);
    virtual BOOL RunDocumentSetupDialog(DocumentSetupValues& values);
    virtual BOOL ChoosePaperColor(COLORREF& colour);
    // Yes/No question; TRUE for Yes.
    virtual BOOL AskYesNo(LPCSTR text);
    virtual void ShowMessage(LPCSTR text);
};
