// A text frame on the document's current page holding a story of its own, as the program makes
// one: the text in one run of 12-point Liberation Sans on 14.4 points and one record of
// left-aligned paragraphs, the story in the document and the frame in its chain.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/TelvaDoc.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextFrame.h"

// rect is in document twips; the frame has neither fill nor outline.
inline CTextFrame* AddOneStoryFrame(CTelvaDoc& doc, const CRect& rect, const std::string& text)
{
    auto* frame = new CTextFrame(rect);
    frame->m_fill.kind = FillRecord::kNone;
    frame->m_outline.style = CTextFrame::kNoOutlineStyle;
    doc.Add(frame);
    const DWORD id = doc.GetNewStoryId();
    auto* story = new CStory(id);
    story->Clear();
    story->text = text.c_str();
    auto* run = new CharFormat;
    run->length = static_cast<LONG>(text.size());
    run->size = -240;
    run->leading = 288;
    std::strcpy(run->faceName, "Liberation Sans");
    story->runs.Add(run);
    auto* para = new ParaFormat;
    para->alignment = 1;
    para->paragraphCount = static_cast<LONG>(std::count(text.begin(), text.end(), '\r'));
    story->paragraphs.Add(para);
    doc.AddStory(story);
    frame->storyId = static_cast<LONG>(id);
    frame->story = story;
    story->AddFrame(new StoryFrameEntry{doc.GetObjectPage(frame), frame});
    return frame;
}
