/*
 * Runs the colour dialog without a user and checks what it opens on, what it returns and what a
 * cancel leaves behind. SetCommonDialogAnswer installs a callback that DoModal runs in place of a
 * person: it edits the dialog's m_cc record and returns the id of the button pressed. Custom
 * colours live in one array shared by all dialogs, so the fixture copies it before each test and
 * restores it afterwards.
 */
#include "platform/ui/ColorDialog.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "platform/res/DialogIds.h"

namespace color_dialog_tests {

namespace {

class ColorDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This points at the shared array itself, so the colours are copied out; keeping the
        // pointer would save nothing.
        COLORREF* saved = CColorDialog::GetSavedCustomColors();
        savedColors.assign(saved, saved + CColorDialog::kCustomColors);
    }
    void TearDown() override
    {
        // The callbacks capture locals of a test by reference, so none may stay installed after
        // the test ends.
        SetCommonDialogAnswer(nullptr);
        std::copy(savedColors.begin(), savedColors.end(), CColorDialog::GetSavedCustomColors());
    }
    std::vector<COLORREF> savedColors;
};

TEST_F(ColorDialogTest, InitialColourAndChoice)
{
    struct Case {
        COLORREF initial;
        DWORD flags;
        COLORREF shown;   // what the dialog opens on
    };
    const Case cases[] = {
        {0, 0, RGB(0, 0, 0)},
        {RGB(10, 20, 30), 0, RGB(10, 20, 30)},
        {RGB(10, 20, 30), CC_FULLOPEN | CC_ANYCOLOR, RGB(10, 20, 30)},
    };
    for (const Case& c : cases) {
        CColorDialog dialog(c.initial, c.flags);
        // An initial colour of 0 counts as none given: CC_RGBINIT stays off, and the dialog opens
        // on black anyway.
        EXPECT_EQ(c.initial != 0, (dialog.m_cc.Flags & CC_RGBINIT) != 0);
        // RGB() leaves the top byte zero, so this value can only remain if the callback never ran.
        COLORREF shown = 0xFFFFFFFF;
        SetCommonDialogAnswer([&shown](CCommonDialog& common) {
            auto& color = static_cast<CColorDialog&>(common);
            shown = color.m_cc.rgbResult;
            color.m_cc.rgbResult = RGB(200, 100, 50);
            return INT_PTR(IDOK);
        });
        EXPECT_EQ(IDOK, dialog.DoModal());
        EXPECT_EQ(c.shown, shown);
        EXPECT_EQ(RGB(200, 100, 50), dialog.GetColor());
        EXPECT_EQ(c.flags, dialog.m_cc.Flags & ~CC_RGBINIT);
    }
}

TEST_F(ColorDialogTest, CurrentColourWithoutInitialOne)
{
    // A record without CC_RGBINIT holds no colour to start from, whatever rgbResult says.
    CColorDialog dialog;
    dialog.m_cc.rgbResult = RGB(1, 2, 3);
    COLORREF shown = 0xFFFFFFFF;
    SetCommonDialogAnswer([&shown](CCommonDialog& common) {
        shown = static_cast<CColorDialog&>(common).m_cc.rgbResult;
        return INT_PTR(IDOK);
    });
    dialog.DoModal();
    EXPECT_EQ(RGB(0, 0, 0), shown);
    dialog.SetCurrentColor(RGB(7, 8, 9));
    // The callback is still installed, so the second run reports its opening colour too.
    dialog.DoModal();
    EXPECT_EQ(RGB(7, 8, 9), shown);
}

TEST_F(ColorDialogTest, CustomColoursOutliveTheDialog)
{
    SetCommonDialogAnswer([](CCommonDialog& common) {
        static_cast<CColorDialog&>(common).m_cc.lpCustColors[3] = RGB(9, 9, 9);
        return INT_PTR(IDOK);
    });
    {
        CColorDialog first;
        first.DoModal();
    }
    CColorDialog second;
    EXPECT_EQ(RGB(9, 9, 9), second.m_cc.lpCustColors[3]);
    // Comparing addresses shows that both dialogs use one array and not equal copies.
    EXPECT_EQ(CColorDialog::GetSavedCustomColors(), second.m_cc.lpCustColors);
}

TEST_F(ColorDialogTest, CancelChangesNothing)
{
    CColorDialog dialog(RGB(10, 20, 30), CC_FULLOPEN);
    COLORREF customBefore = dialog.m_cc.lpCustColors[0];
    SetCommonDialogAnswer([](CCommonDialog& common) {
        auto& color = static_cast<CColorDialog&>(common);
        color.m_cc.rgbResult = RGB(255, 0, 0);
        color.m_cc.lpCustColors[0] = RGB(1, 1, 1);
        // The callback changes colour, custom colour and flags before cancelling, so the checks
        // below prove that all three are put back.
        color.m_cc.Flags = 0;
        return INT_PTR(IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(RGB(10, 20, 30), dialog.GetColor());
    EXPECT_EQ(DWORD(CC_FULLOPEN | CC_RGBINIT), dialog.m_cc.Flags);
    EXPECT_EQ(customBefore, dialog.m_cc.lpCustColors[0]);

    // Offscreen, with nobody to answer, the dialog cancels.
    SetCommonDialogAnswer(nullptr);
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(RGB(10, 20, 30), dialog.GetColor());
}

}  // namespace

}  // namespace color_dialog_tests
