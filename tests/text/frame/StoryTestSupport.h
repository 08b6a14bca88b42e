// Stories built in code: a text with runs of given lengths and paragraph records of given
// counts, and a document with a view for the operations that record undo.
#pragma once

#include <cstring>
#include <initializer_list>
#include <vector>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextFrame.h"

// Runs differ by size (-200, -220, ...) so that neighbours never merge by accident.
inline void FillStory(CStory& story, const char* text, std::initializer_list<LONG> runLengths,
                      std::initializer_list<LONG> paragraphCounts)
{
    story.Clear();
    story.text = text;
    LONG size = -200;
    for (LONG length : runLengths) {
        CharFormat* pRun = new CharFormat;
        pRun->length = length;
        pRun->size = size;
        pRun->leading = 240;
        std::strcpy(pRun->faceName, "Arial");
        story.runs.Add(pRun);
        size -= 20;
    }
    WORD alignment = 1;
    for (LONG count : paragraphCounts) {
        ParaFormat* pPara = new ParaFormat;
        pPara->paragraphCount = count;
        pPara->alignment = alignment;
        alignment = static_cast<WORD>(alignment * 2);
        story.paragraphs.Add(pPara);
    }
}

// The frame, of the document, on its current page and at the end of the story's chain.
inline void AddFrameOfStory(CTelvaDoc& doc, CStory& story, CTextFrame* frame)
{
    frame->m_pDocument = &doc;
    doc.GetCurrentPage()->Add(frame);
    auto* entry = new StoryFrameEntry;
    entry->page = doc.GetCurrentPage();
    entry->frame = frame;
    story.AddFrame(entry);
    frame->storyId = static_cast<LONG>(story.storyId);
    frame->story = &story;
}

inline CharFormat& RunOf(const CStory& story, int index)
{
    return *static_cast<CharFormat*>(story.runs[index]);
}

inline ParaFormat& ParagraphOf(const CStory& story, int index)
{
    return *static_cast<ParaFormat*>(story.paragraphs[index]);
}

inline std::vector<LONG> RunLengths(const CStory& story)
{
    std::vector<LONG> lengths;
    for (INT_PTR i = 0; i < story.runs.GetSize(); ++i)
        lengths.push_back(RunOf(story, static_cast<int>(i)).length);
    return lengths;
}

inline std::vector<LONG> RunSizes(const CStory& story)
{
    std::vector<LONG> sizes;
    for (INT_PTR i = 0; i < story.runs.GetSize(); ++i)
        sizes.push_back(RunOf(story, static_cast<int>(i)).size);
    return sizes;
}
