/*
 * Drives printing and print preview through a test view and checks the result on paper: the pages
 * are rendered, measured or extracted again with poppler's command-line tools. The view tests go
 * from OnFilePrint or OnFilePrintPreview through the view's printing overrides, with the dialogs
 * and prompts answered by installed callbacks instead of a user. Those callbacks are shared by the
 * whole process, so the fixture sets them before a test and clears them after it. Other tests work
 * below the view, on printer DCs, preview DCs and DEVNAMES blocks, where a job must go through
 * StartDoc, StartPage, EndPage and EndDoc in that order.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/res/DialogIds.h"
#include "platform/ui/FilePrompt.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PreviewView.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/PrintJobs.h"
#include "platform/ui/PrinterSettings.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "platform/win/Arithmetic.h"
#include "platform/win/GlobalMemory.h"
#include "tests/platform/ui/PdfTestSupport.h"

namespace print_tests {

namespace {

// Prints page 1 with a red top-left quarter and page 2 with a blue bottom-right quarter, in
// printer pixels; records the protocol's calls.
class PagesView : public CView {
public:
    // The last page number given to the print info; 0xFFFF stands for a document that does not
    // know its length.
    UINT maxPage = 2;
    std::vector<std::string> calls;
    std::vector<UINT> printedPages;
    CRect drawRect;
    int dpi = 0;
    // What the program does to the printer settings before the dialog.
    std::function<void(CPrintInfo*)> prepare;

    // The order matters: the page limit and the prepare hook come before DoPreparePrinting, so the
    // dialog it runs already sees both. A cancelled dialog makes it return false, and then neither
    // "begin" nor "end" is recorded.
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        calls.push_back("prepare");
        pInfo->SetMaxPage(maxPage);
        if (prepare)
            prepare(pInfo);
        return DoPreparePrinting(pInfo);
    }
    void OnBeginPrinting(CDC* pDC, CPrintInfo*) override
    {
        // Records whether the DC counts as printing, so that a test can tell the two cases apart
        // from the log alone.
        calls.push_back(pDC->IsPrinting() ? "begin printing" : "begin");
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        printedPages.push_back(pInfo->m_nCurPage);
        // The rectangle and resolution are overwritten on each page, so after a job they describe
        // the last page printed.
        drawRect = pInfo->m_rectDraw;
        dpi = pDC->GetDeviceCaps(LOGPIXELSX);
        int w = pDC->GetDeviceCaps(HORZRES), h = pDC->GetDeviceCaps(VERTRES);
        bool first = pInfo->m_nCurPage == 1;
        CBrush brush(first ? RGB(255, 0, 0) : RGB(0, 0, 255));
        // On Letter at 300 dpi, 2550 by 3300, page 1 fills (0,0)-(1275,1650) and page 2 fills
        // (1275,1650)-(2550,3300). Any page other than the first gets the blue quarter.
        CRect quarter = first ? CRect(0, 0, w / 2, h / 2) : CRect(w / 2, h / 2, w, h);
        pDC->FillRect(&quarter, &brush);
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { calls.push_back("end"); }
    // Empty because OnPrint is overridden and does all the drawing itself.
    void OnDraw(CDC*) override {}
    using CView::OnFilePrint;
    using CView::OnFilePrintPreview;
};

// Gives each test its own temporary folder and target PDF, with the common dialogs confirmed and
// the file prompt answered with that PDF. A test may install other answers over these.
class PrintTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    std::string pdf;
    std::vector<std::string> prompts;   // the print-to-file prompts' proposals

    void SetUp() override
    {
        pdf = folder.filePath("job.pdf").toStdString();
        SetCommonDialogAnswer([](CCommonDialog&) { return INT_PTR(IDOK); });
        SetFilePromptAnswer([this](CString& name, BOOL open) {
            // The proposal is noted before the name is overwritten. Returning !open accepts a
            // prompt for saving and refuses one for opening.
            prompts.push_back(std::string(name));
            name = pdf.c_str();
            return !open;
        });
    }
    void TearDown() override
    {
        // The file prompt's callback holds this fixture's pointer, so it must not stay installed
        // once the fixture is destroyed.
        SetCommonDialogAnswer(nullptr);
        SetFilePromptAnswer(nullptr);
    }

    // Returns what the program wrote to standard output; a program that cannot be started gives an
    // empty string, which then fails the comparison made with it.
    static QString Run(const QString& program, const QStringList& args)
    {
        QProcess process;
        process.start(program, args);
        process.waitForFinished(30000);
        return QString::fromLocal8Bit(process.readAllStandardOutput());
    }
    // The PDF's pages as pdftoppm renders them at 10 dots per inch.
    std::vector<QImage> RenderedPages() { return RenderPdfPages(pdf, folder.filePath("page")); }
    // Takes the text after "Page size:" up to the end of that line and trims the padding, leaving
    // for example "612 x 792 pts (letter)".
    QString PdfPageSize() { return Run("pdfinfo", {QString::fromStdString(pdf)}).section("Page size:", 1).section('\n', 0, 0).trimmed(); }
};

bool Near(QRgb pixel, QRgb expected)
{
    return NearColour(pixel, expected);
}

TEST_F(PrintTest, PrintsTwoPagesIntoAPdfFileThatPopplerRenders)
{
    PagesView view;
    view.OnFilePrint();

    EXPECT_EQ((std::vector<std::string>{"prepare", "begin printing", "end"}), view.calls);
    EXPECT_EQ((std::vector<UINT>{1, 2}), view.printedPages);
    EXPECT_EQ(300, view.dpi);
    EXPECT_EQ(CRect(0, 0, 2550, 3300), view.drawRect);   // Letter at 300 dpi, no margins
    ASSERT_EQ(1u, prompts.size());                       // the PDF printer asks for its file

    std::vector<QImage> pages = RenderedPages();
    ASSERT_EQ(2u, pages.size());
    // PDF points are 1/72 inch: 8.5 x 72 = 612 and 11 x 72 = 792.
    EXPECT_EQ("612 x 792 pts (letter)", PdfPageSize());
    QImage& one = pages[0];
    QImage& two = pages[1];
    // The samples lie in the middle of the page's quarters, away from the coloured edges that the
    // renderer blends. At 10 dpi a Letter page is 85 by 110 pixels, so the first sample is at (21,
    // 27).
    int w = one.width(), h = one.height();
    EXPECT_TRUE(Near(one.pixel(w / 4, h / 4), qRgb(255, 0, 0)));
    EXPECT_TRUE(Near(one.pixel(3 * w / 4, 3 * h / 4), qRgb(255, 255, 255)));
    EXPECT_TRUE(Near(two.pixel(w / 4, h / 4), qRgb(255, 255, 255)));
    EXPECT_TRUE(Near(two.pixel(3 * w / 4, 3 * h / 4), qRgb(0, 0, 255)));
}

TEST_F(PrintTest, CancelledDialogsPrintNothing)
{
    PagesView view;
    SetCommonDialogAnswer([](CCommonDialog&) { return INT_PTR(IDCANCEL); });
    view.OnFilePrint();
    // Only the preparation ran: without a confirmed dialog there is no begin, and so no end
    // either.
    EXPECT_EQ((std::vector<std::string>{"prepare"}), view.calls);

    // The print dialog answered, the file prompt cancelled.
    SetCommonDialogAnswer([](CCommonDialog&) { return INT_PTR(IDOK); });
    SetFilePromptAnswer([](CString&, BOOL) { return FALSE; });
    view.OnFilePrint();
    EXPECT_TRUE(view.printedPages.empty());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
}

TEST_F(PrintTest, PageRangeAndUnknownLength)
{
    PagesView view;
    view.maxPage = 5;
    SetCommonDialogAnswer([](CCommonDialog& dialog) {
        // The cast relies on the print dialog being the one common dialog that this job opens.
        PRINTDLG& pd = static_cast<CPrintDialog&>(dialog).m_pd;
        EXPECT_EQ(1, pd.nFromPage);   // the dialog starts with the document's range
        EXPECT_EQ(5, pd.nToPage);
        pd.Flags |= PD_PAGENUMS;
        pd.nFromPage = 4;
        pd.nToPage = 2;               // backwards, as the framework allows
        return INT_PTR(IDOK);
    });
    view.OnFilePrint();
    // Both ends of the range are included, and a range given backwards is printed in descending
    // order.
    EXPECT_EQ((std::vector<UINT>{4, 3, 2}), view.printedPages);

    // A document that does not know its length prints one page, through the default OnPrepareDC.
    // The file is there now: the prompt asks whether to replace it.
    std::vector<std::string> questions;
    // This callback writes to a local vector by reference, so it is removed again right after the
    // job, ahead of the ASSERT that could leave the test early.
    SetMessageBoxAnswer([&](LPCSTR text, LPCSTR, UINT) {
        questions.push_back(text);
        return IDYES;
    });
    PagesView unknown;
    unknown.maxPage = 0xFFFF;
    SetCommonDialogAnswer([](CCommonDialog&) { return INT_PTR(IDOK); });
    unknown.OnFilePrint();
    EXPECT_EQ((std::vector<UINT>{1}), unknown.printedPages);
    SetMessageBoxAnswer(nullptr);
    ASSERT_EQ(1u, questions.size());
    EXPECT_NE(std::string::npos, questions[0].find("already exists"));
}

// The settings a program puts into the DEVMODE reach the paper: a custom landscape size in
// tenths of a millimetre (a Letter spread) and duplex.
TEST_F(PrintTest, DevModeSettingsShapeThePaper)
{
    PagesView view;
    view.prepare = [](CPrintInfo* pInfo) {
        PRINTDLG& pd = pInfo->m_pPD->m_pd;
        // The defaults must be fetched first, because they supply the hDevMode block locked below.
        // They come from the application object if there is one, otherwise from the dialog. A
        // failing ASSERT here leaves just the lambda, not the test.
        ASSERT_TRUE(AfxGetApp() == nullptr ? pInfo->m_pPD->GetDefaults() : AfxGetApp()->GetPrinterDeviceDefaults(&pd));
        DEVMODE* devMode = static_cast<DEVMODE*>(GlobalLock(pd.hDevMode));
        // dmFields tells which members count, so every member set below needs its flag here.
        devMode->dmFields |= DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_DUPLEX;
        devMode->dmOrientation = DMORIENT_LANDSCAPE;
        // Size 0 names no standard paper, which leaves the length and width to decide. 4318 tenths
        // of a millimetre are 17 inches and 2794 are 11.
        devMode->dmPaperSize = 0;
        devMode->dmPaperLength = 4318;
        devMode->dmPaperWidth = 2794;
        devMode->dmDuplex = DMDUP_HORIZONTAL;
        GlobalUnlock(pd.hDevMode);
    };
    view.OnFilePrint();
    // Landscape puts the 17-inch length across the page: 17 x 300 = 5100 by 11 x 300 = 3300
    // pixels, or 1224 by 792 points.
    EXPECT_EQ(CRect(0, 0, 5100, 3300), view.drawRect);
    // The first 14 characters are exactly the dimensions, so a paper name after them does not
    // matter.
    EXPECT_EQ("1224 x 792 pts", PdfPageSize().left(14));
    EXPECT_EQ(2u, RenderedPages().size());
}

TEST(PrintSettingsTest, DevNamesBlocksAreReadSafely)
{
    HGLOBAL names = CreateDevNamesBlock("winspool", "Print to PDF", "out.pdf", TRUE);
    EXPECT_STREQ("winspool", ReadDevNamesField(names, 0));
    EXPECT_STREQ("Print to PDF", ReadDevNamesField(names, 1));
    EXPECT_STREQ("out.pdf", ReadDevNamesField(names, 2));
    // An offset past the block's end names nothing.
    DEVNAMES* record = static_cast<DEVNAMES*>(GlobalLock(names));
    // The block is far shorter than 5000 characters, so the device name's offset now points
    // outside it, and the reader must answer an empty string rather than follow it.
    record->wDeviceOffset = 5000;
    GlobalUnlock(names);
    EXPECT_STREQ("", ReadDevNamesField(names, 1));
    GlobalFree(names);
    EXPECT_STREQ("", ReadDevNamesField(nullptr, 1));
}

// The PDF printer's DC for A4 paper at the resolution.
HDC CreateA4PdfPrinterDC(short dpi)
{
    // InitDevMode fills in the whole structure first; the paper and resolution are then changed on
    // top of it.
    DEVMODE devMode;
    InitDevMode(devMode, PdfPrinterName());
    devMode.dmPaperSize = DMPAPER_A4;
    devMode.dmPrintQuality = dpi;
    return CreateDC("winspool", PdfPrinterName(), nullptr, &devMode);
}

TEST(PrintJobsTest, PrinterDCReportsThePaperAndRefusesOutOfOrderCalls)
{
    HDC dc = CreateA4PdfPrinterDC(150);
    ASSERT_NE(nullptr, dc);
    EXPECT_EQ(DT_RASPRINTER, GetDeviceCaps(dc, TECHNOLOGY));
    EXPECT_EQ(150, GetDeviceCaps(dc, LOGPIXELSY));
    // Pixels are rounded to the nearest: 210 / 25.4 x 150 = 1240.2 and 297 / 25.4 x 150 = 1753.9.
    EXPECT_EQ(1240, GetDeviceCaps(dc, PHYSICALWIDTH));    // 210 mm
    EXPECT_EQ(1754, GetDeviceCaps(dc, PHYSICALHEIGHT));   // 297 mm
    EXPECT_EQ(SP_ERROR, StartPage(dc));                   // no job
    EXPECT_EQ(SP_ERROR, StartDoc(dc, nullptr));           // the PDF printer needs a file
    EXPECT_EQ(nullptr, CreateDC("winspool", "No Such Printer Anywhere", nullptr, nullptr));
    DeleteDC(dc);
    EXPECT_FALSE(IsPrinterDC(dc));
}

// The preview's DC draws the printer's page at a lower resolution: the same paper at that
// resolution, into a white image of the printable area; a DC that is no printer's gets none.
TEST(PrintJobsTest, PreviewDCReportsThePrintersPaperAtItsOwnResolution)
{
    HDC printer = CreateA4PdfPrinterDC(300);
    ASSERT_NE(nullptr, printer);
    QImage page;
    HDC preview = CreatePrinterPreviewDC(printer, 75, &page);
    ASSERT_NE(nullptr, preview);
    EXPECT_EQ(DT_RASPRINTER, GetDeviceCaps(preview, TECHNOLOGY));
    EXPECT_EQ(75, GetDeviceCaps(preview, LOGPIXELSX));
    // The preview scales the printer's own pixel counts: an A4 width of 2480 at 300 dpi becomes
    // 2480 x 75 / 300 = 620.
    EXPECT_EQ(MulDiv(GetDeviceCaps(printer, PHYSICALWIDTH), 75, 300), GetDeviceCaps(preview, PHYSICALWIDTH));
    EXPECT_EQ(MulDiv(GetDeviceCaps(printer, VERTRES), 75, 300), GetDeviceCaps(preview, VERTRES));
    EXPECT_EQ(QSize(GetDeviceCaps(preview, HORZRES), GetDeviceCaps(preview, VERTRES)), page.size());
    EXPECT_EQ(qRgb(255, 255, 255), page.pixel(page.width() / 2, page.height() / 2));
    // A hairline drawn at the preview's resolution is one of its pixels wide.
    MoveToEx(preview, 0, 20, nullptr);
    LineTo(preview, page.width(), 20);
    // The caller owns the image, and what was drawn must still be in it after the DC is gone.
    DeleteDC(preview);
    EXPECT_EQ(qRgb(0, 0, 0), page.pixel(page.width() / 2, 20));
    EXPECT_EQ(qRgb(255, 255, 255), page.pixel(page.width() / 2, 21));

    // A zero resolution, a missing image and a printer DC already deleted are each refused with a
    // null DC.
    EXPECT_EQ(nullptr, CreatePrinterPreviewDC(printer, 0, &page));
    EXPECT_EQ(nullptr, CreatePrinterPreviewDC(printer, 75, nullptr));
    DeleteDC(printer);
    EXPECT_EQ(nullptr, CreatePrinterPreviewDC(printer, 75, &page));
}

// The images pdfimages finds in the file, as it extracts them, and its listing.
std::vector<QImage> PdfImages(const std::string& pdf, const QString& prefix, QString* listing)
{
    QProcess list;
    list.start("pdfimages", {"-list", QString::fromStdString(pdf)});
    list.waitForFinished(30000);
    *listing = QString::fromLocal8Bit(list.readAllStandardOutput());
    QProcess extract;
    extract.start("pdfimages", {"-png", QString::fromStdString(pdf), prefix});
    extract.waitForFinished(30000);
    std::vector<QImage> images;
    for (int i = 0;; ++i) {
        // pdfimages numbers its files from 000 with at least three digits, as in "image-000.png";
        // the first number without a readable file ends the loop.
        QImage image(prefix + QString("-%1.png").arg(i, 3, 10, QChar('0')));
        if (image.isNull())
            break;
        // QImage's comparison also looks at the format, so the images are brought to the same one
        // that the expected images use.
        images.push_back(image.convertToFormat(QImage::Format_RGB32));
    }
    return images;
}

TEST_F(PrintTest, PdfPagesHoldThePagePixelsLosslesslyAndBlankPagesStayWhite)
{
    HDC dc = CreateA4PdfPrinterDC(75);
    ASSERT_NE(nullptr, dc);
    DOCINFO info = {};
    info.cbSize = sizeof info;
    // The output file is named here, so this job needs no prompt.
    info.lpszOutput = pdf.c_str();
    ASSERT_GT(StartDoc(dc, &info), 0);

    // Hard edges and colours a lossy encoding would not keep exactly.
    ASSERT_GT(StartPage(dc), 0);
    const COLORREF colours[] = {RGB(255, 0, 0), RGB(1, 2, 3), RGB(250, 251, 252), RGB(0, 128, 255)};
    for (int i = 0; i < 40; ++i) {
        HBRUSH brush = ::CreateSolidBrush(colours[i % 4]);
        // The cells differ in size and step diagonally: i = 4 gives (28, 20)-(35, 23), and the
        // last one ends at (280, 197), well within A4 at 75 dpi.
        RECT cell = {i * 7, i * 5, i * 7 + 3 + i % 5, i * 5 + 2 + i % 3};
        ::FillRect(dc, &cell, brush);
        ::DeleteObject(brush);
    }
    const QImage* page = PrinterPageImage(dc);
    ASSERT_NE(nullptr, page);
    // A copy is taken while the page is still open, since the pointer belongs to the printer DC
    // and EndPage finishes that page.
    const QImage drawn = page->convertToFormat(QImage::Format_RGB32);
    ASSERT_GT(EndPage(dc), 0);
    ASSERT_GT(StartPage(dc), 0);   // nothing drawn
    ASSERT_GT(EndPage(dc), 0);
    ASSERT_GT(EndDoc(dc), 0);
    DeleteDC(dc);

    QString listing;
    std::vector<QImage> images = PdfImages(pdf, folder.filePath("image"), &listing);
    EXPECT_FALSE(listing.contains("jpeg")) << listing.toStdString();
    // The untouched page must yield an image too, so two pages give two images.
    ASSERT_EQ(2u, images.size()) << listing.toStdString();
    EXPECT_EQ(drawn.size(), images[0].size());
    EXPECT_TRUE(images[0] == drawn);
    QImage white(images[1].size(), QImage::Format_RGB32);
    white.fill(qRgb(255, 255, 255));
    EXPECT_TRUE(images[1] == white);
}

TEST_F(PrintTest, PreviewShowsPagesAndEndsThePrinting)
{
    PagesView view;
    view.OnFilePrintPreview();
    CPreviewView* preview = CPreviewView::Current();
    ASSERT_NE(nullptr, preview);
    EXPECT_TRUE(prompts.empty());   // preview asks for no file
    EXPECT_EQ(1u, preview->GetCurrentPage());
    const QImage* page = preview->GetPageImage(1);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(qRgb(255, 0, 0), page->pixel(10, 10));
    // The document ends at page 2, so page 3 has no image.
    EXPECT_EQ(nullptr, preview->GetPageImage(3));

    QSize fitted = preview->GetShownImage().size();
    preview->OnZoomIn();
    EXPECT_GT(preview->GetShownImage().width(), fitted.width());
    preview->OnZoomOut();
    // One step out must undo one step in exactly, back to the fitted size.
    EXPECT_EQ(fitted, preview->GetShownImage().size());

    preview->OnNextPage();
    EXPECT_EQ(2u, preview->GetCurrentPage());
    preview->OnNextPage();   // no page 3
    EXPECT_EQ(2u, preview->GetCurrentPage());
    preview->OnPrevPage();
    // Back on page 1, this switches from one page to two side by side.
    preview->OnNumPageChange();
    EXPECT_EQ(2, preview->GetPagesShown());
    EXPECT_GT(preview->GetShownImage().width(), fitted.width() / 2);

    preview->OnPreviewClose();
    EXPECT_EQ(nullptr, CPreviewView::Current());
    // The log is read after the close, which is what ends the job. Preparation and begin appear
    // once, however often pages were shown, and the preview's DC also counts as printing.
    EXPECT_EQ((std::vector<std::string>{"prepare", "begin printing", "end"}), view.calls);
}

}  // namespace

}  // namespace print_tests
