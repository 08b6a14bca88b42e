// The view's page commands through the real page dialogs: Tools > Page Numbers..., Insert Page,
// Go To Page, New Master and the cancelled dialogs of every page command.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "commands/TelvaView.h"
#include "app/res/resource.h"
#include "dialogs/GoToPageDlg.h"
#include "dialogs/InsertPageDlg.h"
#include "dialogs/NewMasterDlg.h"
#include "dialogs/PageNumbersDlg.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "model/UndoAction.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowSystem.h"
#include "tests/model/ViewTestSupport.h"

namespace telva_view_pages_tests {

namespace {

// Setup leaves three pages, the count behind the "limited from 1 to 3" messages. Message boxes are
// answered with OK and their texts kept in messages, so a refusal can be checked without a box
// waiting for a user.
class ViewPageDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.Resize(600, 400);
        doc.OnNewDocument();
        doc.OnPageAdd();
        doc.OnPageAdd();
        SetMessageBoxAnswer([this](LPCSTR text, LPCSTR, UINT) {
            messages.push_back(text);
            return IDOK;
        });
    }
    void TearDown() override
    {
        // The hooks outlive a test and their lambdas hold this fixture's this pointer, so all
        // three must be cleared before the fixture goes away.
        ModalLoop::SetTestHook({});
        SetCommonDialogAnswer({});
        SetMessageBoxAnswer({});
    }
    // Each dialog that opens gets the step, then the button; a dialog still open after OK is
    // cancelled.
    void Answer(std::function<void(CDialog&)> step, int button)
    {
        // step is captured by value because Answer returns before any dialog opens. What step
        // itself captures by reference must stay alive until the view's command has returned.
        ModalLoop::SetTestHook([this, step, button](CWnd* wnd) {
            auto* shown = static_cast<CDialog*>(wnd);
            step(*shown);
            // Counted after the step has filled the fields, so only messages caused by the button
            // make stayedOpen true.
            const size_t before = messages.size();
            shown->SendMessage(WM_COMMAND, button, 0);
            // A refused entry shows its message and keeps the dialog open.
            stayedOpen = messages.size() > before && shown->IsWindow() != FALSE;
            // The command returns only when its dialog closes, so a refused dialog has to be
            // cancelled here or the test would hang.
            if (stayedOpen)
                shown->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
    }

    ViewWindow window;
    // doc and view point into window, which therefore has to be declared before them.
    CTelvaDoc& doc = *window.doc;
    CTelvaView* view = window.view;
    std::vector<std::string> messages;
    bool stayedOpen = false;
};

TEST_F(ViewPageDialogs, CancelledPageNumbersKeepsTheRedoArrayAndOkIsUndone)
{
    // Something to redo, which a record of a cancelled dialog would have thrown away.
    auto* pending = new CUndoAction(1, 0, 0, 0, nullptr);
    doc.GetUndoStack().PushUndone(pending);
    // Counts are compared with this baseline, so the test does not depend on what the setup
    // recorded.
    const INT_PTR undoBefore = doc.GetUndoStack().GetUndoCount();
    Answer([](CDialog&) {}, IDCANCEL);
    view->OnToolsPageNumbers();
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), undoBefore);
    ASSERT_EQ(doc.GetUndoStack().GetRedoCount(), 1);

    Answer(
        [](CDialog& shown) {
            shown.SendDlgItemMessage(CPageNumbersDlg::kStyleList, CB_SETCURSEL, 3);
            // CB_SETCURSEL does not notify the parent, so the CBN_SELCHANGE that a user's choice
            // would send is sent by hand for the dialog to notice the new style.
            shown.SendMessage(WM_COMMAND, MAKEWPARAM(CPageNumbersDlg::kStyleList, CBN_SELCHANGE),
                              reinterpret_cast<LPARAM>(shown.GetDlgItem(CPageNumbersDlg::kStyleList)->m_hWnd));
            // Roman iv is 4 and the expected start is 3: the field holds one less than the number
            // on the first page.
            shown.SetDlgItemText(CPageNumbersDlg::kStartEdit, "iv");
            shown.CheckDlgButton(CPageNumbersDlg::kFirstPageCheck, 1);
        },
        IDOK);
    view->OnToolsPageNumbers();
    EXPECT_EQ(doc.m_pageNumbering.style, 3);
    EXPECT_EQ(doc.m_pageNumbering.start, 3);
    EXPECT_EQ(doc.m_pageNumbering.firstPage, 1);
    EXPECT_TRUE(doc.m_bPageNumbering);
    // Three settings changed in one dialog make one undo record, not three.
    ASSERT_EQ(doc.GetUndoStack().GetUndoCount(), undoBefore + 1);
    auto* record = doc.GetUndoStack().GetNextUndo();
    record->Undo(&doc, view);
    EXPECT_EQ(doc.m_pageNumbering.style, 0);
    EXPECT_FALSE(doc.m_bPageNumbering);
}

TEST_F(ViewPageDialogs, InsertPageRefusesAPageNumberBelowOneAndAcceptsUpToAThousandPages)
{
    struct Case {
        const char* number;
        const char* count;
        // Read only for accepted rows; after a refusal the count is compared with the one taken
        // before the command.
        int pagesAfter;
        const char* message;   // nullptr: accepted
    };
    // The rows share one document, so the accepted one comes last: it grows the document from 3 to
    // 5 pages, and the refusals before it expect a limit of 3.
    const Case cases[] = {
        {"0", "1", 3, "Page number is limited from 1 to 3"},
        {"-2", "1", 3, "Page number is limited from 1 to 3"},
        {"1", "0", 3, "Please enter an integer between 1 and 1000."},
        {"1", "1001", 3, "Please enter an integer between 1 and 1000."},
        {"2", "2", 5, nullptr},
    };
    for (const Case& c : cases) {
        // Messages from the previous row would make the accepted row fail and could hide a missing
        // refusal.
        messages.clear();
        const int before = static_cast<int>(doc.m_pages.GetSize());
        Answer(
            [&](CDialog& shown) {
                shown.SetDlgItemText(CInsertPageDlg::kPageNumberEdit, c.number);
                shown.SetDlgItemText(CInsertPageDlg::kCountEdit, c.count);
            },
            IDOK);
        view->OnPageInsert();
        EXPECT_EQ(doc.m_pages.GetSize(), c.message ? before : c.pagesAfter) << c.number << " " << c.count;
        if (c.message) {
            EXPECT_TRUE(stayedOpen) << c.number;
            ASSERT_FALSE(messages.empty()) << c.number;
            EXPECT_EQ(messages.back(), c.message);
        } else {
            EXPECT_TRUE(messages.empty());
        }
    }
}

TEST_F(ViewPageDialogs, GoToPageRefusesNumbersOutsideTheDocument)
{
    // 0 and 4 lie just outside the three pages; an empty field is refused with the same message.
    for (const char* text : {"0", "4", ""}) {
        messages.clear();
        Answer([&](CDialog& shown) { shown.SetDlgItemText(CGoToPageDlg::kPageEdit, text); }, IDOK);
        view->OnPageGoto();
        EXPECT_TRUE(stayedOpen) << text;
        // Exactly one message: the cancel that follows a refusal must not add another.
        ASSERT_EQ(messages.size(), 1u) << text;
        EXPECT_EQ(messages[0], "Page number is limited from 1 to 3");
    }
    Answer([](CDialog& shown) { shown.SetDlgItemText(CGoToPageDlg::kPageEdit, "1"); }, IDOK);
    view->OnPageGoto();
    // The dialog counts pages from 1 and m_nCurrentPage from 0, so entry "1" gives index 0.
    EXPECT_EQ(doc.m_nCurrentPage, 0);
}

TEST_F(ViewPageDialogs, NewMasterProposesTheFreeLetterAndRefusesANameInUse)
{
    // Set before OnNewDocument so that the new document is made with facing pages; the dialog is
    // then expected to propose two pages for a master.
    doc.m_bFacingPages = TRUE;
    doc.OnNewDocument();
    const INT_PTR undoBefore = doc.GetUndoStack().GetUndoCount();
    std::string prefix;
    std::string name;
    int pages = 0;
    Answer(
        [&](CDialog& shown) {
            auto& dialog = static_cast<CNewMasterDlg&>(shown);
            // The proposals are copied while the dialog is open and before the prefix is
            // overwritten with A, the name that must be refused.
            prefix = dialog.m_strPrefix.GetString();
            name = dialog.m_strName.GetString();
            pages = dialog.m_nPages;
            shown.SetDlgItemText(CNewMasterDlg::kPrefixEdit, "A");
        },
        IDOK);
    view->OnPageNewMaster();
    EXPECT_EQ(prefix, "B");
    EXPECT_EQ(name, "Master");
    EXPECT_EQ(pages, 2);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "The page name is already in use\n");
    // The refused dialog is then cancelled, so two is the count with no master added.
    EXPECT_EQ(doc.m_masters.GetSize(), 2);
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), undoBefore);
}

TEST_F(ViewPageDialogs, CancelledDialogsRecordNothing)
{
    // Setup added pages, so the flag is cleared to let IsModified report only what the cancelled
    // commands do.
    doc.SetModifiedFlag(FALSE);
    const INT_PTR undoBefore = doc.GetUndoStack().GetUndoCount();
    Answer([](CDialog&) {}, IDCANCEL);
    // Common dialogs are answered through this hook and the program's own dialogs through
    // ModalLoop, so both must cancel.
    SetCommonDialogAnswer([](CCommonDialog&) { return INT_PTR(IDCANCEL); });
    view->OnPageInsert();
    view->OnPageNewMaster();
    view->OnPageApplyMaster();
    view->OnFileDocumentSetup();
    view->OnViewPaperColor();
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), undoBefore);
    EXPECT_EQ(doc.m_pages.GetSize(), 3);
    EXPECT_FALSE(doc.IsModified());
}

}  // namespace

TEST_F(ViewPageDialogs, FileDocumentSetupOpensTheDialogOnTheDocumentsPage)
{
    std::string caption;
    std::string width;
    Answer(
        [&](CDialog& shown) {
            CString text;
            shown.GetWindowText(text);
            caption = text.GetString();
            shown.GetDlgItemText(1399, text);
            width = text.GetString();
        },
        IDCANCEL);
    // Sent as a menu command, so the route from the command id to its handler is tested too; the
    // other tests call the handlers directly.
    view->SendMessage(WM_COMMAND, ID_FILE_DOCUMENT_SETUP, 0);
    EXPECT_EQ(caption, "Document Setup");
    // Shown in inches with four decimals: 12240 twips / 1440 = 8.5.
    EXPECT_EQ(width, "8.5000");
}

}  // namespace telva_view_pages_tests
