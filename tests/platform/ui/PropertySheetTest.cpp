// Property sheets: pages made on demand, Apply, validation on leaving a page, OK and Cancel.
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

#include "platform/ui/DialogDataExchange.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PropertyPage.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/TabCtrl.h"
#include "platform/ui/WindowApi.h"
#include "../../data/ui/SheetsResource.h"

namespace property_sheet_tests {

namespace {

// Counts the sheet's calls; the General page validates its count (1 to 99).
class CCountingPage : public CPropertyPage {
public:
    explicit CCountingPage(UINT nIDTemplate) : CPropertyPage(nIDTemplate) {}
    int m_nApplies = 0;
    int m_nOks = 0;
    int m_nResets = 0;
    int m_nSetActives = 0;
    // Starts inside 1 to 99, so a test that never types a count can still leave the page and press
    // OK.
    int m_nCount = 5;

    BOOL OnApply() override
    {
        ++m_nApplies;
        return CPropertyPage::OnApply();
    }
    void OnOK() override { ++m_nOks; }
    void OnReset() override { ++m_nResets; }
    BOOL OnSetActive() override
    {
        ++m_nSetActives;
        return CPropertyPage::OnSetActive();
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        // Both pages share this class, so the exchange is skipped for a page whose template has no
        // count field; it then has nothing to validate and can be left freely.
        if (GetDlgItem(IDC_PAGE_COUNT) == nullptr)
            return;
        DDX_Text(pDX, IDC_PAGE_COUNT, m_nCount);
        // Stays directly behind the DDX_Text of the same field, since a failed check reports on
        // the control exchanged last. The text 500 converts to a number well enough; it is this
        // check that fails it.
        DDV_MinMaxInt(pDX, m_nCount, 1, 99);
    }
};

// Gives each test a fresh two-page sheet that has no window yet. The pages are declared before
// m_sheet, so they are destroyed after it and the pointers the sheet got from AddPage stay valid
// for its whole life.
class PropertySheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Answers each message box with OK instead of showing it and keeps its text, so a test can
        // count the refusals.
        SetMessageBoxAnswer([this](LPCSTR text, LPCSTR, UINT) {
            m_messages.push_back(text);
            return IDOK;
        });
        m_sheet.AddPage(&m_general);
        m_sheet.AddPage(&m_details);
    }
    void TearDown() override
    {
        // Both hooks outlive the fixture, and their lambdas point into it or into locals of a
        // test, so they are taken off here.
        ModalLoop::SetTestHook({});
        SetMessageBoxAnswer({});
    }
    // Opens the sheet modally and runs the body from inside its modal loop. DoModal blocks until
    // the sheet closes, so the body has to end with OK or Cancel, and that button decides the
    // result.
    template <typename Body>
    INT_PTR RunModal(Body body)
    {
        ModalLoop::SetTestHook([body](CWnd* wnd) { body(static_cast<CPropertySheet*>(wnd)); });
        return m_sheet.DoModal();
    }

    CCountingPage m_general{IDD_PAGE_GENERAL};
    CCountingPage m_details{IDD_PAGE_DETAILS};
    CPropertySheet m_sheet{"Settings"};
    std::vector<std::string> m_messages;
};

// The Apply button's state, which its look (Qt's enabled state) follows from its creation on.
BOOL ApplyEnabled(CPropertySheet* sheet)
{
    CWnd* apply = sheet->GetDlgItem(ID_APPLY_NOW);
    // An EXPECT, since gtest's ASSERT macros return without a value and cannot be used in a
    // function that returns BOOL.
    EXPECT_EQ(apply->IsWindowEnabled() != FALSE, apply->GetWidget()->isEnabled());
    return apply->IsWindowEnabled();
}

TEST_F(PropertySheetTest, ApplyWaitsForAModifiedPageAndAppliesEveryPageMade)
{
    INT_PTR result = RunModal([this](CPropertySheet* sheet) {
        EXPECT_EQ(&m_general, sheet->GetActivePage());
        EXPECT_TRUE(m_general.IsWindow());
        EXPECT_FALSE(m_details.IsWindow()) << "pages are made when first shown";
        EXPECT_FALSE(ApplyEnabled(sheet));

        EXPECT_TRUE(sheet->SetActivePage(1));
        EXPECT_TRUE(m_details.IsWindow());
        EXPECT_FALSE(m_general.IsWindowVisible());
        m_details.SetModified(TRUE);
        EXPECT_TRUE(ApplyEnabled(sheet));
        // The button taking or losing the focus is no press.
        HWND apply = sheet->GetDlgItem(ID_APPLY_NOW)->m_hWnd;
        for (WORD code : {BN_SETFOCUS, BN_KILLFOCUS})
            sheet->SendMessage(WM_COMMAND, MAKEWPARAM(ID_APPLY_NOW, code), reinterpret_cast<LPARAM>(apply));
        EXPECT_EQ(0, m_details.m_nApplies);
        EXPECT_TRUE(ApplyEnabled(sheet));
        sheet->SendMessage(WM_COMMAND, MAKEWPARAM(ID_APPLY_NOW, BN_CLICKED));
        EXPECT_EQ(1, m_details.m_nApplies);
        EXPECT_EQ(1, m_general.m_nApplies) << "every page made so far applies";
        EXPECT_EQ(1, m_general.m_nOks) << "through OnApply's default";
        EXPECT_FALSE(ApplyEnabled(sheet));
        EXPECT_FALSE(m_details.IsModified());

        m_details.SetModified(TRUE);
        m_details.SetModified(FALSE);
        EXPECT_FALSE(ApplyEnabled(sheet));
        sheet->PressButton(PSBTN_OK);
    });
    EXPECT_EQ(IDOK, result);
    // One apply comes from the Apply button and one from OK, which applies the pages even though
    // none is marked modified by then.
    EXPECT_EQ(2, m_details.m_nApplies);
    EXPECT_EQ(2, m_general.m_nOks);
}

TEST_F(PropertySheetTest, APageThatFailsValidationStaysActive)
{
    int countAfterOk = 0;
    INT_PTR result = RunModal([&](CPropertySheet* sheet) {
        m_general.SetDlgItemText(IDC_PAGE_COUNT, "500");
        // 500 is above the limit of 99, so the exchange on leaving General fails, one message is
        // recorded and page 1 is not made.
        EXPECT_FALSE(sheet->SetActivePage(1));
        EXPECT_EQ(0, sheet->GetActiveIndex());
        ASSERT_EQ(1u, m_messages.size());
        EXPECT_EQ("Please enter an integer between 1 and 99.", m_messages[0]);

        // The user's click on the tab is refused the same way.
        auto* bar = sheet->GetTabControl()->GetWidget()->findChild<QTabBar*>();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
        EXPECT_EQ(0, sheet->GetActiveIndex());
        // The tab control keeps its own selection, so it is compared too: tab and page must not
        // drift apart.
        EXPECT_EQ(0, sheet->GetTabControl()->GetCurSel());
        EXPECT_FALSE(m_details.IsWindow());

        // OK does not close either.
        sheet->SendMessage(WM_COMMAND, IDOK);
        EXPECT_TRUE(sheet->IsWindowVisible());
        // One message for each refused attempt: SetActivePage, the tab click and OK.
        EXPECT_EQ(3u, m_messages.size());

        m_general.SetDlgItemText(IDC_PAGE_COUNT, "42");
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
        EXPECT_EQ(1, sheet->GetActiveIndex());
        EXPECT_EQ(&m_details, sheet->GetActivePage());
        // Read before OK is sent: leaving the page has already carried 42 from the field into
        // m_nCount.
        countAfterOk = m_general.m_nCount;
        sheet->SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(IDOK, result);
    EXPECT_EQ(42, countAfterOk);
    EXPECT_EQ(42, m_general.m_nCount);
}

TEST_F(PropertySheetTest, CancelResetsEveryPageMadeSoFar)
{
    // Only General has been made when Cancel arrives, so only it is reset, and nothing is applied.
    INT_PTR result = RunModal([](CPropertySheet* sheet) { sheet->SendMessage(WM_COMMAND, IDCANCEL); });
    EXPECT_EQ(IDCANCEL, result);
    EXPECT_EQ(1, m_general.m_nResets);
    EXPECT_EQ(0, m_details.m_nResets);
    EXPECT_EQ(0, m_general.m_nOks);
}

TEST_F(PropertySheetTest, StartsOnTheChosenPageAndRunsAgainAfterClosing)
{
    CCountingPage first(IDD_PAGE_GENERAL), second(IDD_PAGE_DETAILS);
    // The last argument is the index of the page to start on, so the first page is not made in
    // either run.
    CPropertySheet sheet("Again", nullptr, 1);
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    for (int run = 0; run < 2; ++run) {
        ModalLoop::SetTestHook([&](CWnd* wnd) {
            auto* shown = static_cast<CPropertySheet*>(wnd);
            EXPECT_EQ(&second, shown->GetActivePage());
            EXPECT_FALSE(first.IsWindow());
            EXPECT_EQ(2, shown->GetTabControl()->GetItemCount());
            // The pages fit inside the tab control's display area.
            CRect page, tab;
            second.GetWindowRect(&page);
            shown->GetTabControl()->GetWindowRect(&tab);
            // PtInRect leaves out the right and bottom edges, so it serves for the top-left corner
            // only; the far edges may coincide with the tab control's and are compared separately.
            EXPECT_TRUE(tab.PtInRect(page.TopLeft()) && page.right <= tab.right && page.bottom <= tab.bottom);
            shown->SendMessage(WM_COMMAND, IDOK);
        });
        EXPECT_EQ(IDOK, sheet.DoModal());
    }
}

TEST_F(PropertySheetTest, ModelessSheetAddsAndRemovesPagesWhileUp)
{
    CCountingPage extra(IDD_PAGE_GENERAL);
    ASSERT_TRUE(m_sheet.Create());
    EXPECT_TRUE(m_sheet.IsWindowVisible());
    m_sheet.AddPage(&extra);
    EXPECT_EQ(3, m_sheet.GetPageCount());
    EXPECT_EQ(3, m_sheet.GetTabControl()->GetItemCount());
    EXPECT_TRUE(m_sheet.SetActivePage(&extra));
    // extra is a local and m_sheet outlives it, so it has to be out of the sheet before the test
    // returns.
    m_sheet.RemovePage(&extra);
    EXPECT_FALSE(extra.IsWindow());
    EXPECT_EQ(1, m_sheet.GetActiveIndex()) << "the neighbour of the removed page shows";
    EXPECT_TRUE(m_details.IsWindowVisible());
    // Details moves from index 1 to 0 when the page before it goes, and stays the active page.
    m_sheet.RemovePage(0);
    EXPECT_EQ(0, m_sheet.GetActiveIndex());
    EXPECT_EQ(&m_details, m_sheet.GetActivePage());
    EXPECT_EQ(m_details.m_hWnd, reinterpret_cast<HWND>(m_sheet.SendMessage(PSM_GETCURRENTPAGEHWND)));
    m_sheet.SendMessage(PSM_CANCELTOCLOSE);
    CString cancel;
    m_sheet.GetDlgItemText(IDCANCEL, cancel);
    EXPECT_STREQ("Close", cancel);
    m_sheet.DestroyWindow();
}

TEST_F(PropertySheetTest, BadInputFailsCleanly)
{
    CPropertySheet empty("Empty");
    EXPECT_EQ(-1, empty.DoModal());
    EXPECT_FALSE(empty.Create());
    EXPECT_FALSE(m_sheet.SetActivePage(7));
    m_sheet.RemovePage(-1);
    m_sheet.AddPage(nullptr);
    EXPECT_EQ(2, m_sheet.GetPageCount());
    // A page whose template cannot be loaded makes the whole sheet fail to open, so DoModal
    // returns without a hook to close it.
    CCountingPage missing(4999);
    CPropertySheet broken("Broken");
    broken.AddPage(&missing);
    EXPECT_EQ(-1, broken.DoModal());
}

// A sheet that handles Apply Now itself and lets the framework apply the pages first.
class CApplyingSheet : public CPropertySheet {
public:
    CApplyingSheet() : CPropertySheet("Applying") {}
    int m_nApplied = 0;

protected:
    void OnApplyNow()
    {
        // Passes the message being handled on to the base, which applies the pages. Without it the
        // map entry would swallow the command and page.m_nApplies would stay 0.
        Default();
        ++m_nApplied;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CApplyingSheet, CPropertySheet)
    ON_COMMAND(ID_APPLY_NOW, OnApplyNow)
END_MESSAGE_MAP()

TEST_F(PropertySheetTest, ApplyNowCommandReachesTheSheetsMessageMapAndItsDefault)
{
    CCountingPage page(IDD_PAGE_GENERAL);
    CApplyingSheet sheet;
    sheet.AddPage(&page);
    ModalLoop::SetTestHook([&](CWnd* wnd) {
        page.SetModified(TRUE);
        wnd->SendMessage(WM_COMMAND, MAKEWPARAM(ID_APPLY_NOW, BN_CLICKED));
        wnd->SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, sheet.DoModal());
    EXPECT_EQ(1, sheet.m_nApplied);
    EXPECT_EQ(1, page.m_nApplies);
}

}  // namespace

}  // namespace property_sheet_tests
