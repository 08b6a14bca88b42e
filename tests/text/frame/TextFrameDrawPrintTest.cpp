// A text frame printed through File > Print to a PDF file: the paper shows the frame's text and
// none of the screen's marks (the grey guide, paragraph marks), which come back on the screen.
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/res/resource.h"
#include "commands/TelvaView.h"
#include "core/CharFormat.h"
#include "model/TelvaDoc.h"
#include "platform/res/DialogIds.h"
#include "platform/res/FrameworkIds.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/FilePrompt.h"
#include "platform/ui/PrintRecords.h"
#include "tests/model/ViewTestSupport.h"
#include "tests/platform/ui/PdfTestSupport.h"
#include "text/frame/Story.h"
#include "text/frame/TextFrame.h"

namespace text_frame_draw_print_tests {

namespace {

bool IsDarkInk(QRgb pixel) { return qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 384; }

}  // namespace

TEST(FramePrinting, PaperShowsTheTextWithoutTheScreensMarks)
{
    QTemporaryDir folder;
    const std::string pdf = folder.filePath("print.pdf").toStdString();
    SetCommonDialogAnswer([](CCommonDialog&) { return INT_PTR(IDOK); });
    SetFilePromptAnswer([&](CString& name, BOOL open) {
        name = pdf.c_str();
        return !open;
    });
    ViewWindow window;
    CTelvaDoc& doc = *window.doc;
    CTelvaView& view = *window.view;
    doc.OnNewDocument();
    const CPoint origin = doc.GetCurrentPageFrame().TopLeft();

    // Text 72 points high, one inch from the paper's top-left corner, in a frame without fill or
    // outline, whose guide the screen would show.
    auto* frame = new CTextFrame(CRect(1440, 1440, 10080, 4320) + origin);
    frame->m_fill.kind = FillRecord::kNone;
    frame->m_outline.style = CTextFrame::kNoOutlineStyle;
    doc.Add(frame);
    CString text("WWW\r");
    frame->CreateStoryWithText(&view, text);
    ASSERT_GT(frame->storyId, 0);
    CharFormat& run = *static_cast<CharFormat*>(frame->GetStory()->runs[0]);
    run.size = -1440;
    run.leading = 1728;
    run.colour = RGB(0, 0, 0);
    view.SetShowParagraphSign(TRUE);

    view.SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_PRINT, 0), 0);
    SetCommonDialogAnswer(nullptr);
    SetFilePromptAnswer(nullptr);
    EXPECT_TRUE(view.IsShowingParagraphSign());

    // At 10 dots an inch the three W of Arial at 72 points are 28 pixels wide and 7 high. A
    // paragraph mark after them would widen the ink by 5 pixels, and a guide along the frame's
    // edges by 60 x 20.
    const std::vector<QImage> pages = RenderPdfPages(pdf, folder.filePath("sheet"));
    ASSERT_EQ(pages.size(), 1u);
    const QImage& page = pages[0];
    CRect ink(page.width(), page.height(), -1, -1);
    int dark = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            if (!IsDarkInk(page.pixel(x, y)))
                continue;
            ++dark;
            ink.left = std::min<LONG>(ink.left, x);
            ink.top = std::min<LONG>(ink.top, y);
            ink.right = std::max<LONG>(ink.right, x + 1);
            ink.bottom = std::max<LONG>(ink.bottom, y + 1);
        }
    EXPECT_GT(dark, 30);
    EXPECT_GE(ink.Width(), 24);
    EXPECT_LE(ink.Width(), 31);
    EXPECT_LE(ink.Height(), 12);
}

}  // namespace text_frame_draw_print_tests
