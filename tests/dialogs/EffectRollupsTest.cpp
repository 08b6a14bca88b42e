// The Contour roll-up, the Shadow page and the Remove Effects dialog on their own: what they send
// for what the user does, and the messages that refuse bad numbers. A recording window stands in
// for the view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/TelvaApp.h"
#include "dialogs/ColorDropDlg.h"
#include "dialogs/ContourDlg.h"
#include "dialogs/EffectMessages.h"
#include "dialogs/RemoveEffectsDlg.h"
#include "dialogs/ShadowDlg.h"
#include "dialogs/TransformPageHost.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalLoop.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowMessages.h"

namespace effect_rollups_tests {

namespace {

// Drives the effect dialogs as a user would and checks what they send or return. RecordingView is
// the parent window of the dialogs and copies each contour or shadow parameter block it receives
// into its sent list, in order of arrival. The fixture registers TestHost before a test creates a
// dialog, and its message box answer collects the refusal texts in messages. A test then sets
// texts, sends the notifications that a click or a list choice would give, and compares sent and
// messages with what it expects.
struct Sent {
    UINT message;
    WPARAM code;
    ContourParams contour;
    ShadowParams shadow;
};

class RecordingView : public CWnd {
public:
    RecordingView() { CreateEx(0, nullptr, "view", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr); }
    ~RecordingView() override
    {
        if (IsWindow())
            DestroyWindow();
    }
    std::vector<Sent> sent;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // lParam carries the address of the sender's block. Copying the block here keeps the
        // record as it was at that moment, while the dialog goes on changing its own. The block of
        // the other kind is filled with defaults, so a test must read the one that fits the
        // message.
        if (message == WM_CONTOUR_EFFECT) {
            sent.push_back(Sent{message, wParam, *reinterpret_cast<const ContourParams*>(lParam), ShadowParams()});
            return 0;
        }
        if (message == WM_SHADOW_EFFECT) {
            sent.push_back(Sent{message, wParam, ContourParams(), *reinterpret_cast<const ShadowParams*>(lParam)});
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Answers the host's selection questions with fixed values and passes the unit questions on to
// CTelvaApp, so measurements are handled by the program's own unit code. Unit 0 is inches, at 1440
// twips each.
class TestHost : public CTransformPageHost {
public:
    int unit = 0;
    CWnd* view = nullptr;
    int GetCurrentUnit() override { return unit; }
    int GetUnitTwips(int nUnit) override { return CTelvaApp::GetUnitTwips(nUnit); }
    CString GetCurrentUnitName() override { return CString(CTelvaApp::GetUnitName(unit)); }
    BOOL IsNumericText(const CString& text) override { return CTelvaApp::IsNumericText(text); }
    BOOL FillComboFromString(CComboBox* pBox, UINT id) override { return CTelvaApp::FillComboFromString(pBox, id); }
    CWnd* GetTargetView() override { return view; }
    CPoint GetRotationAnchor(CWnd*) override { return CPoint(0, 0); }
    CPoint GetSelectionRectCenter(CWnd*) override { return CPoint(0, 0); }
    int GetMinObjectSize(CWnd*) override { return 20; }
    int GetSelectionKind(CWnd*) override { return 1; }
    BOOL CanSkewSelection(CWnd*) override { return TRUE; }
};

// Members are destroyed in reverse order, so view outlives host and messages. A dialog declared in
// a test body is gone before any of them.
class EffectRollups : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The registered host is shared by the whole program. The earlier one is kept here and put
        // back in TearDown, so that no later test meets a pointer to this fixture's host.
        m_previous = CTransformPageHost::Find();
        host.view = &view;
        CTransformPageHost::Register(&host);
        // Answering IDOK at once keeps a refusal from waiting for a user. The lambda holds this,
        // which is why TearDown has to clear it before the fixture goes away.
        SetMessageBoxAnswer([this](LPCSTR text, LPCSTR, UINT) {
            messages.emplace_back(text);
            return IDOK;
        });
    }
    void TearDown() override
    {
        SetMessageBoxAnswer({});
        CTransformPageHost::Register(m_previous);
    }
    static std::string Text(CDialog& dlg, int id)
    {
        CString text;
        dlg.GetDlgItemText(id, text);
        return text.GetString();
    }
    static void Select(CDialog& dlg, int list, int item)
    {
        // As in Win32, SetCurSel by itself gives the parent no CBN_SELCHANGE. The notification is
        // sent by hand, or the dialog would never learn of the choice.
        static_cast<CComboBox*>(dlg.GetDlgItem(list))->SetCurSel(item);
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(list, CBN_SELCHANGE), reinterpret_cast<LPARAM>(dlg.GetDlgItem(list)->m_hWnd));
    }
    static void Click(CDialog& dlg, int id)
    {
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(dlg.GetDlgItem(id)->m_hWnd));
    }

    RecordingView view;
    TestHost host;
    std::vector<std::string> messages;

private:
    CTransformPageHost* m_previous = nullptr;
};

}  // namespace

// The offset text is in inches and the block is in twips: 0.019 * 1440 = 27.36, which is sent as
// 27.
TEST_F(EffectRollups, ContourOpensInInchesAndApplySendsTheNearestWholeTwip)
{
    CContourDlg dlg;
    ASSERT_TRUE(dlg.Create(CContourDlg::kTemplateId, &view));
    EXPECT_EQ(Text(dlg, CContourDlg::kOffsetEdit), "0.019");
    int lower = -1, upper = -1;
    static_cast<CSpinButtonCtrl*>(dlg.GetDlgItem(CContourDlg::kOffsetSpin))->GetRange32(lower, upper);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 1000);
    Click(dlg, CContourDlg::kApply);
    ASSERT_EQ(view.sent.size(), 1u);
    EXPECT_EQ(view.sent[0].code, 1u);
    EXPECT_EQ(view.sent[0].contour.offset, 27);
    EXPECT_EQ(view.sent[0].contour.steps, 5);
    EXPECT_TRUE(messages.empty());

    // A choice in the direction list is sent at once, without Apply, so it makes the second
    // record. The method stays 0, which shows that the two settings do not disturb each other.
    Select(dlg, CContourDlg::kDirectionList, 1);
    ASSERT_EQ(view.sent.size(), 2u);
    EXPECT_EQ(view.sent[1].contour.direction, ContourParams::kInside);
    EXPECT_EQ(view.sent[1].contour.method, 0);
    dlg.DestroyWindow();
}

// The cases take one value at a time out of its range and leave the other valid. A text that is no
// number gives two messages, the measurement one first and the range one after it. The step counts
// 0 and 10001 lie just outside 1 to 10000.
TEST_F(EffectRollups, ContourRefusesBadOffsetsAndStepsWithTheirMessages)
{
    struct Case {
        const char* offset;
        const char* steps;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"0.0005", "5", {"offset is limited from 0.001 to 10.000"}},
        {"abc", "5", {"This is not a valid measurement.", "offset is limited from 0.001 to 10.000"}},
        {"0.5", "0", {"steps is limited from 1 to 10000"}},
        {"0.5", "10001", {"steps is limited from 1 to 10000"}},
    };
    for (const Case& c : cases) {
        // A new dialog for each case starts from the defaults, so nothing typed in one case
        // reaches the next.
        CContourDlg dlg;
        ASSERT_TRUE(dlg.Create(CContourDlg::kTemplateId, &view));
        dlg.SetDlgItemText(CContourDlg::kOffsetEdit, c.offset);
        dlg.SetDlgItemText(CContourDlg::kStepsEdit, c.steps);
        view.sent.clear();
        // Cleared after the texts are set, so what is compared below comes from the Apply click
        // alone.
        messages.clear();
        Click(dlg, CContourDlg::kApply);
        EXPECT_TRUE(view.sent.empty()) << c.offset << " " << c.steps;
        EXPECT_EQ(messages, c.shown) << c.offset << " " << c.steps;
        dlg.DestroyWindow();
    }
}

// Unlike Apply, a new colour is sent even when the offset cannot be read. The bad offset gives one
// message, without the range message, and the block goes out with the last good offset beside the
// new steps and colour.
TEST_F(EffectRollups, AColourChosenWithALetterInTheOffsetStillSendsTheNewColourAndSteps)
{
    CContourDlg dlg;
    ASSERT_TRUE(dlg.Create(CContourDlg::kTemplateId, &view));
    // Read before the bad text goes in, since this is the value that has to survive it.
    const LONG offset = dlg.m_block.offset;
    dlg.SetDlgItemText(CContourDlg::kOffsetEdit, "x1");
    dlg.SetDlgItemText(CContourDlg::kStepsEdit, "9");
    dlg.TakeFillColour(RGB(0, 200, 0));
    ASSERT_EQ(view.sent.size(), 1u);
    EXPECT_EQ(view.sent[0].contour.offset, offset);   // kept
    EXPECT_EQ(messages, std::vector<std::string>{"This is not a valid measurement."});
    EXPECT_EQ(view.sent[0].contour.steps, 9);
    EXPECT_EQ(view.sent[0].contour.fillColour, RGB(0, 200, 0));
    dlg.DestroyWindow();
}

// The block holds the offsets with their signs turned: the shadow moves by (-dx, -dy), with y
// growing downwards. Cell 1 gives (-72, 72), which puts the shadow to the right and up.
TEST_F(EffectRollups, ShadowPageOpensWithTheOffsetsOfItsSelectedCell)
{
    CShadowDlg dlg(72);
    ASSERT_TRUE(dlg.Create(CShadowDlg::kTemplateId, &view));
    EXPECT_EQ(dlg.m_block.position, 3);
    // Cell 3 puts the shadow down and to the right: (-dx, -dy) = (72, 72).
    EXPECT_EQ(dlg.m_block.dx, -72);
    EXPECT_EQ(dlg.m_block.dy, -72);
    // Cell 3 is already selected, so choosing it again must send nothing.
    dlg.ChooseCell(3);
    EXPECT_TRUE(view.sent.empty());
    dlg.ChooseCell(1);
    ASSERT_EQ(view.sent.size(), 1u);
    EXPECT_EQ(view.sent[0].code, kShadowPositionChosen);
    EXPECT_EQ(view.sent[0].shadow.dx, -72);
    EXPECT_EQ(view.sent[0].shadow.dy, 72);
    // Moving the shadow up makes dy larger because of the turned sign: 72 + 40 = 112.
    Click(dlg, CShadowDlg::kUp);
    ASSERT_EQ(view.sent.size(), 2u);
    EXPECT_EQ(view.sent[1].code, kShadowNudged);
    EXPECT_EQ(view.sent[1].shadow.dy, 112);
    Select(dlg, CShadowDlg::kTypeList, 1);
    EXPECT_EQ(view.sent.back().code, kShadowTypeChanged);
    EXPECT_EQ(view.sent.back().shadow.type, 1);
    dlg.DestroyWindow();
}

// Boxes 2 and 5 are attached and so enabled, but just box 5 is ticked. The result must therefore
// hold a 1 at index 5 and a 0 at index 2, which tells a chosen effect from one that is merely
// available.
TEST_F(EffectRollups, RemoveEffectsOffersOnlyTheKindsAttached)
{
    CRemoveEffectsDlg dlg(&view);
    const LONG attached[7] = {0, 0, 1, 0, 0, 1, 0};
    // Set before Create, so that the boxes have their state as soon as the dialog exists.
    dlg.SetEnabled(attached);
    ASSERT_TRUE(dlg.Create(CRemoveEffectsDlg::kTemplateId, &view));
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(dlg.GetDlgItem(CRemoveEffectsDlg::kBoxes[i])->IsWindowEnabled() != FALSE, attached[i] != 0) << i;
    dlg.CheckDlgButton(CRemoveEffectsDlg::kBoxes[5], BST_CHECKED);
    Click(dlg, IDOK);
    LONG chosen[7];
    dlg.GetChosen(chosen);
    const LONG expected[7] = {0, 0, 0, 0, 0, 1, 0};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(chosen[i], expected[i]) << i;
}

// Both dialogs stay open through the loop because the cases hold pointers to them. A pick has to
// send one block with the colour of the clicked cell, and a cancel has to send nothing.
TEST_F(EffectRollups, TheColourArrowsDropTheProgramsColourChooserUnderTheArrow)
{
    CContourDlg contour;
    ASSERT_TRUE(contour.Create(CContourDlg::kTemplateId, &view));
    CShadowDlg shadow(72);
    ASSERT_TRUE(shadow.Create(CShadowDlg::kTemplateId, &view));
    struct Case {
        CDialog* dialog;
        int arrow;
        bool pick;   // a cell clicked, else Escape
    };
    const Case cases[] = {
        {&contour, CContourDlg::kLineArrow, true},
        {&contour, CContourDlg::kFillArrow, false},
        {&shadow, CShadowDlg::kColourArrow, true},
    };
    for (const Case& c : cases) {
        view.sent.clear();
        CRect arrow;
        c.dialog->GetDlgItem(c.arrow)->GetWindowRect(&arrow);
        CRect dropped;
        COLORREF cellColour = 0;
        // The hook runs while the arrow's WM_COMMAND is still being handled, and it captures
        // locals of this loop by reference. It is cleared right after that call returns, before
        // those locals end.
        ModalLoop::SetTestHook([&](CWnd* wnd) {
            auto* drop = dynamic_cast<CColorDropDlg*>(wnd);
            ASSERT_NE(drop, nullptr);
            dropped = drop->m_rcButton;
            if (!c.pick) {
                drop->SendMessage(WM_COMMAND, IDCANCEL, 0);
                return;
            }
            cellColour = drop->m_grid.GetCellColor(3);
            // The click goes to the middle of cell 3 in the grid's own coordinates. Its colour is
            // read beforehand, so the test depends on no particular palette.
            const CPoint at = drop->m_grid.GetCellRect(3).CenterPoint();
            drop->m_grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
            drop->m_grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        });
        c.dialog->SendMessage(WM_COMMAND, MAKEWPARAM(c.arrow, BN_CLICKED), 0);
        ModalLoop::SetTestHook({});
        EXPECT_EQ(dropped, arrow) << c.arrow;
        if (!c.pick) {
            EXPECT_TRUE(view.sent.empty()) << c.arrow;
            continue;
        }
        ASSERT_EQ(view.sent.size(), 1u) << c.arrow;
        // The fill arrow's case was cancelled and has left the loop by now, so only the line
        // colour and the shadow colour need to be told apart.
        const COLORREF sent = c.arrow == CContourDlg::kLineArrow ? view.sent[0].contour.lineColour
                                                                  : view.sent[0].shadow.colour;
        EXPECT_EQ(sent, cellColour) << c.arrow;
    }
    contour.DestroyWindow();
    shadow.DestroyWindow();
}

}  // namespace effect_rollups_tests
