// The current tool: every change of it, the operations around it, and the tool commands.
#include "commands/TelvaView.h"

#include "app/MainFrame.h"
#include "app/tools/TextLinkTool.h"
#include "app/tools/NodeEditing.h"
#include "app/tools/ShapeTool.h"
#include "app/tools/ViewTool.h"
#include "app/res/resource.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowApi.h"
#include "text/frame/TextFrame.h"

namespace {

// The auto-shape kinds are one unbroken run, both ends included: 54 - 31 + 1 = 24. The command
// table, its size check and IsCrosshairTool all rely on there being no gaps.
constexpr int kFirstAutoShapeTool = 31;
constexpr int kLastAutoShapeTool = 54;

// Update hints: an object, and the selection of every view.
constexpr LPARAM kHintObject = ViewUpdateHint::kObject;
constexpr LPARAM kHintSelection = ViewUpdateHint::kObjectList;

// The Text Frames toolbar stands this many pixels beside the frame.
constexpr int kTextFramesBarGap = 50;

struct ToolCommand {
    UINT nID;
    int nTool;
};

// Searched from the top, so a command belongs here once. The kinds written as numbers are tested
// by number again in IsCrosshairTool; renumbering one means changing both places.
const ToolCommand kToolCommands[] = {
    {ID_TOOL_SELECT, CTelvaView::kSelectTool},
    {ID_TOOL_SHAPE, CTelvaView::kShapeTool},
    {ID_TOOL_EDIT_TEXT, CTelvaView::kEditTextTool},
    {ID_TOOL_TEXT_BLOCK, 20},
    {ID_TOOL_TEXT_FRAME, 22},
    {ID_TOOL_LABEL_TEXT_BLOCK, 24},
    {ID_TOOL_ARTISTIC_TEXT, 25},
    {ID_TOOL_LINE, 5},
    {ID_TOOL_RECTANGLE, 8},
    {ID_TOOL_ELLIPSE, 9},
    {ID_TOOL_BEZIER, CTelvaView::kBezierTool},
    {ID_TOOL_FREEFORM, 17},
    {ID_TOOL_POLYGON, CTelvaView::kPolygonTool},
    {ID_TOOL_TABLE, 26},
    // Free Rotate & Skew: the select tool's rotate and skew mode.
    {ID_ROTATE_FREE_ROTATE_SKEW, CTelvaView::kRotateTool},
};

// In kind order: the command at index i draws auto-shape kind 31 + i.
const UINT kAutoShapeCommands[] = {
    ID_AUTOSHAPE_RECTANGLE, ID_AUTOSHAPE_ELLIPSE, ID_AUTOSHAPE_PARALLELOGRAM,
    ID_AUTOSHAPE_TRAPEZOID, ID_AUTOSHAPE_DIAMOND, ID_AUTOSHAPE_ROUNDED_RECTANGLE,
    ID_AUTOSHAPE_OCTAGON, ID_AUTOSHAPE_CROSS, ID_AUTOSHAPE_PLAQUE,
    ID_AUTOSHAPE_CARD, ID_AUTOSHAPE_INPUT, ID_AUTOSHAPE_CUBE,
    ID_AUTOSHAPE_BALLOON, ID_AUTOSHAPE_PENTAGON, ID_AUTOSHAPE_HEXAGON,
    ID_AUTOSHAPE_ISOSCELES_TRIANGLE, ID_AUTOSHAPE_RIGHT_TRIANGLE, ID_AUTOSHAPE_STAR,
    ID_AUTOSHAPE_STAR16, ID_AUTOSHAPE_STAR32, ID_AUTOSHAPE_RIGHT_ARROW,
    ID_AUTOSHAPE_LEFT_ARROW, ID_AUTOSHAPE_UP_ARROW, ID_AUTOSHAPE_DOWN_ARROW,
};
static_assert(sizeof(kAutoShapeCommands) / sizeof(kAutoShapeCommands[0]) ==
                  kLastAutoShapeTool - kFirstAutoShapeTool + 1,
              "one command per auto-shape kind");

// Answers -1 for a command that is not in the table, which OnToolCommand takes as nothing to do.
int ToolOfCommand(UINT nID)
{
    for (const ToolCommand& command : kToolCommands)
        if (command.nID == nID)
            return command.nTool;
    return -1;
}

// The position in the table gives the kind: ID_AUTOSHAPE_PARALLELOGRAM is third, at index 2, so
// the result is 31 + 2 = 33. Reordering the table would silently change which shape each command
// draws.
int AutoShapeToolOfCommand(UINT nID)
{
    int nTool = kFirstAutoShapeTool;
    for (UINT nCommand : kAutoShapeCommands) {
        if (nCommand == nID)
            return nTool;
        ++nTool;
    }
    return -1;
}

// Both count as the select tool when deciding whether the selected object is told of a change.
BOOL IsSelectMode(int nTool) { return nTool == CTelvaView::kSelectTool || nTool == CTelvaView::kRotateTool; }

// Shows or hides a toolbar of the main frame when it is not already so.
void ShowFrameBar(CToolBar CMainFrame::*bar, BOOL bShow)
{
    // Either the frame or the bar's window may not exist yet or any more; then the request is
    // dropped.
    CMainFrame* pFrame = CMainFrame::GetProgramFrame();
    if (!pFrame || !::IsWindow((pFrame->*bar).m_hWnd))
        return;
    CToolBar& toolBar = pFrame->*bar;
    // Each side is negated to bring any non-zero value down to the same 0 or 1. A visibility of 4
    // and a bShow of 1 both become 0 and compare equal, so no needless relayout happens.
    if (!toolBar.IsVisible() != !bShow)
        pFrame->ShowControlBar(&toolBar, bShow, FALSE);
}

}  // namespace

// ---- Changing the tool ------------------------------------------------------------------------

int CTelvaView::ChangeTool(int nFrom, int nTo)
{
    // Changing to the same tool does nothing, so neither leaving nor entering steps run twice.
    if (nFrom == nTo)
        return nFrom;
    // Counted before the old tool is left and passed down to the steps. A step that can change the
    // selection must count again before it relies on this, as ChangeFromCurveTool does.
    const int nCount = static_cast<int>(m_selection.GetCount());
    // The tool being left picks the function, and that function looks at the new tool. Several of
    // them set the current tool early because their later steps need it; setting it again after
    // the switch covers the paths that did not.
    switch (nFrom) {
    case kSelectTool:
        ChangeFromSelectTool(nTo, nCount);
        break;
    case kRotateTool:
        ChangeFromRotateTool(nTo, nCount);
        break;
    case kZoomTool:
        ChangeFromZoomTool(nTo, nCount);
        break;
    case kShapeTool:
        LeaveNodeEditing(nTo, nCount);
        break;
    case kEditTextTool:
        ChangeFromEditTextTool(nTo, nCount);
        break;
    case kBezierTool:
    case kPolygonTool:
        ChangeFromCurveTool(nFrom, nTo, nCount);
        break;
    default:
        ChangeFromOtherTool(nTo, nCount);
        break;
    }
    // Whatever the old tool left to do, the new one is current from here on.
    SetCurrentTool(nTo);
    return FinishToolChange(nTo);
}

// Also used when leaving the rotate and zoom tools, for the targets that need the same
// preparation. Targets not listed need no more than the SetCurrentTool in ChangeTool.
void CTelvaView::ChangeFromSelectTool(int nTo, int nCount)
{
    switch (nTo) {
    case kRotateTool:
        SetCurrentTool(kRotateTool);
        m_nSelectionKind = GetSelectionKind();
        InvalidateStoredSelection();
        break;
    case kShapeTool:
        // Must come before EnterNodeEditing, which can overwrite m_rcSelection with the object's
        // new bounds.
        InvalidateStoredSelection();
        SetCurrentTool(kShapeTool);
        EnterNodeEditing(nCount, kFullNodeEntry);
        break;
    case kEditTextTool:
        EnterTextEditing(nCount);
        break;
    case kLinkTool:
        EnterLinkTool();
        break;
    case kPictureTool:
        EnterPictureTool();
        break;
    default:
        break;
    }
}

// Going back to select only has to repaint the old handles. Four targets share the select tool's
// steps, and any other target needs nothing here.
void CTelvaView::ChangeFromRotateTool(int nTo, int nCount)
{
    if (nTo == kSelectTool)
        InvalidateStoredSelection();
    else if (nTo == kShapeTool || nTo == kEditTextTool || nTo == kLinkTool || nTo == kPictureTool)
        ChangeFromSelectTool(nTo, nCount);
}

// Three targets are prepared as if coming from the select tool; returning to select or rotate
// keeps the selection as it was.
void CTelvaView::ChangeFromZoomTool(int nTo, int nCount)
{
    if (nTo == kShapeTool || nTo == kEditTextTool || nTo == kLinkTool)
        ChangeFromSelectTool(nTo, nCount);
}

// LeaveTextEditing ends the editing and makes nTo current before any entry step below runs. It
// also refreshes m_rcSelection, so the handles shown next fit the text as it was left.
void CTelvaView::ChangeFromEditTextTool(int nTo, int nCount)
{
    LeaveTextEditing(nTo, nCount);
    switch (nTo) {
    case kSelectTool:
    case kRotateTool:
        m_nSelectionKind = GetSelectionKind();
        if (CTelvaObj* pObj = nCount == 1 ? GetFirstSelected() : nullptr)
            InvalidateObject(pObj);
        break;
    case kShapeTool:
        EnterNodeEditing(nCount, kShortNodeEntryKeepingMany);
        break;
    case kLinkTool:
        EnterLinkTool();
        break;
    case kZoomTool:
        InvalidateAll(TRUE);
        break;
    default:
        break;
    }
}

void CTelvaView::ChangeFromCurveTool(int nFrom, int nTo, int nCount)
{
    // Has to run before SetCurrentTool: it finds the tool to finish through GetCurrentTool, and
    // after the change it would look at the new tool and leave the curve unfinished.
    EndCurveInProgress();
    SetCurrentTool(nTo);
    // The Bezier tool may have selected the curve it finished; the polygon tool keeps the count
    // it was left with.
    const BOOL bBezier = nFrom == kBezierTool;
    // If nothing was selected at the start and the finished curve is now selected, the count goes
    // from 0 to 1 and EnterNodeEditing opens that curve instead of starting with no object.
    if (bBezier)
        nCount = static_cast<int>(m_selection.GetCount());
    switch (nTo) {
    case kShapeTool:
        EnterNodeEditing(nCount, bBezier ? kShortNodeEntryKeepingMany : kShortNodeEntry);
        break;
    case kEditTextTool:
        // Cleared here as well as in BeginTextEntry, because with an empty selection
        // BeginTextEntry is not called.
        m_bQuickTextUpdate = FALSE;
        // Takes the first object whatever the count. The lock is respected only after the Bezier
        // tool; after the polygon tool a locked text object is still opened for editing.
        if (CTelvaObj* pObj = GetFirstSelected())
            BeginTextEntry(pObj, bBezier);
        break;
    case kLinkTool:
        EnterLinkTool();
        break;
    default:
        break;
    }
}

void CTelvaView::ChangeFromOtherTool(int nTo, int nCount)
{
    // Set before the entry steps, since an object asks for the current tool when it starts text
    // editing.
    SetCurrentTool(nTo);
    switch (nTo) {
    case kSelectTool:
    case kRotateTool:
        InvalidateSelection();
        m_nSelectionKind = GetSelectionKind();
        break;
    case kShapeTool:
        EnterNodeEditing(nCount, kShortNodeEntry);
        break;
    case kEditTextTool:
        EnterTextFromOtherTool(nCount);
        break;
    case kLinkTool:
        EnterLinkTool();
        break;
    default:
        break;
    }
}

// Runs after the new tool is current. The tests are independent of each other, and the result is
// that of UpdateTextFramesBar, so it tells whether a text frame's bar applies and not whether the
// change succeeded.
BOOL CTelvaView::FinishToolChange(int nTo)
{
    // SetCursor shows the shape at once; otherwise the old cursor would stay until the mouse next
    // moves.
    if (IsCrosshairTool(nTo))
        ::SetCursor(LoadStandardCursor(IDC_CROSS));
    if (nTo == kZoomTool)
        ::SetCursor(LoadProgramCursor(IDC_ZOOM));
    if (nTo == kRotateTool)
        PrepareRotateHandles();
    if (nTo == kPictureTool)
        ShowPlacingPrompt();
    return UpdateTextFramesBar();
}

// ---- The steps of a change --------------------------------------------------------------------

CTelvaObj* CTelvaView::GetFirstSelected() const
{
    // GetHead may not be called on an empty list, so emptiness is answered with null. With several
    // objects selected this is still the first, so callers that need exactly one check the count
    // too.
    return m_selection.IsEmpty() ? nullptr : static_cast<CTelvaObj*>(m_selection.GetHead());
}

// A null sender means no view is skipped, this one included. The hint carries no object. The list
// itself is not emptied here; callers that want that call RemoveAll afterwards.
void CTelvaView::ForgetSelectionInViews()
{
    if (CTelvaDoc* pDoc = GetDocument())
        pDoc->UpdateAllViews(nullptr, kHintSelection, nullptr);
}

// Several selected objects are dropped from the selection unless the entry kind keeps them, and no
// object is picked. A single object is picked and told so. The full entry also refreshes its
// bounds and repaints the area of its nodes, while the short ones just invalidate the object. In
// each case the node bar is shown.
void CTelvaView::EnterNodeEditing(int nCount, NodeEntry entry)
{
    CNodeEditing& editing = CShapeTool::Get()->BeginNodeEditing(this);
    CTelvaObj* pObj = nCount == 1 ? GetFirstSelected() : nullptr;
    if (nCount > 1) {
        if (entry != kShortNodeEntryKeepingMany) {
            ForgetSelectionInViews();
            m_selection.RemoveAll();
        }
        editing.SetToolState(CShapeTool::kNoNodeDrag);
    } else if (pObj && entry == kFullNodeEntry) {
        editing.SetToolState(CShapeTool::kObjectPicked);
        // The bounds are recalculated first because the next line copies them into m_rcSelection.
        pObj->RecalcBounds();
        m_rcSelection = pObj->m_rcBounds;
        CRect nodes;
        pObj->GetNodeBounds(nodes, this);
        InvalidateTrackerRect(nodes);
        pObj->OnNodeToolSelect(this);
    } else if (pObj) {
        editing.SetToolState(CShapeTool::kObjectPicked);
        pObj->OnNodeToolSelect(this);
        InvalidateObject(pObj);
    } else {
        editing.SetToolState(CShapeTool::kNoNodeDrag);
    }
    ShowNodeEditBar();
}

// The order matters: marks off the screen, object told, tool changed, node mode ended, and only
// then the bounds measured and stored. Without a single selected object, only the tool and the
// mode have to change.
void CTelvaView::LeaveNodeEditing(int nTo, int nCount)
{
    HideNodeEditBar();
    CTelvaObj* pObj = nCount == 1 ? GetFirstSelected() : nullptr;
    if (!pObj) {
        SetCurrentTool(nTo);
        CShapeTool::Get()->EndNodeEditing(this);
        return;
    }
    // The marks are drawn in XOR: drawing them again takes them off the screen.
    pObj->DrawNodeMarks(this);
    if (m_nTrackMode != 0)
        SetObjectTrackDC(0);
    pObj->OnNodeToolDeselect();
    InvalidateObject(pObj);
    SetCurrentTool(nTo);
    // The object has stopped node editing: the mode it read ends with it.
    CShapeTool::Get()->EndNodeEditing(this);
    pObj->RecalcBounds();
    CRect path;
    // The path can cover a different area than the stored bounds, so it is measured and
    // invalidated separately.
    pObj->GetPathBounds(path);
    InvalidateTrackerRect(path);
    m_rcSelection = pObj->m_rcBounds;
    // Paints the pending areas now, before text entry or the link tool starts to draw.
    UpdateWindow();
    if (nTo == kEditTextTool)
        BeginTextEntry(pObj, TRUE);
    else if (nTo == kLinkTool)
        EnterLinkTool();
}

// Several objects cannot be edited together, so the selection is emptied and no editing starts.
// With none selected, nothing is done here and ChangeTool just makes the tool current.
void CTelvaView::EnterTextEditing(int nCount)
{
    if (nCount > 1) {
        ForgetSelectionInViews();
        InvalidateStoredSelection();
        m_selection.RemoveAll();
    } else if (CTelvaObj* pObj = nCount == 1 ? GetFirstSelected() : nullptr) {
        // The object asks for the current tool as it starts editing.
        SetCurrentTool(kEditTextTool);
        BeginTextEntry(pObj, TRUE);
    }
}

// Either starts editing the object or, if it takes no text, empties the selection. With bLockTest
// set, a locked text object is treated like one that takes no text; without it, the same object is
// edited.
void CTelvaView::BeginTextEntry(CTelvaObj* pObj, BOOL bLockTest)
{
    m_bQuickTextUpdate = FALSE;
    if (pObj->IsTextObject() && !(bLockTest && pObj->m_bLocked)) {
        pObj->BeginTextEdit(this, TRUE);
        return;
    }
    // Invalidated before the list is emptied, so that the handles still on screen get repainted.
    InvalidateStoredSelection();
    m_selection.RemoveAll();
}

// Milder than BeginTextEntry: the lock is not tested, and an object that takes no text stays
// selected.
void CTelvaView::EnterTextFromOtherTool(int nCount)
{
    if (nCount > 1) {
        ForgetSelectionInViews();
        return;
    }
    CTelvaObj* pObj = nCount == 1 ? GetFirstSelected() : nullptr;
    if (!pObj)
        return;
    m_bQuickTextUpdate = FALSE;
    if (pObj->IsTextObject())
        pObj->BeginTextEdit(this, TRUE);
}

// Editing is ended while the edit-text tool is still current, and the tool changes afterwards. A
// selection of none or several skips to the tool change.
void CTelvaView::LeaveTextEditing(int nTo, int nCount)
{
    CTelvaObj* pObj = nCount == 1 ? GetFirstSelected() : nullptr;
    if (pObj && IsTextEditing()) {
        pObj->EndTextEdit(this);
        InvalidateTrackerRect(pObj->m_rcBounds);
        // This view is passed as sender and is therefore skipped; its own area was invalidated
        // just above.
        if (CTelvaDoc* pDoc = GetDocument())
            pDoc->UpdateAllViews(this, kHintObject, pObj);
    }
    SetCurrentTool(nTo);
    if (pObj) {
        // Done even if the object was not being edited, so m_rcSelection matches a single selected
        // object in both cases.
        pObj->RecalcBounds();
        m_rcSelection = pObj->m_rcBounds;
    }
}

void CTelvaView::EnterLinkTool()
{
    // Current before the pick begins, so anything BeginPick asks the view already sees the link
    // tool. The object handed over is null when nothing is selected.
    SetCurrentTool(kLinkTool);
    CTextLinkTool::Get()->BeginPick(this, GetFirstSelected());
    ::SetCursor(LoadProgramCursor(IDC_FRAME_LINK));
}

void CTelvaView::SetLinkRequest(const LONG* pRequest)
{
    CTextLinkTool::Get()->SetRequest(this, GetFirstSelected(), pRequest);
}

void CTelvaView::EnterPictureTool()
{
    // The handles are erased while the view still knows where they are.
    InvalidateStoredSelection();
    // No views are told through a hint here; the status pane is refreshed after the list is empty
    // so that it shows the new state.
    m_selection.RemoveAll();
    UpdateStatusPane(3);
}

void CTelvaView::EndCurveInProgress()
{
    // The Bezier and polygon tools finish the curve they are drawing.
    const int nTool = GetCurrentTool();
    // Any other tool has no curve to finish, so calling this at another time does no harm.
    if (nTool != kBezierTool && nTool != kPolygonTool)
        return;
    if (CViewTool* pTool = CViewTool::FindTool(nTool))
        pTool->EndTool(this);
}

// ---- Operations around the tool state ---------------------------------------------------------

void CTelvaView::EndToolMode()
{
    // The link tool is left running, as is the select tool. ResetTool makes no such exception.
    const int nTool = GetCurrentTool();
    if (nTool != kLinkTool && nTool != kSelectTool)
        ChangeTool(nTool, kSelectTool);
}

void CTelvaView::ResetTool()
{
    if (GetCurrentTool() != kSelectTool)
        ChangeTool(GetCurrentTool(), kSelectTool);
}

void CTelvaView::ResetToolUnlessText()
{
    // With the select tool already current, ChangeTool returns at once, so no test for it is
    // needed.
    if (GetCurrentTool() != kEditTextTool)
        ChangeTool(GetCurrentTool(), kSelectTool);
}

// Ends text editing so that a command works on finished text, without asking first whether the
// object is being edited. The document returned may be null.
CTelvaDoc* CTelvaView::PrepareFirstSelected()
{
    if (CTelvaObj* pObj = GetFirstSelected())
        pObj->EndTextEdit(this);
    return GetDocument();
}

void CTelvaView::UnlinkObject(CTelvaObj* pObj, CObList& links)
{
    // A text frame leaves its story, which records the link in the list. Only other objects
    // give their picture back.
    if (!pObj)
        return;
    if (pObj->IsStoryFrame()) {
        // The cast is checked, and the return below is taken even if it fails, so a story frame
        // never goes on to the picture release.
        if (CTextFrame* pFrame = dynamic_cast<CTextFrame*>(pObj))
            pFrame->UnlinkFromStory(this, links);
        return;
    }
    if (pObj->HasPictureFill())
        pObj->ReleasePictureFill(GetDocument());
}

// Story frames and tables need the edit-text tool, and switching to it is what starts their
// editing. If it is already current, a story frame shows its selection and a table clears its
// highlight. Other objects just have the highlight cleared and keep the tool.
void CTelvaView::EditTextForSpelling(CTelvaView* pView)
{
    CTelvaObj* pObj = GetFirstSelected();
    if (!pObj)
        return;
    const int nTool = GetCurrentTool();
    if (pObj->IsStoryFrame() || pObj->IsTable()) {
        if (nTool != kEditTextTool)
            ChangeTool(nTool, kEditTextTool);
        else if (pObj->IsStoryFrame())
            pObj->ShowSelection(pView);
        else
            pObj->ClearSelectionHighlight(pView);
        return;
    }
    pObj->ClearSelectionHighlight(pView);
}

void CTelvaView::ShowNodeEditBar()
{
    ShowFrameBar(&CMainFrame::m_nodeEditBar, TRUE);
}

void CTelvaView::HideNodeEditBar()
{
    ShowFrameBar(&CMainFrame::m_nodeEditBar, FALSE);
}

// Returns TRUE only when the bar's window exists and exactly one story frame is selected; in the
// other cases the answer is FALSE.
BOOL CTelvaView::UpdateTextFramesBar()
{
    CMainFrame* pFrame = CMainFrame::GetProgramFrame();
    if (!pFrame || !::IsWindow(pFrame->m_textFramesBar.m_hWnd))
        return FALSE;
    CToolBar& bar = pFrame->m_textFramesBar;
    CTelvaObj* pFrameObj = GetSingleSelected();
    if (!pFrameObj || !pFrameObj->IsStoryFrame()) {
        ShowFrameBar(&CMainFrame::m_textFramesBar, FALSE);
        return FALSE;
    }
    // A bar that is already showing is not placed again, so a position the user gave it survives
    // later tool changes.
    if (!bar.IsVisible()) {
        // A floating bar moves with its own small frame.
        if (bar.IsFloating()) {
            const CRect& bounds = pFrameObj->m_rcBounds;
            ShowPopupNearRect(bar.GetParentFrame(), bounds.left, bounds.top, bounds.right, bounds.bottom, TRUE,
                              kTextFramesBarGap);
        }
        ShowFrameBar(&CMainFrame::m_textFramesBar, TRUE);
    }
    return TRUE;
}

void CTelvaView::EnableFormattingBar(BOOL bEnable)
{
    CMainFrame* pFrame = CMainFrame::GetProgramFrame();
    if (pFrame && ::IsWindow(pFrame->m_formattingBar.m_hWnd))
        pFrame->m_formattingBar.EnableWindow(bEnable);
}

// By number, 20 and 22 get the cross but 24 and 25 do not; 54 gets it and 55 does not. A new
// drawing tool outside these ranges must be added here.
BOOL CTelvaView::IsCrosshairTool(int nTool)
{
    switch (nTool) {
    case 5:
    case 6:
    case 8:
    case 9:
    case 10:
    case 26:
        return TRUE;
    default:
        // The curve tools, the frame tools but the table, and the auto-shapes.
        return (nTool >= 16 && nTool <= 22) || (nTool >= kFirstAutoShapeTool && nTool <= kLastAutoShapeTool);
    }
}

void CTelvaView::NotifyToolChanged()
{
    if (CTelvaObj* pObj = GetSingleSelected()) {
        pObj->OnToolChanged(this);
        // Paints what the object has just invalidated, before the tool changes under it.
        UpdateWindow();
    }
}

void CTelvaView::SelectAutoShapeTool(int nTool)
{
    // The object is told while the old tool is still current. The current tool is then read afresh
    // for ChangeTool, in case the notice itself led to a change.
    if (nTool != GetCurrentTool())
        NotifyToolChanged();
    ChangeTool(GetCurrentTool(), nTool);
}

// For a command without a tool nTool is -1, which matches no tool in the tables, so the item stays
// unchecked.
void CTelvaView::UpdateToolCheck(CCmdUI* pCmdUI, int nTool)
{
    pCmdUI->SetCheck(GetCurrentTool() == nTool);
}

void CTelvaView::PrepareRotateHandles()
{
    if (m_selection.IsEmpty())
        return;
    // The rectangle is refreshed before the centre is reset and the handles are invalidated, so
    // neither step sees an outdated one. With an empty selection the stored values stay as they
    // were.
    m_rcSelection = GetSelectionRect();
    ResetRotationCenter();
    InvalidateStoredSelection();
}

// ---- Commands ---------------------------------------------------------------------------------

void CTelvaView::OnToolCommand(UINT nID)
{
    const int nTool = ToolOfCommand(nID);
    if (nTool < 0)
        return;
    // The user's choice of another tool is told to the selected object before the change; the
    // select tool's two modes are one tool to it, so that it stays selected as it is.
    if (nTool != GetCurrentTool() && !(IsSelectMode(nTool) && IsSelectMode(GetCurrentTool())))
        NotifyToolChanged();
    // Going from select to rotate gets here without a notice; going from the rectangle tool, 8, to
    // select sends one first.
    ChangeTool(GetCurrentTool(), nTool);
}

void CTelvaView::OnUpdateToolCommand(CCmdUI* pCmdUI)
{
    UpdateToolCheck(pCmdUI, ToolOfCommand(pCmdUI->m_nID));
}

void CTelvaView::OnAutoShapeCommand(UINT nID)
{
    const int nTool = AutoShapeToolOfCommand(nID);
    // Ids outside the table give -1 and are ignored; valid results lie between 31 and 54.
    if (nTool >= 0)
        SelectAutoShapeTool(nTool);
}

void CTelvaView::OnUpdateAutoShapeCommand(CCmdUI* pCmdUI)
{
    UpdateToolCheck(pCmdUI, AutoShapeToolOfCommand(pCmdUI->m_nID));
}
