// A turned frame draws the picture of its upright self, turned: the frame is drawn upright and
// turned about its centre, and the upright picture's ink, turned by the same angle, must cover
// the turned picture's ink and be covered by it.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <vector>

#include "core/ParaFormat.h"
#include "tests/fills/FillTestSupport.h"
#include "tests/text/compose/MeasuringView.h"
#include "tests/text/compose/SerifStoryText.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextFrame.h"

namespace text_frame_turned_draw_tests {

namespace {

constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr int kSide = 400;
constexpr int kTwipsPerPixel = 15;
// The frame's centre, in twips and on the picture.
const CPoint kCentre(3000, 3000);
const CPoint kCentrePixel(kCentre.x / kTwipsPerPixel, kCentre.y / kTwipsPerPixel);
constexpr double kPi = 3.14159265358979323846;

bool IsInk(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 384; }

using Pixels = std::vector<CPoint>;

// The upright picture's ink turned about the centre as a frame's points are turned: a positive
// angle turns counter-clockwise on the screen.
Pixels Turned(const Pixels& ink, double angle)
{
    Pixels turned;
    turned.reserve(ink.size());
    for (const CPoint& p : ink)
        turned.push_back(CTelvaObj::RotatePoint(p.x, p.y, angle, kCentrePixel.x, kCentrePixel.y));
    return turned;
}

// The share of `of` that has a pixel of `in` within `reach` pixels.
double CoveredShare(const Pixels& of, const Pixels& in, int reach)
{
    std::vector<char> mask(static_cast<size_t>(kSide) * kSide, 0);
    for (const CPoint& p : in)
        if (p.x >= 0 && p.y >= 0 && p.x < kSide && p.y < kSide)
            mask[static_cast<size_t>(p.y) * kSide + p.x] = 1;
    int covered = 0;
    for (const CPoint& p : of) {
        bool found = false;
        for (int dy = -reach; dy <= reach && !found; ++dy)
            for (int dx = -reach; dx <= reach && !found; ++dx) {
                const int x = p.x + dx;
                const int y = p.y + dy;
                found = x >= 0 && y >= 0 && x < kSide && y < kSide && mask[static_cast<size_t>(y) * kSide + x] != 0;
            }
        covered += found ? 1 : 0;
    }
    return of.empty() ? 0.0 : static_cast<double>(covered) / static_cast<double>(of.size());
}

// Two lines of 12-point words in a 3000 by 1500 twip frame round the centre, drawn at 15 twips
// to the pixel.
class TurnedDraw : public ::testing::Test {
protected:
    TurnedDraw() : frame(Upright())
    {
        frame.m_fill.kind = FillRecord::kNone;
        frame.m_outline.style = CTextFrame::kNoOutlineStyle;
        frame.storyId = 1;
        frame.story = &story;
        story.AddFrame(new StoryFrameEntry{nullptr, &frame});
        SetSerifText(story, "Quillomark keeps turned words\rwhere upright ones stood\r");
        AddLeftParagraphs(story, 2);
    }
    ~TurnedDraw() override
    {
        story.DeleteFrameEntries();
        frame.story = nullptr;
    }

    static CRect Upright() { return CRect(kCentre.x - 1500, kCentre.y - 750, kCentre.x + 1500, kCentre.y + 750); }

    // The frame's corners turned about its centre, its bounds round them.
    void TurnBy(double angle)
    {
        const CRect upright = Upright();
        const CPoint corners[4] = {upright.TopLeft(), CPoint(upright.right, upright.top), upright.BottomRight(),
                                   CPoint(upright.left, upright.bottom)};
        CRect bounds(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
        for (int i = 0; i < 4; ++i) {
            frame.corners[i] = CTelvaObj::RotatePoint(corners[i].x, corners[i].y, angle, kCentre.x, kCentre.y);
            bounds.left = std::min<LONG>(bounds.left, frame.corners[i].x);
            bounds.top = std::min<LONG>(bounds.top, frame.corners[i].y);
            bounds.right = std::max<LONG>(bounds.right, frame.corners[i].x);
            bounds.bottom = std::max<LONG>(bounds.bottom, frame.corners[i].y);
        }
        frame.m_rcBounds = bounds;
    }

    Pixels Draw()
    {
        fill_test::Surface surface(kSide, kSide, kPaper);
        CDC* dc = surface.dc();
        dc->SetMapMode(MM_ANISOTROPIC);
        dc->SetWindowExt(1440, 1440);
        dc->SetViewportExt(1440 / kTwipsPerPixel, 1440 / kTwipsPerPixel);
        frame.Draw(dc, &view);
        Pixels ink;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                if (IsInk(surface.Pixel(x, y)))
                    ink.emplace_back(x, y);
        return ink;
    }

    struct Turn {
        const char* name;
        double angle;
    };
    // The frame drawn upright, then turned by each angle: the turned picture must be the
    // upright one turned.
    void ExpectTurnedPictures(std::initializer_list<Turn> turns)
    {
        TurnBy(0.0);
        const Pixels upright = Draw();
        ASSERT_GT(upright.size(), 200u);
        for (const Turn& turn : turns) {
            SCOPED_TRACE(turn.name);
            TurnBy(turn.angle);
            ASSERT_NEAR(frame.GetTopEdgeAngle(), turn.angle, 0.001);
            const Pixels turned = Draw();
            const Pixels expected = Turned(upright, turn.angle);
            // Same ink, give or take the rim that antialiasing adds or takes at a slant.
            EXPECT_NEAR(static_cast<double>(turned.size()), static_cast<double>(upright.size()),
                        upright.size() * 0.3);
            // Every character is placed on its own at its turned point, truncated to the twip,
            // and its glyphs are rasterised turned rather than turned as a bitmap: the strokes'
            // edges land up to two pixels away from the upright strokes turned. A misplaced
            // character or a wrong turn moves whole glyphs by their own width and fails both.
            EXPECT_GT(CoveredShare(turned, expected, 2), 0.9);
            EXPECT_GT(CoveredShare(expected, turned, 2), 0.9);
        }
        TurnBy(0.0);
    }

    CStory story;
    CTextFrame frame;
    CMeasuringView view;
};

}  // namespace

TEST_F(TurnedDraw, TheTurnedPictureIsTheUprightPictureTurned)
{
    // A quarter turn either way, the odd angles of a hand-turned frame, and the smallest angle
    // that counts as a turn (the picture then hardly moves, but the characters are placed one
    // by one with a turned font).
    ExpectTurnedPictures({{"quarter", kPi / 2},
                          {"back quarter", -kPi / 2},
                          {"30 degrees", kPi / 6},
                          {"220 degrees", 220.0 * kPi / 180.0},
                          {"threshold", CTextFrame::kTurnedAngle}});
}

TEST_F(TurnedDraw, TabbedLinesTurnAsTheirUprightPicture)
{
    // Left, centre and right stops in the 3000-twip frame.
    SetSerifText(story, "Tabs\tstand\tby\tus\rthe\twords\r");
    AddLeftParagraphs(story, 2);
    auto* pPara = static_cast<ParaFormat*>(story.paragraphs[0]);
    pPara->tabCount = 3;
    const LONG stops[] = {720, 1600, 2600};
    for (int i = 0; i < 3; ++i) {
        pPara->tabStops[i] = stops[i];
        pPara->tabKinds[i] = static_cast<WORD>(i);
    }
    Draw();
    ASSERT_GE(frame.layout.GetLineCount(), 2);
    ASSERT_NE(frame.layout.tabbedLine[0], 0u);
    ExpectTurnedPictures({{"quarter", kPi / 2}, {"30 degrees", kPi / 6}});
}

TEST_F(TurnedDraw, ShowingParagraphMarksAddsNothingToATurnedFrame)
{
    TurnBy(kPi / 6);
    const Pixels plain = Draw();
    view.SetShowParagraphSign(TRUE);
    const Pixels marked = Draw();
    EXPECT_EQ(marked.size(), plain.size());

    // Upright, the same frame shows its space dots and pilcrows.
    TurnBy(0.0);
    view.SetShowParagraphSign(FALSE);
    const size_t uprightPlain = Draw().size();
    view.SetShowParagraphSign(TRUE);
    EXPECT_GT(Draw().size(), uprightPlain);
}

}  // namespace text_frame_turned_draw_tests
