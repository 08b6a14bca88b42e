// The Select Font dialog run modally as its callers run it: what a loaded record shows, what the
// controls write back into it, the amounts' spins and lists, the refusals that keep it open,
// and the size list's checks when it drops.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/CharFormat.h"
#include "dialogs/ColorDropDlg.h"
#include "dialogs/SelectFontDlg.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowMessages.h"
#include "tests/dialogs/ModalDialogTest.h"

namespace select_font_dlg_tests {

namespace {

// The flags go to SetCharFormat beside the record. A 0 marks an attribute as not uniform, even
// where the record holds a value for it.
const int kAllValid[16] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// A format as a single run gives it: every attribute set.
CharFormat FullFormat()
{
    // The size is 240 twips, or 12 points, stored negative. The leading of 300 is deliberately not
    // the automatic one, 240 * 6 / 5 = 288, so a dialog loaded from this record opens with Auto
    // Leading off and one click turns it on.
    CharFormat format;
    format.mask = CharFormat::kCompleteMask | CharFormat::kMaskLeading | CharFormat::kMaskKerning |
                  CharFormat::kMaskSpacing | CharFormat::kMaskScript | CharFormat::kMaskBaselineShift;
    format.size = -240;
    format.leading = 300;
    format.colour = RGB(0, 0, 128);
    std::strcpy(format.faceName, "Liberation Sans");
    return format;
}

class SelectFontDialog : public ModalDialogTest {
protected:
    // Runs the dialog on the record; the act works it, then OK is pressed (and Cancel after a
    // refused OK, which shows a message). The result of DoModal.
    INT_PTR Run(CSelectFontDlg& dialog, std::function<void(CSelectFontDlg&)> act)
    {
        // The answer is set up before DoModal, which does not return until the dialog closes. The
        // act is captured by value, so it stays valid however long the answer is kept.
        Answer<CSelectFontDlg>([this, act](CSelectFontDlg& d) {
            act(d);
            // The count is taken after the act, so a message the act itself caused is not mistaken
            // for a refusal of OK.
            const size_t shown = messages.size();
            d.SendMessage(WM_COMMAND, IDOK, 0);
            // Every refusal says why; the user then gives up.
            if (messages.size() > shown)
                d.SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
        return dialog.DoModal();
    }
    static CString Text(CDialog& dialog, int id)
    {
        CString text;
        dialog.GetDlgItemText(id, text);
        return text;
    }
    static CComboBox* Box(CDialog& dialog, int id) { return static_cast<CComboBox*>(dialog.GetDlgItem(id)); }
    static int Selection(CDialog& dialog, int id) { return Box(dialog, id)->GetCurSel(); }
    // Sends the dialog what a control sends its parent: the id in the low word, the code in the
    // high word and the control's handle as lParam. The control gets nothing, so after a
    // BN_CLICKED any change of a check box has to come from the dialog's handler.
    static void Notify(CDialog& dialog, int id, UINT code)
    {
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(dialog.GetDlgItem(id)->GetSafeHwnd()));
    }
    // SetCurSel does not report a change made by the program, so CBN_SELCHANGE is sent by hand,
    // after the selection is in place for the handler to read.
    static void Choose(CDialog& dialog, int id, int index)
    {
        Box(dialog, id)->SetCurSel(index);
        Notify(dialog, id, CBN_SELCHANGE);
    }
    static void Click(CDialog& dialog, int id) { Notify(dialog, id, BN_CLICKED); }
    static void Type(CDialog& dialog, int id, const char* text)
    {
        dialog.SetDlgItemText(id, text);
        // The two amounts are edit boxes and report EN_CHANGE; the other fields typed into are
        // combo boxes, which report CBN_EDITCHANGE.
        Notify(dialog, id, id == CSelectFontDlg::kSpacingBy || id == CSelectFontDlg::kPositionBy ? EN_CHANGE : CBN_EDITCHANGE);
    }
    static CSpinButtonCtrl* Spin(CDialog& dialog, int id) { return static_cast<CSpinButtonCtrl*>(dialog.GetDlgItem(id)); }
    // The spin is moved first and the dialog told second, so a handler finds the same position in
    // the message and in the control. Positions run from 0 to 720 and fit the message's 16-bit
    // word.
    static void Scroll(CDialog& dialog, int id, int position)
    {
        Spin(dialog, id)->SetPos32(position);
        dialog.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, position),
                           reinterpret_cast<LPARAM>(Spin(dialog, id)->GetSafeHwnd()));
    }
};

}  // namespace

// No window is opened here: SetCharFormat alone has to fill the members, which is why this is a
// plain TEST without the modal fixture.
TEST(SelectFontLoadingTest, ARecordAndItsValidityGiveTheDialogsStates)
{
    struct Case {
        const char* name;
        DWORD mask;
        DWORD effects;
        int validity[16];
        // These are twips, 20 to a point. The sizes come with either sign, and the dialog is
        // expected to hold the magnitude: -240 gives 240 and 300 gives 300.
        LONG size, leading, spacing, position;
        BYTE kerning;
        // expected
        int underline, strikeOut, style, sizeTwips, leadingTwips, autoLeading, superscript, subscript, kerningState;
        // Amounts are held in points with their sign: a spacing of 40 gives 2.0 and a position of
        // -30 gives -1.5.
        double spacingPoints, positionPoints;
    };
    const DWORD all = CharFormat::kCompleteMask | CharFormat::kMaskLeading | CharFormat::kMaskSpacing |
                      CharFormat::kMaskBaselineShift;
    // In the effects, 1 is bold, 2 italic, 4 underline, 0x10000 subscript and 0x20000 superscript,
    // so 0x20003 gives style 3 with Superscript checked. With both scripts set, 0x30001,
    // Superscript wins. The mixed row has an empty mask: style, size and leading become -1, the
    // check boxes 2 for indeterminate, and the amounts 0.0 in spite of the 40 and -30 in the
    // record.
    const Case cases[] = {
        {"single run", all, 0x20003, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, -240, 288, 40, -30, 1,
         0, 0, 3, 240, 288, 1, 1, 0, 1, 2.0, -1.5},
        {"mixed", 0, 0x1000F, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1}, -240, 264, 40, -30, 1,
         2, 2, -1, -1, -1, 0, 2, 2, 2, 0.0, 0.0},
        {"underlined italic, subscript", all, 0x10006, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, -220, 200, 0, 0, 0,
         1, 0, 2, 220, 200, 0, 0, 1, 0, 0.0, 0.0},
        {"bold, both scripts", all, 0x30001, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 300, 360, 0, 0, 0,
         0, 0, 1, 300, 360, 1, 1, 0, 0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        CharFormat format;
        format.mask = c.mask;
        format.effects = c.effects;
        format.size = c.size;
        format.leading = c.leading;
        format.spacing = c.spacing;
        format.baselineShift = c.position;
        format.kerning = c.kerning;
        CSelectFontDlg dialog;
        dialog.SetCharFormat(format, c.validity);
        EXPECT_EQ(dialog.m_nUnderline, c.underline) << c.name;
        EXPECT_EQ(dialog.m_nStrikeOut, c.strikeOut) << c.name;
        EXPECT_EQ(dialog.m_nStyle, c.style) << c.name;
        EXPECT_EQ(dialog.m_nSize, c.sizeTwips) << c.name;
        EXPECT_EQ(dialog.m_nLeading, c.leadingTwips) << c.name;
        // Auto Leading is on when the leading is exactly 6/5 of the size: 240 gives 288 and 300
        // gives 360. At size 220 it would be 264, so a leading of 200 leaves it off.
        EXPECT_EQ(dialog.m_nAutoLeading, c.autoLeading) << c.name;
        EXPECT_EQ(dialog.m_nSuperscript, c.superscript) << c.name;
        EXPECT_EQ(dialog.m_nSubscript, c.subscript) << c.name;
        EXPECT_EQ(dialog.m_nKerning, c.kerningState) << c.name;
        EXPECT_DOUBLE_EQ(dialog.m_dSpacing, c.spacingPoints) << c.name;
        EXPECT_DOUBLE_EQ(dialog.m_dPosition, c.positionPoints) << c.name;
    }
    // The sign of the size is dropped before the factor of 6/5 is applied: -220 gives 264 and 400
    // gives 480.
    EXPECT_EQ(CSelectFontDlg::AutoLeadingFor(-220), 264);
    EXPECT_EQ(CSelectFontDlg::AutoLeadingFor(400), 480);
    // The class is also the row of the Spacing and Position lists: 0 for none, 1 for a positive
    // amount, 2 for a negative one.
    EXPECT_EQ(CSelectFontDlg::SignClassOf(0.5), 1);
    EXPECT_EQ(CSelectFontDlg::SignClassOf(-0.5), 2);
    EXPECT_EQ(CSelectFontDlg::SignClassOf(0.0), 0);
}

TEST_F(SelectFontDialog, OpensWithTheRecordInItsControls)
{
    CharFormat format = FullFormat();
    format.effects = CharFormat::kBold | CharFormat::kUnderline;
    format.spacing = 30;
    format.baselineShift = -50;
    format.leading = 288;
    CSelectFontDlg dialog;
    // Entries 11 and 12 are 0, which makes Superscript and Subscript open indeterminate although
    // the record's script bit is set.
    const int validity[16] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1};
    dialog.SetCharFormat(format, validity);
    // The sample shows text up to the carriage return, so the second paragraph must not appear in
    // it.
    dialog.m_strPreviewText = "Sample text\rsecond paragraph";
    Answer<CSelectFontDlg>([&](CSelectFontDlg& d) {
        CString caption;
        d.GetWindowText(caption);
        EXPECT_STREQ(caption, "Select Font");
        EXPECT_STREQ(Text(d, CSelectFontDlg::kFace), "Liberation Sans");
        EXPECT_GE(Selection(d, CSelectFontDlg::kFace), 0);
        EXPECT_EQ(d.m_faceCombo.GetTextLimit(), 32);
        EXPECT_STREQ(Text(d, CSelectFontDlg::kSize), "12");
        EXPECT_EQ(Box(d, CSelectFontDlg::kSize)->GetCount(), 18);
        EXPECT_EQ(d.m_sizeCombo.GetTextLimit(), 6);
        // 288 twips are 14.4 points, shown to the nearest half point as 14.5.
        EXPECT_STREQ(Text(d, CSelectFontDlg::kLeading), "14.5");
        // The box follows the exact twips, 240 * 6 / 5 = 288, and not the rounded 14.5 in the
        // field.
        EXPECT_EQ(d.IsDlgButtonChecked(CSelectFontDlg::kAutoLeading), 1u);
        EXPECT_EQ(Selection(d, CSelectFontDlg::kStyle), 1);
        EXPECT_EQ(Box(d, CSelectFontDlg::kStyle)->GetCount(), 4);
        EXPECT_EQ(d.IsDlgButtonChecked(CSelectFontDlg::kUnderline), 1u);
        EXPECT_EQ(d.IsDlgButtonChecked(CSelectFontDlg::kStrikeOut), 0u);
        EXPECT_EQ(d.IsDlgButtonChecked(CSelectFontDlg::kSuperscript), 2u);
        EXPECT_EQ(d.IsDlgButtonChecked(CSelectFontDlg::kSubscript), 2u);
        // The lists carry the sign and the fields the magnitude: 30 twips are row 1 with 1.50, and
        // -50 are row 2 with 2.50.
        EXPECT_EQ(Selection(d, CSelectFontDlg::kSpacing), 1);
        EXPECT_EQ(Selection(d, CSelectFontDlg::kPosition), 2);
        EXPECT_EQ(Box(d, CSelectFontDlg::kPosition)->GetCount(), 3);
        EXPECT_STREQ(Text(d, CSelectFontDlg::kSpacingBy), "1.50");
        EXPECT_STREQ(Text(d, CSelectFontDlg::kPositionBy), "2.50");
        // The spin stands at 360 for zero and moves one step for each half point, or 10 twips: 360
        // + 30 / 10 = 363, and 360 - 50 / 10 = 355. Its range of 0 to 720 therefore spans -180 to
        // 180 points.
        EXPECT_EQ(Spin(d, CSelectFontDlg::kSpacingSpin)->GetPos32(), 363);
        EXPECT_EQ(Spin(d, CSelectFontDlg::kPositionSpin)->GetPos32(), 355);
        int lower = 0, upper = 0;
        Spin(d, CSelectFontDlg::kPositionSpin)->GetRange32(lower, upper);
        EXPECT_EQ(lower, 0);
        EXPECT_EQ(upper, 720);
        EXPECT_EQ(d.m_colorSample.m_nKind, CSampleButton::kColor);
        // The sample holds the address of the dialog's own colour, so a changed m_crColor shows at
        // the next repaint without being passed on again.
        EXPECT_EQ(d.m_colorSample.m_pValue, &d.m_crColor);
        EXPECT_STREQ(d.m_sample.m_strText, "Sample text");
        EXPECT_TRUE(d.m_sample.IsWindowVisible());
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(SelectFontDialog, AmountsWithoutTheirBitOpenBlankAndAFaceWithoutItsBitOpensEmpty)
{
    CharFormat format;
    // The size has the one bit set. The spacing and the face are filled in all the same, to show
    // that a value without its bit is not displayed.
    format.mask = CharFormat::kMaskSize;
    format.size = -200;
    format.spacing = 40;
    std::strcpy(format.faceName, "Liberation Sans");
    CSelectFontDlg dialog;
    dialog.SetCharFormat(format, kAllValid);
    Answer<CSelectFontDlg>([&](CSelectFontDlg& d) {
        EXPECT_STREQ(Text(d, CSelectFontDlg::kFace), "");
        // An amount without its bit shows a single space. An empty field means something else: it
        // is what choosing Normal leaves behind.
        EXPECT_STREQ(Text(d, CSelectFontDlg::kSpacingBy), " ");
        EXPECT_STREQ(Text(d, CSelectFontDlg::kPositionBy), " ");
        // The spin rests at its zero position and does not take the 40 twips from the record.
        EXPECT_EQ(Spin(d, CSelectFontDlg::kSpacingSpin)->GetPos32(), 360);
        // Kind 0 means the sample has not been given a colour to paint.
        EXPECT_EQ(d.m_colorSample.m_nKind, 0);
        EXPECT_STREQ(Text(d, CSelectFontDlg::kLeading), "");
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(SelectFontDialog, WhatTheControlsWriteIntoTheRecordOnOk)
{
    // The act runs while the dialog is open and check afterwards on the finished record, so a row
    // can test both what the controls show and what OK stores.
    struct Case {
        const char* name;
        std::function<void(CSelectFontDlg&)> act;
        std::function<void(const CharFormat&)> check;
    };
    // All sixteen flags are 1. What makes Underline and Strikeout open indeterminate is their mask
    // bits, cleared in the loop below.
    const int mixed[16] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    const Case cases[] = {
        {"untouched mixed underline stays out of the mask",
         [](CSelectFontDlg&) {},
         [](const CharFormat& f) {
             EXPECT_EQ(f.mask & CharFormat::kUnderline, 0u);
             EXPECT_EQ(f.mask & CharFormat::kStrikeOut, 0u);
         }},
        {"an indeterminate box clicked once removes its attribute",
         [](CSelectFontDlg& d) { Click(d, CSelectFontDlg::kUnderline); },
         [](const CharFormat& f) {
             // The first click takes an indeterminate box to unchecked. The mask bit now says that
             // the attribute is to be set, and the cleared effect, which the record had on, says
             // that it is to be off.
             EXPECT_NE(f.mask & CharFormat::kUnderline, 0u);
             EXPECT_EQ(f.effects & CharFormat::kUnderline, 0u);
         }},
        {"Bold Italic with Superscript after Subscript",
         [](CSelectFontDlg& d) {
             Choose(d, CSelectFontDlg::kStyle, 3);
             Click(d, CSelectFontDlg::kSubscript);
             Click(d, CSelectFontDlg::kSuperscript);
             EXPECT_EQ(d.IsDlgButtonChecked(CSelectFontDlg::kSubscript), 0u);
         },
         [](const CharFormat& f) {
             // The comparison is exact, so the underline effect the record came with must be gone
             // as well: its box is still indeterminate and adds nothing.
             EXPECT_EQ(f.effects, 0x20003u);
             EXPECT_EQ(f.mask & 0x1000003u, 0x1000003u);
         }},
        {"Subscript unchecks Superscript",
         [](CSelectFontDlg& d) {
             Click(d, CSelectFontDlg::kSuperscript);
             Click(d, CSelectFontDlg::kSubscript);
             EXPECT_EQ(d.IsDlgButtonChecked(CSelectFontDlg::kSuperscript), 0u);
         },
         [](const CharFormat& f) { EXPECT_EQ(f.effects & 0x30000u, 0x10000u); }},
        {"Auto Leading follows size 20 with 24",
         [](CSelectFontDlg& d) {
             Click(d, CSelectFontDlg::kAutoLeading);
             // Row 10 of the size list is 20 points, or 400 twips. The automatic leading is 400 *
             // 6 / 5 = 480 twips, shown as 24.
             Choose(d, CSelectFontDlg::kSize, 10);
             EXPECT_STREQ(Text(d, CSelectFontDlg::kLeading), "24");
         },
         [](const CharFormat& f) {
             EXPECT_EQ(f.size, -400);
             EXPECT_EQ(f.leading, 480);
         }},
        {"Auto Leading of size 11 keeps its 264 twips although it shows 13",
         [](CSelectFontDlg& d) {
             Click(d, CSelectFontDlg::kAutoLeading);
             Choose(d, CSelectFontDlg::kSize, 5);
             EXPECT_STREQ(Text(d, CSelectFontDlg::kLeading), "13");
         },
         [](const CharFormat& f) {
             EXPECT_EQ(f.size, -220);
             // 220 * 6 / 5 is 264 twips, or 13.2 points, shown as 13. Reading the field back would
             // give 13 * 20 = 260, so an automatic leading has to be stored from the computed
             // value. The next row types the same 13 and does get 260.
             EXPECT_EQ(f.leading, 264);
         }},
        {"a typed leading is read when the record is built",
         [](CSelectFontDlg& d) { Type(d, CSelectFontDlg::kLeading, "13"); },
         [](const CharFormat& f) { EXPECT_EQ(f.leading, 260); }},
        {"Normal position empties the amount and stores 0",
         [](CSelectFontDlg& d) {
             Choose(d, CSelectFontDlg::kPosition, 0);
             EXPECT_STREQ(Text(d, CSelectFontDlg::kPositionBy), "");
         },
         [](const CharFormat& f) {
             EXPECT_EQ(f.baselineShift, 0);
             // Normal is a definite choice: the bit stays set so that the 0 is applied, unlike an
             // amount left blank.
             EXPECT_NE(f.mask & CharFormat::kMaskBaselineShift, 0u);
         }},
        {"Condensed by a typed 2.5",
         [](CSelectFontDlg& d) {
             // The typed amount has no sign; row 2 of the list supplies it, and 2.5 points become
             // -2.5 * 20 = -50 twips.
             Choose(d, CSelectFontDlg::kSpacing, 2);
             Type(d, CSelectFontDlg::kSpacingBy, "2.5");
         },
         [](const CharFormat& f) {
             EXPECT_EQ(f.spacing, -50);
             EXPECT_NE(f.mask & CharFormat::kMaskSpacing, 0u);
         }},
        {"a typed face the list lacks is kept, not made the symbol font",
         [](CSelectFontDlg& d) {
             // The selection is cleared first, so the face can come from the text alone and not
             // from a row still selected.
             d.m_faceCombo.SetCurSel(-1);
             d.m_faceCombo.SetWindowText("Not Installed Face");
         },
         [](const CharFormat& f) {
             EXPECT_STREQ(f.faceName, "Not Installed Face");
             EXPECT_EQ(f.charSet, DEFAULT_CHARSET);
             EXPECT_EQ(f.pitchAndFamily, 0);
         }},
        {"a face chosen from the list brings its descriptor",
         [](CSelectFontDlg& d) {
             d.m_faceCombo.SelectFace("DejaVu Serif", TRUE);
             // SelectFace moves the selection, and the close-up notification is what tells the
             // dialog that a face was chosen.
             Notify(d, CSelectFontDlg::kFace, CBN_CLOSEUP);
         },
         [](const CharFormat& f) {
             EXPECT_STREQ(f.faceName, "DejaVu Serif");
             EXPECT_EQ(f.charSet, ANSI_CHARSET);
             // The family is in the high four bits; the mask leaves the pitch in the low bits out
             // of the comparison.
             EXPECT_EQ(f.pitchAndFamily & 0xF0, FF_ROMAN);
         }},
        {"a face typed too long is cut inside its field",
         [](CSelectFontDlg& d) {
             // 39 characters are typed and the first 31 are kept, which leaves room for the
             // terminating null.
             d.m_faceCombo.SetCurSel(-1);
             d.m_faceCombo.SetWindowText("A Face Name Of Forty Characters Or So..");
         },
         [](const CharFormat& f) { EXPECT_EQ(std::string(f.faceName), "A Face Name Of Forty Characters"); }},
        {"kerning checked",
         [](CSelectFontDlg& d) { Click(d, CSelectFontDlg::kKerning); },
         [](const CharFormat& f) {
             EXPECT_EQ(f.kerning, 1);
             EXPECT_NE(f.mask & CharFormat::kMaskKerning, 0u);
         }},
    };
    for (const Case& c : cases) {
        messages.clear();
        answers.clear();
        CharFormat format = FullFormat();
        // The bits are cleared while the underline effect stays on, so the rows can tell an
        // attribute that was left alone from one that was switched off.
        format.mask &= ~(CharFormat::kUnderline | CharFormat::kStrikeOut);
        format.effects = CharFormat::kUnderline;
        CSelectFontDlg dialog;
        dialog.SetCharFormat(format, mixed);
        // This has to follow SetCharFormat, which loads the kerning state too, and precede
        // DoModal. From unchecked, a single click gives checked.
        dialog.m_nKerning = CSelectFontDlg::kUnchecked;
        EXPECT_EQ(Run(dialog, c.act), IDOK) << c.name;
        EXPECT_TRUE(messages.empty()) << c.name << ": " << (messages.empty() ? "" : messages[0]);
        c.check(dialog.m_format);
        // No row touches the colour, so it must come through each of them unchanged.
        EXPECT_EQ(dialog.m_format.colour, RGB(0, 0, 128)) << c.name;
    }
}

TEST_F(SelectFontDialog, SpinStepsAreHalfPointsAndSwitchTheSignList)
{
    CharFormat format = FullFormat();
    format.baselineShift = 10;   // 0.5 points raised
    CSelectFontDlg dialog;
    dialog.SetCharFormat(format, kAllValid);
    Answer<CSelectFontDlg>([&](CSelectFontDlg& d) {
        struct Step {
            int position;
            double points;
            int list;
            const char* text;
        };
        // A position p stands for (p - 360) / 2 points: 359 gives -0.5, 0 gives -180 and 720 gives
        // 180. The list shows the sign and the field the magnitude. Scrolling to zero writes 0.00,
        // whereas choosing Normal from the list empties the field.
        const Step steps[] = {{360, 0.0, 0, "0.00"}, {359, -0.5, 2, "0.50"}, {0, -180.0, 2, "180.00"},
                              {720, 180.0, 1, "180.00"}, {361, 0.5, 1, "0.50"}};
        for (const Step& s : steps) {
            Scroll(d, CSelectFontDlg::kPositionSpin, s.position);
            EXPECT_DOUBLE_EQ(d.m_dPosition, s.points) << s.position;
            EXPECT_EQ(Selection(d, CSelectFontDlg::kPosition), s.list) << s.position;
            EXPECT_STREQ(Text(d, CSelectFontDlg::kPositionBy), s.text) << s.position;
        }
        // (356 - 360) / 2 is -2.0 points, stored on OK as -40 twips.
        Scroll(d, CSelectFontDlg::kSpacingSpin, 356);
        EXPECT_DOUBLE_EQ(d.m_dSpacing, -2.0);
        EXPECT_EQ(Selection(d, CSelectFontDlg::kSpacing), 2);
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The last step, 361, is 0.5 points or 10 twips. That equals the value the record opened with,
    // although the steps between went to both ends of the range.
    EXPECT_EQ(dialog.m_format.baselineShift, 10);
    EXPECT_EQ(dialog.m_format.spacing, -40);
}

TEST_F(SelectFontDialog, RefusedValuesKeepTheDialogOpenWithTheirMessage)
{
    struct Case {
        const char* name;
        int id;
        const char* text;
        std::vector<std::string> shown;
    };
    const std::string range = "The number must be between 1 and 720.";
    const Case cases[] = {
        {"a size of 2000 points", CSelectFontDlg::kSize, "2000", {range}},
        {"a size below a point", CSelectFontDlg::kSize, "0.5", {range}},
        {"a size that is no number", CSelectFontDlg::kSize, "12pt", {"This is not a valid number."}},
        {"a leading that is no number", CSelectFontDlg::kLeading, "x", {"This is not a valid number."}},
        {"a position holding a letter", CSelectFontDlg::kPositionBy, "3a", {"This is not a valid measurement."}},
        {"a position beyond 180 points", CSelectFontDlg::kPositionBy, "190",
         {"The measurement must be between -180.00 and 180.00."}},
        {"a spacing beyond 180 points", CSelectFontDlg::kSpacingBy, "181",
         {"The measurement must be between 0.00 and 180.00."}},
    };
    for (const Case& c : cases) {
        messages.clear();
        answers.clear();
        CSelectFontDlg dialog;
        dialog.SetCharFormat(FullFormat(), kAllValid);
        // The test sends no notification after setting the text, so the refusal rests on what OK
        // finds in the control. IDCANCEL comes from Run, which gives up once a message has
        // appeared.
        EXPECT_EQ(Run(dialog, [&](CSelectFontDlg& d) { d.SetDlgItemText(c.id, c.text); }), IDCANCEL) << c.name;
        // The whole list is compared, so a refusal must show its one message and no second one for
        // another field.
        EXPECT_EQ(messages, c.shown) << c.name;
    }
    // 720 points is the largest size taken.
    messages.clear();
    answers.clear();
    CSelectFontDlg dialog;
    dialog.SetCharFormat(FullFormat(), kAllValid);
    EXPECT_EQ(Run(dialog, [&](CSelectFontDlg& d) { d.SetDlgItemText(CSelectFontDlg::kSize, "720"); }), IDOK);
    EXPECT_TRUE(messages.empty());
    // 720 * 20 = 14400 twips, negative as sizes are stored.
    EXPECT_EQ(dialog.m_format.size, -14400);
}

TEST_F(SelectFontDialog, OpeningTheSizeListChecksTheTypedSize)
{
    struct Case {
        const char* typed;
        std::vector<std::string> shown;
        const char* after;
    };
    // A refused entry is replaced by the size the dialog held before, 12 points. A valid 14 stays
    // as typed, and an empty field is left empty without a message.
    const Case cases[] = {
        {"abc", {"This is not a valid number."}, "12"},
        {"0.5", {"The number must be between 1 and 720."}, "12"},
        {"1000", {"The number must be between 1 and 720."}, "12"},
        {"14", {}, "14"},
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        messages.clear();
        answers.clear();
        CSelectFontDlg dialog;
        dialog.SetCharFormat(FullFormat(), kAllValid);
        Answer<CSelectFontDlg>([&](CSelectFontDlg& d) {
            // Clearing the selection first makes the text a typed entry and not the label of a
            // selected row.
            d.m_sizeCombo.SetCurSel(-1);
            d.m_sizeCombo.SetWindowText(c.typed);
            // Dropping the list tells the dialog before it shows.
            d.m_sizeCombo.ShowDropDown(TRUE);
            d.m_sizeCombo.ShowDropDown(FALSE);
            EXPECT_EQ(messages, c.shown) << c.typed;
            EXPECT_STREQ(Text(d, CSelectFontDlg::kSize), c.after) << c.typed;
            // The check must leave the list itself alone: the same 18 sizes, none added or lost.
            EXPECT_EQ(Box(d, CSelectFontDlg::kSize)->GetCount(), 18) << c.typed;
            d.SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
        dialog.DoModal();
    }
}

TEST_F(SelectFontDialog, AFaceTheListLacksKeepsItsCharacterSetWhileItStaysAsItWas)
{
    struct Case {
        const char* typed;
        const char* face;
        BYTE charSet, pitchAndFamily;
    };
    // Faces are compared without regard to case. The lower-case entry still counts as the record's
    // own face, so it gets back the record's spelling, character set and pitch. A different name
    // that the list lacks falls back to DEFAULT_CHARSET and 0.
    const Case cases[] = {{"Uninstalled Symbols", "Uninstalled Symbols", SYMBOL_CHARSET, 0x12},
                          {"uninstalled symbols", "Uninstalled Symbols", SYMBOL_CHARSET, 0x12},
                          {"Other Face", "Other Face", DEFAULT_CHARSET, 0}};
    for (const Case& c : cases) {
        answers.clear();
        CharFormat format = FullFormat();
        std::strcpy(format.faceName, "Uninstalled Symbols");
        format.charSet = SYMBOL_CHARSET;
        format.pitchAndFamily = 0x12;
        CSelectFontDlg dialog;
        dialog.SetCharFormat(format, kAllValid);
        EXPECT_EQ(Run(dialog,
                      [&](CSelectFontDlg& d) {
                          EXPECT_STREQ(Text(d, CSelectFontDlg::kFace), "Uninstalled Symbols");
                          d.m_faceCombo.SetWindowText(c.typed);
                          // Leaving the field is what makes the dialog look at the typed face, and
                          // SetWindowText alone does not move the focus.
                          Notify(d, CSelectFontDlg::kFace, CBN_KILLFOCUS);
                      }),
                  IDOK)
            << c.typed;
        EXPECT_STREQ(dialog.m_format.faceName, c.face) << c.typed;
        EXPECT_EQ(dialog.m_format.charSet, c.charSet) << c.typed;
        EXPECT_EQ(dialog.m_format.pitchAndFamily, c.pitchAndFamily) << c.typed;
    }
}

TEST_F(SelectFontDialog, TheColourArrowDropsTheChooserAtItself)
{
    CharFormat format = FullFormat();
    // Without its bit the colour opens unset, so the sample's kind can be seen going from 0 to
    // kColor when a colour is picked.
    format.mask &= ~CharFormat::kMaskColour;
    CSelectFontDlg dialog;
    dialog.SetCharFormat(format, kAllValid);
    COLORREF picked = 0;
    CRect dropped;
    // The chooser opens from inside Run, in the middle of the Select Font act, so its answer must
    // be ready before Run is called.
    Answer<CColorDropDlg>([&](CColorDropDlg& drop) {
        // The rectangle is copied out while the chooser is up, to be compared with the arrow's
        // after both dialogs have closed.
        dropped = drop.m_rcButton;
        const CPoint at = drop.m_grid.GetCellRect(5).CenterPoint();
        drop.m_grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        drop.m_grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        picked = drop.m_grid.GetCellColor(5);
    });
    CRect arrow;
    EXPECT_EQ(Run(dialog,
                  [&](CSelectFontDlg& d) {
                      EXPECT_EQ(d.m_colorSample.m_nKind, 0);
                      d.GetDlgItem(CSelectFontDlg::kColorArrow)->GetWindowRect(&arrow);
                      Click(d, CSelectFontDlg::kColorArrow);
                      // The chooser is modal, so by the time Click returns the colour has been
                      // picked and the sample already shows it, before OK is pressed.
                      EXPECT_EQ(d.m_colorSample.m_nKind, CSampleButton::kColor);
                  }),
              IDOK);
    // The arrow's rectangle comes from GetWindowRect, so the chooser must have been given its
    // button in screen coordinates.
    EXPECT_EQ(dropped, arrow);
    EXPECT_EQ(dialog.m_format.colour, picked);
    EXPECT_NE(dialog.m_format.mask & CharFormat::kMaskColour, 0u);
}

TEST_F(SelectFontDialog, LeavingTheFaceFieldTakesTheFirstFaceTypedTextBegins)
{
    CSelectFontDlg dialog;
    CharFormat format = FullFormat();
    format.mask &= ~CharFormat::kMaskFace;
    dialog.SetCharFormat(format, kAllValid);
    EXPECT_EQ(Run(dialog,
                  [](CSelectFontDlg& d) {
                      d.m_faceCombo.SetCurSel(-1);
                      // Case is ignored and the typed text must begin the face name. The shorter
                      // "DejaVu Sans" does not match because the text goes on with " m".
                      d.m_faceCombo.SetWindowText("dejavu sans m");
                      Notify(d, CSelectFontDlg::kFace, CBN_KILLFOCUS);
                      EXPECT_STREQ(Text(d, CSelectFontDlg::kFace), "DejaVu Sans Mono");
                  }),
              IDOK);
    EXPECT_STREQ(dialog.m_format.faceName, "DejaVu Sans Mono");
    // Both bits have to be set, although the record was loaded with kMaskFace cleared: the
    // completed face counts as a choice.
    EXPECT_EQ(dialog.m_format.mask & 0x28000000u, 0x28000000u);
    EXPECT_EQ(dialog.m_format.charSet, ANSI_CHARSET);
}

}  // namespace select_font_dlg_tests
