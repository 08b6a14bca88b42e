/*
 * Drives tool changes of a real document view inside the program's main frame and watches their
 * effect on the selected objects, the toolbars, the cursor and the stored selection. Objects that
 * log the calls made on them are added to the page and selected, then a tool is changed directly,
 * by a command or by a reset, and the log is compared, in places down to its order. The current
 * tool is static state shared by the tests, so the fixture sets it to 0 before and after each one.
 */
#include <QCoreApplication>

#include <gtest/gtest.h>

#include "app/tools/TextLinkTool.h"
#include "app/tools/NodeEditing.h"
#include "app/tools/ShapeTool.h"

#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "tests/app/MainFrameWithDocument.h"
#include "app/SplitFrame.h"
#include "commands/TelvaView.h"
#include "app/res/resource.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/MultiDocTemplate.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMessages.h"

namespace telva_view_tools_tests {

namespace {

// An object that writes down the calls a tool change makes on it.
class ProbeObj : public CTelvaObj {
public:
    explicit ProbeObj(const CRect& bounds) : CTelvaObj(bounds) {}

    // These flags are the answers the view gets when it asks what the object is. By default the
    // object has no text, is no frame and has no picture fill, so each test switches on just what
    // it needs.
    BOOL textObject = FALSE;
    BOOL storyFrame = FALSE;
    BOOL pictureFill = FALSE;
    BOOL editing = FALSE;
    CRect nodeBounds{0, 0, 0, 0};
    // Stays null unless the view releases the picture fill, so it shows both whether that happened
    // and for which document.
    CTelvaDoc* releasedTo = nullptr;
    // Kept in call order, because some tests compare the whole sequence and not just its members.
    std::vector<std::string> calls;

    BOOL IsTextObject() override { return textObject; }
    BOOL IsStoryFrame() override { return storyFrame; }
    BOOL HasPictureFill() override { return pictureFill; }
    BOOL IsEditingText(CObjectView*) override { return editing; }
    void BeginTextEdit(CObjectView*, BOOL) override
    {
        calls.push_back("BeginTextEdit");
        // The flag follows the calls, so the view's later question whether text is being edited
        // gets a consistent answer.
        editing = TRUE;
    }
    void EndTextEdit(CObjectView*) override
    {
        calls.push_back("EndTextEdit");
        editing = FALSE;
    }
    void OnNodeToolSelect(CObjectView*) override { calls.push_back("OnNodeToolSelect"); }
    void OnNodeToolDeselect() override { calls.push_back("OnNodeToolDeselect"); }
    void DrawNodeMarks(CObjectView*) override { calls.push_back("DrawNodeMarks"); }
    // Logs without computing anything, so m_rcBounds keeps the rectangle given at construction and
    // tests can compare stored rectangles with it.
    void RecalcBounds() override { calls.push_back("RecalcBounds"); }
    void GetNodeBounds(CRect& rect, CObjectView*) override { rect = nodeBounds; }
    void ReleasePictureFill(CTelvaDoc* pDoc) override { releasedTo = pDoc; }
    void OnToolChanged(CObjectView*) override { calls.push_back("OnToolChanged"); }

    // Tells whether a call was made at all, whatever its place in the log or the number of times.
    bool Called(const std::string& name) const
    {
        for (const std::string& call : calls)
            if (call == name)
                return true;
        return false;
    }
};

// Stands in for a toolbar button during a command update and keeps what the handler set instead of
// changing a control.
class CheckProbe : public CCmdUI {
public:
    // Neither 0 nor 1, so a command whose handler never sets a check cannot pass for an unchecked
    // button.
    int check = -1;
    BOOL enableCalled = FALSE;
    void Enable(BOOL) override
    {
        enableCalled = TRUE;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int nCheck) override { check = nCheck; }
};

// The program's main frame with one document window, and objects on its page.
class ViewTools : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A test that failed half way may have left another tool behind, so the tool is set before
        // the view is opened as well as in TearDown.
        CTelvaView::SetCurrentTool(0);
        CMultiDocTemplate* docTemplate = nullptr;
        ASSERT_NO_FATAL_FAILURE(OpenMainFrameWithDocument(app, main, docTemplate, doc, view));
    }

    void TearDown() override
    {
        CTelvaView::SetCurrentTool(0);
        CloseMainFrameWithDocument(app, main, doc);
    }

    // Adds to the selection without clearing it: calling this twice gives a selection of two
    // objects.
    ProbeObj* AddSelected(const CRect& bounds = CRect(1000, 1000, 3000, 2000))
    {
        auto* pObj = new ProbeObj(bounds);
        doc->Add(pObj);
        view->AddToSelectionList(pObj);
        return pObj;
    }

    static int Tool() { return CTelvaView::GetCurrentTool(); }
    static HCURSOR Cross() { return ::LoadCursor(nullptr, IDC_CROSS); }
    static HCURSOR Arrow() { return ::LoadCursor(nullptr, IDC_ARROW); }
    BOOL NodeBarShown() const { return main->m_nodeEditBar.IsVisible(); }

    CheckProbe Update(UINT nID)
    {
        CheckProbe probe;
        probe.m_nID = nID;
        // As in MFC, FALSE keeps a command without a handler from being disabled, so enableCalled
        // reports only what a handler did.
        probe.DoUpdate(view, FALSE);
        return probe;
    }

    CWinApp app{"QuillomarkTools"};
    CMainFrame* main = nullptr;
    CTelvaDoc* doc = nullptr;
    CTelvaView* view = nullptr;
};

}  // namespace

TEST_F(ViewTools, ChangingToTheCurrentToolDoesNothing)
{
    ProbeObj* pObj = AddSelected();
    // An object that is both text and a story frame would react to a real change of tool, by an
    // edit or by the text frames bar, so an empty log and hidden bars show that nothing ran.
    pObj->textObject = TRUE;
    pObj->storyFrame = TRUE;
    for (int nTool : {0, 1, 3, 5, 55}) {
        CTelvaView::SetCurrentTool(nTool);
        ::SetCursor(Arrow());
        EXPECT_EQ(view->ChangeTool(nTool, nTool), nTool);
        EXPECT_EQ(Tool(), nTool);
        EXPECT_EQ(::GetCursor(), Arrow()) << nTool;
    }
    EXPECT_TRUE(pObj->calls.empty());
    EXPECT_FALSE(NodeBarShown());
    EXPECT_FALSE(main->m_textFramesBar.IsVisible());
    EXPECT_EQ(view->GetSelection().GetCount(), 1);
}

TEST_F(ViewTools, ShapeToolEditsTheNodesOfOneObjectWithTheNodeEditBar)
{
    ProbeObj* pObj = AddSelected();
    pObj->nodeBounds = CRect(900, 900, 3100, 2100);
    // Emptied first, so the rectangle found after the change must have been stored by it.
    view->SetStoredSelectionRect(CRect(0, 0, 0, 0));
    ASSERT_FALSE(NodeBarShown());

    view->ChangeTool(0, 1);
    EXPECT_EQ(Tool(), 1);
    EXPECT_EQ(view->GetToolState(), 1);
    EXPECT_EQ(pObj->calls, (std::vector<std::string>{"RecalcBounds", "OnNodeToolSelect"}));
    // The object's own bounds are stored, not the node bounds, which reach 100 units further on
    // each side here.
    EXPECT_EQ(view->GetStoredSelectionRect(), pObj->m_rcBounds);
    EXPECT_TRUE(NodeBarShown());

    pObj->calls.clear();
    view->ChangeTool(1, 0);
    EXPECT_EQ(Tool(), 0);
    // The order matters: the marks are drawn while the object is still selected for node editing,
    // and the bounds are recalculated last, after the node tool has let go.
    EXPECT_EQ(pObj->calls, (std::vector<std::string>{"DrawNodeMarks", "OnNodeToolDeselect", "RecalcBounds"}));
    EXPECT_FALSE(NodeBarShown());
    EXPECT_EQ(view->GetSelection().GetCount(), 1);
}

TEST_F(ViewTools, ShapeToolWithSeveralObjectsDeselectsThemAndWithNoneStillShowsTheBar)
{
    ProbeObj* first = AddSelected();
    ProbeObj* second = AddSelected(CRect(4000, 4000, 5000, 5000));
    // A state left over from earlier node editing; the change must put it back to 0 when there is
    // no single object to edit.
    CShapeTool::Get()->GetNodeEditing(view).SetToolState(1);
    view->ChangeTool(0, 1);
    EXPECT_TRUE(view->GetSelection().IsEmpty());
    EXPECT_EQ(view->GetToolState(), 0);
    EXPECT_FALSE(first->Called("OnNodeToolSelect") || second->Called("OnNodeToolSelect"));
    EXPECT_TRUE(NodeBarShown());
    view->ChangeTool(1, 0);
    EXPECT_FALSE(NodeBarShown());
}

TEST_F(ViewTools, EditTextBeginsOnOneUnlockedTextObjectAndEndsWhenLeft)
{
    ProbeObj* pObj = AddSelected();
    pObj->textObject = TRUE;
    // A quick text update still waiting must be dropped when the edit begins.
    view->RequestQuickTextUpdate();
    view->ChangeTool(0, 3);
    EXPECT_EQ(Tool(), 3);
    EXPECT_FALSE(view->IsQuickTextUpdatePending());
    EXPECT_EQ(pObj->calls, std::vector<std::string>{"BeginTextEdit"});
    ASSERT_TRUE(view->IsTextEditing());

    pObj->calls.clear();
    view->SetStoredSelectionKind(0);
    view->ChangeTool(3, 0);
    EXPECT_EQ(Tool(), 0);
    // The bounds are recalculated after the edit has ended, and the stored rectangle and kind are
    // then checked against the object.
    EXPECT_EQ(pObj->calls, (std::vector<std::string>{"EndTextEdit", "RecalcBounds"}));
    EXPECT_FALSE(pObj->editing);
    EXPECT_EQ(view->GetStoredSelectionKind(), pObj->GetObjectKind());
    EXPECT_EQ(view->GetStoredSelectionRect(), pObj->m_rcBounds);
    EXPECT_EQ(view->GetSelection().GetCount(), 1);
}

TEST_F(ViewTools, EditTextDeselectsWhatCannotBeEdited)
{
    struct Case {
        const char* what;
        int count;
        BOOL textObject;
        BOOL locked;
    };
    const Case cases[] = {
        {"two text objects", 2, TRUE, FALSE},
        {"a locked text object", 1, TRUE, TRUE},
        {"an object without text", 1, FALSE, FALSE},
    };
    for (const Case& c : cases) {
        CTelvaView::SetCurrentTool(0);
        // Objects of earlier rows stay in the document, so they must leave the selection or they
        // would count towards this row. The tool is put back too, because the row before left it
        // at 3.
        view->ClearSelectionList();
        std::vector<ProbeObj*> objects;
        for (int i = 0; i < c.count; ++i) {
            objects.push_back(AddSelected(CRect(1000 * i, 0, 1000 * i + 500, 500)));
            objects.back()->textObject = c.textObject;
            objects.back()->m_bLocked = c.locked;
        }
        view->ChangeTool(0, 3);
        EXPECT_EQ(Tool(), 3) << c.what;
        EXPECT_TRUE(view->GetSelection().IsEmpty()) << c.what;
        for (ProbeObj* pObj : objects)
            EXPECT_FALSE(pObj->Called("BeginTextEdit")) << c.what;
    }
}

TEST_F(ViewTools, ThePolygonToolSkipsTheLockTestAndTheBezierToolKeepsIt)
{
    // The same locked text object is tried from tool 18, the polygon tool, and from 16, the bezier
    // tool. From 18 the edit begins and the object stays selected; from 16 the lock counts and the
    // object is deselected.
    for (int nFrom : {18, 16}) {
        CTelvaView::SetCurrentTool(nFrom);
        view->ClearSelectionList();
        ProbeObj* pObj = AddSelected();
        pObj->textObject = TRUE;
        pObj->m_bLocked = 1;
        view->ChangeTool(nFrom, 3);
        EXPECT_EQ(Tool(), 3);
        EXPECT_EQ(pObj->Called("BeginTextEdit"), nFrom == 18) << nFrom;
        EXPECT_EQ(view->GetSelection().IsEmpty(), nFrom == 16) << nFrom;
    }
}

TEST_F(ViewTools, ZoomWhileEditingEndsTheEditAndRepaintsTheWholeView)
{
    ProbeObj* pObj = AddSelected();
    pObj->textObject = TRUE;
    view->ChangeTool(0, 3);
    // Empties the update region, so whatever is found invalid afterwards comes from the tool
    // change.
    view->ValidateRect(nullptr);
    view->ChangeTool(3, 2);
    EXPECT_TRUE(pObj->Called("EndTextEdit"));
    CRect client;
    view->GetClientRect(&client);
    CRect update;
    ASSERT_TRUE(view->GetUpdateRect(&update));
    EXPECT_EQ(update, client);
    EXPECT_EQ(view->GetCursorResource(), UINT(IDC_ZOOM));
    EXPECT_EQ(::GetCursor(), app.LoadCursor(IDC_ZOOM));
}

TEST_F(ViewTools, CrosshairToolsSetTheCrossCursor)
{
    for (int nTool = 0; nTool <= 60; ++nTool) {
        // Spelled out apart from the function under test. Up to 60 the tools without a cross are 0
        // to 4, 7, 11 to 15, 23 to 25, 27 to 30 and 55 to 60.
        const bool cross = nTool == 5 || nTool == 6 || nTool == 8 || nTool == 9 || nTool == 10 ||
                           (nTool >= 16 && nTool <= 22) || nTool == 26 || (nTool >= 31 && nTool <= 54);
        EXPECT_EQ(CTelvaView::IsCrosshairTool(nTool) != FALSE, cross) << nTool;
    }
    // Takes values from both sides of the range ends, such as 22 and 23, 25 and 26, or 54 and 55.
    // The arrow is set before each change, so a cross can only come from the change itself.
    for (int nTool : {5, 17, 22, 26, 31, 54, 0, 14, 23, 24, 25, 55}) {
        CTelvaView::SetCurrentTool(0);
        ::SetCursor(Arrow());
        view->ChangeTool(0, nTool);
        EXPECT_EQ(Tool(), nTool);
        EXPECT_EQ(::GetCursor() == Cross(), CTelvaView::IsCrosshairTool(nTool) != FALSE) << nTool;
    }
}

TEST_F(ViewTools, LinkToolTakesTheSelectedObjectAsItsSource)
{
    ProbeObj* pObj = AddSelected();
    view->ChangeTool(0, 4);
    EXPECT_EQ(Tool(), 4);
    EXPECT_EQ(CTextLinkTool::Get()->GetLinkSource(view), pObj);
    EXPECT_EQ(view->GetCursorResource(), UINT(IDC_FRAME_LINK));
}

TEST_F(ViewTools, RotateToolCentresTheRotationOnTheSelection)
{
    AddSelected(CRect(1000, 1000, 3000, 2000));
    AddSelected(CRect(5000, 500, 6000, 1500));
    view->ChangeTool(0, 55);
    EXPECT_EQ(Tool(), 55);
    // The union of both objects: left 1000 and bottom 2000 come from the first, top 500 and right
    // 6000 from the second. Its middle is (3500, 1250), the centre checked next.
    EXPECT_EQ(view->GetStoredSelectionRect(), CRect(1000, 500, 6000, 2000));
    EXPECT_EQ(view->GetRotationCentre(), CPoint(3500, 1250));
}

TEST_F(ViewTools, TextFramesBarFollowsASingleSelectedFrame)
{
    // A small frame near the view's top-left corner: the bar fits to its right.
    CRect near(10, 10, 60, 60);
    // The same rectangle is needed twice, in document units for the object and in screen
    // coordinates for the bar, and both conversions work in place.
    CRect bounds = near;
    view->ClientToDocRect(bounds);
    view->ClientToScreen(&near);
    ProbeObj* pFrame = AddSelected(bounds);
    pFrame->storyFrame = TRUE;
    EXPECT_TRUE(view->ChangeTool(0, 5));
    EXPECT_TRUE(main->m_textFramesBar.IsVisible());
    CRect placed;
    main->m_textFramesBar.GetParentFrame()->GetWindowRect(&placed);
    // The bar goes 50 pixels to the right of the frame, level with its top. The frame ends at
    // client x 60, so the bar starts at client x 110.
    EXPECT_EQ(placed.TopLeft(), CPoint(near.right + 50, near.top));
    // With a second object selected there is no single frame to follow, so the next tool change
    // hides the bar.
    AddSelected(CRect(4000, 4000, 5000, 5000));
    EXPECT_FALSE(view->ChangeTool(5, 0));
    EXPECT_FALSE(main->m_textFramesBar.IsVisible());
}

TEST_F(ViewTools, ToolCommandsChangeTheToolAndTheirButtonsCheckOnlyTheCurrentOne)
{
    struct Case {
        UINT id;
        int tool;
    };
    const Case cases[] = {
        {ID_TOOL_SELECT, 0},      {ID_TOOL_SHAPE, 1},           {ID_TOOL_EDIT_TEXT, 3},
        {ID_TOOL_TEXT_BLOCK, 20}, {ID_TOOL_TEXT_FRAME, 22},     {ID_TOOL_LABEL_TEXT_BLOCK, 24},
        {ID_TOOL_ARTISTIC_TEXT, 25}, {ID_TOOL_LINE, 5},         {ID_TOOL_RECTANGLE, 8},
        {ID_TOOL_ELLIPSE, 9},     {ID_TOOL_BEZIER, 16},         {ID_TOOL_FREEFORM, 17},
        {ID_TOOL_POLYGON, 18},    {ID_TOOL_TABLE, 26},          {ID_AUTOSHAPE_RECTANGLE, 31},
        {ID_AUTOSHAPE_PLAQUE, 39}, {ID_AUTOSHAPE_CUBE, 42},     {ID_AUTOSHAPE_HEXAGON, 45},
        {ID_AUTOSHAPE_STAR32, 50}, {ID_AUTOSHAPE_DOWN_ARROW, 54},
    };
    for (const Case& chosen : cases) {
        // Goes through the command routing like a menu or button would, and has finished when it
        // returns, so the tool can be checked at once.
        view->SendMessage(WM_COMMAND, chosen.id, 0);
        ASSERT_EQ(Tool(), chosen.tool) << chosen.id;
        // Each chosen tool is checked against all 20 commands, so a button that stays checked for
        // a neighbouring tool is caught as well.
        for (const Case& other : cases) {
            const CheckProbe probe = Update(other.id);
            EXPECT_EQ(probe.check, other.tool == chosen.tool ? 1 : 0) << chosen.id << " " << other.id;
            EXPECT_FALSE(probe.enableCalled);
        }
    }
}

TEST_F(ViewTools, ResetsLeaveTheToolsTheyKeep)
{
    // The tool expected after each of the three resets, all started from the same tool.
    struct Case {
        int tool;
        int afterReset;
        int afterResetUnlessText;
        int afterEndToolMode;
    };
    // ResetTool goes back to 0 from every row, ResetToolUnlessText keeps 3, and EndToolMode keeps
    // 4 but not 3.
    const Case cases[] = {{0, 0, 0, 0}, {3, 0, 3, 0}, {4, 0, 0, 4}, {8, 0, 0, 0}, {55, 0, 0, 0}};
    for (const Case& c : cases) {
        CTelvaView::SetCurrentTool(c.tool);
        view->ResetTool();
        EXPECT_EQ(Tool(), c.afterReset) << c.tool;
        // The reset before has already changed the tool, so it is set again for the next one.
        CTelvaView::SetCurrentTool(c.tool);
        view->ResetToolUnlessText();
        EXPECT_EQ(Tool(), c.afterResetUnlessText) << c.tool;
        CTelvaView::SetCurrentTool(c.tool);
        view->EndToolMode();
        EXPECT_EQ(Tool(), c.afterEndToolMode) << c.tool;
    }
}

TEST_F(ViewTools, UnlinkingReleasesPictureFillsButNotTextFrames)
{
    ProbeObj* picture = AddSelected();
    picture->pictureFill = TRUE;
    ProbeObj* frame = AddSelected();
    // Has a picture fill and is a story frame as well; being a frame must win, so its fill is not
    // released.
    frame->pictureFill = TRUE;
    frame->storyFrame = TRUE;
    ProbeObj* plain = AddSelected();
    CObList links;
    for (ProbeObj* pObj : {picture, frame, plain})
        view->UnlinkObject(pObj, links);
    EXPECT_EQ(picture->releasedTo, doc);
    EXPECT_EQ(frame->releasedTo, nullptr);
    EXPECT_EQ(plain->releasedTo, nullptr);
    // None of these objects adds anything to the list that is passed along.
    EXPECT_TRUE(links.IsEmpty());
}

TEST_F(ViewTools, SpellingSwitchesAFrameToEditText)
{
    ProbeObj* pFrame = AddSelected();
    pFrame->storyFrame = TRUE;
    pFrame->textObject = TRUE;
    view->EditTextForSpelling(view);
    EXPECT_EQ(Tool(), 3);
    EXPECT_TRUE(pFrame->Called("BeginTextEdit"));
    // Returns the view's document and, on the way, ends the edit that the spelling switch began,
    // as the flag below shows.
    EXPECT_EQ(view->PrepareFirstSelected(), doc);
    EXPECT_FALSE(pFrame->editing);
}

}  // namespace telva_view_tools_tests
