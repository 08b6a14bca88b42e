// The Transformation panel's pages on their own: what they send for typed numbers in every
// measurement unit, the messages that refuse bad numbers, the up-downs, the page list and the
// Size page's proportions. A recording window stands in for the view.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "app/TelvaApp.h"
#include "dialogs/MirrorDlg.h"
#include "dialogs/PositionDlg.h"
#include "dialogs/RotateDlg.h"
#include "dialogs/SizeDlg.h"
#include "dialogs/SkewDlg.h"
#include "dialogs/TransformPageHost.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowMessages.h"

namespace transform_pages_tests {

namespace {

// One message a page sent, with a copy of its record.
struct Sent {
    UINT message;
    // For the two apply messages this is the page's index: 0 position, 1 rotate, 2 size, 3 mirror,
    // 4 skew. For the panel message it tells a page switch from an anchor move.
    WPARAM wParam;
    // The bytes are copied during the message, so a test can read them after the sender's own
    // record has gone.
    std::vector<unsigned char> record;
    template <typename Record>
    Record As() const
    {
        // Starts zeroed and copies no more than either side holds, so a short or empty record
        // reads as zeros instead of running past the bytes. Record must be a plain type that
        // memcpy may fill.
        Record r{};
        std::memcpy(&r, record.data(), std::min(sizeof r, record.size()));
        return r;
    }
};

// A real window, since the pages are created as its children and reach it through SendMessage. It
// stores what they send without acting on it, so a page sees no change in the selection unless the
// test makes one.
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
    // The message and wParam decide how many bytes lParam points to. Messages other than the three
    // transform ones go to the base class unrecorded, so the count in sent is not disturbed by
    // ordinary window traffic.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        size_t size = 0;
        if (message == WM_TRANSFORM_APPLY || message == WM_TRANSFORM_APPLY_DUPLICATE) {
            // The order must match the page index in wParam, or a record would be copied with
            // another page's length.
            const size_t sizes[] = {sizeof(TransformMoveRecord), sizeof(TransformRotateRecord),
                                    sizeof(TransformSizeRecord), sizeof(TransformMirrorRecord),
                                    sizeof(TransformSkewRecord)};
            // An index past the table is still recorded, but with an empty record, so lParam is
            // not read.
            size = wParam < 5 ? sizes[wParam] : 0;
        } else if (message == WM_TRANSFORM_PANEL) {
            // A panel message that is not a switch is taken to carry a rotate record, which is how
            // the anchor's up-down reports.
            size = wParam == kTransformPanelSwitch ? sizeof(TransformPageSwitch) : sizeof(TransformRotateRecord);
        } else {
            return CWnd::WindowProc(message, wParam, lParam);
        }
        const auto* bytes = reinterpret_cast<const unsigned char*>(lParam);
        sent.push_back(Sent{message, wParam, std::vector<unsigned char>(bytes, bytes + size)});
        return 0;
    }
};

// The program's units and string lists, the recording window as the view, a selection of its own.
class TestHost : public CTransformPageHost {
public:
    // Index into the program's unit table. Tests set it before opening a page, because the page
    // takes its limits and number format from the unit it finds then.
    int unit = 0;
    // Null stands for no document window.
    CWnd* view = nullptr;
    CPoint anchor{0, 0};
    // In twips. A Size page following the selection turns it into its lower limit.
    int minSize = 20;
    // With 1 the Skew page enables its Apply buttons, with 2 it disables them.
    int kind = 1;
    // The Mirror page disables Apply when this is FALSE.
    BOOL canSkew = TRUE;

    int GetCurrentUnit() override { return unit; }
    // Taken from the program's own table, so the twips expected in the tests check that table
    // along with the pages.
    int GetUnitTwips(int nUnit) override { return CTelvaApp::GetUnitTwips(nUnit); }
    CString GetCurrentUnitName() override { return CString(CTelvaApp::GetUnitName(unit)); }
    BOOL IsNumericText(const CString& text) override { return CTelvaApp::IsNumericText(text); }
    BOOL FillComboFromString(CComboBox* pBox, UINT id) override { return CTelvaApp::FillComboFromString(pBox, id); }
    CWnd* GetTargetView() override { return view; }
    CPoint GetRotationAnchor(CWnd*) override { return anchor; }
    CPoint GetSelectionRectCenter(CWnd*) override { return CPoint(0, 0); }
    int GetMinObjectSize(CWnd*) override { return minSize; }
    int GetSelectionKind(CWnd*) override { return kind; }
    BOOL CanSkewSelection(CWnd*) override { return canSkew; }
};

// Registers a host the test controls, gives the pages a recording window as parent and target, and
// collects message box texts. The host and the message list last for a whole test, so loops over
// cases clear what they compare.
class TransformPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The registration is global to the program, so the earlier host is kept and put back in
        // TearDown.
        m_previous = CTransformPageHost::Find();
        host.view = &view;
        CTransformPageHost::Register(&host);
        // Answers each message box at once with OK, so a refusal does not wait for a user, and
        // keeps the text for comparison.
        SetMessageBoxAnswer([this](LPCSTR text, LPCSTR, UINT) {
            messages.emplace_back(text);
            return IDOK;
        });
    }
    void TearDown() override
    {
        // The answer captures this fixture, so it must be dropped before the fixture is destroyed.
        SetMessageBoxAnswer({});
        CTransformPageHost::Register(m_previous);
    }

    // The page made as the view makes it, with its window.
    template <typename Page>
    void Open(Page& page)
    {
        ASSERT_TRUE(page.Create(page.m_lpszTemplateName, &view));
    }
    // A Size page shown for a selection of that size, Proportional on, the focus in the width.
    void OpenProportional(CSizeDlg& page, CSize selection)
    {
        // The size goes in before the window exists, as the proportion is taken from the selection
        // and not from the boxes.
        page.SetSize(selection.cx, selection.cy);
        Open(page);
        page.ShowWindow(SW_SHOW);
        page.CheckDlgButton(CSizeDlg::kProportionalCheck, 1);
        // The focus matters: Enter couples the other value to the box that has it.
        page.GetDlgItem(CSizeDlg::kWidthEdit)->SetFocus();
    }
    static std::string Text(CDialog& page, int id)
    {
        CString text;
        page.GetDlgItemText(id, text);
        return text.GetString();
    }
    // Sends only the click notification and does not toggle a check box as a real press would.
    // Tests of the Size and Rotate pages therefore set the box with CheckDlgButton first; the
    // Position page changes its Relative box itself.
    static void Click(CDialog& page, int id)
    {
        page.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(page.GetDlgItem(id)->m_hWnd));
    }
    static void Step(CDialog& page, int spin, int direction)
    {
        static_cast<CSpinButtonCtrl*>(page.GetDlgItem(spin))->Step(direction);
    }
    static int SpinPos(CDialog& page, int spin)
    {
        return static_cast<int>(page.SendDlgItemMessage(spin, UDM_GETPOS32));
    }
    static void SpinRange(CDialog& page, int spin, int& lower, int& upper)
    {
        // The two bounds come back through pointers carried in wParam and lParam.
        page.SendDlgItemMessage(spin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
    }

    TestHost host;
    RecordingView view;
    std::vector<std::string> messages;

private:
    CTransformPageHost* m_previous = nullptr;
};

}  // namespace

// The typed number times the unit's twips loses its fraction: 1.9999 * 1440 = 2879.856 is sent as
// 2879, and 2.535 * 568 = 1439.88 as 1439. A pica is 240 twips, so -6 gives -1440. The limits are
// set per unit and lie evenly around zero.
TEST_F(TransformPages, PositionSendsTypedValuesInEveryUnitAsTruncatedTwips)
{
    // The unit table: inches, centimetres, points, picas and three more inch entries.
    struct Case {
        int unit;
        const char* typed;
        int twips;
        double limit;
    };
    const Case cases[] = {
        {0, "1.9999", 2879, 20.0}, {1, "2.535", 1439, 50.0}, {2, "36.5", 730, 1440.0},
        {3, "-6", -1440, 120.0},   {4, "20", 28800, 20.0},  {5, "-20", -28800, 20.0},
        {6, "0.5", 720, 20.0},
    };
    for (const Case& c : cases) {
        host.unit = c.unit;
        view.sent.clear();
        CPositionDlg page;
        Open(page);
        EXPECT_EQ(page.m_dMaximum, c.limit) << c.unit;
        EXPECT_EQ(page.m_dMinimum, -c.limit) << c.unit;
        page.SetDlgItemText(CPositionDlg::kHorizontalEdit, c.typed);
        page.SetDlgItemText(CPositionDlg::kVerticalEdit, "0");
        Click(page, CPositionDlg::kApply);
        ASSERT_EQ(view.sent.size(), 1u) << c.unit;
        EXPECT_EQ(view.sent[0].message, WM_TRANSFORM_APPLY);
        EXPECT_EQ(view.sent[0].wParam, 0u);
        const auto record = view.sent[0].As<TransformMoveRecord>();
        EXPECT_EQ(record.x, c.twips) << c.unit;
        EXPECT_EQ(record.y, 0);
        // The page opens with Relative on, so the numbers are offsets from the selection.
        EXPECT_EQ(record.relative, 1);
        EXPECT_TRUE(messages.empty()) << c.unit;
    }
}

// Both axes are checked before anything is said about the range, and the later failure replaces
// the earlier: 30 and 30 give the vertical message alone. Text that is no number brings its own
// message first and then the range.
TEST_F(TransformPages, PositionRefusesBadNumbersWithTheRangeOfTheAxisThatFailedLast)
{
    struct Case {
        int unit;
        const char* horizontal;
        const char* vertical;
        std::vector<std::string> expected;
        int focus;
    };
    const Case cases[] = {
        {0, "20.001", "0", {"Horizontal position is limited from -20.000 to 20.000"}, CPositionDlg::kHorizontalEdit},
        {1, "0", "-50.5", {"Vertical position is limited from -50.000 to 50.000"}, CPositionDlg::kVerticalEdit},
        {0, "30", "30", {"Vertical position is limited from -20.000 to 20.000"}, CPositionDlg::kVerticalEdit},
        {0, "far", "0",
         {"This is not a valid measurement.", "Horizontal position is limited from -20.000 to 20.000"},
         CPositionDlg::kHorizontalEdit},
    };
    for (const Case& c : cases) {
        host.unit = c.unit;
        messages.clear();
        view.sent.clear();
        CPositionDlg page;
        Open(page);
        // Shown, so that the box at fault can take the focus.
        page.ShowWindow(SW_SHOW);
        page.SetDlgItemText(CPositionDlg::kHorizontalEdit, c.horizontal);
        page.SetDlgItemText(CPositionDlg::kVerticalEdit, c.vertical);
        // The other Apply button is used here, which shows that it checks its numbers too.
        Click(page, CPositionDlg::kApplyToDuplicate);
        EXPECT_TRUE(view.sent.empty()) << c.horizontal;
        EXPECT_EQ(messages, c.expected) << c.horizontal;
        EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(c.focus)) << c.horizontal;
        // What the user typed stays for mending.
        EXPECT_EQ(Text(page, CPositionDlg::kHorizontalEdit), c.horizontal);
    }
}

// Reading stops at the first character that cannot continue a number, so "1,5" counts as 1 and
// gives 1440 twips. An empty box counts as 0.
TEST_F(TransformPages, PositionReadsTheLeadingNumberAndStepsByItsUnit)
{
    CPositionDlg page;
    Open(page);
    page.SetDlgItemText(CPositionDlg::kHorizontalEdit, "1,5");
    page.SetDlgItemText(CPositionDlg::kVerticalEdit, "");
    Click(page, CPositionDlg::kApplyToDuplicate);
    ASSERT_EQ(view.sent.size(), 1u);
    EXPECT_EQ(view.sent[0].message, WM_TRANSFORM_APPLY_DUPLICATE);
    EXPECT_EQ(view.sent[0].As<TransformMoveRecord>().x, 1440);
    EXPECT_EQ(view.sent[0].As<TransformMoveRecord>().y, 0);

    // Inches: positions 0 (-20) to 1600 (20), 0.025 a step.
    page.SetDlgItemText(CPositionDlg::kHorizontalEdit, "0.000");
    int lower = 0, upper = 0;
    SpinRange(page, CPositionDlg::kHorizontalSpin, lower, upper);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 1600);
    // Typing 0.000 puts the up-down in the middle: (0 + 20) / 0.025 = 800. One step to 801 is then
    // 0.025.
    EXPECT_EQ(SpinPos(page, CPositionDlg::kHorizontalSpin), 800);
    Step(page, CPositionDlg::kHorizontalSpin, 1);
    EXPECT_EQ(Text(page, CPositionDlg::kHorizontalEdit), "0.025");
    EXPECT_DOUBLE_EQ(page.m_dHorizontal, 0.025);
}

// Relative shows offsets from zero, and turning it off shows the selection's place, 1440 and 2880
// twips as 1.000 and 2.000 inches.
TEST_F(TransformPages, PositionSwitchesBetweenOffsetAndAbsolutePositionAndConvertsUnits)
{
    CPositionDlg page;
    page.SetPosition(1440, 2880);
    Open(page);
    EXPECT_EQ(page.IsDlgButtonChecked(CPositionDlg::kRelativeCheck), 1u);
    EXPECT_EQ(Text(page, CPositionDlg::kHorizontalEdit), "0.000");
    Click(page, CPositionDlg::kRelativeCheck);
    EXPECT_EQ(page.IsDlgButtonChecked(CPositionDlg::kRelativeCheck), 0u);
    EXPECT_EQ(Text(page, CPositionDlg::kHorizontalEdit), "1.000");
    EXPECT_EQ(Text(page, CPositionDlg::kVerticalEdit), "2.000");
    // The absolute position follows the selection.
    page.UpdatePosition(720, 720, &view);
    EXPECT_EQ(Text(page, CPositionDlg::kVerticalEdit), "0.500");
    page.UpdatePosition(1440, 2880, &view);

    // The host's unit changes before ConvertUnits, because the later Apply works from the host's
    // current unit.
    host.unit = 1;
    page.ConvertUnits(0, 1);
    EXPECT_EQ(Text(page, CPositionDlg::kHorizontalEdit), "2.535");
    EXPECT_EQ(page.m_dMaximum, 50.0);
    EXPECT_EQ(page.m_dMinimum, -50.0);
    Click(page, CPositionDlg::kApply);
    ASSERT_EQ(view.sent.size(), 1u);
    const auto record = view.sent[0].As<TransformMoveRecord>();
    EXPECT_EQ(record.relative, 0);
    // One twip is lost on the way through the box: 1440 / 568 is shown as 2.535, and 2.535 * 568 =
    // 1439.88 is cut to 1439.
    EXPECT_EQ(record.x, 1439);
}

// The list's index is the page's index, so Skew opens on entry 4. Choosing the page's own entry
// must send nothing, while another one sends a switch naming both pages.
TEST_F(TransformPages, ThePageListAsksForAnotherPageOnly)
{
    CSkewDlg page;
    Open(page);
    auto* list = static_cast<CComboBox*>(page.GetDlgItem(CTransformPage::kPageList));
    ASSERT_EQ(list->GetCount(), 5);
    EXPECT_EQ(list->GetCurSel(), 4);
    CString name;
    list->GetLBText(1, name);
    EXPECT_EQ(std::string(name.GetString()), "Rotate");

    // Setting the selection from code raises no change notification, so it is sent by hand.
    const auto choose = [&](int index) {
        list->SetCurSel(index);
        page.SendMessage(WM_COMMAND, MAKEWPARAM(CTransformPage::kPageList, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(list->m_hWnd));
    };
    choose(4);
    EXPECT_TRUE(view.sent.empty());
    choose(1);
    ASSERT_EQ(view.sent.size(), 1u);
    EXPECT_EQ(view.sent[0].message, WM_TRANSFORM_PANEL);
    EXPECT_EQ(view.sent[0].wParam, kTransformPanelSwitch);
    EXPECT_EQ(view.sent[0].As<TransformPageSwitch>().current, 4);
    EXPECT_EQ(view.sent[0].As<TransformPageSwitch>().chosen, 1);
    // The list stays on the chosen entry after the switch message. This call puts it back on the
    // page's own entry for the next time the page is shown.
    page.SelectOwnPage();
    EXPECT_EQ(list->GetCurSel(), 4);

    // Without a document window nothing is sent.
    host.view = nullptr;
    view.sent.clear();
    // Entry 0 is another page and would be sent if there were a view, so the empty list comes from
    // the missing view.
    choose(0);
    EXPECT_TRUE(view.sent.empty());
}

// The angle goes out as degrees * 3.1415926 / 180. The constant is shorter than the full pi, and
// EXPECT_DOUBLE_EQ is tight enough to tell them apart, so using a library pi in the page would
// fail here. 75 itself is accepted.
TEST_F(TransformPages, SkewSendsRadiansFromTheProgramsPiAndRefusesPastSeventyFiveDegrees)
{
    CSkewDlg page;
    Open(page);
    EXPECT_EQ(Text(page, CSkewDlg::kHorizontalEdit), "0.000");
    Step(page, CSkewDlg::kHorizontalSpin, 1);
    // One step is 5 degrees. The opening text has three decimals, a stepped value has one.
    EXPECT_EQ(Text(page, CSkewDlg::kHorizontalEdit), "5.0");

    page.SetDlgItemText(CSkewDlg::kHorizontalEdit, "75");
    page.SetDlgItemText(CSkewDlg::kVerticalEdit, "-30");
    Click(page, CSkewDlg::kApply);
    ASSERT_EQ(view.sent.size(), 1u);
    EXPECT_EQ(view.sent[0].wParam, 4u);
    EXPECT_DOUBLE_EQ(view.sent[0].As<TransformSkewRecord>().horizontal, 75 * 3.1415926 / 180.0);
    EXPECT_DOUBLE_EQ(view.sent[0].As<TransformSkewRecord>().vertical, -30 * 3.1415926 / 180.0);

    page.SetDlgItemText(CSkewDlg::kHorizontalEdit, "75.5");
    Click(page, CSkewDlg::kApply);
    // Still the one message from the accepted Apply, so the refused 75.5 sent nothing.
    EXPECT_EQ(view.sent.size(), 1u);
    EXPECT_EQ(messages, std::vector<std::string>{"Horizontal skew is limited from -75.0 to 75.0"});

    // Only shapes with nodes can be skewed.
    host.kind = 2;
    page.UpdateApplyButtons(&view);
    EXPECT_FALSE(page.GetDlgItem(CSkewDlg::kApply)->IsWindowEnabled());
    EXPECT_FALSE(page.GetDlgItem(CSkewDlg::kApplyToDuplicate)->IsWindowEnabled());
    host.kind = 1;
    page.UpdateApplyButtons(&view);
    EXPECT_TRUE(page.GetDlgItem(CSkewDlg::kApply)->IsWindowEnabled());
}

TEST_F(TransformPages, MirrorSendsItsCheckBoxesAndFollowsWhatTheSelectionTakes)
{
    CMirrorDlg page;
    Open(page);
    page.CheckDlgButton(CMirrorDlg::kVerticalCheck, 1);
    Click(page, CMirrorDlg::kApplyToDuplicate);
    ASSERT_EQ(view.sent.size(), 1u);
    EXPECT_EQ(view.sent[0].message, WM_TRANSFORM_APPLY_DUPLICATE);
    EXPECT_EQ(view.sent[0].wParam, 3u);
    EXPECT_EQ(view.sent[0].As<TransformMirrorRecord>().horizontal, 0);
    EXPECT_EQ(view.sent[0].As<TransformMirrorRecord>().vertical, 1);
    // Applying does not clear the check box, so the same mirror can be applied again.
    EXPECT_EQ(page.IsDlgButtonChecked(CMirrorDlg::kVerticalCheck), 1u);
    host.canSkew = FALSE;
    page.UpdateApplyButtons(&view);
    EXPECT_FALSE(page.GetDlgItem(CMirrorDlg::kApply)->IsWindowEnabled());
}

// The record carries the anchor in absolute twips whichever way the boxes show it. The page
// converts on the way in and out using the selection's centre, here (1440, 1440).
TEST_F(TransformPages, RotateSendsTheAngleAndTheAnchorAbsoluteOrRelative)
{
    CRotateDlg page;
    // The centre comes first, then the anchor: 2880 and 720 twips show as 2.000 and 0.500 inches.
    page.SetCenter(1440, 1440, 2880, 720);
    Open(page);
    EXPECT_EQ(Text(page, CRotateDlg::kHorizontalEdit), "2.000");
    EXPECT_EQ(Text(page, CRotateDlg::kVerticalEdit), "0.500");
    EXPECT_EQ(Text(page, CRotateDlg::kAngleEdit), "0.0");
    page.SetDlgItemText(CRotateDlg::kAngleEdit, "90");
    Click(page, CRotateDlg::kApply);
    ASSERT_EQ(view.sent.size(), 1u);
    EXPECT_EQ(view.sent[0].wParam, 1u);
    auto record = view.sent[0].As<TransformRotateRecord>();
    // 90 * 3.1415926 / 180 is exactly 1.5707963. The tolerance is too small for a half turn of the
    // full pi, which differs in the eighth decimal.
    EXPECT_NEAR(record.angle, 1.5707963, 1e-12);
    EXPECT_EQ(record.anchorX, 2880);
    EXPECT_EQ(record.anchorY, 720);
    EXPECT_EQ(SpinPos(page, CRotateDlg::kAngleSpin), 90);

    // Relative Center: the same anchor shown from the selection's centre.
    host.anchor = CPoint(2880, 720);
    page.CheckDlgButton(CRotateDlg::kRelativeCheck, 1);
    Click(page, CRotateDlg::kRelativeCheck);
    EXPECT_EQ(Text(page, CRotateDlg::kHorizontalEdit), "1.000");
    EXPECT_EQ(Text(page, CRotateDlg::kVerticalEdit), "-0.500");
    page.SetDlgItemText(CRotateDlg::kAngleEdit, "360");
    Click(page, CRotateDlg::kApplyToDuplicate);
    ASSERT_EQ(view.sent.size(), 2u);
    EXPECT_EQ(view.sent[1].message, WM_TRANSFORM_APPLY_DUPLICATE);
    record = view.sent[1].As<TransformRotateRecord>();
    // The way back adds the centre again: 1.000 * 1440 + 1440 = 2880.
    EXPECT_EQ(record.anchorX, 2880);
    EXPECT_EQ(record.anchorY, 720);

    // The anchor's up-down moves the view's anchor at once: a quarter inch a step.
    view.sent.clear();
    Step(page, CRotateDlg::kHorizontalSpin, 1);
    EXPECT_EQ(Text(page, CRotateDlg::kHorizontalEdit), "1.250");
    ASSERT_EQ(view.sent.size(), 1u);
    EXPECT_EQ(view.sent[0].message, WM_TRANSFORM_PANEL);
    EXPECT_EQ(view.sent[0].wParam, kTransformPanelAnchor);
    // 1.250 inches from the centre is 1800 twips, added to the centre's 1440.
    EXPECT_EQ(view.sent[0].As<TransformRotateRecord>().anchorX, 1440 + 1800);
    // The angle's up-down sends nothing and steps by 5 degrees, from where the last Apply left it
    // (Apply To Duplicate does not move it).
    view.sent.clear();
    Step(page, CRotateDlg::kAngleSpin, 1);
    // The box held 360 from the duplicate, yet the step counts from 90, where Apply put the
    // up-down.
    EXPECT_EQ(Text(page, CRotateDlg::kAngleEdit), "95.0");
    EXPECT_TRUE(view.sent.empty());
}

// With both the anchor and the angle out of range the angle is named, since it is checked later.
// The two buttons word the same anchor failure differently, so the messages cannot be merged.
TEST_F(TransformPages, RotateNamesTheLastFailureAndItsRange)
{
    struct Case {
        const char* horizontal;
        const char* angle;
        int button;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"0", "360.5", CRotateDlg::kApply, {"Angle is limited from -360.0 to 360.0"}},
        {"25", "0", CRotateDlg::kApply, {"Horizontal rotate anchor is limited from -20.000 to 20.000"}},
        {"25", "0", CRotateDlg::kApplyToDuplicate, {"Horizontal center position is limited from -20.000 to 20.000"}},
        {"25", "400", CRotateDlg::kApply, {"Angle is limited from -360.0 to 360.0"}},
        {"0", "ninety", CRotateDlg::kApply,
         {"This is not a valid measurement.", "Angle is limited from -360.0 to 360.0"}},
    };
    for (const Case& c : cases) {
        messages.clear();
        view.sent.clear();
        CRotateDlg page;
        Open(page);
        page.SetDlgItemText(CRotateDlg::kHorizontalEdit, c.horizontal);
        page.SetDlgItemText(CRotateDlg::kAngleEdit, c.angle);
        Click(page, c.button);
        EXPECT_TRUE(view.sent.empty()) << c.horizontal << " " << c.angle;
        EXPECT_EQ(messages, c.expected) << c.horizontal << " " << c.angle;
    }
}

// Plain values are multiplied by the unit's twips, as in 10.5 * 568 = 5964. Percentages are taken
// from the selection's 2880 by 1440: 150 gives 4320 and 50 gives 720.
TEST_F(TransformPages, SizeSendsTwipsOrPercentagesOfTheSelection)
{
    struct Case {
        int unit;
        const char* width;
        const char* height;
        int percentage;
        int sentWidth;
        int sentHeight;
    };
    const Case cases[] = {
        {0, "4", "2", 0, 5760, 2880},     {1, "10.5", "1", 0, 5964, 568},   {2, "72", "36.5", 0, 1440, 730},
        {3, "1.5", "12", 0, 360, 2880},   {0, "150", "50", 1, 4320, 720},   {4, "40", "0.5", 0, 57600, 720},
    };
    for (const Case& c : cases) {
        host.unit = c.unit;
        // The view outlives each page, so the list is emptied before a count of one can be
        // expected.
        view.sent.clear();
        CSizeDlg page;
        page.SetSize(2880, 1440);
        Open(page);
        if (c.percentage) {
            page.CheckDlgButton(CSizeDlg::kPercentageCheck, 1);
            // Switching to percentages restarts the boxes at 100.0, the selection's present size.
            Click(page, CSizeDlg::kPercentageCheck);
            EXPECT_EQ(Text(page, CSizeDlg::kWidthEdit), "100.0");
            EXPECT_EQ(Text(page, CSizeDlg::kHorizontalUnit), "%");
        }
        page.SetDlgItemText(CSizeDlg::kWidthEdit, c.width);
        page.SetDlgItemText(CSizeDlg::kHeightEdit, c.height);
        Click(page, CSizeDlg::kApply);
        ASSERT_EQ(view.sent.size(), 1u) << c.width;
        EXPECT_EQ(view.sent[0].wParam, 2u);
        EXPECT_EQ(view.sent[0].As<TransformSizeRecord>().width, c.sentWidth) << c.unit << " " << c.width;
        EXPECT_EQ(view.sent[0].As<TransformSizeRecord>().height, c.sentHeight) << c.unit << " " << c.height;
        // The sent size is the new selection size the percentages count from.
        EXPECT_EQ(page.m_sizeSelection.cx, c.sentWidth);
        EXPECT_TRUE(messages.empty());
    }
}

// The range depends on the unit and the mode: 0.05 to 40 inches, 0.1 to 100 centimetres, 10 to
// 1000 percent. The percentage range is still written with three decimals.
TEST_F(TransformPages, SizeRefusesNumbersOutsideItsLimits)
{
    struct Case {
        int unit;
        int percentage;
        const char* width;
        const char* height;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {0, 0, "0.04", "1", {"Horizontal size is limited from 0.050 to 40.000"}},
        {1, 0, "1", "100.5", {"Vertical size is limited from 0.100 to 100.000"}},
        {0, 1, "5", "100", {"Horizontal size is limited from 10.000 to 1000.000"}},
        {0, 0, "1", "tall", {"This is not a valid measurement.", "Vertical size is limited from 0.050 to 40.000"}},
    };
    for (const Case& c : cases) {
        host.unit = c.unit;
        messages.clear();
        view.sent.clear();
        CSizeDlg page;
        Open(page);
        if (c.percentage) {
            page.CheckDlgButton(CSizeDlg::kPercentageCheck, 1);
            Click(page, CSizeDlg::kPercentageCheck);
        }
        page.SetDlgItemText(CSizeDlg::kWidthEdit, c.width);
        page.SetDlgItemText(CSizeDlg::kHeightEdit, c.height);
        Click(page, CSizeDlg::kApply);
        EXPECT_TRUE(view.sent.empty()) << c.width;
        EXPECT_EQ(messages, c.expected) << c.width;
    }
    // Centimetres: the up-down runs from 1 to 1000.
    host.unit = 1;
    CSizeDlg page;
    Open(page);
    int lower = 0, upper = 0;
    SpinRange(page, CSizeDlg::kWidthSpin, lower, upper);
    EXPECT_EQ(lower, 1);
    // A position is a tenth of a centimetre, so 1 to 1000 covers the same 0.1 to 100 that Apply
    // accepts.
    EXPECT_EQ(upper, 1000);
}

// The selection is twice as wide as high, so a width of 4 makes the height 2. The coupling has to
// happen on leaving the box, on Enter and on a step of the up-down.
TEST_F(TransformPages, SizeKeepsTheProportionsOfTheSelection)
{
    CSizeDlg page;
    OpenProportional(page, CSize(2880, 1440));
    // Tab out of the width: the height follows.
    page.SetDlgItemText(CSizeDlg::kWidthEdit, "4");
    // The focus loss is sent by hand, so the coupling runs without a real move to another control.
    page.SendMessage(WM_COMMAND, MAKEWPARAM(CSizeDlg::kWidthEdit, EN_KILLFOCUS),
                     reinterpret_cast<LPARAM>(page.GetDlgItem(CSizeDlg::kWidthEdit)->m_hWnd));
    EXPECT_EQ(Text(page, CSizeDlg::kHeightEdit), "2.000");
    // Enter in the width instead: the coupled size is sent.
    page.SetDlgItemText(CSizeDlg::kHeightEdit, "1");
    // Height was set to 1 to break the proportion. With the focus back in the width, Enter must
    // couple again before sending, or 1440 would go out instead of 2880.
    page.GetDlgItem(CSizeDlg::kWidthEdit)->SetFocus();
    page.SendMessage(WM_COMMAND, IDOK, 0);
    ASSERT_EQ(view.sent.size(), 1u);
    EXPECT_EQ(view.sent[0].As<TransformSizeRecord>().width, 5760);
    EXPECT_EQ(view.sent[0].As<TransformSizeRecord>().height, 2880);

    // Percentages: the up-down copies the same percentage into the height.
    page.CheckDlgButton(CSizeDlg::kPercentageCheck, 1);
    Click(page, CSizeDlg::kPercentageCheck);
    Step(page, CSizeDlg::kWidthSpin, 1);
    // A step is 5 percent, counted from the 100 that the mode switch set.
    EXPECT_EQ(Text(page, CSizeDlg::kWidthEdit), "105.0");
    EXPECT_EQ(Text(page, CSizeDlg::kHeightEdit), "105.0");
}

TEST_F(TransformPages, SizeChecksTheCoupledValueAndNeverDividesByAMissingExtent)
{
    // A tall selection made wider by Enter in the width: the coupled height would pass the
    // maximum, and is refused with the vertical range instead of being sent.
    CSizeDlg tall;
    // The selection is 20 times as high as wide, so a width of 5 asks for a height of 100, past
    // the 40 inch maximum. The limits must be checked after the coupling, as the typed width alone
    // is valid.
    OpenProportional(tall, CSize(720, 14400));
    tall.SetDlgItemText(CSizeDlg::kWidthEdit, "5");
    tall.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(view.sent.empty());
    EXPECT_EQ(messages, std::vector<std::string>{"Vertical size is limited from 0.050 to 40.000"});

    // An empty selection has no proportion to keep: the other value stays as typed.
    messages.clear();
    CSizeDlg empty;
    // With both extents 0 the ratio would be 0 / 0, so the page has to leave the height alone.
    OpenProportional(empty, CSize(0, 0));
    empty.SetDlgItemText(CSizeDlg::kHeightEdit, "1");
    empty.SetDlgItemText(CSizeDlg::kWidthEdit, "2");
    empty.SendMessage(WM_COMMAND, MAKEWPARAM(CSizeDlg::kWidthEdit, EN_KILLFOCUS),
                      reinterpret_cast<LPARAM>(empty.GetDlgItem(CSizeDlg::kWidthEdit)->m_hWnd));
    EXPECT_EQ(Text(empty, CSizeDlg::kHeightEdit), "1");
    // The text alone would not show a NaN or infinity kept in the member behind it.
    EXPECT_TRUE(std::isfinite(empty.m_dHeight));
    // Enter would couple the height as well, and here it must send both values as typed: 2 and 1
    // inches are 2880 and 1440 twips.
    empty.SendMessage(WM_COMMAND, IDOK, 0);
    ASSERT_EQ(view.sent.size(), 1u);
    EXPECT_EQ(view.sent[0].As<TransformSizeRecord>().width, 2880);
    EXPECT_EQ(view.sent[0].As<TransformSizeRecord>().height, 1440);
    EXPECT_TRUE(messages.empty());
}

// A page just opened uses the unit's fixed minimum of 0.05 inch. Once it is updated from a view,
// the host's smallest object size replaces it: 20 / 1440, about 0.014 inch, so smaller objects can
// be entered than before.
TEST_F(TransformPages, SizeTakesTheViewsMinimumWhileFollowingTheSelection)
{
    CSizeDlg page;
    Open(page);
    EXPECT_EQ(page.m_dMinimum, 0.05);
    page.UpdateSize(2880, 720, &view);
    EXPECT_DOUBLE_EQ(page.m_dMinimum, 20.0 / 1440);
    EXPECT_EQ(Text(page, CSizeDlg::kWidthEdit), "2.000");
    EXPECT_EQ(Text(page, CSizeDlg::kHeightEdit), "0.500");
}

}  // namespace transform_pages_tests
