/*
 * Prints through the view's File > Print command into a PDF in a temporary folder, then renders
 * the sheets to images and judges them by the colour of a few pixels. The print dialog and the
 * file prompt are answered by hooks installed in SetUp, and onDialog lets a test look at the
 * requested paper and page range before the job starts. Each page carries one coloured square, so
 * a sampled pixel tells which page landed where. Sheets are rendered at 10 pixels an inch, which
 * makes a Letter page 85 x 110 pixels.
 */
#include <gtest/gtest.h>

#include "platform/res/FrameworkIds.h"

#include <string>
#include <vector>

#include <QImage>
#include <QTemporaryDir>

#include "commands/TelvaView.h"
#include "app/res/resource.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/res/DialogIds.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/FilePrompt.h"
#include "platform/ui/ModalLoop.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/PrintRecords.h"
#include "platform/win/GlobalMemory.h"
#include "tests/model/ViewTestSupport.h"
#include "tests/platform/ui/PdfTestSupport.h"

namespace telva_view_print_pages_tests {

namespace {

// Letter paper in twips: 8.5 x 1440 = 12240 wide and 11 x 1440 = 15840 high.
constexpr int kLetterW = 12240;
constexpr int kLetterH = 15840;

// A square of one colour over its bounds.
class SquareObj : public CTelvaObj {
public:
    SquareObj(const CRect& bounds, COLORREF colour) : CTelvaObj(bounds), m_colour(colour) {}
    void Draw(CDC* pDC, CObjectView*) override { pDC->FillSolidRect(&m_rcBounds, m_colour); }

private:
    COLORREF m_colour;
};

// The framework's File > Print is protected in the view; the tests start it as the menu would.
// File > Print; a facing-pages document's Spread Printing dialog is answered with the flags the
// test set on the view beforehand.
struct PrintCommand : CTelvaView {
    // Taking the member's address through the derived class gets past its protection, and the
    // pointer then works on any CTelvaView. No PrintCommand object is ever created.
    static void Run(CTelvaView& view)
    {
        // Both flags are read before the command runs and copied into the hook, which sets the
        // check boxes to match.
        const BOOL spreads = view.IsPrintingSpreads();
        const BOOL catalog = view.IsCatalogPrinting();
        ModalLoop::SetTestHook([=](CWnd* pWnd) {
            // The hook sees every modal window, so those without the spreads box are left alone.
            if (pWnd->GetDlgItem(IDC_PRINT_SPREADS) == nullptr)
                return;
            auto* dlg = static_cast<CDialog*>(pWnd);
            dlg->CheckDlgButton(IDC_PRINT_SPREADS, spreads ? BST_CHECKED : BST_UNCHECKED);
            dlg->CheckDlgButton(IDC_CATALOG_PRINTING, catalog ? BST_CHECKED : BST_UNCHECKED);
            dlg->SendMessage(WM_COMMAND, IDOK, 0);
        });
        (view.*(&PrintCommand::OnFilePrint))();
        ModalLoop::SetTestHook(nullptr);
    }
};

class ViewPrinting : public ::testing::Test {
protected:
    void SetUp() override
    {
        pdf = folder.filePath("print.pdf").toStdString();
        SetCommonDialogAnswer([this](CCommonDialog& dialog) {
            // onDialog is optional; the cast relies on the print dialog being the only common
            // dialog these tests open.
            if (onDialog)
                onDialog(static_cast<CPrintDialog&>(dialog).m_pd);
            return INT_PTR(IDOK);
        });
        SetFilePromptAnswer([this](CString& name, BOOL open) {
            name = pdf.c_str();
            // Accepts a prompt to save and refuses one to open.
            return !open;
        });
        // Only the page size is set here. The document gets its pages from AddPage, so the number
        // of printed sheets follows from each test.
        doc.m_sizePage = CSize(kLetterW, kLetterH);
    }
    void TearDown() override
    {
        // Both answers capture this and must not outlive the fixture.
        SetCommonDialogAnswer(nullptr);
        SetFilePromptAnswer(nullptr);
    }
    CPage* AddPage(const CRect& square, COLORREF colour)
    {
        CPage* pPage = new CPage;
        pPage->m_objects.AddTail(new SquareObj(square, colour));
        doc.m_pages.Add(pPage);
        return pPage;
    }
    std::vector<QImage> RenderedPages() { return RenderPdfPages(pdf, folder.filePath("sheet")); }

    // Declared first, so the folder is removed only after the view and document are gone.
    QTemporaryDir folder;
    std::string pdf;
    std::function<void(PRINTDLG&)> onDialog;
    ViewWindow window;
    CTelvaDoc& doc = *window.doc;
    CTelvaView& view = *window.view;
};

}  // namespace

TEST_F(ViewPrinting, TwoPagesPrintTheirObjectsWithoutThePageBorder)
{
    AddPage(CRect(1440, 1440, 4320, 4320), RGB(255, 0, 0));           // 1 to 3 inches
    AddPage(CRect(7200, 10080, 10080, 12960), RGB(0, 0, 255));        // 5 to 7, 7 to 9 inches
    view.SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_PRINT, 0), 0);   // File > Print

    std::vector<QImage> pages = RenderedPages();
    ASSERT_EQ(2u, pages.size());
    const QImage& one = pages[0];
    const QImage& two = pages[1];
    // 8.5 and 11 inches at 10 pixels an inch.
    ASSERT_EQ(85, one.width());
    ASSERT_EQ(110, one.height());
    // Inches 1 to 3 are pixels 10 to 30, so (20, 20) is the middle of the red square. The blue one
    // covers 50 to 70 by 70 to 90, with its middle at (60, 80).
    EXPECT_TRUE(NearColour(one.pixel(20, 20), qRgb(255, 0, 0)));
    EXPECT_TRUE(NearColour(one.pixel(60, 80), qRgb(255, 255, 255)));
    EXPECT_TRUE(NearColour(two.pixel(20, 20), qRgb(255, 255, 255)));
    EXPECT_TRUE(NearColour(two.pixel(60, 80), qRgb(0, 0, 255)));
    // The screen's page border and its shadow stay off the paper.
    for (const QImage* page : {&one, &two}) {
        // Samples the outermost columns on both sides, where a border or shadow would show.
        for (int y = 0; y < page->height(); y += 5) {
            EXPECT_TRUE(NearColour(page->pixel(page->width() - 1, y), qRgb(255, 255, 255))) << y;
            EXPECT_TRUE(NearColour(page->pixel(0, y), qRgb(255, 255, 255))) << y;
        }
    }
    EXPECT_FALSE(view.IsPrintingSpreads());
    EXPECT_EQ(CSize(300, 300), view.GetPrintDpi());
}

TEST_F(ViewPrinting, ThePaperFollowsThePageAndTheRangeTheNumbering)
{
    AddPage(CRect(0, 0, 10, 10), RGB(0, 0, 0));
    // One less than the first page number, so the only page is number 10 and the dialog's range
    // runs from 10 to 10.
    doc.m_pageNumbering.start = 9;
    DEVMODE asked = {};
    int fromPage = 0;
    int maxPage = 0;
    onDialog = [&](PRINTDLG& pd) {
        // hDevMode is a global memory handle: it is locked to get a pointer, and the structure is
        // copied so it can be checked after the command has ended.
        asked = *static_cast<DEVMODE*>(GlobalLock(pd.hDevMode));
        GlobalUnlock(pd.hDevMode);
        fromPage = pd.nMinPage;
        maxPage = pd.nMaxPage;
    };
    PrintCommand::Run(view);
    EXPECT_EQ(DMORIENT_PORTRAIT, asked.dmOrientation);
    EXPECT_EQ(0, asked.dmPaperSize);
    // In tenths of a millimetre: 8.5 inches x 254 = 2159, and 11 x 254 = 2794.
    EXPECT_EQ(2159, asked.dmPaperWidth);
    EXPECT_EQ(2794, asked.dmPaperLength);
    EXPECT_EQ(10, fromPage);
    EXPECT_EQ(10, maxPage);
    EXPECT_EQ(10, view.GetFirstPageNumber());
    EXPECT_EQ(1u, RenderedPages().size());
}

TEST_F(ViewPrinting, SpreadsAskForLandscapePaperTwiceAsWide)
{
    doc.m_bFacingPages = TRUE;
    // A right page's objects lie one page width further right, in the coordinates of the whole
    // spread.
    AddPage(CRect(kLetterW + 1440, 1440, kLetterW + 4320, 4320), RGB(255, 0, 0));
    DEVMODE asked = {};
    onDialog = [&](PRINTDLG& pd) {
        asked = *static_cast<DEVMODE*>(GlobalLock(pd.hDevMode));
        GlobalUnlock(pd.hDevMode);
    };
    view.SetSpreadPrinting(TRUE, view.IsCatalogPrinting());
    PrintCommand::Run(view);
    EXPECT_EQ(DMORIENT_LANDSCAPE, asked.dmOrientation);
    // Two pages side by side are 17 inches, 17 x 254 = 4318. The long side is given as the length
    // even though the sheet is landscape.
    EXPECT_EQ(4318, asked.dmPaperLength);
    EXPECT_EQ(2794, asked.dmPaperWidth);
    EXPECT_EQ(DMDUP_SIMPLEX, asked.dmDuplex);
    EXPECT_FALSE(view.IsPrintingSpreads());   // cleared once the job ends
    std::vector<QImage> sheets = RenderedPages();
    ASSERT_EQ(1u, sheets.size());
    // Page 0 is a right page: it prints on the sheet's right half.
    EXPECT_TRUE(NearColour(sheets[0].pixel(85 + 20, 20), qRgb(255, 0, 0)));
    EXPECT_TRUE(NearColour(sheets[0].pixel(20, 20), qRgb(255, 255, 255)));
}

TEST_F(ViewPrinting, CatalogPrintingOfOddBookletsKeepsTheMiddlePage)
{
    const COLORREF colours[] = {RGB(255, 0, 0), RGB(0, 160, 0), RGB(0, 0, 255), RGB(255, 160, 0),
                                RGB(160, 0, 160)};
    const QRgb white = qRgb(255, 255, 255);
    auto ink = [&](int page) {
        // -1 stands for a blank side, which must come out white.
        return page < 0 ? white : qRgb(GetRValue(colours[page]), GetGValue(colours[page]), GetBValue(colours[page]));
    };
    struct Booklet {
        int pages;
        // Each sheet's left and right page; -1 a blank side. The middle page keeps its own side.
        std::vector<std::pair<int, int>> sheets;
    };
    // The first page pairs with the last, working inwards. With five pages that is 4 with 0, then
    // 1 with 3, and page 2 is left alone. It has an even index and so is a right page, which
    // leaves the left side blank; with three pages the middle one, 1, stays on the left.
    const Booklet booklets[] = {
        {3, {{2, 0}, {1, -1}}},
        {5, {{4, 0}, {1, 3}, {-1, 2}}},
    };
    for (const Booklet& booklet : booklets) {
        SCOPED_TRACE(booklet.pages);
        // The pages of the previous booklet are deleted by hand, since RemoveAll drops only the
        // pointers.
        for (INT_PTR i = 0; i < doc.m_pages.GetSize(); ++i)
            delete static_cast<CPage*>(doc.m_pages[i]);
        doc.m_pages.RemoveAll();
        doc.m_bFacingPages = TRUE;
        // Pages alternate right, left, right ...: each square sits in its page's own frame.
        for (int i = 0; i < booklet.pages; ++i) {
            // Even indexes are right pages and start one page width in.
            const int x = i % 2 == 0 ? kLetterW + 1440 : 1440;
            AddPage(CRect(x, 1440, x + 2880, 4320), colours[i]);
        }
        // Set for every booklet, because the spread flag is cleared when a job ends.
        view.SetSpreadPrinting(TRUE, TRUE);
        PrintCommand::Run(view);
        // A separate name for each booklet keeps its images apart from those of the one before.
        std::vector<QImage> sheets = RenderPdfPages(pdf, folder.filePath(QString("sheet%1").arg(booklet.pages)));
        ASSERT_EQ(booklet.sheets.size(), sheets.size());
        for (size_t n = 0; n < sheets.size(); ++n) {
            SCOPED_TRACE(n);
            EXPECT_TRUE(NearColour(sheets[n].pixel(20, 20), ink(booklet.sheets[n].first)));
            // The right half starts at pixel 85, so this is the same spot as (20, 20) on the left
            // page.
            EXPECT_TRUE(NearColour(sheets[n].pixel(85 + 20, 20), ink(booklet.sheets[n].second)));
        }
    }
}

}  // namespace telva_view_print_pages_tests
