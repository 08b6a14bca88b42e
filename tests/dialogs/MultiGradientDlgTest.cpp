// The Multicolor Gradient window in a real window: what it shows when it opens, its controls
// driven through their messages, what it sends the active view, and its presets: choosing,
// adding in name order, overriding, naming and deleting them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/DrawUtils.h"
#include "core/FillRecord.h"
#include "core/GradientStopBlock.h"
#include "dialogs/ColorMessages.h"
#include "dialogs/MultiGradientDlg.h"
#include "dialogs/PickerServices.h"
#include "dialogs/PresetNameDlg.h"
#include "platform/mfc/PtrArray.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalLoop.h"
#include "tests/dialogs/GradientTestSupport.h"
#include "tests/dialogs/PickerTestSupport.h"

namespace multi_gradient_dlg_tests {

namespace {

// These tests put a real dialog over an array of two presets and drive it the way a user would,
// with window messages. Before each test the fixture swaps in its own picker services with a probe
// view, whose `fills` list records what the dialog applies. A test opens the window, sets a
// control, sends that control's notification and then compares the recorded fills, the preset
// array and the controls. Both windows, the services and the presets live in the fixture, and
// TearDown takes them down in that order.
FillRecord* MakePreset(const char* name, LONG shape, SHORT angle, COLORREF from, COLORREF to)
{
    // InitGradientFill has to run before the stop block is dereferenced below. The record and its
    // block end up in the fixture's array and are released in TearDown.
    auto* preset = new FillRecord;
    CDrawUtils::InitGradientFill(*preset);
    preset->gradientAngle = angle;
    GradientStopBlock& block = *preset->stopBlock;
    block.shape = shape;
    std::strcpy(block.presetName, name);
    // Two stops, where the dialog's default gradient has three, so a stop count alone tells a test
    // which of the two it is looking at.
    block.stopCount = 2;
    block.stops[0].position = 0;
    block.stops[0].colour[0] = GetRValue(from);
    block.stops[0].colour[1] = GetGValue(from);
    block.stops[0].colour[2] = GetBValue(from);
    block.stops[1].position = 100;
    block.stops[1].colour[0] = GetRValue(to);
    block.stops[1].colour[1] = GetGValue(to);
    block.stops[1].colour[2] = GetBValue(to);
    return preset;
}

// The array holds untyped pointers, and the cast holds because FillRecords are what is put in.
// Fetch the record again after the dialog has changed the array, as positions shift on an add or a
// delete.
const FillRecord& Preset(const CPtrArray& presets, int i) { return *static_cast<const FillRecord*>(presets[i]); }

// The dialog works on the fixture's own `presets` through a pointer, so its adds and deletes can
// be checked directly in the array, next to what its list box shows.
class MultiGradient : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Noted before the replacement and before the assertion below: gtest runs TearDown even
        // after a fatal failure in SetUp, and it needs the former services to put back.
        saved = &CPickerServices::Get();
        CPickerServices::Register(&services);
        ASSERT_TRUE(view.CreateEx(0, nullptr, "view", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr));
        services.view = &view;
        // The two are in name order, which the insertion tests build on. They differ in shape,
        // angle and colours as well: Alpha is linear (0) at 0 degrees, Zulu radial (1) at 30.
        presets.Add(MakePreset("Alpha", 0, 0, RGB(255, 255, 255), RGB(0, 0, 0)));
        presets.Add(MakePreset("Zulu", 1, 30, RGB(255, 255, 0), RGB(0, 0, 255)));
        // The list is filled when the window opens, so the array must be complete and attached
        // before Open.
        dialog.m_pPresets = &presets;
        // `answer` is read at the time of the question, so a test can switch from No to Yes
        // between two steps.
        SetMessageBoxAnswer([this](LPCSTR text, LPCSTR, UINT) {
            questions.emplace_back(text);
            return answer;
        });
    }
    void TearDown() override
    {
        // The hook and the message box answer are global and can refer to the fixture, so they are
        // cleared before it goes away.
        ModalLoop::SetTestHook({});
        SetMessageBoxAnswer(nullptr);
        if (dialog.GetSafeHwnd() != nullptr)
            dialog.DestroyWindow();
        view.DestroyWindow();
        CPickerServices::Register(saved);
        // Goes by the array's present contents, so presets that the dialog added during the test
        // are freed too.
        for (INT_PTR i = 0; i < presets.GetSize(); ++i) {
            auto* preset = static_cast<FillRecord*>(presets[i]);
            // The block is released first, because its pointer is lost with the record.
            preset->FreeStopBlock();
            delete preset;
        }
    }
    void Open()
    {
        ASSERT_TRUE(dialog.Create());
        dialog.ShowWindow(SW_SHOW);
        Process();
    }
    static void Process()
    {
        // Handling one event can post others, such as a repaint after a change of state, so the
        // queue is run several times. The fixed count guarantees an end.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    std::string Text(int id)
    {
        CString text;
        dialog.GetDlgItemText(id, text);
        return text.GetString();
    }
    void Command(int id, int code)
    {
        // Same form as a control's own notification: id in the low word, code in the high word,
        // the control's handle in lParam. SendMessage returns after the handler is done, so a
        // modal dialog opened by the command has closed by then.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(dialog.GetDlgItem(id)->GetSafeHwnd()));
        Process();
    }
    void ChoosePreset(int index)
    {
        // SetCurSel does not notify the parent, so the CBN_SELCHANGE that a user's choice would
        // cause is sent by hand.
        dialog.m_presetBox.SetCurSel(index);
        Command(CMultiGradientDlg::kPresetBox, CBN_SELCHANGE);
    }
    void ChooseType(int index)
    {
        dialog.m_typeBox.SetCurSel(index);
        Command(CMultiGradientDlg::kTypeBox, CBN_SELCHANGE);
    }
    void Apply() { Command(CMultiGradientDlg::kApplyButton, BN_CLICKED); }
    // Runs Add; each time the name dialog opens it is given the next of the names and OK, or
    // Cancel once they are used up.
    int Add(std::vector<std::string> names)
    {
        // Counts each opening, the cancelled ones included. With {"Zulu"} and the answer No, the
        // first opening gets the name, the second finds no name left and is cancelled, so 2 is
        // returned; with Yes it is 1.
        int opened = 0;
        ModalLoop::SetTestHook([&](CWnd* wnd) {
            auto* name = static_cast<CDialog*>(wnd);
            // The test uses the count before the increment, so inside the branch names[opened - 1]
            // is the name for this opening.
            if (opened++ < static_cast<int>(names.size())) {
                name->SetDlgItemText(CPresetNameDlg::kNameEdit, names[opened - 1].c_str());
                name->SendMessage(WM_COMMAND, IDOK, 0);
            } else {
                name->SendMessage(WM_COMMAND, IDCANCEL, 0);
            }
        });
        Command(CMultiGradientDlg::kAddButton, BN_CLICKED);
        // The hook holds references to `opened` and `names`, so it must not outlive this call.
        ModalLoop::SetTestHook({});
        return opened;
    }
    std::vector<std::string> BoxNames()
    {
        // Read from the control itself, not from the array, so that comparing with ArrayNames
        // shows whether the two are still in step.
        std::vector<std::string> names;
        for (int i = 0; i < dialog.m_presetBox.GetCount(); ++i) {
            CString text;
            dialog.m_presetBox.GetLBText(i, text);
            names.emplace_back(text.GetString());
        }
        return names;
    }
    std::vector<std::string> ArrayNames()
    {
        std::vector<std::string> names;
        for (INT_PTR i = 0; i < presets.GetSize(); ++i)
            names.emplace_back(Preset(presets, static_cast<int>(i)).stopBlock->presetName);
        return names;
    }
    // Selects the bar's stop at the percent with a click on its marker.
    void SelectStop(double percent)
    {
        CGradientStopBar& bar = dialog.m_stopBar;
        // The x comes from the bar's own mapping and the y lies 5 pixels below the marker's top. A
        // stop has to stand at the percent: 0, 40 or 100 in the default gradient.
        const CPoint p(bar.XOfPosition(percent), bar.m_nMarkerTop + 5);
        bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        // Released at the same point, which ends the click without a drag.
        bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
        Process();
    }

    CPickerServices* saved = nullptr;
    ProbeViewServices services;
    FillProbe view;
    CPtrArray presets;
    CMultiGradientDlg dialog;
    std::vector<std::string> questions;
    // No by default, so a question that a test did not expect shows up in `questions` without
    // overriding a preset.
    int answer = IDNO;
};

TEST_F(MultiGradient, OpensOnTheDefaultGradientWithThePresetsListedAndNothingSent)
{
    Open();
    EXPECT_EQ(BoxNames(), (std::vector<std::string>{"Alpha", "Zulu"}));
    // -1 is the combo box's "no selection": the default gradient is not one of the presets.
    EXPECT_EQ(dialog.m_presetBox.GetCurSel(), -1);
    EXPECT_EQ(dialog.m_typeBox.GetCurSel(), 0);
    EXPECT_EQ(Text(CMultiGradientDlg::kAngleEdit), "0");
    const FillRecord& fill = dialog.m_stopBar.m_fill;
    EXPECT_TRUE(fill.IsMultiColorGradient());
    ASSERT_EQ(dialog.m_stopBar.CountStopsInUse(), 3);
    EXPECT_EQ(dialog.m_stopBar.m_stops[1].m_color, RGB(0, 255, 0));
    ASSERT_NE(dialog.m_sample.m_fill.stopBlock, nullptr);
    EXPECT_EQ(dialog.m_sample.m_fill.stopBlock->stopCount, 3);
    EXPECT_EQ(dialog.m_swatches.m_nColumns, 12);
    EXPECT_TRUE(view.fills.empty());
    const QImage picture = GrabWindow(dialog);
    KeepPicture(picture, "multicolor-gradient");
    // The strip shows red at its left end.
    CRect bar;
    dialog.m_stopBar.GetWindowRect(&bar);
    dialog.ScreenToClient(&bar);
    // The bar's rectangle was turned into dialog coordinates because the picture is of the dialog.
    // The sample lies one pixel inside the margin, where a little of the next stop's green may
    // already be mixed in; hence limits instead of exact values.
    const QRgb left = picture.pixel(bar.left + dialog.m_stopBar.m_nMargin + 1, bar.top + 4);
    EXPECT_GT(qRed(left), 200);
    EXPECT_LT(qGreen(left), 40);
}

TEST_F(MultiGradient, ChoosingAPresetAppliesItAtOnce)
{
    Open();
    ChoosePreset(1);
    // Exactly one fill: loading the preset also sets the type box and the angle edit, and those
    // changes must not apply the gradient again.
    ASSERT_EQ(view.fills.size(), 1u);
    const FillRecord& sent = view.fills[0];
    EXPECT_EQ(sent.stopBlock->shape, 1);
    EXPECT_EQ(sent.gradientAngle, 30);
    EXPECT_EQ(sent.stopBlock->stopCount, 2);
    EXPECT_EQ(CDrawUtils::StopColorToRGB(sent.stopBlock->stops[0]), RGB(255, 255, 0));
    EXPECT_EQ(dialog.m_typeBox.GetCurSel(), 1);
    EXPECT_EQ(Text(CMultiGradientDlg::kAngleEdit), "30");
    EXPECT_EQ(Text(CMultiGradientDlg::kLocationEdit), "0.00");
    // Zulu is radial, so its angle is shown and sent but cannot be edited.
    EXPECT_FALSE(dialog.GetDlgItem(CMultiGradientDlg::kAngleEdit)->IsWindowEnabled());
    EXPECT_EQ(dialog.m_sample.m_fill.stopBlock->stopCount, 2);
    // The preset itself is not the bar's: editing leaves it alone.
    SelectStop(0);
    dialog.SetStopColor(RGB(1, 2, 3));
    EXPECT_EQ(CDrawUtils::StopColorToRGB(Preset(presets, 1).stopBlock->stops[0]), RGB(255, 255, 0));
}

TEST_F(MultiGradient, RadialDisablesTheAngleAndAppliesTheGradientAsRadial)
{
    Open();
    ChooseType(1);
    EXPECT_FALSE(dialog.GetDlgItem(CMultiGradientDlg::kAngleEdit)->IsWindowEnabled());
    // Choosing a type applies at once, without the Apply button.
    ASSERT_EQ(view.fills.size(), 1u);
    EXPECT_EQ(view.fills[0].stopBlock->shape, 1);
    ChooseType(0);
    EXPECT_TRUE(dialog.GetDlgItem(CMultiGradientDlg::kAngleEdit)->IsWindowEnabled());
    EXPECT_EQ(view.fills.back().stopBlock->shape, 0);
}

TEST_F(MultiGradient, ApplyTakesTheAngleWithinItsLimitsAndTheLocationOfTheSelectedStop)
{
    Open();
    struct Case {
        const char* angle;
        SHORT taken;
    };
    // The order matters, since a refused entry leaves the last accepted angle in force: 400 keeps
    // 45, and the empty text keeps 360. The limit 360 itself is accepted, and "0" counts as a
    // number, unlike the empty text.
    const Case cases[] = {{"45", 45}, {"400", 45}, {"360", 360}, {"", 360}, {"0", 0}};
    for (const Case& c : cases) {
        dialog.SetDlgItemText(CMultiGradientDlg::kAngleEdit, c.angle);
        Apply();
        EXPECT_EQ(view.fills.back().gradientAngle, c.taken) << c.angle;
    }
    // No stop selected: the location is ignored. Stops stand on pixels: within one of the percent.
    const double pixel = 100.0 / (dialog.m_stopBar.m_barSize.cx - 2 * dialog.m_stopBar.m_nMargin);
    dialog.SetDlgItemText(CMultiGradientDlg::kLocationEdit, "70");
    Apply();
    EXPECT_NEAR(view.fills.back().stopBlock->stops[1].position, 40.0, pixel);
    SelectStop(40);
    dialog.SetDlgItemText(CMultiGradientDlg::kLocationEdit, "50");
    // Clears the fills so far, so that the count below is that of this Apply alone.
    view.Clear();
    Apply();
    ASSERT_EQ(view.fills.size(), 1u);
    EXPECT_NEAR(view.fills[0].stopBlock->stops[1].position, 50.0, pixel);
    // Out of range or no number: kept within the bar.
    dialog.SetDlgItemText(CMultiGradientDlg::kLocationEdit, "250");
    Apply();
    EXPECT_DOUBLE_EQ(view.fills.back().stopBlock->stops[2].position, 100.0);
    // C's strtod reads "nan" as a valid floating-point value, and every ordered comparison with it
    // is false, so a plain check against the two limits does not catch it. The stops must stay in
    // range all the same.
    dialog.SetDlgItemText(CMultiGradientDlg::kLocationEdit, "nan");
    Apply();
    EXPECT_DOUBLE_EQ(view.fills.back().stopBlock->stops[0].position, 0.0);
}

TEST_F(MultiGradient, TheBarsAndTheGridsNotesReachTheControls)
{
    Open();
    struct Case {
        LPARAM percent;
        const char* shown;
    };
    // The bar reports whole percents in lParam. The edit shows them with two decimals, held to 0
    // to 100, so 150 reads "100.00" and -5 reads "0.00".
    for (const Case c : {Case{37, "37.00"}, Case{150, "100.00"}, Case{-5, "0.00"}}) {
        dialog.SendMessage(CGradientStopBar::kStopMessage, CGradientStopBar::kStopDragged, c.percent);
        EXPECT_EQ(Text(CMultiGradientDlg::kLocationEdit), c.shown);
    }
    // A picked stop's colour is looked up in the grid: black is its cell 215.
    dialog.SendMessage(CGradientStopBar::kStopMessage, CGradientStopBar::kStopPicked, RGB(0, 0, 0));
    EXPECT_EQ(dialog.m_swatches.m_nSelected, 215);
    // A swatch colours the selected stop, and only a selected one.
    COLORREF swatch = RGB(51, 102, 153);
    // The stop note above came from the test, not from the bar, so the bar still has no selected
    // stop and the swatch has nothing to colour.
    dialog.SendMessage(ColorMessages::kSwatchPicked, 1, reinterpret_cast<LPARAM>(&swatch));
    EXPECT_TRUE(view.fills.empty());
    SelectStop(100);
    view.Clear();
    dialog.SendMessage(ColorMessages::kSwatchPicked, 1, reinterpret_cast<LPARAM>(&swatch));
    ASSERT_EQ(view.fills.size(), 1u);
    EXPECT_EQ(CDrawUtils::StopColorToRGB(view.fills[0].stopBlock->stops[2]), swatch);
    EXPECT_EQ(CDrawUtils::StopColorToRGB(dialog.m_sample.m_fill.stopBlock->stops[2]), swatch);
    EXPECT_TRUE(dialog.SetStopColor(RGB(0, 0, 0)));
}

TEST_F(MultiGradient, TheSelectionsGradientIsTakenQuietly)
{
    Open();
    // Selected so that the test can see the selection being dropped.
    SelectStop(40);
    view.Clear();
    FillRecord solid;
    solid.colour = RGB(9, 9, 9);
    // A solid fill has no stops to show: the bar loses its selection but keeps its three stops.
    dialog.OnSelectionChanged(solid);
    EXPECT_FALSE(dialog.m_stopBar.HasSelection());
    EXPECT_EQ(dialog.m_stopBar.CountStopsInUse(), 3);
    FillRecord gradient;
    // CopyFill gives `gradient` a stop block apart from the preset's. This one is freed at the end
    // of the test, the preset's in TearDown.
    CDrawUtils::CopyFill(gradient, Preset(presets, 1));
    dialog.OnSelectionChanged(gradient);
    EXPECT_EQ(dialog.m_stopBar.CountStopsInUse(), 2);
    EXPECT_EQ(dialog.m_typeBox.GetCurSel(), 1);
    EXPECT_EQ(Text(CMultiGradientDlg::kAngleEdit), "30");
    EXPECT_EQ(dialog.m_sample.m_fill.stopBlock->stopCount, 2);
    // Taking over a selection's gradient must send nothing, or the view would get back what it had
    // just reported.
    EXPECT_TRUE(view.fills.empty());
    // The window keeps its own copy.
    EXPECT_NE(dialog.m_stopBar.m_fill.stopBlock, gradient.stopBlock);
    gradient.FreeStopBlock();
}

TEST_F(MultiGradient, AddedPresetsTakeTheirPlaceByName)
{
    Open();
    EXPECT_EQ(Add({"Middle"}), 1);
    EXPECT_EQ(ArrayNames(), (std::vector<std::string>{"Alpha", "Middle", "Zulu"}));
    EXPECT_EQ(BoxNames(), ArrayNames());
    const FillRecord& added = Preset(presets, 1);
    EXPECT_TRUE(added.IsMultiColorGradient());
    EXPECT_EQ(added.stopBlock->stopCount, 3);
    // The new preset has its own block; sharing the bar's would let later edits change the stored
    // preset.
    EXPECT_NE(added.stopBlock, dialog.m_stopBar.m_fill.stopBlock);
    // Byte order: capitals before small letters; at the end when nothing sorts after it.
    Add({"beta"});
    Add({"Aardvark"});
    EXPECT_EQ(ArrayNames(), (std::vector<std::string>{"Aardvark", "Alpha", "Middle", "Zulu", "beta"}));
    EXPECT_EQ(BoxNames(), ArrayNames());
    // A cancelled name changes nothing.
    EXPECT_EQ(Add({}), 1);
    EXPECT_EQ(presets.GetSize(), 5);
}

TEST_F(MultiGradient, AnEmptyNameBecomesTheFirstFreeUntitledName)
{
    Open();
    Add({""});
    Add({""});
    // Put behind Zulu, out of name order, and into the box as well, because the dialog does not
    // see a change made straight to the array.
    presets.Add(MakePreset("Untitled 4", 0, 0, 0, 0));
    dialog.m_presetBox.AddString("Untitled 4");
    Add({"Untitled 3"});
    // Numbers 1 to 3 are taken, and so is 4, even though it stands out of order at the end; so the
    // name is "Untitled 5". It goes in front of Zulu, the first name that sorts after it.
    Add({""});
    EXPECT_EQ(ArrayNames(), (std::vector<std::string>{"Alpha", "Untitled 1", "Untitled 2", "Untitled 3", "Untitled 5",
                                                       "Zulu", "Untitled 4"}));
}

TEST_F(MultiGradient, AnExistingNameIsOverriddenOnlyOnYes)
{
    Open();
    // No: the name dialog comes back; cancelling it then changes nothing.
    answer = IDNO;
    EXPECT_EQ(Add({"Zulu"}), 2);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "Preset name is already been used, Override it?");
    EXPECT_EQ(Preset(presets, 1).stopBlock->stopCount, 2);
    // Yes: the bar's stops, type and angle replace the preset's, under its name.
    answer = IDYES;
    // With this angle the gradient differs from Zulu in all that is compared below: three stops
    // against two, shape 0 against 1, and 15 degrees against 30.
    dialog.SetDlgItemText(CMultiGradientDlg::kAngleEdit, "15");
    Apply();
    EXPECT_EQ(Add({"Zulu"}), 1);
    ASSERT_EQ(presets.GetSize(), 2);
    const FillRecord& replaced = Preset(presets, 1);
    EXPECT_STREQ(replaced.stopBlock->presetName, "Zulu");
    EXPECT_EQ(replaced.stopBlock->stopCount, 3);
    EXPECT_EQ(replaced.stopBlock->shape, 0);
    EXPECT_EQ(replaced.gradientAngle, 15);
    EXPECT_EQ(BoxNames(), (std::vector<std::string>{"Alpha", "Zulu"}));
}

TEST_F(MultiGradient, DeleteTakesTheChosenPresetOnly)
{
    Open();
    // Nothing is chosen yet, so Delete has no preset to take and both stay.
    Command(CMultiGradientDlg::kDeleteButton, BN_CLICKED);
    EXPECT_EQ(presets.GetSize(), 2);
    ChoosePreset(0);
    Command(CMultiGradientDlg::kDeleteButton, BN_CLICKED);
    EXPECT_EQ(ArrayNames(), (std::vector<std::string>{"Zulu"}));
    EXPECT_EQ(BoxNames(), ArrayNames());
    // Delete asks for no confirmation.
    EXPECT_TRUE(questions.empty());
}

TEST_F(MultiGradient, EnterAppliesAndClosingOnlyHides)
{
    Open();
    // Enter reaches a dialog as IDOK, on which a plain CDialog would close. Here it applies the
    // gradient and the window stays.
    dialog.SendMessage(WM_COMMAND, IDOK, 0);
    Process();
    EXPECT_EQ(view.fills.size(), 1u);
    EXPECT_TRUE(dialog.IsWindowVisible());
    dialog.SendMessage(WM_COMMAND, IDCANCEL, 0);
    Process();
    // The window outlives its closing, only hidden, so TearDown has to destroy it.
    EXPECT_NE(dialog.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(dialog.IsWindowVisible());
}

}  // namespace

}  // namespace multi_gradient_dlg_tests
