// A story of every format in three linked frames, exported to Illustrator and EPS as text and as
// curves: Ghostscript makes each file into a page without a complaint, with the ink of its text
// where the program's own picture of the page has it, and the curves leave no font in the file.
#include <gtest/gtest.h>

#include <string>

#include "commands/TelvaView.h"
#include "model/TelvaDoc.h"
#include "tests/export/IllustratorTextSupport.h"
#include "tests/export/ThreeFrameStory.h"
#include "tests/model/ViewTestSupport.h"
#include "text/frame/Story.h"
#include "text/frame/TextFrame.h"

namespace story_export_round_tests {

using namespace IllustratorTextTest;
using RenderTest::Picture;

namespace {

// The resolution the program measures text at while it exports, so that the page it draws
// breaks its lines where the exported files do.
constexpr int kDpi = 300;

}  // namespace

TEST(StoryExportRound, AThreeFrameStoryOfEveryFormatLandsWhereTheProgramDrawsIt)
{
    ViewWindow window;
    window.doc->OnNewDocument();
    ThreeFrameStory story;
    ASSERT_TRUE(story.Make(*window.doc, *window.view));
    // The story fills the first two frames and ends in the third.
    for (CTextFrame* frame : story.frames)
        ASSERT_FALSE(frame->ShowsNoText());
    ASSERT_FALSE(story.frames[2]->HasOverflowText());

    const Picture view = RenderPage(*window.doc, window.view, kDpi);
    ASSERT_GT(view.width, 0);
    ASSERT_GT(RenderTest::InkedShare(view), 0.005);
    if (!HasGhostscript())
        GTEST_SKIP() << "Ghostscript is not installed";

    struct Case {
        const char* name;
        Kind kind;
        bool curves;
    };
    const Case cases[] = {
        {"story.ai", Kind::kIllustrator, false},
        {"story.eps", Kind::kEps, false},
        {"story-curves.ai", Kind::kIllustrator, true},
        {"story-curves.eps", Kind::kEps, true},
    };
    for (const Case& c : cases) {
        const std::string file = Export(*window.doc, window.view, c.kind, c.curves);
        std::string log;
        const Picture gs = RenderWithGhostscript(file, c.name, kDpi, log);
        ASSERT_EQ(gs.width, view.width) << c.name << "\n" << log;
        ASSERT_EQ(gs.height, view.height) << c.name;
        EXPECT_EQ(log, "") << c.name;
        // Every stroke of the program's text has Ghostscript's ink near it, and the other way
        // round. Glyph outlines stand at the program's own character places: a point. Text set
        // by Ghostscript from each line's start runs with the font's own advances, which drift
        // from the measured places by up to two points at a line's end.
        const InkMismatch ink = CompareInk(view, gs, (c.curves ? 1 : 2) * kDpi / 72);
        EXPECT_LT(ink.missedInSecond, 0.01) << c.name << ": ink of the page missing in the file";
        EXPECT_LT(ink.missedInFirst, 0.01) << c.name << ": ink of the file that the page lacks";
        EXPECT_GT(ink.inkedSecond, ink.inkedFirst / 2) << c.name;
        RenderTest::DumpIfAsked(gs, std::string(c.name) + "-gs");

        const std::string body = Body(file);
        if (c.curves) {
            // Glyph outlines only: no font is named, set up or asked for.
            EXPECT_EQ(body.find(" Tf\n"), std::string::npos) << c.name;
            EXPECT_EQ(body.find(" Tx\n"), std::string::npos) << c.name;
            EXPECT_EQ(file.find("NimbusSans"), std::string::npos) << c.name;
            EXPECT_EQ(file.find("%%DocumentFonts"), std::string::npos) << c.name;
            EXPECT_EQ(file.find("%%IncludeFont"), std::string::npos) << c.name;
            EXPECT_EQ(file.find(" TZ\n"), std::string::npos) << c.name;
        } else {
            // One text object for the three frames, with the faces of the story's runs.
            EXPECT_NE(body.find("0 A\n1 To\n"), std::string::npos) << c.name;
            for (const char* face : {"/_NimbusSans-Regular ", "/_NimbusSans-Bold ", "/_NimbusSans-Italic "})
                EXPECT_NE(body.find(face), std::string::npos) << c.name << " " << face;
        }
    }
    RenderTest::DumpIfAsked(view, "story-view");
}

}  // namespace story_export_round_tests
