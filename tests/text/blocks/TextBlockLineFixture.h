// A text block holding one stored line filled by hand, "Hi you" and its paragraph end in one run,
// the characters recorded wider apart than Arial measures them, on a surface at 15 twips to the
// pixel: what the tests of the block's line output draw and export.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/Font.h"
#include "tests/fills/DarkPixels.h"
#include "tests/fills/FillTestSupport.h"
#include "tests/model/TestObjectView.h"
#include "tests/text/blocks/TextBlockFixture.h"
#include "text/frame/ComposedLine.h"

namespace text_block_line_fixture {

using text_block_fixture::BlockPara;
using text_block_fixture::BlockRun;
using text_block_fixture::FillBlock;

constexpr COLORREF kWhite = RGB(255, 255, 255);
// 0 H  1 i  2 ' '  3 y  4 o  5 u  6 CR
constexpr const char* kText = "Hi you\r";
// Recorded x of each character from the block's left edge, wider apart than Arial measures them.
constexpr LONG kCharX[] = {72, 372, 672, 972, 1572, 2172, 2772};
constexpr int kLeft = 150;
constexpr int kTop = 150;
constexpr int kCellTop = 30;      // recorded y: the cell's top below the bounds' top
constexpr int kBaseline = 510;    // about where Arial's ascent puts the baseline below that top
constexpr LONG kDescent = 75;

// 15 twips to the pixel, on white; one plain line of one run, composed by hand.
class StoredLineFixture : public ::testing::Test {
protected:
    StoredLineFixture() : surface(420, 90, kWhite), block(CRect(kLeft, kTop, 5850, 1050))
    {
        CDC* dc = surface.dc();
        dc->SetMapMode(MM_ANISOTROPIC);
        dc->SetWindowExt(1440, 1440);
        dc->SetViewportExt(96, 96);
        FillBlock(block, kText, {7}, {1});
        BlockRun(block, 0).size = -360;
        BlockRun(block, 0).leading = 432;
        block.m_charPos.SetSize(7);
        block.m_charExtra.SetSize(7);
        for (int i = 0; i < 7; ++i) {
            block.m_charPos[i] = CPoint(kCharX[i], kCellTop);
            block.m_charExtra[i] = 0;
        }
        block.m_layout.SetLineCount(1);
        block.m_layout.lineCharCount[0] = 7;
        block.m_layout.lineX[0] = kLeft + kCharX[0];
        block.m_layout.lineAscent[0] = 330;
        block.m_layout.lineDescent[0] = kDescent;
        block.m_layout.lineHeight[0] = 432;
        block.m_layout.justifyWidth[0] = 2700;

        SetPieces({CComposedLine::kWordToken, CComposedLine::kSpaceToken, CComposedLine::kWordToken,
                   CComposedLine::kParagraphEndToken},
                  {2, 1, 3, 1});
        line.lineStart = static_cast<LPCSTR>(block.m_strText);
        line.lineY = kBaseline;
        line.firstRunStart = 0;

        run = new CTextLayoutContext;
        run->textStart = static_cast<LPCSTR>(block.m_strText);
        run->textLength = 7;
        run->lineIndex = 0;
        run->paragraph = &BlockPara(block, 0);
        run->isParagraphStart = 1;
        run->run = &BlockRun(block, 0);
        run->runIndex = 0;
        // As the pass's start selects the first run's font.
        block.SelectRunFont(dc, run);
    }
    ~StoredLineFixture() override
    {
        surface.dc()->SelectObject(run->previousFont);
        delete run->font;
        run->font = nullptr;
        CTelvaObj::DeleteTextContext(run);
    }

    void SetPieces(std::initializer_list<LONG> kinds, std::initializer_list<LONG> lengths)
    {
        line.tokenClasses.RemoveAll();
        line.tokenLengths.RemoveAll();
        for (LONG k : kinds)
            line.tokenClasses.Add(static_cast<UINT>(k));
        for (LONG n : lengths)
            line.tokenLengths.Add(static_cast<UINT>(n));
        line.runSegmentRuns.RemoveAll();
        line.runSegmentTokens.RemoveAll();
        line.runSegmentRuns.Add(0);
        line.runSegmentTokens.Add(static_cast<UINT>(kinds.size()));
    }

    // Dark pixels in the columns [x0, x1) and rows [y0, y1).
    int DarkIn(int x0, int x1, int y0, int y1) const { return fill_test::DarkPixelsIn(surface, x0, x1, y0, y1); }
    static int Column(int index) { return (kLeft + kCharX[index]) / 15; }
    static int Row(int y) { return y / 15; }
    int TextTop() const { return Row(kTop + kCellTop); }

    fill_test::Surface surface;
    COTTextBlock block;
    CComposedLine line;
    CTextLayoutContext* run = nullptr;
    CTestObjectView view;
};

}  // namespace text_block_line_fixture
