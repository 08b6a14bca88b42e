// The Multicolor Gradient window in the started program: Window > Multi Color Gradient opens
// one window on the application's presets; each edit of its stops reaches the selection as one
// "FIll" record, picked colours go to its selected stop, and it follows the selection.
#include "tests/app/StartedProgram.h"

#include "app/res/resource.h"
#include "core/DrawUtils.h"
#include "core/FillRecord.h"
#include "core/GradientStopBlock.h"
#include "dialogs/ColorMessages.h"
#include "dialogs/MultiGradientDlg.h"
#include "model/UndoAction.h"
#include "platform/ui/WindowMessages.h"
#include "shapes/DrawRectCurve.h"
#include "undo/UndoFill.h"

namespace multi_gradient_program_tests {

namespace {

class GradientInProgram : public StartedProgram {
protected:
    // The rectangle is given relative to the top left corner of the current page, whose place in
    // the document is added here.
    CDrawRectCurve* AddRect(const CRect& page, COLORREF colour)
    {
        const CPoint origin = Document()->GetCurrentPageRect().TopLeft();
        auto* pRect = new CDrawRectCurve(page + origin);
        FillRecord fill;
        fill.kind = FillRecord::kSolid;
        fill.colour = colour;
        pRect->SetFill(&fill);
        Document()->Add(pRect);
        return pRect;
    }
    void SelectOnly(CDrawRectCurve* pRect)
    {
        View()->Select(pRect, FALSE);
        View()->UpdateTransformPages();
    }
    // Null until the window has been opened for the first time, so tests assert it after the
    // command. Closing the window only hides it, and the pointer stays good.
    CMultiGradientDlg* Panel() const { return dynamic_cast<CMultiGradientDlg*>(MainFrame()->m_pGradientPanel); }
    INT_PTR UndoCount() const { return Document()->GetUndoStack().GetUndoCount(); }
    CUndoAction* LastRecord() const
    {
        return Document()->GetUndoStack().GetNextUndo();
    }
    // Presses and releases the left button on the bar at the given percentage, 5 pixels below the
    // top of the markers. Where no stop lies, this adds one and selects it.
    void ClickBar(double percent)
    {
        CGradientStopBar& bar = Panel()->m_stopBar;
        const CPoint p(bar.XOfPosition(percent), bar.m_nMarkerTop + 5);
        bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
        QApplication::processEvents();
    }
    void PickFill(COLORREF colour)
    {
        // kByValue goes with a colour passed directly in the last parameter.
        View()->SendMessage(ColorMessages::kApplyColor, ColorMessages::kFillColor | ColorMessages::kByValue, colour);
    }
};

TEST_F(GradientInProgram, EachEditOfTheStopsIsOneFillRecordOnTheSelection)
{
    CDrawRectCurve* pRect = AddRect(CRect(1440, 1440, 4320, 2880), RGB(255, 255, 255));
    SelectOnly(pRect);
    Command(ID_WINDOW_MULTI_COLOR_GRADIENT);
    CMultiGradientDlg* pPanel = Panel();
    ASSERT_NE(pPanel, nullptr);
    EXPECT_TRUE(pPanel->IsWindowVisible());
    // The window works on the application's own list of presets, so the addresses must match.
    EXPECT_EQ(pPanel->m_pPresets, &m_app->m_gradientPresets);
    CString caption;
    pPanel->GetWindowText(caption);
    EXPECT_EQ(std::string(caption.GetString()), "Multicolor Gradient");
    // A second command must find the window already there and not make another.
    Command(ID_WINDOW_MULTI_COLOR_GRADIENT);
    EXPECT_EQ(Panel(), pPanel);

    // Counted after the window has opened, so only the edits below are measured.
    const INT_PTR before = UndoCount();
    ClickBar(20);
    ASSERT_EQ(UndoCount(), before + 1);
    EXPECT_EQ(LastRecord()->m_nAction, CUndoFill::kAction);
    // Asserted before stopBlock is read, since the fill was solid until the click.
    ASSERT_TRUE(pRect->m_fill.IsMultiColorGradient());
    ASSERT_EQ(pRect->m_fill.stopBlock->stopCount, 4);
    // The stop added at 20 percent lands at index 1 and stays selected, which is why the next
    // picked colour goes to it.
    EXPECT_EQ(CDrawUtils::StopColorToRGB(pRect->m_fill.stopBlock->stops[1]), RGB(128, 127, 0));

    // A palette colour goes to the selected stop, and the selection gets the changed gradient.
    PickFill(RGB(10, 20, 30));
    ASSERT_EQ(UndoCount(), before + 2);
    ASSERT_TRUE(pRect->m_fill.IsMultiColorGradient());
    EXPECT_EQ(CDrawUtils::StopColorToRGB(pRect->m_fill.stopBlock->stops[1]), RGB(10, 20, 30));

    // Radial through the Type list: one record more.
    pPanel->m_typeBox.SetCurSel(1);
    // SetCurSel does not notify the parent, so the message a user's choice would cause is sent by
    // hand.
    pPanel->SendMessage(WM_COMMAND, MAKEWPARAM(CMultiGradientDlg::kTypeBox, CBN_SELCHANGE),
                        reinterpret_cast<LPARAM>(pPanel->m_typeBox.GetSafeHwnd()));
    ASSERT_EQ(UndoCount(), before + 3);
    EXPECT_EQ(pRect->m_fill.stopBlock->shape, 1);

    // The three records come off newest first: the shape returns to 0, then the stop to its first
    // colour, then the fill to solid white.
    View()->Undo();
    EXPECT_EQ(pRect->m_fill.stopBlock->shape, 0);
    View()->Undo();
    EXPECT_EQ(CDrawUtils::StopColorToRGB(pRect->m_fill.stopBlock->stops[1]), RGB(128, 127, 0));
    View()->Undo();
    EXPECT_EQ(pRect->m_fill.kind, FillRecord::kSolid);
    EXPECT_EQ(pRect->m_fill.colour, RGB(255, 255, 255));
}

TEST_F(GradientInProgram, PicksColourTheSelectionWhenNoStopIsSelectedOrTheWindowIsHidden)
{
    CDrawRectCurve* pRect = AddRect(CRect(1440, 1440, 4320, 2880), RGB(255, 255, 255));
    SelectOnly(pRect);
    Command(ID_WINDOW_MULTI_COLOR_GRADIENT);
    ASSERT_NE(Panel(), nullptr);
    // The window is open but no stop is selected yet, so the colour fills the rectangle itself.
    PickFill(RGB(0, 128, 0));
    EXPECT_EQ(pRect->m_fill.kind, FillRecord::kSolid);
    EXPECT_EQ(pRect->m_fill.colour, RGB(0, 128, 0));

    ClickBar(40);
    ASSERT_TRUE(Panel()->m_stopBar.HasSelection());
    // Hides the window while a stop is still selected, so the next pick shows that a hidden window
    // takes no colours: the gradient gives way to a solid fill.
    Panel()->SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_FALSE(Panel()->IsWindowVisible());
    PickFill(RGB(0, 0, 128));
    EXPECT_EQ(pRect->m_fill.kind, FillRecord::kSolid);
    EXPECT_EQ(pRect->m_fill.colour, RGB(0, 0, 128));
}

TEST_F(GradientInProgram, TheWindowFollowsTheSelectionsGradient)
{
    CDrawRectCurve* pPlain = AddRect(CRect(1440, 1440, 2880, 2880), RGB(255, 0, 0));
    CDrawRectCurve* pGradient = AddRect(CRect(4320, 1440, 5760, 2880), RGB(255, 0, 0));
    FillRecord gradient;
    CDrawUtils::InitGradientFill(gradient);
    gradient.stopBlock->stopCount = 2;
    gradient.stopBlock->shape = 1;
    pGradient->SetFill(&gradient);
    // The test frees its own stop block here, so the rectangle must not depend on it after
    // SetFill.
    gradient.FreeStopBlock();

    SelectOnly(pGradient);
    Command(ID_WINDOW_MULTI_COLOR_GRADIENT);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->m_stopBar.CountStopsInUse(), 2);
    EXPECT_EQ(Panel()->m_typeBox.GetCurSel(), 1);
    const INT_PTR records = UndoCount();
    // A solid fill has no stops to show, so the bar keeps the two it had, with none selected.
    SelectOnly(pPlain);
    EXPECT_EQ(Panel()->m_stopBar.CountStopsInUse(), 2);
    EXPECT_FALSE(Panel()->m_stopBar.HasSelection());
    // Following the selection changes nothing in the document.
    EXPECT_EQ(UndoCount(), records);
    // The gradient still on show must not be applied to the newly selected rectangle.
    EXPECT_EQ(pPlain->m_fill.kind, FillRecord::kSolid);
}

}  // namespace

}  // namespace multi_gradient_program_tests
