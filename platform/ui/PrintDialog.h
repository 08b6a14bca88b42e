// The Print and Print Setup dialogs: the printer, its settings, the page range and the copies,
// kept in a PRINTDLG with global DEVMODE and DEVNAMES blocks, as the framework's printing uses.
#pragma once

#include "platform/ui/CommonDialog.h"
#include "platform/ui/PrintRecords.h"

class QPrinter;

class CPrintDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CPrintDialog)
public:
    explicit CPrintDialog(BOOL bPrintSetupOnly,
                          DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                                          PD_NOSELECTION,
                          CWnd* pParentWnd = nullptr);

    PRINTDLG m_pd;
    // The file the user chose to print into in Qt's dialog (print to file); empty otherwise.
    CString m_strOutputFile;

    // IDOK or IDCANCEL; with PD_RETURNDC an OK leaves the printer DC in m_pd.hDC.
    virtual INT_PTR DoModal();
    // The default printer's settings and names into m_pd, without a dialog (and its DC with
    // PD_RETURNDC); FALSE when there is no printer.
    BOOL GetDefaults();
    // A DC for the chosen printer and settings, left in m_pd.hDC (the caller deletes it).
    HDC CreatePrinterDC();
    HDC GetPrinterDC() const { return m_pd.hDC; }

    int GetCopies() const;
    BOOL PrintCollate() const { return (m_pd.Flags & PD_COLLATE) != 0; }
    BOOL PrintSelection() const { return (m_pd.Flags & PD_SELECTION) != 0; }
    BOOL PrintAll() const { return !PrintRange() && !PrintSelection(); }
    BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
    BOOL PrintToFile() const { return (m_pd.Flags & PD_PRINTTOFILE) != 0; }
    int GetFromPage() const { return PrintRange() ? m_pd.nFromPage : -1; }
    int GetToPage() const { return PrintRange() ? m_pd.nToPage : -1; }
    // The DEVMODE of m_pd.hDevMode, locked (NULL without one).
    LPDEVMODE GetDevMode() const;
    CString GetDriverName() const;
    CString GetDeviceName() const;
    CString GetPortName() const;

private:
    // Fills in the default printer's blocks where m_pd has none.
    BOOL EnsureDeviceBlocks();
    INT_PTR RunQtDialog();
    void LoadPrinter(QPrinter& printer) const;
    void StorePrinter(const QPrinter& printer);
};
