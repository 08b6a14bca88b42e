// The text the composition tests measure: a story's whole text in one run of 12-point Liberation
// Serif on 14.4 points, and left-aligned paragraph records to go with it.
#pragma once

#include <cstring>
#include <string>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "text/frame/Story.h"

// The story's text and runs replaced, its paragraph records removed.
inline void SetSerifText(CStory& story, const std::string& text)
{
    story.Clear();
    story.text = text.c_str();
    auto* pRun = new CharFormat;
    pRun->length = static_cast<LONG>(text.size());
    pRun->size = -240;
    pRun->leading = 288;
    std::strcpy(pRun->faceName, "Liberation Serif");
    story.runs.Add(pRun);
}

// A left-aligned record of count paragraphs after the story's records.
inline void AddLeftParagraphs(CStory& story, LONG count, LONG spaceAfter = 0)
{
    auto* pPara = new ParaFormat;
    pPara->paragraphCount = count;
    pPara->alignment = 1;
    pPara->spaceAfter = spaceAfter;
    story.paragraphs.Add(pPara);
}
