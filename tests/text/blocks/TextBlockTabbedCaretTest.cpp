// The caret on a line laid out with tab stops stands where the line's segments were placed.
#include "tests/text/blocks/TextBlockLayoutSupport.h"

#include "text/frame/TextEditState.h"

namespace text_block_tabbed_caret_tests {

namespace {

using text_block_layout_support::BlockLayoutFixture;
using text_block_layout_support::BlockPara;

class TabbedCaret : public BlockLayoutFixture {
protected:
    // "a", then "bb" at a left stop, "cc" centred on a stop and "dd" ending at one.
    TabbedCaret()
    {
        Fill("a\tbb\tcc\tdd\r", {11}, {1});
        ParaFormat& para = BlockPara(block, 0);
        const LONG stops[] = {2000, 3500, 5000};
        for (WORD i = 0; i < 3; ++i) {
            para.tabStops[i] = stops[i];
            para.tabKinds[i] = i;
        }
        para.tabCount = 3;
        Compose();
        block.m_pTEP = new CTextEditState;
    }

    CPoint CaretAt(int nColumn)
    {
        block.m_pTEP->caretLine = 0;
        block.m_pTEP->caretColumn = nColumn;
        CPoint caret;
        block.GetCaretPoint(caret, &view);
        return caret;
    }
};

}  // namespace

TEST_F(TabbedCaret, CaretStandsWhereEachSegmentWasPlaced)
{
    ASSERT_EQ(Lines(), 1);
    ASSERT_EQ(block.m_layout.tabbedLine[0], 1u);
    struct Case {
        int column;
        LONG x;
    };
    const Case cases[] = {
        {0, kLeft},
        {1, kLeft + Width("a")},
        {2, CharX(2)},
        {5, CharX(5)},
        {8, CharX(8)},
        // After "dd", which ends at its right stop.
        {10, kLeft + 5000},
    };
    CPoint baseline;
    block.GetLinePoint(baseline, 0);
    const LONG top = baseline.y - std::min<LONG>(block.m_layout.lineAscent[0], block.m_layout.lineHeight[0]);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(CaretAt(c.column), CPoint(c.x, top));
    }
    EXPECT_EQ(CharX(2), kLeft + 2000);
    EXPECT_EQ(CharX(8), kLeft + 5000 - Width("dd"));
}

}  // namespace text_block_tabbed_caret_tests
