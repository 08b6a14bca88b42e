// The Page Setup dialog: paper, orientation and margins, kept in a PAGESETUPDLG whose DEVMODE
// block is the printing code's. Sizes are in thousandths of an inch or hundredths of a
// millimetre, as the PSD_ unit flag says.
#pragma once

#include "platform/mfc/Rect.h"
#include "platform/mfc/Size.h"
#include "platform/mfc/String.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/PrintRecords.h"

// Neither unit flag: the user's measurement system decides, and DoModal sets the flag it used.
#define PSD_INWININIINTLMEASURE 0x00000000

class QPrinter;

class CPageSetupDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CPageSetupDialog)
public:
    explicit CPageSetupDialog(DWORD dwFlags = PSD_MARGINS | PSD_INWININIINTLMEASURE, CWnd* pParentWnd = nullptr);

    PAGESETUPDLG m_psd;

    // IDOK with the choice in m_psd (the paper size follows the DEVMODE's paper and
    // orientation); IDCANCEL with m_psd and its DEVMODE as they were.
    virtual INT_PTR DoModal();

    CSize GetPaperSize() const { return CSize(m_psd.ptPaperSize.x, m_psd.ptPaperSize.y); }
    // Either pointer may be NULL.
    void GetMargins(LPRECT lpRectMargins, LPRECT lpRectMinMargins) const;
    // The DEVMODE of m_psd.hDevMode, locked (NULL without one).
    LPDEVMODE GetDevMode() const;
    CString GetDeviceName() const;

private:
    // The default printer's blocks where m_psd has none; the unit flag; the paper size and the
    // default margins.
    void PrepareRecord();
    void UpdatePaperSize();
    // Margins kept inside the paper and, with PSD_MINMARGINS, outside the minimum ones.
    void CheckMargins();
    int FromMillimetres(double millimetres) const;
    double ToMillimetres(int units) const;
    INT_PTR RunQtDialog();
    void LoadPrinter(QPrinter& printer) const;
    void StorePrinter(const QPrinter& printer);
};
