// The Bullet and Numbering dialogs: the preset and indents they open on, the result they build,
// their checks and what they keep in the application's presets, typed into the real dialogs.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "core/DrawUtils.h"
#include "core/ParaFormat.h"
#include "dialogs/BulletDlg.h"
#include "dialogs/NumberingDlg.h"
#include "dialogs/SelectFontDlg.h"
#include "dialogs/TextDialogServices.h"
#include "platform/ui/ModalLoop.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "tests/dialogs/DialogCheckRun.h"

namespace list_format_dlg_tests {

namespace {

using Kind = CTextDialogServices::ListKind;

// Saves the four presets and the current index of both list kinds before a test and writes them
// back afterwards, because the tests change them in services that outlive the test.
class ListDialogs : public DialogCheckRun {
protected:
    void SetUp() override
    {
        DialogCheckRun::SetUp();
        CTextDialogServices& services = CTextDialogServices::Get();
        for (Kind kind : {CTextDialogServices::kBullets, CTextDialogServices::kNumbers}) {
            // kind - 1 picks the row, so the two kinds have to be numbered 1 and 2, the same
            // values the tests put into listKind.
            for (int i = 0; i < 4; ++i)
                saved[kind - 1][i] = services.GetListPreset(kind, i);
            savedCurrent[kind - 1] = services.GetCurrentListPreset(kind);
        }
    }
    void TearDown() override
    {
        DialogCheckRun::TearDown();
        // Get() has to return the same services here as in SetUp, or the saved presets go to the
        // wrong object. A test that registers its own services must put the earlier ones back
        // before it ends.
        CTextDialogServices& services = CTextDialogServices::Get();
        for (Kind kind : {CTextDialogServices::kBullets, CTextDialogServices::kNumbers}) {
            for (int i = 0; i < 4; ++i)
                services.SetListPreset(kind, i, saved[kind - 1][i]);
            services.SetCurrentListPreset(kind, savedCurrent[kind - 1]);
        }
    }
    // Fixes the dialog type to the common base, so that one kind of step function serves both
    // dialogs. The button defaults to OK; tests that just look at the controls pass IDCANCEL.
    INT_PTR Run(CListFormatDlg& dialog, std::function<void(CListFormatDlg&)> step, int button = IDOK)
    {
        return DialogCheckRun::Run<CListFormatDlg>(dialog, step, button);
    }

    ListPreset saved[2][4];
    int savedCurrent[2] = {};
};

// Takes the bullet from the stored preset at the moment of the call, so a test that edits a preset
// must do so first. Indents are in twips, 1440 to the inch, and first is relative to left: 720 and
// -360 put the bullet at 360, a quarter inch.
ParaFormat BulletedFormat(int nPreset, LONG left, LONG first)
{
    ParaFormat format;
    format.listKind = 1;
    format.bullet = CTextDialogServices::Get().GetListPreset(CTextDialogServices::kBullets, nPreset).bullet;
    format.leftIndent = left;
    format.firstLineIndent = first;
    return format;
}

}  // namespace

TEST_F(ListDialogs, BulletDialogOpensOnTheMatchingPresetAndIndents)
{
    CTextDialogServices& services = CTextDialogServices::Get();
    // The fallback is preset 2, while the cases that should match expect 3, 1 or 0, so a failed
    // search cannot pass for a match.
    services.SetCurrentListPreset(CTextDialogServices::kBullets, 2);
    // Preset 3 gets the very indents of the second case, which can then match as a whole; the
    // third case has the same bullet with other indents and has to be found without them.
    ListPreset stored = services.GetListPreset(CTextDialogServices::kBullets, 3);
    stored.firstIndent = -360;
    stored.secondIndent = 720;
    services.SetListPreset(CTextDialogServices::kBullets, 3, stored);
    struct Case {
        const char* what;
        ParaFormat format;
        int preset;
        double bullet, text;
    };
    // The 1440 twips of a paragraph without a list are not taken over: the first case expects the
    // bullet at 0 and the text at 120 twips.
    ParaFormat plain;
    plain.leftIndent = 1440;
    ParaFormat otherColour = BulletedFormat(1, 720, -360);
    otherColour.bullet.colour = RGB(255, 0, 0);
    ParaFormat numbered = BulletedFormat(1, 720, 360);
    numbered.listKind = 2;
    // The expected bullet position is (left + first) / 1440 and the text position left / 1440. The
    // numbered case gives (720 + 360) / 1440 = 0.75 and 0.5. In the last case 200 - 400 is
    // negative, so the bullet is held at 0 while the text keeps its 200 twips.
    const Case cases[] = {
        {"no list: the current preset, text a little in", plain, 2, 0.0, 120.0 / 1440},
        {"same format and indents", BulletedFormat(3, 720, -360), 3, 0.25, 0.5},
        {"indents differ: found by face and character", BulletedFormat(3, 1440, 0), 3, 1.0, 1.0},
        {"colour differs: found by face and character", otherColour, 1, 0.25, 0.5},
        {"numbered: the current preset, its indents", numbered, 2, 0.75, 0.5},
        {"a bullet left of the margin stands at it", BulletedFormat(0, 200, -400), 0, 0.0, 200.0 / 1440},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBulletDlg dialog;
        // The selection and indents are checked without opening the dialog: SetParagraphFormat
        // alone has to set them.
        dialog.SetParagraphFormat(c.format);
        EXPECT_EQ(dialog.m_bulletGrid.m_nSelection, c.preset);
        EXPECT_NEAR(dialog.m_dListIndent, c.bullet, 1e-9);
        EXPECT_NEAR(dialog.m_dTextIndent, c.text, 1e-9);
    }
    CBulletDlg dialog;
    dialog.SetParagraphFormat(plain);
    std::string bullet, text, unit;
    int upper = 0;
    // The control texts are copied out inside the step, while the dialog's windows exist, and
    // compared after it has closed.
    Run(dialog, [&](CListFormatDlg& shown) {
        bullet = Text(shown, CBulletDlg::kBulletEdit);
        text = Text(shown, CBulletDlg::kTextEdit);
        unit = Text(shown, CBulletDlg::kBulletUnit);
        // Starts at -1 so that the expected 0 can come only from GetRange32.
        int lower = -1;
        static_cast<CSpinButtonCtrl*>(shown.GetDlgItem(CBulletDlg::kBulletSpin))->GetRange32(lower, upper);
        EXPECT_EQ(lower, 0);
    }, IDCANCEL);
    EXPECT_EQ(bullet, "0.000");
    // 120 / 1440 is 0.0833, shown with three decimals.
    EXPECT_EQ(text, "0.083");
    EXPECT_EQ(unit, "in");
    EXPECT_EQ(upper, 400);   // 20 inches at 0.05
}

TEST_F(ListDialogs, BulletOkBuildsTheListAndKeepsThePresets)
{
    CBulletDlg dialog;
    dialog.SetParagraphFormat(BulletedFormat(0, 720, -360));
    ASSERT_EQ(Run(dialog, [](CListFormatDlg& shown) {
        auto& bullets = static_cast<CBulletDlg&>(shown);
        // The cell centre is in the grid's own coordinates, which suits a click sent straight to
        // the grid window.
        const CPoint cell = bullets.m_bulletGrid.CellRect(2).CenterPoint();
        bullets.m_bulletGrid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(cell.x, cell.y));
        shown.SetDlgItemText(CBulletDlg::kBulletEdit, "0.1");
        shown.SetDlgItemText(CBulletDlg::kTextEdit, "0.6");
    }), IDOK);
    EXPECT_EQ(dialog.m_format.listKind, 1);
    // 394 is 0x18A, the mask the numbering test expects after OK as well; the None button leaves
    // just 0x80 of it.
    EXPECT_EQ(dialog.m_format.mask, 394u);
    // 0.6 inch is 864 twips and 0.1 inch is 144. The first line is stored relative to the text,
    // hence 144 - 864 = -720.
    EXPECT_EQ(dialog.m_format.leftIndent, 864);
    EXPECT_EQ(dialog.m_format.firstLineIndent, 144 - 864);
    EXPECT_EQ(dialog.m_format.bullet.symbol, 170);
    dialog.SavePresets();
    CTextDialogServices& services = CTextDialogServices::Get();
    EXPECT_EQ(services.GetCurrentListPreset(CTextDialogServices::kBullets), 2);
    // The indents go into all four presets, not just the clicked one, with firstIndent relative to
    // secondIndent as in the paragraph format.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(services.GetListPreset(CTextDialogServices::kBullets, i).firstIndent, 144 - 864) << i;
        EXPECT_EQ(services.GetListPreset(CTextDialogServices::kBullets, i).secondIndent, 864) << i;
    }
}

TEST_F(ListDialogs, NoneTakesTheListAwayAndKeepsTheIndents)
{
    CBulletDlg bullets;
    bullets.SetParagraphFormat(BulletedFormat(1, 720, -360));
    // "zz" is no measurement, yet None ends the dialog with IDOK and no message, and the text
    // indent stays at 720: this button neither checks nor reads the edits.
    ASSERT_EQ(Run(bullets, [](CListFormatDlg& shown) { shown.SetDlgItemText(CBulletDlg::kTextEdit, "zz"); },
                  CBulletDlg::kNoneButton),
              IDOK);
    EXPECT_EQ(bullets.m_format.listKind, 0);
    EXPECT_EQ(bullets.m_format.mask, 0x80u);
    EXPECT_EQ(bullets.m_format.leftIndent, 720);
    EXPECT_EQ(bullets.m_format.firstLineIndent, -360);
    EXPECT_TRUE(messages.empty());

    CNumberingDlg numbers;
    // Borrows a bullet preset to fill the format; changing listKind to 2 is what makes it a
    // numbered paragraph.
    ParaFormat numbered = BulletedFormat(1, 576, 0);
    numbered.listKind = 2;
    numbers.SetParagraphFormat(numbered);
    ASSERT_EQ(Run(numbers, [](CListFormatDlg&) {}, CNumberingDlg::kNoneButton), IDOK);
    EXPECT_EQ(numbers.m_format.listKind, 0);
    EXPECT_EQ(numbers.m_format.mask, 0x80u);
}

TEST_F(ListDialogs, IndentChecksNameTheFieldAndItsLimits)
{
    struct Case {
        bool numbering;
        int control;
        const char* text;
        const char* message;
        // How many messages the check gives: one for a number outside the limits, two for text
        // that is no number, where the complaint about the measurement comes before the limits.
        size_t count;
    };
    const Case cases[] = {
        {false, CBulletDlg::kBulletEdit, "10.5", "Bullet indent is limited from -10 to 10", 1},
        {false, CBulletDlg::kTextEdit, "-11", "Text indent is limited from -10 to 10", 1},
        {false, CBulletDlg::kBulletEdit, "abc", "Bullet indent is limited from -10 to 10", 2},
        {false, CBulletDlg::kTextEdit, "1e", "Text indent is limited from -10 to 10", 2},
        {true, CNumberingDlg::kNumberEdit, "10.01", "List indent is limited from -10 to 10", 1},
        {true, CNumberingDlg::kTextEdit, "x", "Text indent is limited from -10 to 10", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        messages.clear();
        CBulletDlg bullets;
        CNumberingDlg numbers;
        // The cast gives both arms of the conditional a common type, so dialog refers to one of
        // the two objects and no copy is made.
        CListFormatDlg& dialog = c.numbering ? static_cast<CListFormatDlg&>(numbers) : bullets;
        // The step leaves a bad value and OK is pressed by default. The check refuses it, so the
        // run comes back with IDCANCEL and stayedOpen is set.
        EXPECT_EQ(Run(dialog, [&](CListFormatDlg& shown) { shown.SetDlgItemText(c.control, c.text); }), IDCANCEL);
        EXPECT_TRUE(stayedOpen);
        ASSERT_EQ(messages.size(), c.count);
        EXPECT_EQ(messages.back(), c.message);
        if (c.count == 2) {
            EXPECT_EQ(messages.front(), "This is not a valid measurement.");
        }
        // The focus has to be on the field at fault, so that the user can correct it at once.
        EXPECT_EQ(focus, c.control);
    }
    // The ends of the range pass, a negative bullet indent included.
    CNumberingDlg numbers;
    // 10 is accepted while 10.01 was refused above, so the limit itself belongs to the range.
    EXPECT_EQ(Run(numbers, [](CListFormatDlg& shown) { shown.SetDlgItemText(CNumberingDlg::kNumberEdit, "10"); }),
              IDOK);
    CBulletDlg bullets;
    EXPECT_EQ(Run(bullets, [](CListFormatDlg& shown) { shown.SetDlgItemText(CBulletDlg::kBulletEdit, "-1"); }),
              IDOK);
    // -1 inch is -1440 twips. No format was set, so the text stands at its default of 360, and the
    // first line relative to it is -1440 - 360 = -1800.
    EXPECT_EQ(bullets.m_format.firstLineIndent, -1440 - 360);
}

TEST_F(ListDialogs, TypingOutOfRangeLeavesTheValueAndTheSpin)
{
    CBulletDlg dialog;
    // afterLetters starts at 1 so that the 0 expected below must have been read from the dialog.
    double afterGood = 0, afterBad = 0, afterLetters = 1;
    int spinAfterBad = 0;
    Run(dialog, [&](CListFormatDlg& shown) {
        shown.SetDlgItemText(CBulletDlg::kBulletEdit, "2");
        // Read straight after the text is set: the dialog has to take the new value over during
        // SetDlgItemText, without waiting for OK.
        afterGood = shown.m_dListIndent;
        shown.SetDlgItemText(CBulletDlg::kBulletEdit, "12");
        afterBad = shown.m_dListIndent;
        spinAfterBad = static_cast<CSpinButtonCtrl*>(shown.GetDlgItem(CBulletDlg::kBulletSpin))->GetPos32();
        shown.SetDlgItemText(CBulletDlg::kBulletEdit, "abc");
        afterLetters = shown.m_dListIndent;
    }, IDCANCEL);
    EXPECT_EQ(afterGood, 2.0);
    EXPECT_EQ(afterBad, 2.0);
    // The dialog's own conversion gives the expected position, so the check holds whatever way the
    // spin counts. It shows that the spin stayed at 2 when 12 was typed.
    EXPECT_EQ(spinAfterBad, dialog.IndentToSpinPos(2.0));
    EXPECT_EQ(afterLetters, 0.0);   // no number reads as 0
}

TEST_F(ListDialogs, NumberingFollowsStyleStartAndCharacters)
{
    CTextDialogServices& services = CTextDialogServices::Get();
    ListPreset preset = services.GetListPreset(CTextDialogServices::kNumbers, 0);
    // Start numbers count from zero, so 25 appears in the edit as "26".
    preset.bullet.startNumber = 25;
    services.SetListPreset(CTextDialogServices::kNumbers, 0, preset);
    CNumberingDlg dialog;
    ParaFormat plain;
    dialog.SetParagraphFormat(plain);
    // The format had no list, but the numbering dialog marks it as numbered on loading, before it
    // is shown.
    EXPECT_EQ(dialog.m_format.listKind, 2);
    std::string startBefore, startAfter, styleText;
    ASSERT_EQ(Run(dialog, [&](CListFormatDlg& shown) {
        startBefore = Text(shown, CNumberingDlg::kStartEdit);
        CWnd* pList = shown.GetDlgItem(CNumberingDlg::kStyleList);
        pList->SendMessage(CB_SETCURSEL, 3);
        // CB_SETCURSEL does not notify the parent, so the test sends CBN_SELCHANGE itself; without
        // it the dialog would not learn of the new style.
        shown.SendMessage(WM_COMMAND, MAKEWPARAM(CNumberingDlg::kStyleList, CBN_SELCHANGE),
                          reinterpret_cast<LPARAM>(pList->m_hWnd));
        startAfter = Text(shown, CNumberingDlg::kStartEdit);
        shown.SetDlgItemText(CNumberingDlg::kPrefixEdit, "(");
        shown.SetDlgItemText(CNumberingDlg::kSuffixEdit, ")-)");
    }), IDOK);
    EXPECT_EQ(startBefore, "26");
    EXPECT_EQ(startAfter, "xx");   // lowered to the last roman numeral, 20
    EXPECT_EQ(dialog.m_format.mask, 0x18Au);
    EXPECT_EQ(dialog.m_format.listKind, 2);
    // For a numbered list the symbol field holds the index of the style, here the 3 chosen in the
    // list.
    EXPECT_EQ(dialog.m_format.bullet.symbol, 3);
    // The start of 25 was cut to 19, the zero-based place of 20, the highest this style allows.
    EXPECT_EQ(dialog.m_format.bullet.startNumber, 19);
    EXPECT_STREQ(dialog.m_format.bullet.prefix, "(");
    // The three characters are compared by length and the terminator separately, so a suffix that
    // fills its three places must still end properly.
    EXPECT_EQ(std::string(dialog.m_format.bullet.suffix, 3), ")-)");
    EXPECT_EQ(dialog.m_format.bullet.suffix[3], '\0');
}

TEST_F(ListDialogs, NumberingStartTextIsKeptWithinTheStyle)
{
    struct Case {
        int style;
        const char* typed;
        // The expected start number, counted from zero: "5" gives 4, "c" gives 2 and "IV" gives 3.
        int start;
    };
    // Letters are placed by their distance from the first letter of the style. "C" comes before
    // "a" in the character set and is raised to 0; "~" comes after the letters and is lowered to
    // 23, the top of the range.
    const Case cases[] = {
        {0, "5", 4},
        {1, "c", 2},
        {1, "C", 0},      // the other case reads below the first letter
        {2, "~", 23},     // past the last letter
        {4, "IV", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CNumberingDlg dialog;
        ASSERT_EQ(Run(dialog, [&](CListFormatDlg& shown) {
            CWnd* pList = shown.GetDlgItem(CNumberingDlg::kStyleList);
            pList->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(c.style));
            shown.SendMessage(WM_COMMAND, MAKEWPARAM(CNumberingDlg::kStyleList, CBN_SELCHANGE),
                              reinterpret_cast<LPARAM>(pList->m_hWnd));
            // Typed after the style change, because that change rewrites the start edit and the
            // text is read according to the chosen style.
            shown.SetDlgItemText(CNumberingDlg::kStartEdit, c.typed);
        }), IDOK);
        EXPECT_EQ(dialog.m_format.bullet.startNumber, c.start);
    }
}

TEST_F(ListDialogs, NumberingOpensOnTheMatchingPreset)
{
    CTextDialogServices& services = CTextDialogServices::Get();
    // Differs from the preset 2 expected first, so the matching dialog cannot pass by falling
    // back; the bulleted format further down does fall back to this 1.
    services.SetCurrentListPreset(CTextDialogServices::kNumbers, 1);
    const ListPreset third = services.GetListPreset(CTextDialogServices::kNumbers, 2);
    ParaFormat numbered;
    numbered.listKind = 2;
    numbered.bullet = third.bullet;
    // secondIndent is the paragraph's left indent and firstIndent its first line, so the format
    // equals the preset in bullet and indents alike.
    numbered.leftIndent = third.secondIndent;
    numbered.firstLineIndent = third.firstIndent;
    CNumberingDlg matching;
    matching.SetParagraphFormat(numbered);
    EXPECT_EQ(matching.m_numberGrid.m_nSelection, 2);
    EXPECT_NEAR(matching.m_dTextIndent, 576.0 / 1440, 1e-9);
    ParaFormat bulleted = BulletedFormat(0, 0, 0);
    CNumberingDlg current;
    current.SetParagraphFormat(bulleted);
    EXPECT_EQ(current.m_numberGrid.m_nSelection, 1);
    // The copy carries the preset's numbering, not the bullets it had.
    EXPECT_TRUE(CDrawUtils::IsSameBulletFormat(current.m_format.bullet, current.m_numberGrid.m_cells[1]));
}

namespace {

// A Select Font dialog that answers at once with its own choice.
class ChoosingServices : public CTextDialogServices {
public:
    BOOL CanChooseCharFormat() override { return TRUE; }
    BOOL ChooseCharFormat(CWnd*, CharFormat& format, LPCSTR lpszSample) override
    {
        // Keeps the incoming format before the lines below overwrite it. A later call replaces
        // both offered and sample, so the test sees those of the last dialog.
        offered = format;
        sample = lpszSample;
        std::strcpy(format.faceName, "Courier New");
        format.size = -480;
        // Sets all four effects, so the test can tell which ones the dialogs take over: 0x3
        // remains, bold and italic.
        format.effects = CharFormat::kBold | CharFormat::kItalic | CharFormat::kUnderline | CharFormat::kStrikeOut;
        format.colour = RGB(200, 0, 0);
        format.charSet = 0;
        return TRUE;
    }
    CharFormat offered;
    std::string sample;
};

}  // namespace

TEST_F(ListDialogs, FontGivesThePresetTheChosenLookButNoUnderline)
{
    ChoosingServices chooser;
    // Unregistered, the presets are those of the built-in services, which the test restores.
    CTextDialogServices* pBefore = CTextDialogServices::Register(&chooser);
    // Both dialogs are built and run while the chooser is registered, so their Font buttons reach
    // it.
    CBulletDlg bullets;
    CNumberingDlg numbers;
    BOOL enabled = FALSE;
    Run(bullets, [&](CListFormatDlg& shown) {
        enabled = shown.GetDlgItem(CBulletDlg::kFontButton)->IsWindowEnabled();
        Click(shown, CBulletDlg::kFontButton);
    }, IDCANCEL);
    Run(numbers, [&](CListFormatDlg& shown) { Click(shown, CNumberingDlg::kFontButton); }, IDCANCEL);
    // The chooser is a local object, so it has to be unregistered before the test returns and
    // TearDown asks for the services.
    CTextDialogServices::Register(pBefore);
    EXPECT_TRUE(enabled);
    // The numbering dialog ran last, so this is its sample, as the offered format below is its
    // format.
    EXPECT_EQ(chooser.sample, "1,2, a, b, A,B, I,II...");
    // The dialog was cancelled, yet the new look is in the grid's cell: the Font button changes
    // the cell at once, not on OK.
    const BulletFormat& bullet = bullets.m_bulletGrid.m_cells[0];
    EXPECT_STREQ(bullet.faceName, "Courier New");
    EXPECT_EQ(bullet.size, -480);
    EXPECT_EQ(bullet.colour, RGB(200, 0, 0));
    EXPECT_EQ(bullet.fontStyle, 0x3u);    // bold and italic; a bullet is never underlined
    EXPECT_EQ(bullet.charSet, 2);         // the symbol bullet keeps reading its character there
    const BulletFormat& number = numbers.m_numberGrid.m_cells[0];
    EXPECT_STREQ(number.faceName, "Courier New");
    EXPECT_EQ(number.fontStyle, 0x3u);
    // A numbered list takes over the chosen character set, unlike the bullet above, which keeps 2.
    EXPECT_EQ(number.charSet, 0);
    EXPECT_STREQ(chooser.offered.faceName, "Times New Roman");
}

TEST_F(ListDialogs, TheFontButtonChoosesInTheSelectFontDialog)
{
    CBulletDlg bullets;
    BOOL enabled = FALSE;
    Run(bullets, [&](CListFormatDlg& shown) { enabled = shown.GetDlgItem(CBulletDlg::kFontButton)->IsWindowEnabled(); },
        IDCANCEL);
    EXPECT_TRUE(enabled);

    // The program's own choice: Select Font is loaded with the format, Cancel keeps it as it
    // was, OK gives back what the dialog holds (here the same format, nothing changed).
    CTextDialogServices services;
    CharFormat format = services.GetDefaultCharFormat();
    std::strcpy(format.faceName, "Liberation Serif");
    format.size = 480;
    for (const int button : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(button);
        BOOL shown = FALSE;
        // The hook gets the modal dialog as it opens, notes whether it is Select Font and presses
        // the button; without it the call would wait for a user.
        ModalLoop::SetTestHook([&](CWnd* wnd) {
            shown = dynamic_cast<CSelectFontDlg*>(wnd) != nullptr;
            wnd->SendMessage(WM_COMMAND, button, 0);
        });
        // A fresh copy for each button, so that OK does not start from what Cancel may have left.
        CharFormat chosen = format;
        EXPECT_EQ(services.ChooseCharFormat(nullptr, chosen, "Sample") != FALSE, button == IDOK);
        // The hook refers to shown and button, which end with this pass, so it is cleared before
        // they do.
        ModalLoop::SetTestHook({});
        EXPECT_TRUE(shown);
        EXPECT_STREQ(chosen.faceName, "Liberation Serif");
        EXPECT_EQ(chosen.size, 480);
    }
}

namespace {

// A program set to centimetres.
class CentimetreServices : public CTextDialogServices {
public:
    int GetCurrentUnit() override { return 1; }
    // A centimetre is 1440 / 2.54 = 566.9 twips, rounded to 567.
    int GetCurrentUnitTwips() override { return 567; }
    CString GetCurrentUnitName() override { return "cm"; }
};

}  // namespace

TEST_F(ListDialogs, OtherUnitsWidenTheLimitsAndCoarsenTheSpins)
{
    CentimetreServices centimetres;
    CTextDialogServices* pBefore = CTextDialogServices::Register(&centimetres);
    struct Case {
        bool numbering;
        int edit, spin;
        const char* typed;
        const char* message;   // empty: accepted
    };
    const Case cases[] = {
        {false, CBulletDlg::kBulletEdit, CBulletDlg::kBulletSpin, "25.5", "Bullet indent is limited from -25 to 25"},
        {false, CBulletDlg::kTextEdit, CBulletDlg::kTextSpin, "-25", ""},
        {true, CNumberingDlg::kNumberEdit, CNumberingDlg::kNumberSpin, "-26", "List indent is limited from -25 to 25"},
        {true, CNumberingDlg::kTextEdit, CNumberingDlg::kTextSpin, "20", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        messages.clear();
        CBulletDlg bullets;
        CNumberingDlg numbers;
        CListFormatDlg& dialog = c.numbering ? static_cast<CListFormatDlg&>(numbers) : bullets;
        // The default quarter inch, 0.25 * 2.54. It is converted from inches, as 360 / 567 would
        // give 0.6349.
        EXPECT_DOUBLE_EQ(dialog.m_dTextIndent, 0.635);
        int upper = 0;
        std::string unit, afterStep;
        Run(dialog, [&](CListFormatDlg& shown) {
            auto* pSpin = static_cast<CSpinButtonCtrl*>(shown.GetDlgItem(c.spin));
            int lower = 0;
            pSpin->GetRange32(lower, upper);
            unit = Text(shown, c.numbering ? CNumberingDlg::kNumberUnit : CBulletDlg::kBulletUnit);
            shown.SetDlgItemText(c.edit, "1");
            // The spin has to start from the typed 1, not from its earlier position; one step adds
            // 0.1 and gives "1.100".
            pSpin->Step(1);
            afterStep = Text(shown, c.edit);
            // Typed last, so that this value and not the stepped one is there when OK checks the
            // field.
            shown.SetDlgItemText(c.edit, c.typed);
        });
        // From -25 to 25 are 50 centimetres, in steps of 0.1 that makes 500; in inches it was 20
        // at 0.05, or 400.
        EXPECT_EQ(upper, 500);
        EXPECT_EQ(unit, "cm");
        EXPECT_EQ(afterStep, "1.100");
        if (*c.message == '\0') {
            EXPECT_TRUE(messages.empty());
        } else {
            ASSERT_FALSE(messages.empty());
            EXPECT_EQ(messages.back(), c.message);
        }
    }
    CBulletDlg accepted;
    Run(accepted, [](CListFormatDlg& shown) {
        shown.SetDlgItemText(CBulletDlg::kBulletEdit, "1");
        shown.SetDlgItemText(CBulletDlg::kTextEdit, "2");
    });
    CTextDialogServices::Register(pBefore);
    // 2 cm at 567 twips each are 1134, and the bullet at 1 cm stands 567 to the left of the text.
    EXPECT_EQ(accepted.m_format.leftIndent, 1134);
    EXPECT_EQ(accepted.m_format.firstLineIndent, 567 - 1134);
}

}  // namespace list_format_dlg_tests
