/*
 * Builds a chain of three text frames on a document and gives it one story of mixed formatting.
 * The sample paragraphs are described as plain values first, then flattened into one text string
 * plus heap-allocated run and paragraph records, whose lengths and counts have to cover that text.
 * The frames are added and linked before the text goes in, and composing comes last, so that it
 * works on the whole text and the whole chain.
 */
#include "tests/export/ThreeFrameStory.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/TelvaDoc.h"
#include "text/frame/Story.h"
#include "text/frame/TextFrame.h"

namespace {

struct StoryRunSample {
    std::string text;
    LONG points;
    DWORD effects;
    COLORREF colour;
};

struct StoryParagraphSample {
    std::vector<StoryRunSample> runs;
    ParaFormat format;
};

ParaFormat AlignedParagraph(WORD alignment)
{
    ParaFormat para;
    para.paragraphCount = 1;
    para.alignment = alignment;
    para.lineSpacing = 100;
    return para;
}

// Sizes follow from whole points: 14 points gives a size of -280 and a leading of 336, 1.2 times
// the size. The length counts a closing '\r' too, since the paragraph mark belongs to the run that
// carries it. The record is allocated here and handed to the story's run array by FillStory.
CharFormat* NewRun(const StoryRunSample& sample)
{
    auto* run = new CharFormat;
    run->length = static_cast<LONG>(sample.text.size());
    run->size = -sample.points * 20;
    run->leading = sample.points * 24;
    run->effects = sample.effects;
    run->colour = sample.colour;
    std::strcpy(run->faceName, ThreeFrameStory::kFace);
    return run;
}

std::vector<StoryParagraphSample> StoryParagraphs()
{
    const COLORREF black = RGB(0, 0, 0);
    std::vector<StoryParagraphSample> paragraphs;
    paragraphs.push_back({{{"Plain ", 14, 0, black},
                           {"bold", 14, CharFormat::kBold, black},
                           {" and ", 14, 0, black},
                           {"italic", 14, CharFormat::kItalic, black},
                           {" with ", 14, 0, black},
                           {"underline", 14, CharFormat::kUnderline, black},
                           {" and ", 14, 0, black},
                           {"struck", 14, CharFormat::kStrikeOut, black},
                           {" words\r", 14, 0, black}},
                          AlignedParagraph(2)});
    ParaFormat indented = AlignedParagraph(1);
    indented.leftIndent = 360;
    indented.firstLineIndent = 360;
    indented.spaceBefore = 120;
    paragraphs.push_back({{{"Sizes ", 10, 0, black},
                           {"large", 20, 0, RGB(200, 0, 0)},
                           {" small", 8, 0, RGB(0, 0, 200)},
                           {" water H", 12, 0, black},
                           {"2", 12, CharFormat::kSubscript, black},
                           {"O and x", 12, 0, black},
                           {"2", 12, CharFormat::kSuperscript, black},
                           {" squared\r", 12, 0, black}},
                          indented});
    paragraphs.push_back({{{"A line set flush right\r", 12, 0, RGB(0, 120, 0)}}, AlignedParagraph(4)});
    ParaFormat bullet = AlignedParagraph(1);
    // One record serves three paragraphs, so this count must match the three '\r' in the single
    // run below.
    bullet.paragraphCount = 3;
    bullet.listKind = 1;
    bullet.leftIndent = 720;
    bullet.firstLineIndent = -360;
    bullet.bullet.symbol = 'o';
    // The same value NewRun gives the 12-point item text: -12 * 20.
    bullet.bullet.size = -240;
    std::strcpy(bullet.bullet.faceName, ThreeFrameStory::kFace);
    paragraphs.push_back({{{"First item\rSecond item\rThird item\r", 12, 0, black}}, bullet});
    ParaFormat tabs = AlignedParagraph(1);
    tabs.tabCount = 1;
    tabs.tabStops[0] = 2160;
    tabs.tabKinds[0] = 0;
    paragraphs.push_back({{{"Name\tValue\r", 12, 0, black}}, tabs});
    paragraphs.push_back({{{"Page ", 12, 0, black},
                           {"A", 12, CharFormat::kPageNumberField, black},
                           {" of the story\r", 12, 0, black}},
                          AlignedParagraph(1)});
    std::string rest;
    // 14 times 59 characters, so 826 before the paragraph mark.
    for (int i = 0; i < 14; ++i)
        rest += "The story runs on from frame to frame until its text ends. ";
    rest += "\r";
    paragraphs.push_back({{{rest, 12, 0, black}}, AlignedParagraph(1)});
    return paragraphs;
}

void FillStory(CStory& story)
{
    story.Clear();
    std::string text;
    for (const StoryParagraphSample& paragraph : StoryParagraphs()) {
        for (const StoryRunSample& run : paragraph.runs) {
            text += run.text;
            // Runs are added in text order, so their lengths add up to the length of the text.
            story.runs.Add(NewRun(run));
        }
        story.paragraphs.Add(new ParaFormat(paragraph.format));
    }
    story.text = text.c_str();
    CTextFrame::FitCharArrays(story);
}

}  // namespace

// The index must be 0, 1 or 2; it is not checked. The first place is 6480 by 3600 twips, or 4.5 by
// 2.5 inches.
CRect ThreeFrameStory::FramePlace(int index)
{
    static const CRect places[3] = {CRect(1440, 1440, 7920, 5040), CRect(1440, 6480, 7200, 10080),
                                    CRect(7920, 6480, 11520, 12960)};
    return places[index];
}

BOOL ThreeFrameStory::Make(CTelvaDoc& doc, CObjectView& view)
{
    const CPoint origin = doc.GetCurrentPageFrame().TopLeft();
    for (int i = 0; i < 3; ++i) {
        frames[i] = new CTextFrame(FramePlace(i) + origin);
        frames[i]->m_fill.kind = FillRecord::kNone;
        frames[i]->m_outline.style = CTextFrame::kNoOutlineStyle;
        // The document has the frame from here on, so a FALSE return below leaves the three frames
        // added.
        doc.Add(frames[i]);
    }
    if (!frames[0]->CreateStory(&view))
        return FALSE;
    frames[0]->AttachFrame(frames[1], &view);
    frames[1]->AttachFrame(frames[2], &view);
    CStory* story = Story();
    // The AttachFrame calls are not checked one by one; a count of three shows that both links
    // were made.
    if (story == nullptr || story->GetFrameCount() != 3)
        return FALSE;
    FillStory(*story);
    story->RecomposeAll(&view);
    return TRUE;
}

// Null until Make has created the frames.
CStory* ThreeFrameStory::Story() const { return frames[0] != nullptr ? frames[0]->GetStory() : nullptr; }
