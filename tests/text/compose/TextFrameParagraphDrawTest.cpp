// A frame's drawing pass follows its paragraphs line by line: every paragraph of a list gets its
// own bullet, and a numbered list counts on from one paragraph to the next.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/TelvaDoc.h"
#include "platform/gdi/mfc/DC.h"
#include "tests/model/ViewTestSupport.h"
#include "tests/text/compose/OneStoryFrame.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextFrame.h"

namespace text_frame_paragraph_draw_tests {

namespace {

// The texts of every TextOut, each followed by a bar.
class CTextOutLog : public CDC {
public:
    BOOL TextOut(int x, int y, LPCSTR text, int count) override
    {
        log += std::string(text, static_cast<size_t>(count)) + "|";
        return CDC::TextOut(x, y, text, count);
    }
    std::string log;
};

}  // namespace

TEST(TextFrameParagraphDraw, EveryParagraphOfAListDrawsItsOwnMark)
{
    struct Case {
        WORD listKind;
        const char* expected;
    };
    // Numbers in the default style, the list starting at its first item.
    const Case cases[] = {
        {1, "W|O|n|e|W|T|w|o|W|T|h|r|e|e|"},
        {2, "1.|O|n|e|2.|T|w|o|3.|T|h|r|e|e|"},
    };
    for (const Case& c : cases) {
        ViewWindow window;
        CTelvaDoc& doc = *window.doc;
        doc.OnNewDocument();
        CTextFrame* frame =
            AddOneStoryFrame(doc, CRect(1440, 1440, 7200, 4320) + doc.GetCurrentPageFrame().TopLeft(), "One\rTwo\rThree\r");
        CStory* story = frame->GetStory();
        ParaFormat* para = static_cast<ParaFormat*>(story->paragraphs[0]);
        para->listKind = c.listKind;
        para->bullet.symbol = c.listKind == 1 ? 'W' : 0;
        para->bullet.size = -240;
        std::strcpy(para->bullet.faceName, "Liberation Sans");
        std::strcpy(para->bullet.suffix, ".");
        story->RecomposeAll(window.view);

        CTextOutLog dc;
        dc.CreateCompatibleDC(nullptr);
        frame->DrawText(&dc, window.view);
        EXPECT_EQ(dc.log, c.expected) << c.listKind;
    }
}

}  // namespace text_frame_paragraph_draw_tests
