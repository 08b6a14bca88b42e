// A label on the screen: its lines drawn turned with its corners, upright ones unturned, and
// only its outline while it is dragged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "tests/fills/DarkPixels.h"
#include "tests/fills/FillTestSupport.h"
#include "tests/text/variants/LabelTestSupport.h"
#include "tests/text/variants/TurnedTextDrawSupport.h"
#include "text/variants/LabelTextBlock.h"

namespace label_text_block_draw_tests {

namespace {

using fill_test::IsDark;
using fill_test::Surface;

using turned_text_draw_support::Ink;

// How high the dark pixels in the left and in the right third of the ink lie on average, and
// where across.
struct InkThirds {
    double leftX = 0, leftY = 0, rightX = 0, rightY = 0;
    // The rise from the left third to the right one, y up, as an angle.
    double Angle() const { return std::atan(-(rightY - leftY) / (rightX - leftX)); }
};

InkThirds ThirdsOf(const Surface& surface, const Ink& ink)
{
    InkThirds thirds;
    int nLeft = 0, nRight = 0;
    for (int y = ink.top; y <= ink.bottom; ++y)
        for (int x = ink.left; x <= ink.right; ++x) {
            if (!IsDark(surface.Pixel(x, y)))
                continue;
            if (x < ink.left + ink.Width() / 3) {
                thirds.leftX += x;
                thirds.leftY += y;
                ++nLeft;
            } else if (x > ink.right - ink.Width() / 3) {
                thirds.rightX += x;
                thirds.rightY += y;
                ++nRight;
            }
        }
    if (nLeft > 0) {
        thirds.leftX /= nLeft;
        thirds.leftY /= nLeft;
    }
    if (nRight > 0) {
        thirds.rightX /= nRight;
        thirds.rightY /= nRight;
    }
    return thirds;
}

class LabelTextBlockDraw : public turned_text_draw_support::TurnedTextDrawFixture {
protected:
    // One line of 12-point Arial fitted to its text, then turned about its centre.
    std::unique_ptr<CLabelTextBlock> MakeTurnedLabel(double angle)
    {
        auto label = label_test_support::MakeLabel("Labels lean along their angle\r", {1}, CPoint(3000, 4000));
        label->Relayout(&view);
        const CPoint c = label->m_rcBounds.CenterPoint();
        label->Rotate(std::cos(angle), std::sin(angle), c.x, c.y);
        return label;
    }
    Ink Draw(CLabelTextBlock& label)
    {
        DrawOnWhite(label);
        return turned_text_draw_support::InkOf(surface, kPixels, kPixels);
    }
};

}  // namespace

TEST_F(LabelTextBlockDraw, AnUprightLabelDrawsOneLevelLineInsideItsFrame)
{
    auto label = MakeTurnedLabel(0.0);
    const Ink ink = Draw(*label);
    ASSERT_GT(ink.count, 50);
    EXPECT_GT(ink.Width(), 6 * ink.Height());
    const InkThirds thirds = ThirdsOf(surface, ink);
    EXPECT_NEAR(thirds.leftY, thirds.rightY, 2.0);
    // The frame fits the text: the ink fills it from edge to edge, in pixels of 15 twips.
    EXPECT_NEAR(ink.left * 15, label->m_rcBounds.left, 60);
    EXPECT_NEAR((ink.right + 1) * 15, label->m_rcBounds.right, 60);
    EXPECT_GE(ink.top * 15, label->m_rcBounds.top - 15);
    EXPECT_LE(ink.bottom * 15, label->m_rcBounds.bottom + 15);
}

TEST_F(LabelTextBlockDraw, TurnedLabelsPlaceTheirCharactersAlongTheAngle)
{
    for (double angle : {0.35, 0.7, -0.5}) {
        SCOPED_TRACE(angle);
        auto label = MakeTurnedLabel(angle);
        const Ink ink = Draw(*label);
        ASSERT_GT(ink.count, 50);
        // On the page y grows downwards: an anticlockwise turn lifts the line's right end.
        EXPECT_NEAR(ThirdsOf(surface, ink).Angle(), angle, 0.08);
        // All of it inside the turned frame's bounds.
        EXPECT_GE(ink.left * 15, label->m_rcBounds.left - 30);
        EXPECT_LE(ink.right * 15, label->m_rcBounds.right + 30);
        EXPECT_GE(ink.top * 15, label->m_rcBounds.top - 30);
        EXPECT_LE(ink.bottom * 15, label->m_rcBounds.bottom + 30);
    }
}

TEST_F(LabelTextBlockDraw, AQuarterTurnedLabelStandsUpright)
{
    const Ink flat = Draw(*MakeTurnedLabel(0.0));
    const Ink standing = Draw(*MakeTurnedLabel(1.5707963267948966));
    ASSERT_GT(standing.count, 50);
    EXPECT_GT(standing.Height(), 6 * standing.Width());
    EXPECT_NEAR(standing.Height(), flat.Width(), flat.Width() / 10);
}

}  // namespace label_text_block_draw_tests
