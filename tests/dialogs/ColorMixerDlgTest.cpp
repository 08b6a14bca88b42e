// The Color Mixer in a real window: its channel conversions, edits and scroll bars, the colour
// model switch, and what it sends the active view and its parent.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/DrawUtils.h"
#include "dialogs/ColorMessages.h"
#include "dialogs/ColorMixerDlg.h"
#include "dialogs/PickerServices.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ColorDialog.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/ModalLoop.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/WindowMessages.h"
#include "tests/dialogs/PickerTestSupport.h"

namespace color_mixer_dlg_tests {

namespace {

// Stands in for the program: its "active view" records the colours sent to it.
class RecordingServices : public CPickerServices {
public:
    CWnd* GetActiveView() override { return view; }
    void UpdateColorPanels() override { ++panelUpdates; }

    CWnd* view = nullptr;
    int panelUpdates = 0;
};

// Stands in for the active view. Each colour message adds one entry to both vectors, so the same
// index in each belongs to the same message.
class ViewProbe : public CWnd {
public:
    std::vector<COLORREF> colours;
    std::vector<WPARAM> codes;

protected:
    LRESULT OnApplyColor(WPARAM wParam, LPARAM lParam)
    {
        // The mixer posts, so its colour comes by value: nothing of the mixer need outlive it.
        EXPECT_TRUE(wParam & ColorMessages::kByValue);
        // The by-value flag is checked above and then masked off, so the tests compare the bare
        // code.
        codes.push_back(wParam & ~ColorMessages::kByValue);
        colours.push_back(static_cast<COLORREF>(lParam));
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ViewProbe, CWnd)
    ON_MESSAGE(WM_USER + 35, OnApplyColor)
END_MESSAGE_MAP()

class ColorMixer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The services in place before the test are kept and put back in TearDown. They are
        // global, so later tests would otherwise reach a destroyed fixture.
        saved = &CPickerServices::Get();
        CPickerServices::Register(&services);
        ASSERT_TRUE(view.CreateEx(0, nullptr, "view", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr));
        services.view = &view;
    }
    // Takes things down in the reverse of their use: the mixer closes while its view and the
    // recording services are still there, and only then are the old services restored.
    void TearDown() override
    {
        // The last test runs a mixer of its own and leaves this one without a window, hence the
        // check.
        if (mixer.GetSafeHwnd() != nullptr)
            mixer.DestroyWindow();
        view.DestroyWindow();
        CPickerServices::Register(saved);
        ModalLoop::SetTestHook({});
        SetCommonDialogAnswer(nullptr);
    }
    // The mixer posts its colours, so they reach the view only when events are processed. Several
    // rounds are run because handling one message can queue another.
    static void Flush()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // The model and its maximum must agree and be set before Create, which fills the edits and
    // bars from them: 100 for model 1, percentages, and 255 for channel values. Tests set m_color
    // before calling this for the same reason.
    void Open(int model)
    {
        services.SetColorModel(model);
        mixer.m_nMax = model == 1 ? 100 : 255;
        ASSERT_TRUE(mixer.Create());
        mixer.ShowWindow(SW_SHOW);
        Flush();
    }
    std::string Text(int id)
    {
        CString text;
        mixer.GetDlgItemText(id, text);
        return text.GetString();
    }
    CScrollBar* Bar(int channel) { return static_cast<CScrollBar*>(mixer.GetDlgItem(CColorMixerDlg::kBars[channel])); }
    // Sends the message a scroll bar sends its parent, with the request in the low word and the
    // position in the high word. Only the two thumb requests in the tests pass a position.
    void Scroll(int channel, UINT code, UINT pos = 0)
    {
        mixer.SendMessage(WM_HSCROLL, MAKEWPARAM(code, pos), reinterpret_cast<LPARAM>(Bar(channel)->GetSafeHwnd()));
    }

    CPickerServices* saved = nullptr;
    RecordingServices services;
    ViewProbe view;
    CColorMixerDlg mixer;
};

TEST(ColorMixerConversion, RgbThroughCmykPercentagesComesBackWithinTheirRounding)
{
    // Covers both ends of the range, a pure colour, a middle grey, very dark values and uneven
    // mixtures, where rounding to percentages costs the most.
    const COLORREF colours[] = {RGB(0, 0, 0),     RGB(255, 255, 255), RGB(255, 0, 0),  RGB(12, 200, 77),
                                RGB(128, 128, 128), RGB(1, 2, 3),     RGB(250, 5, 130), RGB(90, 60, 30)};
    for (COLORREF c : colours) {
        const COLORREF back = CDrawUtils::CMYKToRGB(CDrawUtils::RGBToCMYK(c));
        // Two percentages rounded to whole numbers: at most 2.55 apart per channel.
        EXPECT_LE(std::abs(GetRValue(back) - GetRValue(c)), 3) << std::hex << c;
        EXPECT_LE(std::abs(GetGValue(back) - GetGValue(c)), 3) << std::hex << c;
        EXPECT_LE(std::abs(GetBValue(back) - GetBValue(c)), 3) << std::hex << c;
    }
    // The exact corners.
    EXPECT_EQ(CDrawUtils::RGBToCMYK(RGB(255, 0, 0)), 0u | (100u << 8) | (100u << 16));
    // The value packs cyan, magenta, yellow and black from the lowest byte up. Black becomes 100
    // in the top byte alone, with none of the three colours in it.
    EXPECT_EQ(CDrawUtils::RGBToCMYK(RGB(0, 0, 0)), 100u << 24);
    EXPECT_EQ(CDrawUtils::CMYKToRGB(100u << 24), RGB(0, 0, 0));
}

TEST_F(ColorMixer, OpeningSendsNothingAndEveryChannelChangeSendsTheColour)
{
    mixer.m_color = RGB(10, 20, 30);
    Open(0);
    EXPECT_TRUE(view.colours.empty());   // opening must not recolour the selection
    EXPECT_EQ(Text(CColorMixerDlg::kEdits[0]), "10");
    EXPECT_EQ(Text(CColorMixerDlg::kLabels[1]), "Green");
    EXPECT_EQ(Text(CColorMixerDlg::kLabels[3]), "");
    EXPECT_FALSE(mixer.GetDlgItem(CColorMixerDlg::kEdits[3])->IsWindowVisible());
    EXPECT_FALSE(Bar(3)->IsWindowVisible());
    // Blue is channel 2, so its bar stands at the 30 from the starting colour.
    EXPECT_EQ(Bar(2)->GetScrollPos(), 30);

    // Setting the text counts as an edit, just like typing. The bar, the preview and the view all
    // have to follow from this one change.
    mixer.SetDlgItemText(CColorMixerDlg::kEdits[1], "200");
    Flush();
    EXPECT_EQ(Bar(1)->GetScrollPos(), 200);
    // Exactly one colour arrives: moving the bar to match the edit must not count as a second
    // change.
    ASSERT_EQ(view.colours.size(), 1u);
    EXPECT_EQ(view.colours[0], RGB(10, 200, 30));
    EXPECT_EQ(view.codes[0], 1u);
    EXPECT_EQ(mixer.m_preview.m_color, RGB(10, 200, 30));
    EXPECT_EQ(GrabWindow(mixer.m_preview).pixel(5, 5), qRgb(10, 200, 30));

    // A typed value past the range stays in the edit but mixes as the range's end.
    mixer.SetDlgItemText(CColorMixerDlg::kEdits[2], "999");
    Flush();
    EXPECT_EQ(mixer.m_color, RGB(10, 200, 255));
}

TEST_F(ColorMixer, ScrollRequestsMoveByTheirStepsWithinTheRange)
{
    mixer.m_color = RGB(3, 100, 250);
    Open(0);
    struct Case {
        int channel;
        UINT code;
        UINT pos;
        int expected;
    };
    // The rows build on each other, so their order matters. Red goes 3, 0, 5, 37, 5 with a line
    // step of 5 and a page step of 32. Green is put at 77 and 99, sent to both ends, and left
    // where it is by the end-scroll request.
    const Case cases[] = {
        {0, SB_LINELEFT, 0, 0},         // 3 - 5 stops at the minimum
        {0, SB_LINERIGHT, 0, 5},        {0, SB_PAGERIGHT, 0, 37},  {0, SB_PAGELEFT, 0, 5},
        {2, SB_PAGERIGHT, 0, 255},      // 250 + 32 stops at the maximum
        {1, SB_THUMBTRACK, 77, 77},     {1, SB_THUMBPOSITION, 99, 99}, {1, SB_LEFT, 0, 0},
        {1, SB_RIGHT, 0, 255},          {1, SB_ENDSCROLL, 0, 255},
    };
    for (const Case& c : cases) {
        Scroll(c.channel, c.code, c.pos);
        Flush();
        EXPECT_EQ(Bar(c.channel)->GetScrollPos(), c.expected) << c.code;
        EXPECT_EQ(Text(CColorMixerDlg::kEdits[c.channel]), std::to_string(c.expected)) << c.code;
    }
    // Red ends at 5 and green at 255 from their last rows, and blue at 255 from its single page
    // step.
    EXPECT_EQ(mixer.m_color, RGB(5, 255, 255));
    EXPECT_EQ(view.colours.back(), RGB(5, 255, 255));
}

TEST_F(ColorMixer, SwitchingToCmykShowsTheFourthChannelForTheSameColour)
{
    mixer.m_color = RGB(255, 0, 0);
    Open(0);
    auto* pModel = static_cast<CComboBox*>(mixer.GetDlgItem(CColorMixerDlg::kModelBox));
    pModel->SetCurSel(1);
    // Choosing the entry from code sends no notification, so the combo box's message is sent by
    // hand.
    mixer.SendMessage(WM_COMMAND, MAKEWPARAM(CColorMixerDlg::kModelBox, CBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(pModel->GetSafeHwnd()));
    Flush();
    // The model is kept in the services, not just in this dialog, and the panels are told once so
    // that they can follow.
    EXPECT_EQ(services.GetColorModel(), 1);
    EXPECT_EQ(services.panelUpdates, 1);
    EXPECT_EQ(Text(CColorMixerDlg::kLabels[3]), "Black");
    EXPECT_TRUE(mixer.GetDlgItem(CColorMixerDlg::kEdits[3])->IsWindowVisible());
    EXPECT_TRUE(Bar(3)->IsWindowVisible());
    // Pure red is no cyan, full magenta, full yellow and no black. These are the same numbers the
    // conversion test expects.
    EXPECT_EQ(Text(CColorMixerDlg::kEdits[0]), "0");
    EXPECT_EQ(Text(CColorMixerDlg::kEdits[1]), "100");
    EXPECT_EQ(Text(CColorMixerDlg::kEdits[2]), "100");
    EXPECT_EQ(Text(CColorMixerDlg::kEdits[3]), "0");
    EXPECT_TRUE(view.colours.empty());   // the same colour in other numbers

    // The Black edit moves its own bar; CMYK steps are 2 and 10 within 0 to 100.
    mixer.SetDlgItemText(CColorMixerDlg::kEdits[3], "50");
    Flush();
    EXPECT_EQ(Bar(3)->GetScrollPos(), 50);
    EXPECT_EQ(view.colours.back(), RGB(255 - 128, 0, 0));   // 50 % black over full magenta and yellow
    // A line step takes black from 50 to 52. The page step on yellow, already at 100, has nowhere
    // to go and stays there.
    Scroll(3, SB_LINERIGHT);
    Scroll(2, SB_PAGERIGHT);
    Flush();
    EXPECT_EQ(Bar(3)->GetScrollPos(), 52);
    EXPECT_EQ(Bar(2)->GetScrollPos(), 100);
}

TEST_F(ColorMixer, SystemColourChoiceIsAppliedAndACancelChangesNothing)
{
    mixer.m_color = RGB(1, 2, 3);
    Open(0);
    // Answers the system colour dialog in place of a user, here with a cancel, so no real dialog
    // opens.
    SetCommonDialogAnswer([](CCommonDialog&) { return INT_PTR(IDCANCEL); });
    mixer.SendMessage(WM_COMMAND, MAKEWPARAM(CColorMixerDlg::kSystemButton, BN_CLICKED), 0);
    Flush();
    EXPECT_EQ(mixer.m_color, RGB(1, 2, 3));
    EXPECT_TRUE(view.colours.empty());

    SetCommonDialogAnswer([](CCommonDialog& dialog) {
        // The colour dialog is the common dialog this button opens, so the cast holds. The mixer
        // takes the result only because the answer is IDOK.
        static_cast<CColorDialog&>(dialog).m_cc.rgbResult = RGB(40, 50, 60);
        return INT_PTR(IDOK);
    });
    mixer.SendMessage(WM_COMMAND, MAKEWPARAM(CColorMixerDlg::kSystemButton, BN_CLICKED), 0);
    Flush();
    EXPECT_EQ(Text(CColorMixerDlg::kEdits[2]), "60");
    // All three channels changed together, yet the view gets one finished colour and not one for
    // each edit.
    ASSERT_EQ(view.colours.size(), 1u);
    EXPECT_EQ(view.colours[0], RGB(40, 50, 60));
}

TEST_F(ColorMixer, AddToUserColorsHandsTheParentTheColourAndOkEndsTheModalMixer)
{
    PickerHostWnd parent;
    ASSERT_TRUE(parent.CreateTop());
    CColorMixerDlg modal(&parent);
    modal.m_color = RGB(7, 8, 9);
    COLORREF handed = 0;
    ModalLoop::SetTestHook([&](CWnd* wnd) {
        wnd->SendMessage(WM_COMMAND, MAKEWPARAM(CColorMixerDlg::kAddButton, BN_CLICKED), 0);
        // lastValue holds an address belonging to the sender, so the colour is copied here, while
        // the mixer is still open. The check on picks avoids reading it when nothing was handed
        // over.
        if (parent.picks == 1)
            handed = *reinterpret_cast<const COLORREF*>(parent.lastValue);
        wnd->SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(modal.DoModal(), IDOK);
    // One pick means that OK did not hand the colour over a second time.
    EXPECT_EQ(parent.picks, 1);
    EXPECT_EQ(parent.lastCode, 0u);
    EXPECT_EQ(handed, RGB(7, 8, 9));
    parent.DestroyWindow();
}

}  // namespace

}  // namespace color_mixer_dlg_tests
