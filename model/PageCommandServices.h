// What the document's page and master operations ask of the Pages panel, which lives above the
// document: they keep it on the pages as they change them, from the view's commands and from
// their undo records alike. The application registers its own answers; until then the panel
// steps do nothing.
#pragma once

#include "platform/mfc/Afx.h"

class CTelvaDoc;

class CPageCommandServices {
public:
    virtual ~CPageCommandServices() = default;

    static void Register(CPageCommandServices* pServices);
    static CPageCommandServices& Get();

    // Shows the document's pages anew in the panel, when there is one.
    virtual void RefreshPagesPanel(CTelvaDoc* pDoc);
    // Selects exactly that page in the panel's page list, when the panel is shown.
    virtual void SelectPanelPage(int nIndex);
};
