// The Paragraph dialog: the values it opens with from a paragraph format, what it hands back,
// and the checks of its four fields, typed into the real dialog.
#include <gtest/gtest.h>

#include "core/ParaFormat.h"
#include "dialogs/ParagraphDlg.h"
#include "dialogs/TextDialogServices.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "tests/dialogs/DialogCheckRun.h"

namespace paragraph_dlg_tests {

namespace {

// LoadFormat turns a paragraph format in twips into the dialog's values, Run opens the real
// dialog, carries out a step and presses OK, and StoreFormat turns the values back. The flags tell
// LoadFormat which values are known; an unknown one opens blank and stays out of the resulting
// mask unless the user fills it in. The last argument of both conversions is the number of twips
// in the unit shown, 1440 for inches. When OK is refused, Run records the focus, cancels, and
// leaves the messages for the test.
const BOOL kAllValid[12] = {TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE};

class ParagraphDialog : public DialogCheckRun {};

// The values are chosen to differ from one another, so two fields swapped on the way would show.
// The negative first line makes it a hanging indent.
ParaFormat SampleFormat()
{
    ParaFormat format;
    format.alignment = 4;
    format.leftIndent = 720;
    format.rightIndent = 360;
    format.firstLineIndent = -360;
    format.spaceBefore = 90;
    format.spaceAfter = 40;
    return format;
}

}  // namespace

TEST_F(ParagraphDialog, OpensOnTheFormatAndGivesItBackUnchanged)
{
    const ParaFormat format = SampleFormat();
    CParagraphDlg dialog;
    dialog.LoadFormat(format, kAllValid, 1440);
    std::string left, right, by, before, unit, caption;
    // Both start at -2 because -1 is a real answer, meaning no selection. A step that never ran
    // can't be mistaken for one.
    int alignment = -2, special = -2;
    const INT_PTR result = Run<CParagraphDlg>(dialog, [&](CParagraphDlg& shown) {
        CString text;
        shown.GetWindowText(text);
        caption = text.GetString();
        left = Text(shown, CParagraphDlg::kLeftEdit);
        right = Text(shown, CParagraphDlg::kRightEdit);
        by = Text(shown, CParagraphDlg::kSpecialEdit);
        before = Text(shown, CParagraphDlg::kSpaceBeforeEdit);
        unit = Text(shown, CParagraphDlg::kLeftUnit);
        alignment = static_cast<int>(shown.SendDlgItemMessage(CParagraphDlg::kAlignmentList, CB_GETCURSEL));
        special = static_cast<int>(shown.SendDlgItemMessage(CParagraphDlg::kSpecialList, CB_GETCURSEL));
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(caption, "Paragraph");
    // Indents are shown in the unit with three decimals, 720 / 1440 = 0.500. Spacing is in points
    // with two decimals, 90 / 20 = 4.50.
    EXPECT_EQ(left, "0.500");
    EXPECT_EQ(right, "0.250");
    EXPECT_EQ(by, "0.250");
    EXPECT_EQ(before, "4.50");
    EXPECT_EQ(unit, "in");
    EXPECT_EQ(alignment, 2);
    // Entry 2 of the special list carries the minus sign, so the amount beside it is shown as a
    // positive 0.250. StoreFormat puts the sign back.
    EXPECT_EQ(special, 2);
    ParaFormat out;
    dialog.StoreFormat(out, 1440);
    EXPECT_EQ(out.alignment, 4);
    EXPECT_EQ(out.leftIndent, 720);
    EXPECT_EQ(out.rightIndent, 360);
    EXPECT_EQ(out.firstLineIndent, -360);
    EXPECT_EQ(out.spaceBefore, 90);
    EXPECT_EQ(out.spaceAfter, 40);
    // Six values were known, so six mask bits are set.
    EXPECT_EQ(out.mask, 0x3Fu);
}

TEST_F(ParagraphDialog, ValuesShownRoundedComeBackWholeUnlessRetyped)
{
    ParaFormat format;
    format.leftIndent = 100;     // 0.069 inch as shown
    format.rightIndent = 100;
    format.spaceBefore = 33;     // 1.65 points
    CParagraphDlg dialog;
    dialog.LoadFormat(format, kAllValid, 1440);
    ASSERT_EQ(Run<CParagraphDlg>(dialog, [](CParagraphDlg& shown) {
        // The field ends up with a text that differs from the shown 0.069 only by a trailing zero.
        // That counts as typed, so the value is worked out anew: 0.069 x 1440 = 99.36, stored as
        // 99. The untouched left indent keeps its exact 100.
        shown.SetDlgItemText(CParagraphDlg::kRightEdit, "0.069");
        shown.SetDlgItemText(CParagraphDlg::kRightEdit, "0.0690");
    }), IDOK);
    ParaFormat out;
    dialog.StoreFormat(out, 1440);
    EXPECT_EQ(out.leftIndent, 100);
    EXPECT_EQ(out.spaceBefore, 33);
    EXPECT_EQ(out.rightIndent, 99);   // what was typed
}

TEST_F(ParagraphDialog, UnknownValuesOpenBlankAndStayOutOfTheResult)
{
    ParaFormat format = SampleFormat();
    // Entries 2, 4 and 5 are the right indent and the two spacings, as the mask below shows. The
    // six entries not written out are FALSE.
    const BOOL valid[12] = {FALSE, FALSE, TRUE, FALSE, TRUE, TRUE};
    CParagraphDlg dialog;
    dialog.LoadFormat(format, valid, 1440);
    EXPECT_EQ(dialog.m_nAlignment, -1);
    EXPECT_EQ(dialog.m_nSpecial, -1);
    std::string left, by;
    int alignment = 0;
    Run<CParagraphDlg>(dialog, [&](CParagraphDlg& shown) {
        left = Text(shown, CParagraphDlg::kLeftEdit);
        by = Text(shown, CParagraphDlg::kSpecialEdit);
        alignment = static_cast<int>(shown.SendDlgItemMessage(CParagraphDlg::kAlignmentList, CB_GETCURSEL));
    });
    // An unknown value shows a single space, not an empty text, and OK accepts it.
    EXPECT_EQ(left, " ");
    EXPECT_EQ(by, " ");
    EXPECT_EQ(alignment, -1);
    // The record starts as a copy of the original, so a value that StoreFormat wrongly overwrote
    // would be seen.
    ParaFormat out = format;
    dialog.StoreFormat(out, 1440);
    EXPECT_EQ(out.mask, static_cast<DWORD>(CParagraphDlg::kRightSet | CParagraphDlg::kSpaceBeforeSet |
                                            CParagraphDlg::kSpaceAfterSet));
    EXPECT_EQ(out.alignment, 4);          // left as the record had it
    EXPECT_EQ(out.firstLineIndent, -360);
}

TEST_F(ParagraphDialog, ChoicesAndTypedValuesBecomeTheResult)
{
    // A case names the flag and, through a pointer to member, the one field its step should
    // change. That lets a single loop check indents and spacing alike.
    struct Case {
        const char* what;
        std::function<void(CParagraphDlg&)> step;
        DWORD flag;
        LONG ParaFormat::*field;
        LONG expected;
    };
    const Case cases[] = {
        {"hanging 0.25 in", [](CParagraphDlg& d) { Choose(d, CParagraphDlg::kSpecialList, 2);
                                                   d.SetDlgItemText(CParagraphDlg::kSpecialEdit, "0.25"); },
         CParagraphDlg::kFirstLineSet, &ParaFormat::firstLineIndent, -360},
        {"first line 0.5 in", [](CParagraphDlg& d) { Choose(d, CParagraphDlg::kSpecialList, 1);
                                                     d.SetDlgItemText(CParagraphDlg::kSpecialEdit, "0.5"); },
         CParagraphDlg::kFirstLineSet, &ParaFormat::firstLineIndent, 720},
        {"(none) clears the amount", [](CParagraphDlg& d) { d.SetDlgItemText(CParagraphDlg::kSpecialEdit, "1");
                                                            Choose(d, CParagraphDlg::kSpecialList, 0); },
         CParagraphDlg::kFirstLineSet, &ParaFormat::firstLineIndent, 0},
        {"left typed", [](CParagraphDlg& d) { d.SetDlgItemText(CParagraphDlg::kLeftEdit, "1.5"); },
         CParagraphDlg::kLeftSet, &ParaFormat::leftIndent, 2160},
        {"right typed", [](CParagraphDlg& d) { d.SetDlgItemText(CParagraphDlg::kRightEdit, "0.1"); },
         CParagraphDlg::kRightSet, &ParaFormat::rightIndent, 144},
        {"space typed", [](CParagraphDlg& d) { d.SetDlgItemText(CParagraphDlg::kSpaceBeforeEdit, "12"); },
         CParagraphDlg::kSpaceBeforeSet, &ParaFormat::spaceBefore, 240},
    };
    // With nothing known beforehand, the mask can only contain what the step itself supplied. A
    // stray extra bit makes the comparison fail.
    const BOOL noneValid[12] = {};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CParagraphDlg dialog;
        dialog.LoadFormat(ParaFormat(), noneValid, 1440);
        ASSERT_EQ(Run<CParagraphDlg>(dialog, c.step), IDOK);
        ParaFormat out;
        dialog.StoreFormat(out, 1440);
        EXPECT_EQ(out.mask, c.flag);
        // Indents are inches x 1440 and spacing is points x 20: 1.5 gives 2160 and 12 gives 240.
        // Hanging turns 0.25 into -360. Choosing (none) after typing 1 resets the amount, and the
        // resulting 0 still counts as set.
        EXPECT_EQ(out.*c.field, c.expected);
    }
}

TEST_F(ParagraphDialog, AlignmentChoicesGiveTheirRecordValues)
{
    // The record stores one bit per choice, 1 << index, not the list position: entry 3 is stored
    // as 8.
    const WORD expected[5] = {1, 2, 4, 8, 16};
    for (int index = 0; index < 5; ++index) {
        CParagraphDlg dialog;
        dialog.LoadFormat(SampleFormat(), kAllValid, 1440);
        Run<CParagraphDlg>(dialog, [&](CParagraphDlg& shown) { Choose(shown, CParagraphDlg::kAlignmentList, index); });
        ParaFormat out;
        dialog.StoreFormat(out, 1440);
        EXPECT_EQ(out.alignment, expected[index]) << index;
    }
}

TEST_F(ParagraphDialog, SpinsStepByTheUnitsStep)
{
    CParagraphDlg dialog;
    dialog.LoadFormat(ParaFormat(), kAllValid, 1440);
    std::string left, before;
    int leftUpper = 0, beforeUpper = 0;
    Run<CParagraphDlg>(dialog, [&](CParagraphDlg& shown) {
        for (int spin : {CParagraphDlg::kLeftSpin, CParagraphDlg::kSpaceBeforeSpin}) {
            auto* pSpin = static_cast<CSpinButtonCtrl*>(shown.GetDlgItem(spin));
            int lower = 0;
            // Both targets are plain int variables, so the conditional passes the chosen one by
            // reference and the control writes straight into it.
            pSpin->GetRange32(lower, spin == CParagraphDlg::kLeftSpin ? leftUpper : beforeUpper);
            pSpin->Step(1);
        }
        left = Text(shown, CParagraphDlg::kLeftEdit);
        before = Text(shown, CParagraphDlg::kSpaceBeforeEdit);
    });
    EXPECT_EQ(leftUpper, 200);     // 10 inches at 0.05
    EXPECT_EQ(beforeUpper, 720);   // 360 points at 0.5
    EXPECT_EQ(left, "0.050");
    EXPECT_EQ(before, "0.50");
    // 0.05 has no exact binary form, so the field is compared within a tolerance.
    EXPECT_NEAR(dialog.m_dLeftIndent, 0.05, 1e-9);
}

TEST_F(ParagraphDialog, RefusesEachBadFieldWithItsLimits)
{
    struct Case {
        int control;
        const char* text;
        const char* message;
        size_t messageCount;
    };
    // Indents and the special amount share the range of 0 to 10 inches, while spacing has its own
    // of 0 to 360 points. A negative indent is refused like one that is too large. Text that can't
    // be read, such as "1x", brings the measurement message first and the range second.
    const Case cases[] = {
        {CParagraphDlg::kLeftEdit, "10.5", "Indent is limited from 0.000 to 10.000", 1},
        {CParagraphDlg::kRightEdit, "-1", "Indent is limited from 0.000 to 10.000", 1},
        {CParagraphDlg::kSpecialEdit, "11", "Offset is limited from 0.000 to 10.000", 1},
        {CParagraphDlg::kSpaceBeforeEdit, "400", "Space before is limited from 0.00 to 360.00", 1},
        {CParagraphDlg::kLeftEdit, "1x", "Indent is limited from 0.000 to 10.000", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        messages.clear();
        CParagraphDlg dialog;
        dialog.LoadFormat(ParaFormat(), kAllValid, 1440);
        EXPECT_EQ(Run<CParagraphDlg>(dialog, [&](CParagraphDlg& shown) { shown.SetDlgItemText(c.control, c.text); }), IDCANCEL);
        EXPECT_TRUE(stayedOpen);
        ASSERT_EQ(messages.size(), c.messageCount);
        EXPECT_EQ(messages.back(), c.message);
        if (c.messageCount == 2) {
            EXPECT_EQ(messages.front(), "This is not a valid measurement.");
        }
        // The focus is back on the refused field, so the user can correct it right away.
        EXPECT_EQ(focus, c.control);
    }
}

namespace {

// Stands in for the program's unit settings, with 567 twips to the unit. An instance has to live
// for as long as it is registered.
class CentimetreServices : public CTextDialogServices {
public:
    int GetCurrentUnit() override { return 1; }
    int GetCurrentUnitTwips() override { return 567; }
};

}  // namespace

TEST_F(ParagraphDialog, OtherUnitsAllowTwentyFiveAndStepByAFiftieth)
{
    CentimetreServices centimetres;
    // The dialogs take their limits from the registered services in the constructor. Both are
    // therefore built before the earlier services are put back, and keep the limit of 25 when they
    // run later.
    CTextDialogServices* pBefore = CTextDialogServices::Register(&centimetres);
    CParagraphDlg dialog;
    CParagraphDlg accepted;
    CTextDialogServices::Register(pBefore);
    EXPECT_EQ(dialog.m_dMaxIndent, 25.0);
    // Fifty steps to the unit make one step 0.02.
    EXPECT_EQ(dialog.m_dStepsPerUnit, 50.0);
    dialog.LoadFormat(ParaFormat(), kAllValid, 567);
    Run<CParagraphDlg>(dialog, [](CParagraphDlg& shown) { shown.SetDlgItemText(CParagraphDlg::kLeftEdit, "26"); });
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "Indent is limited from 0.000 to 25.000");
    messages.clear();
    accepted.LoadFormat(ParaFormat(), kAllValid, 567);
    EXPECT_EQ(Run<CParagraphDlg>(accepted, [](CParagraphDlg& shown) { shown.SetDlgItemText(CParagraphDlg::kLeftEdit, "2"); }), IDOK);
    ParaFormat out;
    accepted.StoreFormat(out, 567);
    // 2 x 567 = 1134, so the conversion uses the twips passed in and not the 1440 of inches.
    EXPECT_EQ(out.leftIndent, 1134);
}

}  // namespace paragraph_dlg_tests
