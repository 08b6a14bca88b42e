// The label text block: its record, the frame that follows its text, its turn kept through edits,
// its handles and its turned drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/ParaFormat.h"
#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/text/compose/MeasuringView.h"
#include "tests/text/variants/LabelTestSupport.h"
#include "tests/text/variants/RoTextTestSupport.h"
#include "text/variants/LabelTextBlock.h"

namespace label_text_block_tests {

namespace {

using ro_text_test_support::LoadObject;
using ro_text_test_support::StoreObject;

using label_test_support::MakeLabel;

using ro_text_test_support::Corners;
using ro_text_test_support::CornersOf;
using ro_text_test_support::ExpectCorners;

class LabelTextBlock : public ::testing::Test {
protected:
    LabelTextBlock() { view.SetMeasureDC(1); }
    void TearDown() override { CCurrentTool::Set(CCurrentTool::kSelectTool); }
    // Laid out to its text, then turned about its centre.
    std::unique_ptr<CLabelTextBlock> MakeTurnedLabel(double angle, const char* text = "Turned label\r")
    {
        auto label = MakeLabel(text);
        label->Relayout(&view);
        const CPoint c = label->m_rcBounds.CenterPoint();
        label->Rotate(std::cos(angle), std::sin(angle), c.x, c.y);
        return label;
    }

    CMeasuringView view;
};

}  // namespace

TEST_F(LabelTextBlock, ItsRecordIsTheTextBlocksAndTheCornersAndReadsBackByteForByte)
{
    auto label = MakeTurnedLabel(0.6, "One\rTwo lines\r");
    const Bytes stored = StoreObject(*label);
    {
        CTelvaDoc doc;
        doc.m_nFormatVersion = 200;
        const Bytes base = StoreForDocument(doc, [&](CArchive& ar) { label->COTTextBlock::Serialize(ar); });
        EXPECT_EQ(stored.size(), base.size() + 32);
    }

    CLabelTextBlock back;
    LoadObject(back, stored);
    ExpectCorners(back, CornersOf(*label));
    EXPECT_EQ(back.m_rcBounds, label->m_rcBounds);
    EXPECT_EQ(back.m_strText, label->m_strText);
    EXPECT_EQ(StoreObject(back), stored);

    // Through the archive's class name, as a document holds it.
    CTelvaDoc doc;
    doc.m_nFormatVersion = 200;
    const Bytes named = StoreForDocument(doc, [&](CArchive& ar) { ar << static_cast<CObject*>(label.get()); });
    CObject* read = nullptr;
    LoadForDocument(doc, named, [&](CArchive& ar) { ar >> read; });
    std::unique_ptr<CObject> owned(read);
    auto* pBack = dynamic_cast<CLabelTextBlock*>(read);
    ASSERT_NE(pBack, nullptr);
    EXPECT_EQ(StoreObject(*pBack), stored);
}

TEST_F(LabelTextBlock, CornersFarOffThePageAreRefused)
{
    auto label = MakeTurnedLabel(0.0);
    Bytes stored = StoreObject(*label);
    // The last corner's y, the record's last four bytes.
    const size_t end = stored.size();
    stored[end - 1] = 0x7f;
    CTelvaDoc doc;
    doc.m_nFormatVersion = 200;
    CLabelTextBlock back;
    EXPECT_NE(LoadErrorCause(doc, stored, [&](CArchive& ar) { back.Serialize(ar); }), -1);
}

TEST_F(LabelTextBlock, TheFrameFollowsTheTextAndAParagraphNeverBreaks)
{
    auto label = MakeLabel("A short one\rA paragraph much wider than the little frame it started in\r", {2, 1});
    ASSERT_TRUE(label->Relayout(&view));
    EXPECT_EQ(label->GetLineCount(), 2);
    const CRect frame = label->m_rcBounds;
    EXPECT_EQ(frame.TopLeft(), CPoint(2000, 3000));
    EXPECT_GT(frame.Width(), 4000);
    EXPECT_GT(frame.Height(), 400);
    const Corners expected{{frame.TopLeft(), {frame.right, frame.top}, frame.BottomRight(), {frame.left, frame.bottom}}};
    ExpectCorners(*label, expected);
    // The widest line starts at the frame's left edge, the centred one in the middle.
    EXPECT_EQ(label->m_layout.lineX[1], frame.left);
    const int shortLeft = label->m_layout.lineX[0] - frame.left;
    const int shortRight = frame.right - label->m_layout.lineX[0] - static_cast<int>(label->m_layout.justifyWidth[0]);
    EXPECT_GT(shortLeft, 500);
    EXPECT_NEAR(shortLeft, shortRight, 100);
    // Laid out again, it already fits.
    EXPECT_FALSE(label->Relayout(&view));
    EXPECT_EQ(label->m_rcBounds, frame);

    // A longer first paragraph widens the frame; a shorter text narrows it again.
    static_cast<ParaFormat*>(label->m_paraFormats[0])->alignment = 1;
    label->m_strText = "A short one, now the longest paragraph of them all by some way\rA paragraph much wider than the little frame it started in\r";
    static_cast<CharFormat*>(label->m_charRuns[0])->length = label->m_strText.GetLength();
    ASSERT_TRUE(label->Relayout(&view));
    EXPECT_GT(label->m_rcBounds.Width(), frame.Width());
    EXPECT_EQ(label->m_layout.lineX[0], label->m_rcBounds.left);
}

TEST_F(LabelTextBlock, TabbedLinesKeepTheirColumnsWhateverTheAlignmentAndTheFrameHoldsThem)
{
    // Three lines of four columns: after the first, a left stop at 2000, a centred one at 3500
    // and a right one at 5000, with texts of different widths in every column.
    const std::string text = "Fruit\tKind\tCount\tPrice\rApples\tRed\t12\t1.50\rKiwi\tGreen\t3\t10.25\r";
    const LONG stops[] = {2000, 3500, 5000};
    for (const WORD alignment : {WORD(1), WORD(2), WORD(4)}) {
        SCOPED_TRACE(testing::Message() << "alignment " << alignment);
        auto label = MakeLabel(text.c_str(), {alignment});
        ParaFormat& para = *static_cast<ParaFormat*>(label->m_paraFormats[0]);
        for (WORD i = 0; i < 3; ++i) {
            para.tabStops[i] = stops[i];
            para.tabKinds[i] = i;
        }
        para.tabCount = 3;
        ASSERT_TRUE(label->Relayout(&view));
        ASSERT_EQ(label->GetLineCount(), 3);
        auto slot = [&](size_t i) { return static_cast<LONG>(label->m_charPos[static_cast<int>(i)].x); };
        for (int pass = 0; pass < 2; ++pass) {
            // Caret slots count from the frame's left edge: every line's second column starts at
            // the left stop, its third is centred on the centred stop, its last ends at the right.
            size_t lineStart = 0;
            for (int n = 0; n < 3; ++n) {
                SCOPED_TRACE(testing::Message() << "line " << n << " pass " << pass);
                const size_t tab1 = text.find('\t', lineStart);
                const size_t tab2 = text.find('\t', tab1 + 1);
                const size_t tab3 = text.find('\t', tab2 + 1);
                const size_t end = text.find('\r', tab3);
                EXPECT_EQ(label->m_layout.lineX[n], label->m_rcBounds.left) << "tabbed lines stand flush left";
                EXPECT_EQ(slot(tab1 + 1), stops[0]);
                EXPECT_NEAR((slot(tab2 + 1) + slot(tab3)) / 2, stops[1], 1);
                EXPECT_EQ(slot(end), stops[2]);
                lineStart = end + 1;
            }
            // The frame holds the right column and the paragraph mark after it.
            EXPECT_GE(label->m_rcBounds.Width(), stops[2]);
            EXPECT_LT(label->m_rcBounds.Width(), stops[2] + 200);
            // Laid out again, the label already fits and its columns stay.
            EXPECT_FALSE(label->Relayout(&view));
        }
        EXPECT_EQ(para.alignment, alignment) << "the paragraph keeps the alignment the user gave it";
    }
}

TEST_F(LabelTextBlock, AClickMadeLabelFitsItsOneEmptyLine)
{
    CLabelTextBlock label(CRect(500, 700, 900, 900));
    for (const CPoint& corner : label.m_corners)
        EXPECT_EQ(corner, CPoint(500, 700));
    EXPECT_EQ(label.m_rcBounds.Size(), CSize(0, 0));
    CRect insets;
    label.GetTextInsets(insets);
    EXPECT_EQ(insets, CRect(0, 0, 0, 0));
    label.Relayout(&view);
    EXPECT_EQ(label.m_rcBounds.TopLeft(), CPoint(500, 700));
    EXPECT_GT(label.m_rcBounds.Height(), 100);
    EXPECT_EQ(label.GetLineCount(), 1);
}

// Each edit lays the corners flat and turns them back by truncated steps; a label whose text was
// not changed must come back to exactly the corners it had.
TEST_F(LabelTextBlock, FiftyEditsOfATurnedLabelLeaveItsCornersAsTheyWere)
{
    for (double angle : {0.0, 0.5235987755982988, 1.2, -2.0, 3.0}) {
        SCOPED_TRACE(angle);
        auto label = MakeTurnedLabel(angle);
        const Corners atRest = CornersOf(*label);
        for (int cycle = 0; cycle < 50; ++cycle) {
            label->BeginTextEdit(&view, TRUE);
            ASSERT_NE(label->m_pTEP, nullptr);
            EXPECT_LE(std::fabs(label->GetTurnAngle()), 0.001) << cycle;
            EXPECT_NEAR(label->m_corners[0].y, label->m_corners[1].y, 0) << cycle;
            label->EndTextEdit(&view);
            ASSERT_EQ(label->m_pTEP, nullptr);
        }
        ExpectCorners(*label, atRest);
        EXPECT_EQ(label->m_rcBounds, CTelvaObj::GetPointsBounds(atRest.p, 4));
    }
}

// A click makes a label of one point, whose edge has no direction: typed into, it grows to the
// right and down and stays upright.
TEST_F(LabelTextBlock, ALabelTypedIntoFromAPointGrowsUpright)
{
    auto label = MakeLabel("\r", {1}, CPoint(1000, 1000));
    label->BeginTextEdit(&view, TRUE);
    ASSERT_NE(label->m_pTEP, nullptr);
    const CRect empty = label->m_rcBounds;
    EXPECT_EQ(empty.TopLeft(), CPoint(1000, 1000));
    EXPECT_GT(empty.Height(), 100);
    for (char ch : std::string("Typed words"))
        label->OnChar(&view, static_cast<UINT>(static_cast<unsigned char>(ch)), 1, 0);
    EXPECT_EQ(label->m_strText, "Typed words\r");
    EXPECT_GT(label->m_rcBounds.Width(), empty.Width() + 500);
    label->OnChar(&view, 13, 1, 0);
    label->OnChar(&view, 'x', 1, 0);
    EXPECT_EQ(label->GetLineCount(), 2);
    EXPECT_GT(label->m_rcBounds.Height(), empty.Height() + 100);
    const CRect edited = label->m_rcBounds;
    label->EndTextEdit(&view);
    EXPECT_EQ(label->m_rcBounds, edited);
    EXPECT_EQ(label->m_corners[0], edited.TopLeft());
    EXPECT_EQ(label->m_corners[2], edited.BottomRight());
}

TEST_F(LabelTextBlock, HandlesShowOnlyUnderTheFreeRotateToolAndTurnTheWholeLabel)
{
    auto label = MakeTurnedLabel(0.0);
    const CPoint inside = label->m_rcBounds.CenterPoint();
    CCurrentTool::Set(CCurrentTool::kSelectTool);
    EXPECT_EQ(label->GetHandleCount(&view), 0);
    EXPECT_EQ(label->HitTest(label->m_corners[0].x, label->m_corners[0].y, &view, TRUE, nullptr), 0);
    EXPECT_EQ(label->HitTest(inside.x, inside.y, &view, FALSE, nullptr), 1);
    EXPECT_EQ(label->HitTest(label->m_rcBounds.right + 50, inside.y, &view, FALSE, nullptr), 0);

    CCurrentTool::Set(CCurrentTool::kRotateTool);
    EXPECT_EQ(label->GetHandleCount(&view), 5);
    CPoint at;
    EXPECT_EQ(label->HitTest(label->m_corners[2].x, label->m_corners[2].y, &view, TRUE, &at), 3);
    EXPECT_EQ(at, label->m_corners[2]);

    // A corner dragged a quarter turn about the centre turns every corner with it.
    CPoint centre;
    label->GetCenter(centre);
    view.SetRotationCentre(centre);
    const double w = label->m_rcBounds.Width(), h = label->m_rcBounds.Height();
    label->SaveFrameCoords(centre.x, centre.y);
    const CPoint corner1 = label->m_corners[1];
    // Corner 1 moved to where a quarter turn anticlockwise takes it.
    const CPoint target(centre.x + (corner1.y - centre.y), centre.y - (corner1.x - centre.x));
    label->ResizeBoundsByHandle(2, target.x, target.y, &view);
    label->CommitSaved(&view);
    EXPECT_NEAR(label->GetTurnAngle(), 1.5707963, 0.01);
    EXPECT_NEAR(label->m_rcBounds.Width(), h, 2);
    EXPECT_NEAR(label->m_rcBounds.Height(), w, 2);
}

TEST_F(LabelTextBlock, ACopyKeepsItsTextCornersAndFormats)
{
    auto label = MakeTurnedLabel(0.4, "Copied\rtwice\r");
    label->m_nTabWidth = 1234;
    label->m_crBack = RGB(1, 2, 3);
    std::unique_ptr<CTelvaObj> copy(label->Clone());
    auto* pCopy = dynamic_cast<CLabelTextBlock*>(copy.get());
    ASSERT_NE(pCopy, nullptr);
    ExpectCorners(*pCopy, CornersOf(*label));
    EXPECT_EQ(pCopy->m_strText, label->m_strText);
    EXPECT_EQ(pCopy->m_charRuns.GetSize(), label->m_charRuns.GetSize());
    EXPECT_EQ(pCopy->m_paraFormats.GetSize(), label->m_paraFormats.GetSize());
    EXPECT_EQ(pCopy->m_nTabWidth, 1234);
    EXPECT_EQ(pCopy->m_crBack, RGB(1, 2, 3));
    EXPECT_EQ(StoreObject(*pCopy), StoreObject(*label));

    // Into a document, the copy is the label's kind and on the page.
    CTelvaDoc doc;
    doc.OnNewDocument();
    CTelvaObj* pInDoc = label->CloneInto(&doc);
    EXPECT_NE(dynamic_cast<CLabelTextBlock*>(pInDoc), nullptr);
    EXPECT_EQ(pInDoc->m_pDocument, &doc);
}

TEST_F(LabelTextBlock, AnglesOfVerticalEdgesUseTheQuarterTurns)
{
    EXPECT_DOUBLE_EQ(CLabelTextBlock::ComputeAngle(CPoint(0, 10), CPoint(0, 0), FALSE), 1.5707963);
    EXPECT_DOUBLE_EQ(CLabelTextBlock::ComputeAngle(CPoint(0, 0), CPoint(0, 0), FALSE), 4.7123889);
    EXPECT_DOUBLE_EQ(CLabelTextBlock::ComputeAngle(CPoint(0, 10), CPoint(0, 0), TRUE), 4.7123889);
    EXPECT_NEAR(CLabelTextBlock::ComputeAngle(CPoint(-10, 0), CPoint(0, 0), FALSE), 3.1415926, 1e-9);
}

}  // namespace label_text_block_tests
