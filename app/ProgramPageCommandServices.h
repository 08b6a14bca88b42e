// The program's Pages panel, as the document's page and master operations keep it on the pages.
#pragma once

#include "model/PageCommandServices.h"

class CProgramPageCommandServices : public CPageCommandServices {
public:
    void RefreshPagesPanel(CTelvaDoc* pDoc) override;
    void SelectPanelPage(int nIndex) override;
};
