// File > Export as text with linked frames: through the Text Export dialog, each story is written
// once whatever frame of its chain is chosen, its paragraphs one line each.
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "commands/TelvaView.h"
#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/TelvaDoc.h"
#include "platform/res/DialogIds.h"
#include "platform/ui/ModalLoop.h"
#include "tests/export/ThreeFrameStory.h"
#include "tests/model/ViewTestSupport.h"
#include "tests/text/compose/OneStoryFrame.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextFrame.h"

namespace story_text_export_tests {

namespace {

// A second story, in one frame below the chain.
CTextFrame* AddNoteFrame(CTelvaDoc& doc, const char* text)
{
    return AddOneStoryFrame(doc, CRect(1440, 12000, 6840, 13440) + doc.GetCurrentPageFrame().TopLeft(), text);
}

std::string ReadFile(const CString& path)
{
    std::ifstream in(static_cast<LPCSTR>(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each paragraph end followed by a line feed.
std::string AsLines(const std::string& text)
{
    std::string lines;
    for (char c : text) {
        lines += c;
        if (c == '\r')
            lines += '\n';
    }
    return lines;
}

}  // namespace

TEST(StoryTextExport, EachStoryIsWrittenOnceWithItsParagraphsAsLines)
{
    ViewWindow window;
    window.Resize(600, 400);
    CTelvaDoc& doc = *window.doc;
    doc.OnNewDocument();
    ThreeFrameStory chain;
    ASSERT_TRUE(chain.Make(doc, *window.view));
    ASSERT_GT(chain.frames[2]->lastChar, chain.frames[2]->firstChar) << "the text runs on into the third frame";
    CTextFrame* note = AddNoteFrame(doc, "Caf\xE9 note\rSecond line\r");
    QTemporaryDir dir;
    ModalLoop::SetTestHook([](CWnd* wnd) { wnd->SendMessage(WM_COMMAND, IDOK, 0); });

    // Nothing selected: the whole document, story after story.
    const std::string chainText = AsLines(static_cast<LPCSTR>(chain.Story()->text));
    const std::string noteText = "Caf\xE9 note\r\nSecond line\r\n";
    const CString whole(dir.filePath("whole.txt").toUtf8().constData());
    ASSERT_TRUE(window.view->ExportToFile(whole));
    EXPECT_EQ(ReadFile(whole), chainText + noteText);

    // A frame chosen: its story alone, the whole of it from any frame of the chain.
    struct Case {
        CTextFrame* frame;
        std::string expected;
    };
    for (const Case& c : {Case{chain.frames[1], chainText}, Case{chain.frames[2], chainText}, Case{note, noteText}}) {
        window.view->Select(nullptr, FALSE);
        window.view->Select(c.frame, FALSE);
        const CString path(dir.filePath("selected.txt").toUtf8().constData());
        ASSERT_TRUE(window.view->ExportToFile(path));
        EXPECT_EQ(ReadFile(path), c.expected);
    }
    ModalLoop::SetTestHook({});
}

}  // namespace story_text_export_tests
