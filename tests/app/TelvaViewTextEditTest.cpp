/*
 * Runs the text-editing helpers of a document view, reached through its CObjectView base, against
 * a real main frame with one open document. SetUp opens the frame and keeps the client rectangle,
 * from which the tests derive their edge coordinates, and TearDown closes the frame again. The
 * tests cover which points count as visible, the scroll that brings a hidden object in, and the
 * edit caret's position.
 */
#include <QCoreApplication>

#include <gtest/gtest.h>

#include "app/MainFrame.h"
#include "tests/app/MainFrameWithDocument.h"
#include "app/SplitFrame.h"
#include "app/res/resource.h"
#include "commands/TelvaView.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "platform/ui/MultiDocTemplate.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowApi.h"

namespace telva_view_text_edit_tests {

namespace {

class ViewTextEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        CMultiDocTemplate* docTemplate = nullptr;
        // A fatal failure inside the helper only returns from the helper; this macro also stops
        // SetUp, before the null view would be used.
        ASSERT_NO_FATAL_FAILURE(OpenMainFrameWithDocument(app, main, docTemplate, doc, view));
        view->GetClientRect(&client);
        ASSERT_GT(client.Height(), 40);
    }

    void TearDown() override
    {
        CloseMainFrameWithDocument(app, main, doc);
    }

    // An object over the given client rectangle.
    CTelvaObj* AddAtClient(CRect rect)
    {
        // The conversion rewrites the rectangle in place, which is why it is taken by value.
        view->ClientToDocRect(rect);
        auto* pObj = new CTelvaObj(rect);
        doc->Add(pObj);
        return pObj;
    }

    CObjectView& Objects() { return *view; }

    CWinApp app{"QuillomarkTextEdit"};
    CMainFrame* main = nullptr;
    CTelvaDoc* doc = nullptr;
    CTelvaView* view = nullptr;
    CRect client;
};

}  // namespace

TEST_F(ViewTextEdit, APointIsVisibleWithTheCaretsSixPixelsBelowIt)
{
    struct Case {
        int x;
        int y;
        BOOL visible;
    };
    // The height callers pass does not count: a caret is six pixels below its point.
    const Case cases[] = {
        {10, 10, TRUE},
        {0, 0, TRUE},                                   // the first client row and column
        {10, client.bottom - 7, TRUE},                  // six below is the last row
        {10, client.bottom - 6, FALSE},                 // six below is past it
        {10, client.bottom - 1, FALSE},                 // the last row itself
        {10, -1, FALSE},
        {10, -6, FALSE},                                // the lower end shows, the point does not
        {-1, 10, FALSE},
        {client.right - 1, 10, TRUE},
        {client.right, 10, FALSE},
    };
    for (const Case& c : cases) {
        // Heights 8 and 0 must give the same answer, since the passed height is ignored.
        EXPECT_EQ(Objects().IsPointVisible(c.x, c.y, 8), c.visible) << c.x << ", " << c.y;
        EXPECT_EQ(Objects().IsPointVisible(c.x, c.y, 0), c.visible) << c.x << ", " << c.y;
    }
}

TEST_F(ViewTextEdit, AnObjectOutOfSightIsScrolledIntoTheClientArea)
{
    CTelvaObj* pShown = AddAtClient(CRect(20, 20, 60, 60));
    EXPECT_TRUE(Objects().IsRectVisible(pShown));
    CTelvaObj* pBelow = AddAtClient(CRect(20, client.bottom + 300, 60, client.bottom + 340));
    ASSERT_FALSE(Objects().IsRectVisible(pBelow));
    Objects().ScrollRectIntoView(pBelow);
    EXPECT_TRUE(Objects().IsRectVisible(pBelow));
    // Converted as a copy, so the object keeps its document bounds.
    CRect bounds = pBelow->m_rcBounds;
    view->DocToClientRect(bounds);
    EXPECT_LE(bounds.bottom, client.bottom);
    EXPECT_GE(bounds.top, client.top);
}

TEST_F(ViewTextEdit, TheCaretMovesToClientPoints)
{
    // The caret belongs to the window with the keyboard focus, so the view takes it first.
    view->SetFocus();
    Objects().CreateEditCaret(2, 14);
    Objects().SetEditCaretPos(CPoint(30, 40));
    Objects().ShowEditCaret();
    EXPECT_EQ(CPoint(30, 40), CWnd::GetCaretPos());
    Objects().HideEditCaret();
    Objects().DestroyEditCaret();
}

}  // namespace telva_view_text_edit_tests
