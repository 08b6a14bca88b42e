// Text blocks filled by hand for the tests of the block's record, clone and geometry: the text,
// its runs and paragraph records given as counts, every record otherwise a default one.
#pragma once

#include <cstdio>
#include <initializer_list>

#include "core/CharFormat.h"
#include "core/FormatRecordArrays.h"
#include "core/ParaFormat.h"
#include "text/blocks/OTTextBlock.h"

namespace text_block_fixture {

inline CharFormat& BlockRun(COTTextBlock& block, int n) { return *static_cast<CharFormat*>(block.m_charRuns[n]); }

inline ParaFormat& BlockPara(COTTextBlock& block, int n)
{
    return *static_cast<ParaFormat*>(block.m_paraFormats[n]);
}

// The block's text and format lists replaced: one run per run count, one record per paragraph
// count.
inline void FillBlock(COTTextBlock& block, const char* text, std::initializer_list<LONG> runs,
                      std::initializer_list<LONG> paragraphs)
{
    DeleteRecordArray<CharFormat>(block.m_charRuns);
    DeleteRecordArray<ParaFormat>(block.m_paraFormats);
    block.m_strText = text;
    for (LONG count : runs) {
        CharFormat* pRun = new CharFormat;
        pRun->length = count;
        pRun->size = 240;
        pRun->leading = 288;
        std::snprintf(pRun->faceName, sizeof(pRun->faceName), "Arial");
        block.m_charRuns.Add(pRun);
    }
    for (LONG count : paragraphs) {
        ParaFormat* pPara = new ParaFormat;
        pPara->paragraphCount = count;
        pPara->alignment = 1;
        pPara->lineSpacing = 100;
        block.m_paraFormats.Add(pPara);
    }
}

}  // namespace text_block_fixture
