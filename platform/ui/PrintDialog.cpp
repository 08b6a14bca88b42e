/*
 * Runs the Print and Print Setup dialogs over a PRINTDLG record, whose device settings and names
 * live in global memory blocks. DoModal takes a snapshot, creates the blocks that are missing and
 * gets its answer from a test or from a Qt dialog. LoadPrinter carries the record into a QPrinter
 * and StorePrinter brings the accepted choices back. An accepted dialog ends with a page range
 * and, where PD_RETURNDC asks for it, a printer DC.
 */
#include "platform/ui/PrintDialog.h"

#include <cstring>

#include <QPrintDialog>
#include <QPrinter>

#include "platform/gdi/Gdi.h"
#include "platform/res/DialogIds.h"
#include "platform/ui/PaperSetupDialog.h"
#include "platform/ui/PrintJobs.h"
#include "platform/ui/PrinterSettings.h"
#include "platform/ui/QtText.h"
#include "platform/win/GlobalMemory.h"

namespace {

const char kDriverName[] = "winspool";

// What a cancelled dialog puts back: the record and the settings in its DEVMODE block.
struct PrintDialogSnapshot {
    PRINTDLG pd;
    bool hasDevMode = false;
    DEVMODE devMode;
};

PrintDialogSnapshot TakeSnapshot(const PRINTDLG& pd)
{
    PrintDialogSnapshot snapshot;
    snapshot.pd = pd;
    // The settings are copied by value, because a block can be changed in place while its handle
    // stays the same. The copy means something only when hasDevMode is true.
    snapshot.hasDevMode = ReadDevModeBlock(pd.hDevMode, &snapshot.devMode) != FALSE;
    return snapshot;
}

void RestoreSnapshot(const PrintDialogSnapshot& snapshot, PRINTDLG& pd)
{
    // Blocks the dialog made for itself go; the program's own stay.
    if (pd.hDevMode != snapshot.pd.hDevMode && pd.hDevMode != nullptr)
        GlobalFree(pd.hDevMode);
    if (pd.hDevNames != snapshot.pd.hDevNames && pd.hDevNames != nullptr)
        GlobalFree(pd.hDevNames);
    if (pd.hDC != snapshot.pd.hDC && pd.hDC != nullptr)
        ::DeleteDC(pd.hDC);
    pd = snapshot.pd;
    if (snapshot.hasDevMode && GlobalSize(pd.hDevMode) >= sizeof(DEVMODE)) {
        std::memcpy(GlobalLock(pd.hDevMode), &snapshot.devMode, sizeof(DEVMODE));
        GlobalUnlock(pd.hDevMode);
    }
}

}  // namespace

IMPLEMENT_DYNAMIC(CPrintDialog, CCommonDialog)

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd)
{
    std::memset(&m_pd, 0, sizeof m_pd);
    m_pd.lStructSize = sizeof m_pd;
    // Print Setup only changes settings, so it does not ask for a DC by itself; the Print dialog
    // does.
    m_pd.Flags = dwFlags | (bPrintSetupOnly ? PD_PRINTSETUP : PD_RETURNDC);
    m_pd.nCopies = 1;
    m_pd.nFromPage = m_pd.nMinPage = 1;
    m_pd.nToPage = m_pd.nMaxPage = 0xFFFF;
}

BOOL CPrintDialog::EnsureDeviceBlocks()
{
    // The names come first, since the default settings below are made for the device that
    // GetDeviceName reads from them. Blocks already present are left alone.
    if (m_pd.hDevNames == nullptr) {
        CString device = m_pd.hDevMode != nullptr ? GetDeviceName() : DefaultPrinterName();
        if (device.IsEmpty())
            device = DefaultPrinterName();
        m_pd.hDevNames = CreateDevNamesBlock(kDriverName, device, "", device == DefaultPrinterName());
    }
    if (m_pd.hDevMode == nullptr) {
        DEVMODE devMode;
        InitDevMode(devMode, GetDeviceName());
        m_pd.hDevMode = CreateDevModeBlock(devMode);
    }
    return m_pd.hDevNames != nullptr && m_pd.hDevMode != nullptr;
}

BOOL CPrintDialog::GetDefaults()
{
    // Gives the caller the same blocks as the dialog would, without showing anything.
    if (!EnsureDeviceBlocks())
        return FALSE;
    if ((m_pd.Flags & PD_RETURNDC) != 0)
        CreatePrinterDC();
    return TRUE;
}

INT_PTR CPrintDialog::DoModal()
{
    PrintDialogSnapshot before = TakeSnapshot(m_pd);
    EnsureDeviceBlocks();
    INT_PTR result = IDCANCEL;
    // Where no Qt dialog can be shown and no test answers, the result is a cancel.
    if (!AnswerByTest(&result))
        result = CanShowQtDialog() ? RunQtDialog() : IDCANCEL;
    if (result != IDOK) {
        RestoreSnapshot(before, m_pd);
        return IDCANCEL;
    }
    // Without a chosen range the whole document is meant, so callers can read the two page fields
    // either way.
    if ((m_pd.Flags & PD_PAGENUMS) == 0) {
        m_pd.nFromPage = m_pd.nMinPage;
        m_pd.nToPage = m_pd.nMaxPage;
    }
    // A DC that was asked for but cannot be created turns the accepted dialog into a cancelled
    // one.
    if ((m_pd.Flags & PD_RETURNDC) != 0 && CreatePrinterDC() == nullptr) {
        RestoreSnapshot(before, m_pd);
        return IDCANCEL;
    }
    return IDOK;
}

void CPrintDialog::LoadPrinter(QPrinter& printer) const
{
    SelectPrinter(printer, GetDeviceName(), m_pd.hDevMode);
    // 0xFFFF marks an open end in the record and is handed to Qt as 0.
    printer.setFromTo(m_pd.nFromPage, m_pd.nToPage == 0xFFFF ? 0 : m_pd.nToPage);
}

void CPrintDialog::StorePrinter(const QPrinter& printer)
{
    bool toFile = !printer.outputFileName().isEmpty();
    // PDF output has a device name of its own here, so that choosing it again selects the PDF
    // printer.
    CString device = printer.outputFormat() == QPrinter::PdfFormat ? CString(PdfPrinterName())
                                                                    : QStringToAnsi(printer.printerName());
    DEVMODE devMode;
    // Starts from the present settings, so that fields the printer does not supply keep their
    // values.
    if (!ReadDevModeBlock(m_pd.hDevMode, &devMode))
        InitDevMode(devMode, device);
    std::strncpy(devMode.dmDeviceName, device, CCHDEVICENAME - 1);
    ReadDevModeFrom(printer, devMode);
    HGLOBAL newMode = CreateDevModeBlock(devMode);
    HGLOBAL newNames = CreateDevNamesBlock(kDriverName, device, "", device == DefaultPrinterName());
    // Both new blocks must exist before the old ones are freed; otherwise the old pair stays, and
    // names and settings still belong together.
    if (newMode != nullptr && newNames != nullptr) {
        GlobalFree(m_pd.hDevMode);
        GlobalFree(m_pd.hDevNames);
        m_pd.hDevMode = newMode;
        m_pd.hDevNames = newNames;
    }
    m_strOutputFile = toFile ? QStringToPath(printer.outputFileName()) : CString();
    // Clears the earlier choice of range, so a caller must set the new range flags after this
    // call.
    m_pd.Flags &= ~(PD_PAGENUMS | PD_SELECTION | PD_PRINTTOFILE);
    if (toFile)
        m_pd.Flags |= PD_PRINTTOFILE;
}

INT_PTR CPrintDialog::RunQtDialog()
{
    QPrinter printer(QPrinter::HighResolution);
    LoadPrinter(printer);
    // Print Setup ends in this branch, leaving the page range and the number of copies as they
    // were.
    if ((m_pd.Flags & PD_PRINTSETUP) != 0) {
        PaperSetupDialog::Options options;
        options.choosePrinter = true;
        PaperSetupDialog setup(printer, options, DialogParentWidget());
        setup.setWindowTitle("Print Setup");
        if (setup.exec() != QDialog::Accepted)
            return IDCANCEL;
        StorePrinter(printer);
        return IDOK;
    }
    QPrintDialog dialog(&printer, DialogParentWidget());
    // Qt limits the pages that can be entered to the range the program has set.
    dialog.setMinMax(m_pd.nMinPage, m_pd.nMaxPage);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, (m_pd.Flags & PD_DISABLEPRINTTOFILE) == 0);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, (m_pd.Flags & PD_NOPAGENUMS) == 0);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, (m_pd.Flags & PD_NOSELECTION) == 0);
    if (dialog.exec() != QDialog::Accepted)
        return IDCANCEL;
    StorePrinter(printer);
    // Runs after StorePrinter, which would otherwise clear the flags set here. Any other choice
    // leaves both flags off, and DoModal then fills in the full range.
    if (dialog.printRange() == QAbstractPrintDialog::PageRange) {
        m_pd.Flags |= PD_PAGENUMS;
        m_pd.nFromPage = static_cast<WORD>(printer.fromPage());
        m_pd.nToPage = static_cast<WORD>(printer.toPage());
    } else if (dialog.printRange() == QAbstractPrintDialog::Selection) {
        m_pd.Flags |= PD_SELECTION;
    }
    m_pd.nCopies = static_cast<WORD>(printer.copyCount());
    return IDOK;
}

HDC CPrintDialog::CreatePrinterDC()
{
    DEVMODE devMode;
    BOOL hasMode = ReadDevModeBlock(m_pd.hDevMode, &devMode);
    CString device = GetDeviceName();
    // The name is looked for in the names block first, then in the settings, and last the default
    // printer is taken.
    if (device.IsEmpty())
        device = hasMode ? CString(devMode.dmDeviceName) : DefaultPrinterName();
    m_pd.hDC = ::CreateDC(GetDriverName(), device, GetPortName(), hasMode ? &devMode : nullptr);
    return m_pd.hDC;
}

int CPrintDialog::GetCopies() const
{
    // With this flag the count in the settings wins if it is positive; otherwise the record's own
    // count is used.
    if ((m_pd.Flags & PD_USEDEVMODECOPIES) != 0) {
        DEVMODE devMode;
        if (ReadDevModeBlock(m_pd.hDevMode, &devMode) && devMode.dmCopies > 0)
            return devMode.dmCopies;
    }
    return m_pd.nCopies;
}

LPDEVMODE CPrintDialog::GetDevMode() const
{
    // Left locked, as the framework's dialog leaves it: the address stays good while the block lives.
    if (GlobalSize(m_pd.hDevMode) < sizeof(DEVMODE))
        return nullptr;
    return static_cast<LPDEVMODE>(GlobalLock(m_pd.hDevMode));
}

// The index follows the order in which CreateDevNamesBlock is given its names: 0 driver, 1 device,
// 2 port.
CString CPrintDialog::GetDriverName() const { return ReadDevNamesField(m_pd.hDevNames, 0); }

CString CPrintDialog::GetDeviceName() const { return ReadDevNamesField(m_pd.hDevNames, 1); }

CString CPrintDialog::GetPortName() const { return ReadDevNamesField(m_pd.hDevNames, 2); }
