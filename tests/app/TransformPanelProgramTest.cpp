// The Transformation panel in the started program: Arrange > Transformation shows the Size page
// first, its Apply resizes the selection through the active view, and the page list switches
// to another page at the same place.
#include "tests/app/StartedProgram.h"

#include "app/res/resource.h"
#include "dialogs/PositionDlg.h"
#include "dialogs/RotateDlg.h"
#include "dialogs/SizeDlg.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/WindowMessages.h"
#include "shapes/DrawRectCurve.h"

namespace transform_panel_program_tests {

namespace {

class TransformPanelInProgram : public StartedProgram {
protected:
    // Takes a rectangle relative to the page and shifts it by the page's corner into document
    // coordinates. The transform pages are refreshed explicitly after the selection, so an open
    // page shows the new object.
    CDrawRectCurve* AddSelectedRect(const CRect& page)
    {
        const CPoint origin = Document()->GetCurrentPageRect().TopLeft();
        auto* pRect = new CDrawRectCurve(page + origin);
        Document()->Add(pRect);
        View()->Select(pRect, FALSE);
        View()->UpdateTransformPages();
        return pRect;
    }
    // The slots used here are 0 for Position, 1 for Rotate and 2 for Size, the same numbers as the
    // indexes in the page list.
    CWnd* Panel(int nPage) const { return MainFrame()->m_pTransformPanels[nPage]; }
    static void Click(CWnd* pPage, int id)
    {
        // Builds the notification a real button sends: control id in the low word, code in the
        // high word, and the control's window handle as LPARAM.
        pPage->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(pPage->GetDlgItem(id)->m_hWnd));
    }
    static void ChoosePage(CWnd* pPage, int index)
    {
        auto* pList = static_cast<CComboBox*>(pPage->GetDlgItem(CTransformPage::kPageList));
        // SetCurSel does not send CBN_SELCHANGE itself, so the page would not switch without the
        // message that follows.
        pList->SetCurSel(index);
        pPage->SendMessage(WM_COMMAND, MAKEWPARAM(CTransformPage::kPageList, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(pList->m_hWnd));
    }
};

}  // namespace

TEST_F(TransformPanelInProgram, SizePageFirstThenOtherPagesAtTheSamePlace)
{
    // The rectangle is 1440 by 720 units. The width edit shows 1440 as 1.000, so one unit of the
    // edits is 1440 document units.
    CDrawRectCurve* pRect = AddSelectedRect(CRect(1440, 1440, 2880, 2160));
    Command(ID_ARRANGE_TRANSFORMATION);
    auto* pSize = dynamic_cast<CSizeDlg*>(Panel(2));
    ASSERT_NE(pSize, nullptr);
    EXPECT_TRUE(pSize->IsWindowVisible());
    CString caption;
    pSize->GetWindowText(caption);
    EXPECT_EQ(std::string(caption.GetString()), "Size");
    EXPECT_EQ(pSize->GetDefID() & 0xFFFF, static_cast<DWORD>(CSizeDlg::kApply));
    CString shown;
    pSize->GetDlgItemText(CSizeDlg::kWidthEdit, shown);
    EXPECT_EQ(std::string(shown.GetString()), "1.000");

    pSize->SetDlgItemText(CSizeDlg::kWidthEdit, "2");
    pSize->SetDlgItemText(CSizeDlg::kHeightEdit, "1");
    Click(pSize, CSizeDlg::kApply);
    CRect bounds = pRect->m_rcBounds;
    // Normalizing a copy makes the size positive whichever way the corners are ordered, and leaves
    // the object untouched.
    bounds.NormalizeRect();
    // The edits 2 and 1 give 2 x 1440 = 2880 and 1 x 1440 = 1440.
    EXPECT_EQ(bounds.Size(), CSize(2880, 1440));
    View()->Undo();
    bounds = pRect->m_rcBounds;
    bounds.NormalizeRect();
    // One Undo brings back both dimensions, so Apply has to record them as a single step.
    EXPECT_EQ(bounds.Size(), CSize(1440, 720));

    CRect place;
    // The place is read while the Size page is still showing, since choosing another page hides
    // it.
    pSize->GetWindowRect(&place);
    ChoosePage(pSize, 0);
    auto* pPosition = dynamic_cast<CPositionDlg*>(Panel(0));
    ASSERT_NE(pPosition, nullptr);
    EXPECT_FALSE(pSize->IsWindowVisible());
    EXPECT_TRUE(pPosition->IsWindowVisible());
    EXPECT_EQ(m_app->m_transformPage, 0);
    CRect positionPlace;
    pPosition->GetWindowRect(&positionPlace);
    EXPECT_EQ(positionPlace.TopLeft(), place.TopLeft());

    const CRect before = pRect->m_rcBounds;
    pPosition->SetDlgItemText(CPositionDlg::kHorizontalEdit, "1");
    pPosition->SetDlgItemText(CPositionDlg::kVerticalEdit, "-0.5");
    Click(pPosition, CPositionDlg::kApply);
    // The entries act as offsets from the present place: 1 moves by 1440 and -0.5 by -720, with
    // the size unchanged.
    EXPECT_EQ(pRect->m_rcBounds, before + CPoint(1440, -720));

    // The Rotate page brings the rotate and skew tool; the next command shows it again.
    ChoosePage(pPosition, 1);
    ASSERT_NE(dynamic_cast<CRotateDlg*>(Panel(1)), nullptr);
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kRotateTool);
    // Hiding the page first means that only the command can make it visible again. The page chosen
    // last returns, not Size, and the select tool is current afterwards.
    Panel(1)->ShowWindow(SW_HIDE);
    Command(ID_ARRANGE_TRANSFORMATION);
    EXPECT_TRUE(Panel(1)->IsWindowVisible());
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kSelectTool);
}

}  // namespace transform_panel_program_tests
