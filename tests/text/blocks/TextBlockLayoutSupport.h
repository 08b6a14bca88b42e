// A text block laid out on the measuring view's DC (a memory DC mapped in twips as the view maps
// its own), and the GDI widths the expected numbers are worked out from: each measured with the
// font the block's run makes, as the layout measures it.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/TextFontServices.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"
#include "tests/text/blocks/TextBlockFixture.h"
#include "tests/text/compose/MeasuringView.h"
#include "text/blocks/OTTextBlock.h"
#include "text/frame/ComposedLine.h"

namespace text_block_layout_support {

using text_block_fixture::BlockPara;
using text_block_fixture::BlockRun;
using text_block_fixture::FillBlock;

// The working records of one pass over a block on a measuring DC of its own, as the drawing and
// export passes make them; the DC gets its font back and the records go at the end.
struct BlockPass {
    BlockPass() : dc(CMeasuringView::MakeMeasuringDC()) {}
    ~BlockPass()
    {
        if (run.font != nullptr)
            dc->SelectObject(run.previousFont);
        delete run.font;
        if (run.kerningPairCount > 0)
            delete[] run.kerningPairs;
        delete dc;
    }
    BlockPass(const BlockPass&) = delete;
    BlockPass& operator=(const BlockPass&) = delete;

    CDC* dc;
    CTextLayoutContext run;
    CComposedLine line;
};

class BlockLayoutFixture : public ::testing::Test {
protected:
    static constexpr LONG kLeft = 1000;
    static constexpr LONG kTop = 2000;
    static constexpr LONG kWidth = 6000;
    static constexpr LONG kHeight = 20000;
    static constexpr LONG kTabWidth = 720;

    BlockLayoutFixture() : block(CRect(kLeft, kTop, kLeft + kWidth, kTop + kHeight)) {}

    // The block's text, runs and paragraph records, no insets and the default tab spacing.
    void Fill(const char* text, std::initializer_list<LONG> runs, std::initializer_list<LONG> paragraphs)
    {
        FillBlock(block, text, runs, paragraphs);
        block.m_rcInsets = {0, 0, 0, 0};
        block.m_nTabWidth = kTabWidth;
    }
    void Compose()
    {
        int nFirst = -1;
        int nLast = -1;
        block.ComposeLines(nFirst, nLast, &view);
        first = nFirst;
        last = nLast;
    }

    // The width of text in run n's font, as the layout's DC measures it.
    LONG Width(const std::string& text, int nRun = 0)
    {
        CDC* pDC = CMeasuringView::MakeMeasuringDC();
        const LOGFONT log = CTextFontServices::Get().MakeLogFont(BlockRun(block, nRun));
        CFont font;
        font.CreateFontIndirect(&log);
        CFont* pOld = pDC->SelectObject(&font);
        const LONG width = text.empty() ? 0 : pDC->GetTextExtent(text.c_str(), static_cast<int>(text.size())).cx;
        pDC->SelectObject(pOld);
        delete pDC;
        return width;
    }
    // The sum of the characters' single widths, as the placement adds them.
    LONG CharWidths(const std::string& text, int nRun = 0)
    {
        LONG sum = 0;
        for (char ch : text)
            sum += Width(std::string(1, ch), nRun);
        return sum;
    }

    int Lines() const { return block.m_layout.GetLineCount(); }
    int Count(int n) const { return static_cast<int>(block.m_layout.lineCharCount[n]); }
    int Start(int n) const
    {
        int pos = 0;
        for (int i = 0; i < n; ++i)
            pos += Count(i);
        return pos;
    }
    std::string LineText(int n) const
    {
        return std::string(block.m_strText.GetString() + Start(n), static_cast<size_t>(Count(n)));
    }
    LONG LineX(int n) const { return block.m_layout.lineX[n]; }
    LONG Advance(int n) const { return static_cast<LONG>(block.m_layout.lineHeight[n]); }
    // A character's document x, from its recorded place.
    LONG CharX(int nChar) const { return block.m_charPos[nChar].x + kLeft; }

    CMeasuringView view;
    COTTextBlock block;
    int first = -1;
    int last = -1;
};

}  // namespace text_block_layout_support
