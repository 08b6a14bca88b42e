// File > Print asks here, for a facing-pages document, whether facing pages print as spreads and
// whether the spreads print in catalog order.
#pragma once

#include "platform/ui/Dialog.h"

class CDataExchange;

class CSpreadPrintingDlg : public CDialog {
public:
    explicit CSpreadPrintingDlg(CWnd* pParent = nullptr);

    int m_bPrintSpreads;
    int m_bCatalogPrinting;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Catalog order needs spreads: clearing Print Spreads clears Catalog Printing.
    void OnPrintSpreads();
    void OnCatalogPrinting();
    DECLARE_MESSAGE_MAP()
};
