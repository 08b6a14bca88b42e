// Frames of one story stacked down the first page of a document, each linked into the story's
// chain in order, 1000 twips apart; the caller sets the frames' shares of the text.
#pragma once

#include <vector>

#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextFrame.h"

inline std::vector<CTextFrame*> AddStoryChainFrames(CTelvaDoc& doc, CStory* story, int count)
{
    std::vector<CTextFrame*> frames;
    const CRect page = doc.GetCurrentPageFrame();
    for (int i = 0; i < count; ++i) {
        auto* frame = new CTextFrame(CRect(page.left + 100, page.top + 100 + 1000 * i, page.left + 4000,
                                           page.top + 800 + 1000 * i));
        frame->m_pDocument = &doc;
        doc.GetPage(0)->Add(frame);
        auto* entry = new StoryFrameEntry;
        entry->page = doc.GetPage(0);
        entry->frame = frame;
        story->AddFrame(entry);
        frame->storyId = static_cast<LONG>(story->storyId);
        frame->story = story;
        frames.push_back(frame);
    }
    return frames;
}
