#include "app/rulers/VertRulerBar.h"

#include "tests/app/RulerTestSupport.h"

namespace vert_ruler_bar_tests {

namespace {

// Client columns of the vertical ruler: a short tick reaches the first four, a long one the
// fifth as well.
const RulerFrameTest::TickProbe kProbe = {FALSE, {13, 14, 15, 16}, 10};

class VertRuler : public RulerFrameTest {
protected:
    CVertRulerBar& ruler() { return frame->m_wndVertRuler; }
};

}  // namespace

// The vertical scale at two zooms: ticks by the unit's steps, the labels standing above their
// long ticks (those rows are not judged here, the labels' ink sharing their columns).
TEST_F(VertRuler, TicksFollowTheUnitsStepsAtEachZoom)
{
    struct Case {
        UINT zoom;
        int unit;
    };
    for (const Case& c : {Case{4, 0}, Case{7, 0}, Case{4, 1}}) {
        app.SetCurrentUnit(c.unit);
        view->SetZoom(c.zoom);
        Idle();
        Repaint(ruler());
        const std::string what = "zoom " + std::to_string(c.zoom) + ", unit " + std::to_string(c.unit);
        const CUnitTableEntry& unit = GetUnitEntry(c.unit);
        const double perInch = PixelsPerInch(LOGPIXELSY);
        const int zeroY = ruler().GetZeroClientY();
        const int top = ruler().GetRulerInfo().pageRect[1];
        // The labels stand above their ticks and share the probed columns.
        std::set<int> underLabels;
        for (int t = -unit.labelStep * (top / unit.labelStep); t < 57600; t += unit.labelStep)
            for (int y = zeroY + Px(t, perInch) - 14; y < zeroY + Px(t, perInch); ++y)
                underLabels.insert(y);
        CRect client;
        ruler().GetClientRect(&client);
        const int mismatches = CountTickMismatches(ruler(), kProbe, 4, client.bottom - 2,
                                                   ExpectedTicks(unit, perInch, zeroY, -top), underLabels, what);
        EXPECT_EQ(0, mismatches) << what;
    }
}

// A press pulls a vertical guide out at the left of the visible area, which the view drags.
TEST_F(VertRuler, APressStartsAVerticalGuide) { ExpectPressStartsAGuide(ruler(), TRUE); }

// While text is edited the scale's 0 moves to the top of the column, which shows white.
TEST_F(VertRuler, EditingMovesTheZeroToTheTopOfTheTextColumn)
{
    view->SetZoom(4);
    Idle();
    const int pageZero = ruler().GetZeroClientY();
    const double perInch = PixelsPerInch(LOGPIXELSY);
    StartEditing(CRect(1440, 1440, 5760, 4320));
    EXPECT_EQ(4320 - 1440 - 90 - 90, ruler().GetTextHeight());
    const int zeroY = ruler().GetZeroClientY();
    EXPECT_NEAR(pageZero + Px(1440 + 90, perInch), zeroY, 1);
    Repaint(ruler());
    EXPECT_EQ(::GetSysColor(COLOR_WINDOW), PixelOf(ruler(), 4, zeroY + 30));
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), PixelOf(ruler(), 4, zeroY - 30));
    StopEditing();
    EXPECT_EQ(pageZero, ruler().GetZeroClientY());
}

}  // namespace vert_ruler_bar_tests
