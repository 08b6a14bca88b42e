// The Blend roll-up on its own: what each button sends, and the one message that refuses a bad
// step count or rotation. A recording window stands in for the view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/TelvaApp.h"
#include "dialogs/BlendDlg.h"
#include "dialogs/EffectMessages.h"
#include "dialogs/TransformPageHost.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowMessages.h"

namespace blend_dlg_tests {

namespace {

// One recorded message. Only one of block and pick is filled, chosen by code; the other keeps its
// default or zero values, so a test reads the member that belongs to the code.
struct BlendSent {
    WPARAM code;
    BlendParams block;
    LONG pick[3];
};

class BlendRecordingView : public CWnd {
public:
    BlendRecordingView() { CreateEx(0, nullptr, "view", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr); }
    ~BlendRecordingView() override
    {
        if (IsWindow())
            DestroyWindow();
    }
    std::vector<BlendSent> sent;

protected:
    // Copies what lParam points at while the message is still being handled, because the pointer
    // leads into the sender's memory. The copies in sent can then be checked after several more
    // clicks. Other messages go on to the base class.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_BLEND_EFFECT)
            return CWnd::WindowProc(message, wParam, lParam);
        BlendSent s{wParam, BlendParams(), {0, 0, 0}};
        // The code decides how lParam is read: three LONGs for New Path, a BlendParams for the
        // rest. Testing it first keeps the pick request from being read as a whole parameter
        // block.
        if (wParam == kBlendNewPath) {
            const LONG* pick = reinterpret_cast<const LONG*>(lParam);
            for (int i = 0; i < 3; ++i)
                s.pick[i] = pick[i];
        } else {
            s.block = *reinterpret_cast<const BlendParams*>(lParam);
        }
        sent.push_back(s);
        return 0;
    }
};

class BlendRollup : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetMessageBoxAnswer([this](LPCSTR text, LPCSTR, UINT) {
            messages.emplace_back(text);
            return IDOK;
        });
        // view is declared before dlg, so its window already exists here to serve as parent, and
        // dlg is destructed first.
        ASSERT_TRUE(dlg.Create(CBlendDlg::kTemplateId, &view));
        dlg.SetTarget(&view);
    }
    void TearDown() override
    {
        SetMessageBoxAnswer({});
        dlg.DestroyWindow();
    }
    // Sends the command a real button would send. SendMessage returns only after the dialog has
    // handled it, so sent and messages are up to date on the next line. The id must name an
    // existing control, since its handle is read.
    void Click(int id)
    {
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(dlg.GetDlgItem(id)->m_hWnd));
    }
    void Type(int id, const char* text) { dlg.SetDlgItemText(id, text); }

    BlendRecordingView view;
    CBlendDlg dlg;
    std::vector<std::string> messages;
};

}  // namespace

TEST_F(BlendRollup, ANewRollupShowsNoStepsAndRefusesToApplyThem)
{
    EXPECT_EQ(dlg.m_block.steps, 0);
    Click(CBlendDlg::kApply);
    EXPECT_TRUE(view.sent.empty());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "steps is limited from 1 to 100");
}

TEST_F(BlendRollup, ABadRotationIsReportedBeforeBadStepsAndAGoodValueIsKept)
{
    struct Case {
        const char* steps;
        const char* rotation;
        const char* message;
        LONG keptSteps;
    };
    // Row one has both values bad, and only the rotation range is reported. Row two shows that
    // steps 5 is stored although rotation 400 is refused. Row three has a good rotation, so the
    // steps range is reported and the block stays at 0.
    const Case cases[] = {
        {"0", "400", "steps is limited from 0 to 360", 0},
        {"5", "400", "steps is limited from 0 to 360", 5},
        {"101", "90", "steps is limited from 1 to 100", 0},
    };
    for (const Case& c : cases) {
        messages.clear();
        // Without this reset the 5 kept by the second row would still be in the block for the
        // third, which expects 0.
        dlg.m_block = BlendParams();
        Type(CBlendDlg::kStepsEdit, c.steps);
        Type(CBlendDlg::kRotateEdit, c.rotation);
        Click(CBlendDlg::kApply);
        EXPECT_TRUE(view.sent.empty()) << c.steps << " " << c.rotation;
        ASSERT_EQ(messages.size(), 1u) << c.steps << " " << c.rotation;
        EXPECT_EQ(messages[0], c.message);
        EXPECT_EQ(dlg.m_block.steps, c.keptSteps) << c.steps << " " << c.rotation;
    }
}

TEST_F(BlendRollup, EachButtonSendsItsCodeWithTheBlockOrThePickRequest)
{
    BlendParams params;
    params.steps = 7;
    params.rotation = 45;
    params.stacking = 1;
    dlg.SetParams(params);
    EXPECT_EQ(dlg.GetDlgItemInt(CBlendDlg::kStepsEdit), 7u);
    EXPECT_EQ(dlg.GetDlgItemInt(CBlendDlg::kRotateEdit), 45u);
    // Starting at -1, outside the expected range, shows that both limits were really written by
    // GetRange32.
    int lower = -1, upper = -1;
    static_cast<CSpinButtonCtrl*>(dlg.GetDlgItem(CBlendDlg::kRotateSpin))->GetRange32(lower, upper);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 360);

    // Show Path changes only the block until Apply sends it.
    dlg.CheckDlgButton(CBlendDlg::kShowPath, BST_CHECKED);
    Click(CBlendDlg::kShowPath);
    EXPECT_TRUE(view.sent.empty());
    // 12 replaces the 7 put there by SetParams, so the 12 checked below can only come from the
    // edit, while rotation 45 and stacking 1 come through from the block.
    Type(CBlendDlg::kStepsEdit, "12");
    Click(CBlendDlg::kApply);
    Click(CBlendDlg::kReverse);
    Click(CBlendDlg::kDetach);
    Click(CBlendDlg::kNewPath);
    ASSERT_EQ(view.sent.size(), 4u);
    EXPECT_EQ(view.sent[0].code, kBlendApply);
    EXPECT_EQ(view.sent[0].block.steps, 12);
    EXPECT_EQ(view.sent[0].block.rotation, 45);
    EXPECT_EQ(view.sent[0].block.showPath, 1);
    EXPECT_EQ(view.sent[0].block.stacking, 1);
    EXPECT_EQ(view.sent[1].code, kBlendReverse);
    EXPECT_EQ(view.sent[2].code, kBlendDetach);
    EXPECT_EQ(view.sent[3].code, kBlendNewPath);
    EXPECT_EQ(view.sent[3].pick[0], 3);
    EXPECT_EQ(view.sent[3].pick[1], 1);
    EXPECT_EQ(view.sent[3].pick[2], 1);
    EXPECT_TRUE(messages.empty());
}

}  // namespace blend_dlg_tests
