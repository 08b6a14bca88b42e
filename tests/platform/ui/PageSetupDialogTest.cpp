/*
 * Tests page setup at two levels. The first half runs CPageSetupDialog without a user: a function
 * given to SetCommonDialogAnswer is called during DoModal, edits the dialog's m_psd as a user
 * would and returns the button pressed. The second half creates the Qt PaperSetupDialog on a PDF
 * printer, finds its controls by object name, changes them and calls accept(), after which the
 * QPrinter must hold the choices. The global memory blocks in m_psd outlive the dialog, so the
 * first half frees them itself.
 */
#include "platform/ui/PageSetupDialog.h"

#include <gtest/gtest.h>

#include "platform/res/DialogIds.h"
#include "platform/ui/PrinterSettings.h"
#include "platform/win/GlobalMemory.h"

namespace {

class PageSetupTest : public ::testing::Test {
protected:
    // The answer is global, so it is removed after each test, or the next one would start with it.
    void TearDown() override { SetCommonDialogAnswer(nullptr); }

    static void Answer(short paper, short orientation, RECT margins, INT_PTR result)
    {
        // Captures by value, because the function runs later, in DoModal, when the parameters of
        // Answer are gone.
        SetCommonDialogAnswer([=](CCommonDialog& common) {
            auto& setup = static_cast<CPageSetupDialog&>(common);
            LPDEVMODE devMode = setup.GetDevMode();
            devMode->dmPaperSize = paper;
            devMode->dmOrientation = orientation;
            // GetDevMode locks the block, so each call needs its own GlobalUnlock.
            GlobalUnlock(setup.m_psd.hDevMode);
            setup.m_psd.rtMargin = margins;
            return result;
        });
    }
};

TEST_F(PageSetupTest, PaperSizeFollowsPaperOrientationAndUnits)
{
    struct Case {
        DWORD units;
        short paper;
        short orientation;
        LONG width, height;
    };
    // Letter is 8.5 x 11 inches, so 8500 x 11000 thousandths. A5 is 148 x 210 mm; landscape swaps
    // the sides, giving 21000 x 14800 hundredths of a millimetre.
    const Case cases[] = {
        {PSD_INTHOUSANDTHSOFINCHES, DMPAPER_LETTER, DMORIENT_PORTRAIT, 8500, 11000},
        {PSD_INTHOUSANDTHSOFINCHES, DMPAPER_LETTER, DMORIENT_LANDSCAPE, 11000, 8500},
        {PSD_INHUNDREDTHSOFMILLIMETERS, DMPAPER_A4, DMORIENT_PORTRAIT, 21000, 29700},
        {PSD_INHUNDREDTHSOFMILLIMETERS, DMPAPER_A5, DMORIENT_LANDSCAPE, 21000, 14800},
    };
    for (const Case& c : cases) {
        CPageSetupDialog dialog(PSD_MARGINS | c.units);
        // Differs from the answer's margins, so the check below shows that the answer was taken
        // over.
        dialog.m_psd.rtMargin = {500, 600, 700, 800};
        Answer(c.paper, c.orientation, {1000, 1000, 1000, 1000}, IDOK);
        ASSERT_EQ(IDOK, dialog.DoModal());
        EXPECT_EQ(CSize(c.width, c.height), dialog.GetPaperSize()) << c.paper << "/" << c.orientation;
        CRect margins;
        dialog.GetMargins(&margins, nullptr);
        EXPECT_EQ(CRect(1000, 1000, 1000, 1000), margins);
        EXPECT_EQ(c.orientation, dialog.GetDevMode()->dmOrientation);
        GlobalUnlock(dialog.m_psd.hDevMode);
        GlobalFree(dialog.m_psd.hDevMode);
        GlobalFree(dialog.m_psd.hDevNames);
    }
}

TEST_F(PageSetupTest, StartsFromTheProgramsSettingsAndDefaults)
{
    DEVMODE mode;
    InitDevMode(mode, PdfPrinterName());
    // A4 instead of the Letter that InitDevMode sets, so a paper width of 21000 can only come from
    // this block.
    mode.dmPaperSize = DMPAPER_A4;
    HGLOBAL block = CreateDevModeBlock(mode);
    CPageSetupDialog dialog(PSD_INHUNDREDTHSOFMILLIMETERS);
    dialog.m_psd.hDevMode = block;
    POINT seenPaper = {0, 0};
    RECT seenMargins = {0, 0, 0, 0};
    // Capturing by reference works here because DoModal runs while both locals are still alive.
    SetCommonDialogAnswer([&](CCommonDialog& common) {
        auto& setup = static_cast<CPageSetupDialog&>(common);
        seenPaper = setup.m_psd.ptPaperSize;
        seenMargins = setup.m_psd.rtMargin;
        return INT_PTR(IDOK);
    });
    ASSERT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(block, dialog.m_psd.hDevMode);             // the program's block is the one used
    EXPECT_NE(nullptr, dialog.m_psd.hDevNames);
    EXPECT_EQ(21000, seenPaper.x);
    // One inch is 25.4 mm, or 2540 hundredths of a millimetre.
    EXPECT_EQ(CRect(2540, 2540, 2540, 2540), CRect(seenMargins));   // an inch without PSD_MARGINS
    GlobalFree(dialog.m_psd.hDevNames);
    GlobalFree(block);
}

TEST_F(PageSetupTest, MarginsStayOutsideMinimumAndInsidePaper)
{
    CPageSetupDialog dialog(PSD_MARGINS | PSD_MINMARGINS | PSD_INTHOUSANDTHSOFINCHES);
    dialog.m_psd.rtMinMargin = {250, 250, 250, 250};
    // Left is below the minimum of 250 and is raised to it, while top is fine and stays 300. Right
    // and bottom exceed the 8500 x 11000 paper and must shrink until some page is left between the
    // margins.
    Answer(DMPAPER_LETTER, DMORIENT_PORTRAIT, {100, 300, 9000, 20000}, IDOK);
    ASSERT_EQ(IDOK, dialog.DoModal());
    CRect margins, least;
    dialog.GetMargins(&margins, &least);
    EXPECT_EQ(CRect(250, 250, 250, 250), least);
    EXPECT_EQ(250, margins.left);
    EXPECT_EQ(300, margins.top);
    EXPECT_LT(margins.left + margins.right, 8500);
    EXPECT_LT(margins.top + margins.bottom, 11000);
    GlobalFree(dialog.m_psd.hDevMode);
    GlobalFree(dialog.m_psd.hDevNames);
}

TEST_F(PageSetupTest, CancelChangesNothing)
{
    DEVMODE mode;
    InitDevMode(mode, PdfPrinterName());
    HGLOBAL block = CreateDevModeBlock(mode);
    CPageSetupDialog dialog(PSD_MARGINS | PSD_INTHOUSANDTHSOFINCHES);
    dialog.m_psd.hDevMode = block;
    dialog.m_psd.rtMargin = {500, 600, 700, 800};
    // Copies the handles, not the memory behind them, so the contents of the DEVMODE block are
    // checked separately below.
    PAGESETUPDLG before = dialog.m_psd;
    // Both ways of cancelling run on the same dialog, so the second round also shows that the
    // first left it usable.
    for (bool answered : {true, false}) {
        if (answered)
            Answer(DMPAPER_A3, DMORIENT_LANDSCAPE, {0, 0, 0, 0}, IDCANCEL);
        else
            SetCommonDialogAnswer(nullptr);   // offscreen with nobody to answer: cancelled
        EXPECT_EQ(IDCANCEL, dialog.DoModal());
        EXPECT_EQ(CRect(before.rtMargin), CRect(dialog.m_psd.rtMargin));
        EXPECT_EQ(before.Flags, dialog.m_psd.Flags);
        EXPECT_EQ(nullptr, dialog.m_psd.hDevNames);       // the dialog's own block is gone again
        LPDEVMODE devMode = dialog.GetDevMode();
        // The answer wrote A3 and landscape into the DEVMODE before cancelling, so the dialog has
        // to undo that in the program's own block.
        EXPECT_EQ(DMPAPER_LETTER, devMode->dmPaperSize);
        EXPECT_EQ(DMORIENT_PORTRAIT, devMode->dmOrientation);
        GlobalUnlock(block);
    }
    GlobalFree(block);
}

}  // namespace

// The Qt dialog behind Page Setup and Print Setup, driven through its controls.
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPrinter>
#include <QRadioButton>

#include "platform/ui/PaperSetupDialog.h"

namespace page_setup_dialog_tests {

namespace {

template <class Control>
Control* Find(PaperSetupDialog& dialog, const char* name)
{
    // Returns null if no child has both this name and this type, which the tests use to show that
    // a control was left out.
    return dialog.findChild<Control*>(name);
}

// Qt's own page setup dialog complains about the PDF printer; this one must not.
class WarningRecorder {
public:
    // Replaces the process-wide Qt message handler until the destructor puts the previous one
    // back.
    WarningRecorder() { m_previous = qInstallMessageHandler(&WarningRecorder::Record); }
    ~WarningRecorder() { qInstallMessageHandler(m_previous); }
    static QStringList& Warnings()
    {
        // Static because the handler is a plain function with no object to write to. The list
        // outlives each recorder, so a test has to clear it before use.
        static QStringList warnings;
        return warnings;
    }

private:
    static void Record(QtMsgType, const QMessageLogContext&, const QString& message) { Warnings() << message; }
    QtMessageHandler m_previous = nullptr;
};

}  // namespace

TEST(PaperSetupDialogTest, PageSetupShowsAndReturnsPaperOrientationAndMargins)
{
    // Created ahead of the printer and the dialog, so that warnings from constructing them are
    // caught too.
    WarningRecorder recorder;
    WarningRecorder::Warnings().clear();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Portrait);
    // The order is left, top, right, bottom, so the box named "top" must show 20.
    printer.setPageMargins(QMarginsF(10, 20, 30, 40), QPageLayout::Millimeter);
    PaperSetupDialog::Options options;
    options.editMargins = true;
    PaperSetupDialog dialog(printer, options, nullptr);
    // choosePrinter was not set, so there is no list of printers.
    EXPECT_EQ(nullptr, Find<QComboBox>(dialog, "printer"));
    auto* paper = Find<QComboBox>(dialog, "paper");
    ASSERT_NE(nullptr, paper);
    EXPECT_EQ(QPageSize(QPageSize::Letter).name(), paper->currentText());
    EXPECT_TRUE(Find<QRadioButton>(dialog, "portrait")->isChecked());
    EXPECT_DOUBLE_EQ(20, Find<QDoubleSpinBox>(dialog, "top")->value());

    paper->setCurrentText(QPageSize(QPageSize::A5).name());
    Find<QRadioButton>(dialog, "landscape")->setChecked(true);
    Find<QDoubleSpinBox>(dialog, "left")->setValue(15);
    dialog.accept();
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    const QPageLayout layout = printer.pageLayout();
    EXPECT_EQ(QPageSize::A5, layout.pageSize().id());
    EXPECT_EQ(QPageLayout::Landscape, layout.orientation());
    EXPECT_NEAR(15, layout.margins(QPageLayout::Millimeter).left(), 0.01);
    // Nobody touched the bottom margin, so it has to come through the change of paper and
    // orientation; the tolerance allows for rounding between units.
    EXPECT_NEAR(40, layout.margins(QPageLayout::Millimeter).bottom(), 0.01);
    EXPECT_TRUE(WarningRecorder::Warnings().isEmpty()) << WarningRecorder::Warnings().join('\n').toStdString();
}

TEST(PaperSetupDialogTest, PrintSetupOffersThePrintersAndKeepsACustomSize)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // A named size of 100 x 150 mm, which is not one of the standard papers offered by name.
    const QPageSize custom(QSizeF(100, 150), QPageSize::Millimeter, "Card");
    printer.setPageSize(custom);
    PaperSetupDialog::Options options;
    options.choosePrinter = true;
    PaperSetupDialog dialog(printer, options, nullptr);
    auto* printers = Find<QComboBox>(dialog, "printer");
    ASSERT_NE(nullptr, printers);
    EXPECT_EQ(QString(PdfPrinterName()), printers->currentText());
    // The PDF printer comes last in the list, after any installed ones.
    EXPECT_EQ(QString(PdfPrinterName()), printers->itemText(printers->count() - 1));
    // Without editMargins the margin boxes do not exist.
    EXPECT_EQ(nullptr, Find<QDoubleSpinBox>(dialog, "left"));
    // The program's own size stays chosen, and accepting keeps it.
    dialog.accept();
    // isEquivalentTo compares the dimensions and ignores the name.
    EXPECT_TRUE(printer.pageLayout().pageSize().isEquivalentTo(custom));
    EXPECT_EQ(QPrinter::PdfFormat, printer.outputFormat());
}

}  // namespace page_setup_dialog_tests
