/*
 * Runs the find and replace dialog with simulated mouse and key input and checks what its owner is
 * told. Each request reaches the owner as a registered window message whose lParam leads back to
 * the dialog, and the owner copies the fields into a list that the tests read. The dialogs are
 * created with new and delete themselves when their window is destroyed, so a test keeps the
 * handle if it wants to check that the window is gone.
 */
#include "platform/ui/FindReplaceDialog.h"

#include <string>
#include <vector>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMessages.h"
#include "platform/win/RegisteredIds.h"

namespace find_replace_dialog_tests {

namespace {

// The system chooses the number at run time and returns the same one for the same string, so the
// owner and the dialog agree on it. That is why the message map takes a variable here and not a
// constant.
const UINT g_findMessage = RegisterWindowMessage(FINDMSGSTRING);

// The owner: records every request as the dialog reports it.
class FindOwner : public CWnd {
public:
    // The strings are copies because the last request comes just before the dialog deletes itself.
    // After that, notifier may be compared but not followed.
    struct Request {
        DWORD flags;
        std::string findWhat;
        std::string replaceWith;
        CFindReplaceDialog* notifier;
    };
    std::vector<Request> requests;

    BOOL CreateOwner() { return CreateEx(0, nullptr, "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300, 200, nullptr, nullptr); }

protected:
    LRESULT OnFindReplace(WPARAM, LPARAM lParam)
    {
        // lParam is the address of the dialog's FINDREPLACE structure, from which GetNotifier
        // finds the dialog. The dialog still exists during this call, even for the closing
        // request.
        CFindReplaceDialog* dialog = CFindReplaceDialog::GetNotifier(lParam);
        const FINDREPLACE* fr = reinterpret_cast<const FINDREPLACE*>(lParam);
        requests.push_back({fr->Flags, std::string(dialog->GetFindString()), std::string(dialog->GetReplaceString()),
                            dialog});
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(FindOwner, CWnd)
    ON_REGISTERED_MESSAGE(g_findMessage, OnFindReplace)
END_MESSAGE_MAP()

class FindReplaceTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on the
    // owner's window.
    void SetUp() override { ASSERT_TRUE(owner.CreateOwner()); }

    template <typename Widget>
    Widget* Control(CFindReplaceDialog* dialog, const char* name)
    {
        // Controls are found by their Qt object names, so renaming one in the dialog breaks these
        // tests.
        auto* control = dialog->GetWidget()->findChild<Widget*>(name);
        EXPECT_NE(nullptr, control) << name;
        return control;
    }
    void Click(CFindReplaceDialog* dialog, const char* name)
    {
        // Near the left edge: a check box takes clicks only on its box and its text.
        QAbstractButton* button = Control<QAbstractButton>(dialog, name);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
    }
    void Type(CFindReplaceDialog* dialog, const char* name, const char* text)
    {
        QLineEdit* line = Control<QLineEdit>(dialog, name);
        // Cleared first because keyClicks adds to whatever text the field already holds.
        line->clear();
        QTest::keyClicks(line, text);
    }

    FindOwner owner;
};

TEST_F(FindReplaceTest, ReplaceDialogReportsEachRequestWithItsFields)
{
    auto* dialog = new CFindReplaceDialog;
    // FALSE asks for the replace form, and TRUE in the later tests for the find form.
    ASSERT_TRUE(dialog->Create(FALSE, "abc", "xyz", FR_DOWN | FR_HIDEWHOLEWORD, &owner));
    EXPECT_TRUE(dialog->GetWidget()->isVisible());
    EXPECT_EQ("abc", Control<QLineEdit>(dialog, "findWhat")->text());
    EXPECT_EQ("xyz", Control<QLineEdit>(dialog, "replaceWith")->text());
    EXPECT_TRUE(Control<QCheckBox>(dialog, "wholeWord")->isHidden());

    Type(dialog, "findWhat", "needle");
    Click(dialog, "findNext");
    Type(dialog, "replaceWith", "thread");
    Click(dialog, "replace");
    // Ticking the box sends nothing by itself, which is why three requests are expected after four
    // clicks. It shows up as FR_MATCHCASE in the next request.
    Click(dialog, "matchCase");
    Click(dialog, "replaceAll");
    ASSERT_EQ(3u, owner.requests.size());
    // Flags also carry lasting options such as FR_DOWN. Masking with these four bits checks that a
    // request has its own bit and none of the other three.
    const DWORD requestBits = FR_FINDNEXT | FR_REPLACE | FR_REPLACEALL | FR_DIALOGTERM;
    EXPECT_EQ(DWORD(FR_FINDNEXT), owner.requests[0].flags & requestBits);
    EXPECT_EQ("needle", owner.requests[0].findWhat);
    EXPECT_EQ(DWORD(FR_REPLACE), owner.requests[1].flags & requestBits);
    EXPECT_EQ("thread", owner.requests[1].replaceWith);
    EXPECT_EQ(DWORD(FR_REPLACEALL | FR_MATCHCASE),
              owner.requests[2].flags & (requestBits | FR_MATCHCASE | FR_WHOLEWORD));
    for (const auto& request : owner.requests) {
        EXPECT_EQ(dialog, request.notifier);
        EXPECT_TRUE(request.flags & FR_DOWN);   // kept: Replace has no direction to change
        EXPECT_TRUE(request.flags & FR_HIDEWHOLEWORD);
    }

    // Read before the click, because the dialog object is gone once Cancel has been handled.
    HWND hWnd = dialog->m_hWnd;
    Click(dialog, "cancel");
    ASSERT_EQ(4u, owner.requests.size());
    EXPECT_EQ(DWORD(FR_DIALOGTERM), owner.requests[3].flags & requestBits);
    EXPECT_FALSE(::IsWindow(hWnd));   // and the object deleted itself
}

TEST_F(FindReplaceTest, FindDialogDirectionAndDefaultButton)
{
    auto* dialog = new CFindReplaceDialog;
    ASSERT_TRUE(dialog->Create(TRUE, "", nullptr, FR_DOWN | FR_MATCHCASE, &owner));
    EXPECT_TRUE(Control<QLineEdit>(dialog, "replaceWith")->isHidden());
    EXPECT_TRUE(Control<QPushButton>(dialog, "replace")->isHidden());
    EXPECT_TRUE(Control<QCheckBox>(dialog, "matchCase")->isChecked());
    // Nothing to look for yet: no request can be made.
    EXPECT_FALSE(Control<QPushButton>(dialog, "findNext")->isEnabled());

    // Typing enables findNext, which the Return key below then triggers as the default button.
    Type(dialog, "findWhat", "word");
    Click(dialog, "up");
    QTest::keyClick(Control<QLineEdit>(dialog, "findWhat"), Qt::Key_Return);
    ASSERT_EQ(1u, owner.requests.size());
    EXPECT_TRUE(owner.requests[0].flags & FR_FINDNEXT);
    // The dialog was created with FR_DOWN, so its absence here shows that clicking "up" cleared
    // it.
    EXPECT_FALSE(owner.requests[0].flags & FR_DOWN);
    EXPECT_TRUE(owner.requests[0].flags & FR_MATCHCASE);
    EXPECT_EQ("word", owner.requests[0].findWhat);

    // The owner ends the dialog the way the view does when it goes: WM_CLOSE.
    HWND hWnd = dialog->m_hWnd;
    ::SendMessage(hWnd, WM_CLOSE, 0, 0);
    ASSERT_EQ(2u, owner.requests.size());
    EXPECT_TRUE(owner.requests[1].flags & FR_DIALOGTERM);
    // The search just made must not linger in the closing request, or the owner could take it for
    // another search.
    EXPECT_FALSE(owner.requests[1].flags & FR_FINDNEXT);
    EXPECT_FALSE(::IsWindow(hWnd));
}

TEST_F(FindReplaceTest, HiddenAndDisabledOptions)
{
    auto* dialog = new CFindReplaceDialog;
    ASSERT_TRUE(dialog->Create(TRUE, "a", nullptr, FR_HIDEUPDOWN | FR_NOMATCHCASE | FR_NOWHOLEWORD, &owner));
    // The direction buttons are hidden through the widget that contains them, so the test looks at
    // the parent.
    EXPECT_TRUE(Control<QRadioButton>(dialog, "up")->parentWidget()->isHidden());
    EXPECT_FALSE(Control<QCheckBox>(dialog, "matchCase")->isEnabled());
    EXPECT_FALSE(Control<QCheckBox>(dialog, "wholeWord")->isEnabled());
    // The FR_NO flags only grey a box out, while the FR_HIDE flags remove it from view.
    EXPECT_FALSE(Control<QCheckBox>(dialog, "wholeWord")->isHidden());
    dialog->DestroyWindow();   // no termination request: only closing sends one
    EXPECT_TRUE(owner.requests.empty());
}

TEST_F(FindReplaceTest, NotifierOfAnythingElseIsNull)
{
    // The address is valid but belongs to no dialog, so GetNotifier has to recognise its own
    // structures and not just reject null.
    FINDREPLACE stray = {};
    EXPECT_EQ(nullptr, CFindReplaceDialog::GetNotifier(reinterpret_cast<LPARAM>(&stray)));
    EXPECT_EQ(nullptr, CFindReplaceDialog::GetNotifier(0));
}

}  // namespace

}  // namespace find_replace_dialog_tests
