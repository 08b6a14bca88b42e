// The Text Offset dialog: its limits and spin ranges in each unit, what OK makes of the boxes
// (an empty one is no inset), and the messages and focus a refused value gets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/TextOffsetDlg.h"
#include "tests/dialogs/ModalDialogTest.h"
#include "platform/ui/ModalLoop.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowMessages.h"

namespace text_offset_dlg_tests {

namespace {

// Each test answers the dialog through its own hook.
class TextOffsetDialog : public ModalDialogTest {};

}  // namespace

// The upper limit is the same 2880 twips in each unit, and one spin position is worth 0.02 of the
// unit. In centimetres 2880 / 568 gives 5.070, and 5.07 / 0.02 cut to a whole number gives 253
// positions.
TEST_F(TextOffsetDialog, LimitsAndSpinRangesFollowTheUnit)
{
    struct Case {
        const char* unit;
        // Divides twips into the unit shown: 288 / 568 is 0.507 centimetres.
        int twipsPerUnit;
        const char* upper;
        int positions;
        const char* shown;   // 288 twips in the unit
    };
    const Case cases[] = {
        {"inches", 1440, "2.000", 100, "0.200"},
        {"centimetres", 568, "5.070", 253, "0.507"},
        {"points", 20, "144.000", 7200, "14.400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        CTextOffsetDlg dialog;
        dialog.SetOffsetsInUnit(288, 0, 0, 0, c.twipsPerUnit);
        CString upper;
        upper.Format("%2.3f", dialog.m_dUpper);
        EXPECT_EQ(upper, c.upper);
        // The locals start at -1, a value no case expects, so a hook that did not run cannot pass
        // for a lower bound of 0.
        int lower = -1;
        int upperPosition = -1;
        CString shown;
        // DoModal blocks until the dialog ends, so the hook must be in place first. It reads the
        // controls while they exist and then closes the dialog by Cancel.
        ModalLoop::SetTestHook([&](CWnd* pWindow) {
            auto* pWnd = static_cast<CTextOffsetDlg*>(pWindow);
            auto* pSpin = static_cast<CSpinButtonCtrl*>(pWnd->GetDlgItem(CTextOffsetDlg::kSpins[0]));
            ASSERT_NE(pSpin, nullptr);
            pSpin->GetRange32(lower, upperPosition);
            pWnd->GetDlgItemText(CTextOffsetDlg::kBoxes[0], shown);
            pWnd->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(lower, 0);
        EXPECT_EQ(upperPosition, c.positions);
        EXPECT_EQ(shown, c.shown);
    }
}

// OK reads four boxes, multiplies by 1440 and fills a rectangle. The boxes run left, right, top,
// bottom but CRect runs left, top, right, bottom, so 0.5, 0.25, 1, 2 becomes (720, 1440, 360,
// 2880).
TEST_F(TextOffsetDialog, OkChecksEveryBox)
{
    struct Case {
        const char* what;
        const char* left;
        const char* right;
        const char* top;
        const char* bottom;
        int result;                     // what DoModal gives back
        CRect insets;                   // after IDOK
        std::vector<std::string> said;
        // An index into kBoxes. With two bad boxes, 0 and 3, the limit is said once and the later
        // box gets the focus.
        int focused;                    // the box given the focus, or -1
    };
    const std::string limit = "Offset is limited from 0.000 to 2.000";
    const Case cases[] = {
        {"values", "0.5", "0.25", "1", "2", IDOK, CRect(720, 1440, 360, 2880), {}, -1},
        {"empty boxes are none", "", "0.1", "", "", IDOK, CRect(0, 0, 144, 0), {}, -1},
        {"two out of range", "2.5", "0", "0", "-1", IDCANCEL, CRect(), {limit}, 3},
        {"a letter", "0", "1x", "0", "0", IDCANCEL, CRect(), {"This is not a valid measurement.", limit}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        CTextOffsetDlg dialog;
        // The boxes open on 72 twips, 0.05 inch, so a zero inset for an empty box cannot be a
        // leftover of the opening value.
        dialog.SetOffsetsInUnit(72, 72, 72, 72, 1440);
        int focused = -1;
        ModalLoop::SetTestHook([&](CWnd* pWindow) {
            auto* pWnd = static_cast<CTextOffsetDlg*>(pWindow);
            const char* texts[] = {c.left, c.right, c.top, c.bottom};
            for (int side = 0; side < CTextOffsetDlg::kSideCount; ++side)
                pWnd->SetDlgItemText(CTextOffsetDlg::kBoxes[side], texts[side]);
            pWnd->SendMessage(WM_COMMAND, IDOK, 0);
            // SendMessage returns after OK has been handled, so the focus read here is the one the
            // refusal set.
            CWnd* pFocus = CWnd::GetFocus();
            for (int side = 0; side < CTextOffsetDlg::kSideCount; ++side)
                if (pFocus == pWnd->GetDlgItem(CTextOffsetDlg::kBoxes[side]))
                    focused = side;
            // A refused OK leaves the dialog open, and this Cancel is what lets DoModal return.
            if (c.result == IDCANCEL)
                pWnd->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
        EXPECT_EQ(dialog.DoModal(), c.result);
        if (c.result == IDOK) {
            EXPECT_EQ(dialog.m_rcResult, c.insets);
        }
        EXPECT_EQ(messages, c.said);
        if (c.focused >= 0) {
            EXPECT_EQ(focused, c.focused);
        }
    }
}

TEST_F(TextOffsetDialog, TheSpinAndTheBoxFollowEachOther)
{
    CTextOffsetDlg dialog;
    dialog.SetOffsetsInUnit(0, 0, 0, 0, 1440);
    CString shown;
    int position = -1;
    ModalLoop::SetTestHook([&](CWnd* pWindow) {
            auto* pWnd = static_cast<CTextOffsetDlg*>(pWindow);
        auto* pSpin = static_cast<CSpinButtonCtrl*>(pWnd->GetDlgItem(CTextOffsetDlg::kSpins[2]));
        ASSERT_NE(pSpin, nullptr);
        pSpin->SetPos32(25);
        // The page hears of the new position through this scroll message. Position 25 at 0.02 inch
        // each puts 0.500 in the top box.
        pWnd->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 25), reinterpret_cast<LPARAM>(pSpin->m_hWnd));
        pWnd->GetDlgItemText(CTextOffsetDlg::kBoxes[2], shown);
        // A typed value within the limits moves the spin.
        pWnd->SetDlgItemText(CTextOffsetDlg::kBoxes[2], "1.5");
        // Read before OK ends the dialog: 1.5 / 0.02 is position 75, and OK then makes it 1.5 *
        // 1440 = 2160 twips.
        position = pSpin->GetPos32();
        pWnd->SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(shown, "0.500");
    EXPECT_EQ(position, 75);
    EXPECT_EQ(dialog.m_rcResult, CRect(0, 2160, 0, 0));
}

}  // namespace text_offset_dlg_tests
