#include "tests/export/ThreeFrameStory.h"

#include <cstring>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextFrame.h"

namespace {

struct RunSpec {
    const char* text;
    DWORD effects;
    LONG points;
    COLORREF colour;
    const char* face;
};

struct ParagraphSpec {
    WORD alignment;
    LONG leftIndent;
    LONG firstLineIndent;
    LONG spaceBefore;
    WORD listKind;
    LONG paragraphCount;
    LONG tabStop;               // a left stop, twips from the text's start; 0 for none
};

constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 190);
constexpr const char* kSans = "Liberation Sans";
constexpr const char* kSerif = "Liberation Serif";

const char kLongText[] =
    "Linked frames hand the words that do not fit on to the next frame of the chain, so this "
    "paragraph runs from the first frame through the second into the third, line after line, "
    "until the story ends with its last paragraph mark and nothing is left over. Every line of it "
    "is set justified, so its spaces stretch to fill the line from edge to edge of the frame.\r";

const RunSpec kRuns[] = {
    {"Frames export ", 0, 12, 0, kSans},
    {"bold", CharFormat::kBold, 12, 0, kSans},
    {" and ", 0, 12, 0, kSans},
    {"italic", CharFormat::kItalic, 12, 0, kSans},
    {" words\r", 0, 12, 0, kSans},
    {"Underlined", CharFormat::kUnderline, 12, 0, kSerif},
    {" then ", 0, 12, 0, kSerif},
    {"struck", CharFormat::kStrikeOut, 12, 0, kSerif},
    {" in large red\r", 0, 16, kRed, kSerif},
    {"First item\rSecond item\r", 0, 12, kBlue, kSans},
    {"Key\tValue\r", 0, 12, 0, kSans},
    {"Water H", 0, 12, 0, kSerif},
    {"2", CharFormat::kSubscript, 12, 0, kSerif},
    {"O and E=mc", 0, 12, 0, kSerif},
    {"2", CharFormat::kSuperscript, 12, 0, kSerif},
    {"\r", 0, 12, 0, kSerif},
    {"Page ", 0, 12, 0, kSans},
    {"A", CharFormat::kPageNumberField, 12, 0, kSans},
    {"\r", 0, 12, 0, kSans},
    {kLongText, 0, 12, 0, kSerif},
};

const ParagraphSpec kParagraphs[] = {
    {2, 0, 0, 0, 0, 1, 0},          // centred
    {1, 360, 240, 120, 0, 1, 0},    // indented, space before
    {1, 360, -360, 0, 1, 2, 0},     // a bulleted list of two items
    {1, 0, 0, 0, 0, 1, 1440},       // a tab
    {1, 0, 0, 0, 0, 1, 0},          // scripts
    {4, 0, 0, 0, 0, 1, 0},          // right aligned page number
    {8, 0, 0, 0, 0, 1, 0},          // justified
};

CharFormat* MakeRun(const RunSpec& spec)
{
    auto* run = new CharFormat;
    run->length = static_cast<LONG>(std::strlen(spec.text));
    run->effects = spec.effects;
    run->size = -spec.points * 20;
    run->leading = spec.points * 24;
    run->colour = spec.colour;
    std::strcpy(run->faceName, spec.face);
    return run;
}

ParaFormat* MakeParagraph(const ParagraphSpec& spec)
{
    auto* para = new ParaFormat;
    para->alignment = spec.alignment;
    para->leftIndent = spec.leftIndent;
    para->firstLineIndent = spec.firstLineIndent;
    para->spaceBefore = spec.spaceBefore;
    para->listKind = spec.listKind;
    para->paragraphCount = spec.paragraphCount;
    if (spec.listKind == 1) {
        para->bullet.symbol = 'o';
        para->bullet.size = -240;
        std::strcpy(para->bullet.faceName, kSans);
    }
    if (spec.tabStop > 0) {
        para->tabCount = 1;
        para->tabStops[0] = spec.tabStop;
        para->tabKinds[0] = 0;
    }
    return para;
}

}  // namespace

CRect ThreeFrameStory::FrameRect(int index)
{
    const LONG top = 1440 + index * 3600;
    return CRect(1440, top, 1440 + 5400, top + 1800);
}

std::vector<std::string> ThreeFrameStory::Paragraphs()
{
    std::string text;
    for (const RunSpec& run : kRuns)
        text += run.text;
    std::vector<std::string> paragraphs;
    size_t start = 0;
    for (size_t end = text.find('\r'); end != std::string::npos; end = text.find('\r', start)) {
        paragraphs.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return paragraphs;
}

ThreeFrameStory ThreeFrameStory::Add(CTelvaDoc& doc)
{
    ThreeFrameStory made;
    const DWORD id = doc.GetNewStoryId();
    CStory* story = new CStory(id);
    story->Clear();
    CString text;
    for (const RunSpec& run : kRuns) {
        text += run.text;
        story->runs.Add(MakeRun(run));
    }
    story->text = text;
    for (const ParagraphSpec& para : kParagraphs)
        story->paragraphs.Add(MakeParagraph(para));
    doc.AddStory(story);
    made.story = story;
    for (int i = 0; i < 3; ++i) {
        auto* frame = new CTextFrame(FrameRect(i));
        frame->m_fill.kind = FillRecord::kNone;
        frame->m_outline.style = CTextFrame::kNoOutlineStyle;
        doc.Add(frame);
        frame->storyId = static_cast<LONG>(id);
        frame->story = story;
        story->AddFrame(new StoryFrameEntry{doc.GetObjectPage(frame), frame});
        made.frames[i] = frame;
    }
    return made;
}

ThreeFrameStory ThreeFrameStory::AddComposed(CTelvaDoc& doc, CObjectView* pView)
{
    ThreeFrameStory made = Add(doc);
    made.story->RecomposeAll(pView);
    return made;
}

bool ThreeFrameStory::EndsInTheThirdFrame() const
{
    const CTextFrame& third = *frames[2];
    return third.lastChar > third.firstChar && third.lastChar == story->GetTextLength() - 1;
}
