// What text frames ask of a real view: the idle text update that reaches the single selected
// object, the text an import leaves for the frame being placed, and the move of editing into
// another frame of a chain.
#include <QCoreApplication>
#include <QTemporaryDir>

#include <fstream>
#include <memory>
#include <vector>

#include "app/TelvaApp.h"
#include "app/tools/PictureTool.h"
#include "commands/TelvaView.h"
#include "tests/app/DrawingView.h"
#include "text/frame/Story.h"
#include "text/frame/TextEditState.h"
#include "text/frame/TextFrame.h"

namespace telva_view_text_requests_tests {

namespace {

// Notes the kinds of text update it is given and the focus losses it hears of while it says
// its text is being edited.
class UpdatedObject : public CTelvaObj {
public:
    explicit UpdatedObject(const CRect& bounds) : CTelvaObj(bounds) {}
    // Only records the kind, so a test can compare the exact sequence of updates, including that
    // there was none.
    void OnTextMessage(CObjectView* /*pView*/, int nType) override { kinds.push_back(nType); }
    BOOL IsEditingText(CObjectView* /*pView*/) override { return editing; }
    void OnKillFocus(CObjectView* /*pView*/) override { ++focusLosses; }
    std::vector<int> kinds;
    BOOL editing = FALSE;
    int focusLosses = 0;
};

class TextRequests : public DrawingView {
protected:
    // Adds the object without selecting it, because the selection is what these tests vary. Lefts
    // of 1000 and 2000 give 500 wide objects that do not overlap.
    UpdatedObject* AddObject(int left)
    {
        auto* pObj = new UpdatedObject(CRect(left, 1000, left + 500, 1500));
        doc.Add(pObj);
        return pObj;
    }
    // Sent, not posted: by the time it returns, the object has recorded whatever reached it.
    LRESULT SendUpdate(WPARAM kind) { return view.SendMessage(CTelvaView::kTextUpdateMessage, kind, 0); }
};

}  // namespace

TEST_F(TextRequests, TheIdleUpdateReachesOnlyASingleSelectedObject)
{
    UpdatedObject* pFirst = AddObject(1000);
    UpdatedObject* pSecond = AddObject(2000);
    EXPECT_EQ(SendUpdate(1), 1);   // nothing selected
    view.Select(pFirst, FALSE);
    // TRUE adds to the selection, so two objects are now selected and neither may get the update.
    // The FALSE further down replaces the selection with the second object alone.
    view.Select(pSecond, TRUE);
    EXPECT_EQ(SendUpdate(1), 1);
    EXPECT_TRUE(pFirst->kinds.empty());
    EXPECT_TRUE(pSecond->kinds.empty());
    view.Select(pSecond, FALSE);
    EXPECT_EQ(SendUpdate(1), 1);
    // Kind 2 only sets the cursor.
    EXPECT_EQ(SendUpdate(2), 1);
    // One entry only: the update sent while two were selected and the one of kind 2 left no trace
    // here.
    EXPECT_EQ(pSecond->kinds, std::vector<int>{1});
}

TEST_F(TextRequests, APendingUpdateIsSentOnceAtTheFirstIdlePass)
{
    UpdatedObject* pObj = AddObject(1000);
    view.Select(pObj, FALSE);
    view.SetTextUpdatePending(TRUE);
    EXPECT_EQ(telva.m_textUpdatePending, 1);
    // An idle pass with a count other than 0 leaves the request pending; the pass with count 0
    // delivers it as kind 1 and clears the flag.
    telva.OnIdle(1);
    EXPECT_TRUE(pObj->kinds.empty());
    telva.OnIdle(0);
    EXPECT_EQ(pObj->kinds, std::vector<int>{1});
    EXPECT_EQ(telva.m_textUpdatePending, 0);
    telva.OnIdle(0);
    EXPECT_EQ(pObj->kinds.size(), 1u);
    // A frame that did the work itself withdraws its request.
    view.SetTextUpdatePending(TRUE);
    view.SetTextUpdatePending(FALSE);
    telva.OnIdle(0);
    EXPECT_EQ(pObj->kinds.size(), 1u);
}

TEST_F(TextRequests, TheImportedTextIsHandedOverOnce)
{
    EXPECT_EQ(view.TakeImportedText(), nullptr);
    view.SetPendingObject(nullptr, new CString("Two\rparagraphs\r"));
    // The caller owns the string it takes, hence the smart pointer. The view gives it up, so a
    // second call returns null.
    std::unique_ptr<CString> pText(view.TakeImportedText());
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(*pText, CString("Two\rparagraphs\r"));
    EXPECT_EQ(view.TakeImportedText(), nullptr);
}

TEST_F(TextRequests, AnImportedTextFileWaitsAsAFrameThatThePlaceToolGivesItsText)
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/note.txt";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // import reads it. Binary mode keeps the line break exactly as written.
    std::ofstream(path, std::ios::binary) << "One\r\nTwo";
    EXPECT_TRUE(view.ImportFile(path.c_str()));
    CTelvaObj* pPending = view.GetPendingObject();
    ASSERT_NE(pPending, nullptr);
    EXPECT_TRUE(pPending->IsTextFrame());
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CPictureTool::kToolId);

    Press(CPoint(100, 80));
    Release(CPoint(100, 80));
    auto* pFrame = dynamic_cast<CTextFrame*>(Last());
    // The pending object itself is placed, not a copy of it.
    ASSERT_EQ(pFrame, pPending);
    EXPECT_EQ(pFrame->m_rcBounds.TopLeft(), Doc(CPoint(100, 80)));
    CStory* pStory = pFrame->GetStory();
    ASSERT_NE(pStory, nullptr);
    EXPECT_EQ(doc.FindStory(static_cast<DWORD>(pFrame->storyId)), pStory);
    // The pair \r\n becomes a single \r, and the last paragraph gets a \r of its own: "One\r\nTwo"
    // is stored as "One\rTwo\r".
    EXPECT_EQ(pStory->text, CString("One\rTwo\r"));
    EXPECT_EQ(pStory->GetFrameIndex(pFrame), 0);
    EXPECT_EQ(view.TakeImportedText(), nullptr);
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kSelectTool);
}

TEST_F(TextRequests, EditingMovesIntoTheRequestedFrameWhenTheQueueGetsThereAndOnlyFromTheEditedFrame)
{
    auto* pFirst = new CTextFrame(CRect(Doc(CPoint(50, 50)), CSize(120, 80)));
    auto* pSecond = new CTextFrame(CRect(Doc(CPoint(220, 50)), CSize(120, 80)));
    doc.Add(pFirst);
    doc.Add(pSecond);
    ASSERT_TRUE(pFirst->CreateStory(&view));
    // Attaching makes the second frame share the first one's story, which is what links them for
    // the requests below.
    pFirst->AttachFrame(pSecond, &view);
    ASSERT_EQ(pSecond->storyId, pFirst->storyId);

    // Asked for by a frame that is no longer edited: nothing moves.
    view.RequestLinkedFrameEdit(pSecond, 0, 0);
    // The request is handled from the event queue, so without this call the check below would pass
    // before anything had run.
    QCoreApplication::processEvents();
    EXPECT_TRUE(view.GetSelection().IsEmpty());

    view.Select(pFirst, FALSE);
    // Changing to the edit text tool with one frame selected starts the edit and gives that frame
    // its editState.
    view.ChangeTool(CTelvaView::kSelectTool, CTelvaView::kEditTextTool);
    ASSERT_NE(pFirst->editState, nullptr);
    view.RequestLinkedFrameEdit(pFirst, 1, 0);
    // Posted: the frame that asked is still the edited one until the queue gets there.
    EXPECT_EQ(view.GetSelection().GetHead(), pFirst);
    QCoreApplication::processEvents();
    ASSERT_EQ(view.GetSelection().GetCount(), 1);
    EXPECT_EQ(view.GetSelection().GetHead(), pSecond);
    // The edit state exists in one frame at a time: it is gone from the first once the second has
    // it.
    EXPECT_EQ(pFirst->editState, nullptr);
    EXPECT_NE(pSecond->editState, nullptr);
}

TEST_F(TextRequests, LosingTheFocusReachesOnlyTheTextBeingEdited)
{
    UpdatedObject* pObj = AddObject(1000);
    view.Select(pObj, FALSE);
    struct Case {
        const char* name;
        int tool;
        BOOL editing;
        int losses;
    };
    const Case cases[] = {{"select tool", CTelvaView::kSelectTool, TRUE, 0},
                          {"edit text, not editing", CTelvaView::kEditTextTool, FALSE, 0},
                          {"editing", CTelvaView::kEditTextTool, TRUE, 1}};
    for (const Case& c : cases) {
        pObj->focusLosses = 0;
        // The tool and the object's answer are set separately, so the rows show that both are
        // needed for the loss to be passed on.
        pObj->editing = c.editing;
        CTelvaView::SetCurrentTool(c.tool);
        view.SendMessage(WM_KILLFOCUS, 0, 0);
        EXPECT_EQ(pObj->focusLosses, c.losses) << c.name;
    }
    // Two objects selected: nothing is edited.
    view.Select(AddObject(2000), TRUE);
    pObj->focusLosses = 0;
    view.SendMessage(WM_KILLFOCUS, 0, 0);
    EXPECT_EQ(pObj->focusLosses, 0);
}

TEST_F(TextRequests, AClickWhileAFontBoxHoldsTheFocusOnlyBringsItBack)
{
    EXPECT_NE(view.SendMessage(WM_MOUSEACTIVATE, 0, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)), MA_ACTIVATEANDEAT);
    view.SetFormatControlFocus(TRUE);
    // MA_ACTIVATEANDEAT discards the click: it returns the focus to the view but does not act on
    // the drawing. With the flag cleared, clicks count again.
    EXPECT_EQ(view.SendMessage(WM_MOUSEACTIVATE, 0, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)), MA_ACTIVATEANDEAT);
    EXPECT_EQ(::GetFocus(), view.m_hWnd);
    view.SetFormatControlFocus(FALSE);
    EXPECT_NE(view.SendMessage(WM_MOUSEACTIVATE, 0, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)), MA_ACTIVATEANDEAT);
}

}  // namespace telva_view_text_requests_tests
