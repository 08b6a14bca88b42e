/*
 * Runs the page setup over one PAGESETUPDLG record. DoModal takes a snapshot, fills the gaps in
 * the record, and gets an answer from a test or from the Qt dialog. The dialog works on a
 * temporary QPrinter, loaded from the record and stored back only after OK. An accepted choice
 * then has its paper size recomputed and its margins checked; any other outcome restores the
 * snapshot. Lengths pass through millimetres on the way to and from Qt, so the unit flag must be
 * settled before any conversion.
 */
#include "platform/ui/PageSetupDialog.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>

#include "platform/res/DialogIds.h"
#include "platform/ui/PaperSetupDialog.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/PrinterSettings.h"
#include "platform/ui/QtText.h"
#include "platform/win/GlobalMemory.h"

namespace {

const double kMillimetresPerInch = 25.4;
// Without PSD_MARGINS the dialog starts with an inch on every side.
const double kDefaultMarginMillimetres = 25.4;

const DWORD kUnitFlags = PSD_INTHOUSANDTHSOFINCHES | PSD_INHUNDREDTHSOFMILLIMETERS;

// What a cancelled dialog puts back: the record and the settings in its DEVMODE block.
struct PageSetupSnapshot {
    // This copies the handles only, so the contents of the DEVMODE block are saved separately
    // below.
    PAGESETUPDLG psd;
    bool hasDevMode = false;
    DEVMODE devMode;
};

PageSetupSnapshot TakeSnapshot(const PAGESETUPDLG& psd)
{
    PageSetupSnapshot snapshot;
    snapshot.psd = psd;
    snapshot.hasDevMode = ReadDevModeBlock(psd.hDevMode, &snapshot.devMode) != FALSE;
    return snapshot;
}

void WriteDevModeBlock(HGLOBAL block, const DEVMODE& devMode)
{
    // A block too small to hold a DEVMODE is left untouched.
    if (GlobalSize(block) < sizeof(DEVMODE))
        return;
    std::memcpy(GlobalLock(block), &devMode, sizeof devMode);
    GlobalUnlock(block);
}

// The handles are compared and freed before the record is overwritten, since afterwards the new
// ones would be lost.
void RestoreSnapshot(const PageSetupSnapshot& snapshot, PAGESETUPDLG& psd)
{
    // Blocks the dialog made for itself go; the program's own stay, with their old contents.
    if (psd.hDevMode != snapshot.psd.hDevMode && psd.hDevMode != nullptr)
        GlobalFree(psd.hDevMode);
    if (psd.hDevNames != snapshot.psd.hDevNames && psd.hDevNames != nullptr)
        GlobalFree(psd.hDevNames);
    psd = snapshot.psd;
    if (snapshot.hasDevMode)
        WriteDevModeBlock(psd.hDevMode, snapshot.devMode);
}

// The paper as the settings give it, turned by their orientation, in millimetres.
QSizeF PaperMillimetres(const DEVMODE& devMode)
{
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    ApplyDevMode(devMode, printer);
    return printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
}

bool LocaleIsMetric() { return QLocale::system().measurementSystem() == QLocale::MetricSystem; }

}  // namespace

IMPLEMENT_DYNAMIC(CPageSetupDialog, CCommonDialog)

CPageSetupDialog::CPageSetupDialog(DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd)
{
    std::memset(&m_psd, 0, sizeof m_psd);
    m_psd.lStructSize = sizeof m_psd;
    m_psd.Flags = dwFlags;
}

int CPageSetupDialog::FromMillimetres(double millimetres) const
{
    // An inch, 25.4 mm, becomes 2540 hundredths of a millimetre or 1000 thousandths of an inch.
    // The result is rounded to the nearest unit, not cut off.
    double units = (m_psd.Flags & PSD_INHUNDREDTHSOFMILLIMETERS) != 0 ? millimetres * 100
                                                                         : millimetres / kMillimetresPerInch * 1000;
    return static_cast<int>(std::lround(units));
}

double CPageSetupDialog::ToMillimetres(int units) const
{
    return (m_psd.Flags & PSD_INHUNDREDTHSOFMILLIMETERS) != 0 ? units / 100.0 : units * kMillimetresPerInch / 1000;
}

void CPageSetupDialog::PrepareRecord()
{
    // This comes first because FromMillimetres reads the flag for the default margins and the
    // paper size below.
    if ((m_psd.Flags & kUnitFlags) == 0)
        m_psd.Flags |= LocaleIsMetric() ? PSD_INHUNDREDTHSOFMILLIMETERS : PSD_INTHOUSANDTHSOFINCHES;
    if (m_psd.hDevMode == nullptr || m_psd.hDevNames == nullptr) {
        // The print setup dialog knows the default printer and its settings.
        CPrintDialog defaults(TRUE);
        // A block the program already supplied is passed along, so GetDefaults starts from it;
        // both handles are taken back afterwards.
        defaults.m_pd.hDevMode = m_psd.hDevMode;
        defaults.m_pd.hDevNames = m_psd.hDevNames;
        defaults.GetDefaults();
        m_psd.hDevMode = defaults.m_pd.hDevMode;
        m_psd.hDevNames = defaults.m_pd.hDevNames;
    }
    // Pages print to the paper's edge: no printer margin is forced on the user.
    if ((m_psd.Flags & PSD_MINMARGINS) == 0)
        m_psd.rtMinMargin = {0, 0, 0, 0};
    if ((m_psd.Flags & PSD_MARGINS) == 0) {
        int margin = FromMillimetres(kDefaultMarginMillimetres);
        m_psd.rtMargin = {margin, margin, margin, margin};
    }
    UpdatePaperSize();
}

void CPageSetupDialog::UpdatePaperSize()
{
    DEVMODE devMode;
    // Without readable settings the paper size keeps its previous value.
    if (!ReadDevModeBlock(m_psd.hDevMode, &devMode))
        return;
    QSizeF paper = PaperMillimetres(devMode);
    m_psd.ptPaperSize = {FromMillimetres(paper.width()), FromMillimetres(paper.height())};
}

// The minimum margins are applied first and the paper limit second, so the paper wins where they
// conflict. On paper 8500 units wide with a left margin of 1000, a right margin of 9000 is cut to
// 8500 - 1000 - 1 = 7499, which leaves one unit to print on. Only the right and bottom margins
// give way.
void CPageSetupDialog::CheckMargins()
{
    RECT& margin = m_psd.rtMargin;
    const RECT& least = m_psd.rtMinMargin;
    margin.left = std::max(margin.left, least.left);
    margin.top = std::max(margin.top, least.top);
    margin.right = std::max(margin.right, least.right);
    margin.bottom = std::max(margin.bottom, least.bottom);
    // Something of the page must stay between the margins.
    margin.right = std::min(margin.right, std::max<LONG>(0, m_psd.ptPaperSize.x - margin.left - 1));
    margin.bottom = std::min(margin.bottom, std::max<LONG>(0, m_psd.ptPaperSize.y - margin.top - 1));
}

INT_PTR CPageSetupDialog::DoModal()
{
    // Taken before PrepareRecord, which may already change the flags, handles and margins that a
    // cancel has to put back.
    PageSetupSnapshot before = TakeSnapshot(m_psd);
    PrepareRecord();
    INT_PTR result = IDCANCEL;
    if (!AnswerByTest(&result))
        result = CanShowQtDialog() ? RunQtDialog() : IDCANCEL;
    // An OK without a DEVMODE block counts as a cancel, because there is nothing to hold the
    // choice.
    if (result != IDOK || m_psd.hDevMode == nullptr) {
        RestoreSnapshot(before, m_psd);
        return IDCANCEL;
    }
    // The paper may have changed in the dialog, and CheckMargins measures against ptPaperSize, so
    // the size is refreshed first.
    UpdatePaperSize();
    CheckMargins();
    return IDOK;
}

void CPageSetupDialog::LoadPrinter(QPrinter& printer) const
{
    SelectPrinter(printer, GetDeviceName(), m_psd.hDevMode);
    const RECT& margin = m_psd.rtMargin;
    printer.setFullPage(false);
    printer.setPageMargins(QMarginsF(ToMillimetres(margin.left), ToMillimetres(margin.top),
                                     ToMillimetres(margin.right), ToMillimetres(margin.bottom)),
                           QPageLayout::Millimeter);
}

void CPageSetupDialog::StorePrinter(const QPrinter& printer)
{
    DEVMODE devMode;
    // The block is read, changed and written back whole, so fields that ReadDevModeFrom doesn't
    // set keep their values. The handle stays the same.
    if (ReadDevModeBlock(m_psd.hDevMode, &devMode)) {
        ReadDevModeFrom(printer, devMode);
        WriteDevModeBlock(m_psd.hDevMode, devMode);
    }
    QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
    m_psd.rtMargin = {FromMillimetres(margins.left()), FromMillimetres(margins.top()),
                      FromMillimetres(margins.right()), FromMillimetres(margins.bottom())};
}

// The printer here is only a carrier between the record and the dialog. A cancel returns before
// StorePrinter, so the record isn't touched.
INT_PTR CPageSetupDialog::RunQtDialog()
{
    QPrinter printer(QPrinter::HighResolution);
    LoadPrinter(printer);
    PaperSetupDialog::Options options;
    options.editMargins = true;
    options.metric = (m_psd.Flags & PSD_INHUNDREDTHSOFMILLIMETERS) != 0;
    PaperSetupDialog dialog(printer, options, DialogParentWidget());
    dialog.setWindowTitle("Page Setup");
    if (dialog.exec() != QDialog::Accepted)
        return IDCANCEL;
    StorePrinter(printer);
    return IDOK;
}

void CPageSetupDialog::GetMargins(LPRECT lpRectMargins, LPRECT lpRectMinMargins) const
{
    if (lpRectMargins != nullptr)
        *lpRectMargins = m_psd.rtMargin;
    if (lpRectMinMargins != nullptr)
        *lpRectMinMargins = m_psd.rtMinMargin;
}

LPDEVMODE CPageSetupDialog::GetDevMode() const
{
    // Left locked, as CPrintDialog::GetDevMode leaves it.
    if (GlobalSize(m_psd.hDevMode) < sizeof(DEVMODE))
        return nullptr;
    // Each successful call adds a lock, which the caller releases with GlobalUnlock.
    return static_cast<LPDEVMODE>(GlobalLock(m_psd.hDevMode));
}

CString CPageSetupDialog::GetDeviceName() const { return ReadDevNamesField(m_psd.hDevNames, 1); }
