// The edit-text tool on a real view, with objects that stand in for editable text and note
// what the tool asks of them.
#include "app/tools/EditTextTool.h"

#include <string>
#include <vector>

#include "app/res/resource.h"
#include "shapes/DrawRectCurve.h"
#include "tests/app/DrawingView.h"
#include "text/frame/TextFrame.h"

namespace edit_text_tool_tests {

namespace {

// An object holding editable text: it is edited from BeginTextEdit to EndTextEdit, is hit inside
// its bounds, and notes every call of the tool (with the view's drag mode at the press).
class TextStandIn : public CTelvaObj {
public:
    explicit TextStandIn(const CRect& bounds) : CTelvaObj(bounds) {}

    BOOL IsTextObject() override { return TRUE; }
    BOOL IsEditingText(CObjectView* /*pView*/) override { return editing; }
    int HitTest(int x, int y, CObjectView* /*pView*/, BOOL /*bSelected*/, CPoint* /*pHandle*/) override
    {
        return Contains(x, y) ? 1 : 0;
    }
    BOOL Intersects(const CRect& rect, CObjectView* /*pView*/, int /*nFlag*/) override
    {
        return Contains(rect.left, rect.top);
    }
    void BeginTextEdit(CObjectView* /*pView*/, BOOL /*bFlag*/) override
    {
        editing = TRUE;
        calls.push_back("begin");
    }
    void EndTextEdit(CObjectView* /*pView*/) override
    {
        editing = FALSE;
        calls.push_back("end");
    }
    void ClearSelectionHighlight(CObjectView* /*pView*/) override { calls.push_back("highlight"); }
    void SetCaretFromPoint(CObjectView* pView, UINT /*nFlags*/, int x, int y) override
    {
        Note("caret", pView, x, y);
    }
    void OnLButtonDown(CObjectView* pView, UINT /*nFlags*/, int x, int y) override { Note("down", pView, x, y); }
    void OnMouseMove(CObjectView* pView, UINT /*nFlags*/, int x, int y) override { Note("move", pView, x, y); }
    void OnLButtonDblClk(CObjectView* pView, UINT /*nFlags*/, int x, int y) override { Note("word", pView, x, y); }
    void EndDrag(CObjectView* /*pView*/) override { calls.push_back("release"); }

    BOOL editing = FALSE;
    std::vector<std::string> calls;
    // Whether the view's text drag ran (the press's capture taken), and the document point, at
    // the last noted call.
    BOOL dragging = FALSE;
    CPoint at{0, 0};

private:
    BOOL Contains(int x, int y) const { return m_rcBounds.PtInRect(CPoint(x, y)); }
    void Note(const char* call, CObjectView* pView, int x, int y)
    {
        calls.push_back(call);
        dragging = pView->IsTextDragging();
        at = CPoint(x, y);
    }
};

using Calls = std::vector<std::string>;

class EditTextTool : public DrawingView {
protected:
    void SetUp() override
    {
        DrawingView::SetUp();
        CTelvaView::SetCurrentTool(CEditTextTool::kToolId);
    }
    TextStandIn* AddText(CPoint topLeft, CSize size = CSize(100, 60))
    {
        auto* pText = new TextStandIn(CRect(Doc(topLeft), size));
        doc.Add(pText);
        return pText;
    }
    // The object is selected and being edited, as after a first press into it.
    void Edit(TextStandIn* pText)
    {
        view.Select(pText, FALSE);
        pText->editing = TRUE;
    }
    void Click(CPoint p)
    {
        Press(p);
        Release(p);
    }
    BOOL IsOnlySelected(CTelvaObj* pObj) const
    {
        return view.GetSelection().GetCount() == 1 && view.GetSelection().GetHead() == pObj;
    }
};

}  // namespace

TEST_F(EditTextTool, APressOnTextStartsEditingThereAndTheDragGoesToTheObject)
{
    TextStandIn* pText = AddText(CPoint(50, 50));
    Press(CPoint(70, 60));
    EXPECT_TRUE(IsOnlySelected(pText));
    EXPECT_EQ(pText->calls, (Calls{"begin", "highlight", "caret"}));
    EXPECT_EQ(pText->at, Doc(CPoint(70, 60)));
    EXPECT_TRUE(view.HasCapture());
    EXPECT_TRUE(view.IsTextDragging());

    MoveTo(CPoint(120, 80));
    EXPECT_EQ(pText->calls.back(), "move");
    EXPECT_EQ(pText->at, Doc(CPoint(120, 80)));
    EXPECT_TRUE(pText->dragging);

    Release(CPoint(120, 80));
    EXPECT_EQ(pText->calls.back(), "release");
    EXPECT_FALSE(view.IsTextDragging());
    EXPECT_FALSE(view.HasCapture());
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CEditTextTool::kToolId);
}

TEST_F(EditTextTool, APressInTheEditedTextPlacesTheCaretWithoutStartingAgain)
{
    TextStandIn* pText = AddText(CPoint(50, 50));
    Edit(pText);
    Press(CPoint(90, 70));
    EXPECT_EQ(pText->calls, Calls{"down"});
    EXPECT_EQ(pText->at, Doc(CPoint(90, 70)));
    EXPECT_TRUE(view.IsTextDragging());
    Release(CPoint(90, 70));
    EXPECT_EQ(pText->calls, (Calls{"down", "release"}));
    EXPECT_TRUE(pText->editing);
}

TEST_F(EditTextTool, APressBesideTheEditedTextEndsItsEditingAndMayStartAnotherInTheSamePress)
{
    TextStandIn* pFirst = AddText(CPoint(50, 50));
    TextStandIn* pSecond = AddText(CPoint(200, 50));
    Edit(pFirst);
    Press(CPoint(220, 70));
    EXPECT_EQ(pFirst->calls, Calls{"end"});
    EXPECT_EQ(pSecond->calls, (Calls{"begin", "highlight", "caret"}));
    EXPECT_EQ(pSecond->at, Doc(CPoint(220, 70)));
    EXPECT_TRUE(IsOnlySelected(pSecond));
    Release(CPoint(220, 70));

    // On nothing editable: the editing ends and nothing stays selected; nothing is captured.
    Press(CPoint(350, 250));
    EXPECT_EQ(pSecond->calls.back(), "end");
    EXPECT_TRUE(view.GetSelection().IsEmpty());
    EXPECT_FALSE(view.HasCapture());
    Release(CPoint(350, 250));
    EXPECT_EQ(pSecond->calls.back(), "end");
}

TEST_F(EditTextTool, LockedTextAndOtherObjectsAreNotEnteredAndTheSelectionStays)
{
    TextStandIn* pLocked = AddText(CPoint(50, 50));
    pLocked->m_bLocked = TRUE;
    auto* pRect = new CDrawRectCurve(CRect(Doc(CPoint(200, 50)), CSize(100, 60)));
    doc.Add(pRect);
    view.Select(pRect, FALSE);
    for (CPoint p : {CPoint(70, 60), CPoint(250, 80), CPoint(350, 250)}) {
        Click(p);
        EXPECT_TRUE(IsOnlySelected(pRect)) << p.x;
        EXPECT_FALSE(view.HasCapture()) << p.x;
    }
    EXPECT_TRUE(pLocked->calls.empty());
}

TEST_F(EditTextTool, ADoubleClickPicksTheWordOnlyInTheEditedText)
{
    TextStandIn* pText = AddText(CPoint(50, 50));
    view.Select(pText, FALSE);
    Send(WM_LBUTTONDBLCLK, MK_LBUTTON, CPoint(80, 70));
    EXPECT_TRUE(pText->calls.empty());
    pText->editing = TRUE;
    Send(WM_LBUTTONDBLCLK, MK_LBUTTON, CPoint(80, 70));
    EXPECT_EQ(pText->calls, Calls{"word"});
    EXPECT_EQ(pText->at, Doc(CPoint(80, 70)));
}

TEST_F(EditTextTool, MovesWithoutThePressOnlySetTheCursor)
{
    TextStandIn* pText = AddText(CPoint(50, 50));
    Edit(pText);
    Send(WM_MOUSEMOVE, 0, CPoint(80, 70));
    EXPECT_TRUE(pText->calls.empty());
}

TEST_F(EditTextTool, EscDuringADragEndsItAndLeavesTheToolWithTheEditing)
{
    TextStandIn* pText = AddText(CPoint(50, 50));
    Press(CPoint(70, 60));
    MoveTo(CPoint(90, 70));
    view.SendMessage(WM_COMMAND, ID_CANCEL_EDIT_CNTR, 0);
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kSelectTool);
    EXPECT_FALSE(view.HasCapture());
    EXPECT_FALSE(view.IsTextDragging());
    EXPECT_EQ(pText->calls, (Calls{"begin", "highlight", "caret", "move", "release", "end"}));
    // The release after Esc reaches the select tool, not the object.
    Release(CPoint(90, 70));
    EXPECT_EQ(pText->calls.back(), "end");
}

TEST_F(EditTextTool, TextFramesAreEnteredAndLeftByThePressesOfTheTool)
{
    // At 100 % a frame of 150 by 100 pixels holds lines of the default text.
    view.SetZoomRatio(1, 1);
    view.ApplyZoom();
    auto* pFirst = new CTextFrame(CRect(Doc(CPoint(20, 20)), Doc(CPoint(170, 120))));
    auto* pSecond = new CTextFrame(CRect(Doc(CPoint(200, 20)), Doc(CPoint(350, 120))));
    for (CTextFrame* pFrame : {pFirst, pSecond}) {
        doc.Add(pFrame);
        ASSERT_TRUE(pFrame->CreateStory(&view));
    }
    // A change of zoom returns to the select tool.
    CTelvaView::SetCurrentTool(CEditTextTool::kToolId);
    Click(CPoint(60, 40));
    EXPECT_TRUE(IsOnlySelected(pFirst));
    EXPECT_NE(pFirst->editState, nullptr);
    EXPECT_TRUE(view.IsTextEditing());

    Click(CPoint(240, 40));
    EXPECT_TRUE(IsOnlySelected(pSecond));
    EXPECT_EQ(pFirst->editState, nullptr);
    EXPECT_NE(pSecond->editState, nullptr);

    pFirst->m_bLocked = TRUE;
    Click(CPoint(60, 40));
    EXPECT_TRUE(view.GetSelection().IsEmpty());
    EXPECT_EQ(pFirst->editState, nullptr);
    EXPECT_EQ(pSecond->editState, nullptr);
}

}  // namespace edit_text_tool_tests
