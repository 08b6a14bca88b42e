// A story of every character and paragraph format flowing through three linked frames on the
// document's current page, made as the program makes one: the story in the document, the frames
// on the page and in the story's chain in reading order, top to bottom.
#pragma once

#include <string>
#include <vector>

#include "platform/mfc/Rect.h"

class CObjectView;
class CStory;
class CTelvaDoc;
class CTextFrame;

struct ThreeFrameStory {
    CStory* story = nullptr;
    CTextFrame* frames[3] = {nullptr, nullptr, nullptr};

    // Adds the story and its frames; the document owns them.
    static ThreeFrameStory Add(CTelvaDoc& doc);
    // The same, composed as the view shows it.
    static ThreeFrameStory AddComposed(CTelvaDoc& doc, CObjectView* pView);
    // The text runs on into the third frame and ends there.
    bool EndsInTheThirdFrame() const;
    // The story's paragraphs as the program holds them, the page-number field as its placeholder.
    static std::vector<std::string> Paragraphs();
    // The frames' rectangles on the page.
    static CRect FrameRect(int index);
};
