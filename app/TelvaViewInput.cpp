// The view's mouse, keyboard, focus, scrolling and sizing, its guide drags and its status panes.
#include "commands/TelvaView.h"

#include <cstdio>

#include "app/TelvaApp.h"
#include "app/res/resource.h"
#include "app/tools/ViewTool.h"
#include "model/GuideLines.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuApi.h"
#include "platform/ui/RectTracker.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/WindowApi.h"

namespace {

constexpr UINT kHorizontalGuideCursor = 347;
constexpr UINT kVerticalGuideCursor = 346;
// The fallback unit: without an application object, positions in the status bar read in inches.
constexpr int kInches = 1440;

// Divides as double so that fractions survive: 2160 twips at 1440 a unit give 1.5. The unit must
// not be zero.
double InUnits(int twips, int unit)
{
    return static_cast<double>(twips) / unit;
}

}  // namespace

// Both casts are guarded by IsKindOf, so the result is null when the main window is no frame or
// its message bar is no status bar. Callers have to test for that.
CStatusBar* CTelvaView::GetStatusBar()
{
    CWnd* pMain = AfxGetMainWnd();
    if (!pMain || !pMain->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
        return nullptr;
    CWnd* pBar = static_cast<CFrameWnd*>(pMain)->GetMessageBar();
    return pBar && pBar->IsKindOf(RUNTIME_CLASS(CStatusBar)) ? static_cast<CStatusBar*>(pBar) : nullptr;
}

// Null for an empty selection and also for several objects, so code using it acts on exactly one
// object.
CTelvaObj* CTelvaView::GetSingleSelected() const
{
    return m_selection.GetCount() == 1 ? static_cast<CTelvaObj*>(m_selection.GetHead()) : nullptr;
}

BOOL CTelvaView::IsGuideTool() const
{
    return GetCurrentTool() == kSelectTool || GetCurrentTool() == kShapeTool;
}

// ---- Mouse ------------------------------------------------------------------------------------

void CTelvaView::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!m_bActive)
        return;
    // The tool sees the click first and may select something. Guides are tested only if the
    // selection is empty afterwards, so an object lying over a guide wins.
    if (CViewTool* pTool = GetCurrentToolObject())
        pTool->OnLButtonDown(this, nFlags, point);
    if (!m_selection.IsEmpty() || !IsGuideTool())
        return;
    // Tools take client pixels while the guide test takes document twips, so a copy is converted.
    CPoint doc = point;
    ClientToDoc(doc);
    GuideLine hit;
    if (!HitTestGuide(doc.x, doc.y, hit))
        return;
    // No item is ever in-place active here, so none has to be closed first.
    m_bGuideDrag = TRUE;
    // Capture keeps the moves and the button release coming when the pointer leaves the window. It
    // also turns off the hover test in OnMouseMove, which would otherwise return before the drag
    // step.
    SetCapture();
}

void CTelvaView::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!m_bActive)
        return;
    CPoint doc = point;
    ClientToDoc(doc);
    if (CStatusBar* pBar = GetStatusBar()) {
        CTelvaApp* pApp = CTelvaApp::GetProgramApp();
        const int unit = pApp ? pApp->GetCurrentUnitTwips() : kInches;
        char text[64];
        // In inches, the document point (2160, 2880) shows as [1.500, 2.000].
        std::snprintf(text, sizeof text, "[%2.3f, %2.3f]", InUnits(doc.x, unit), InUnits(doc.y, unit));
        pBar->SetPaneText(2, text, TRUE);
    }
    // The message carries the address of a local variable, which works because SendMessage returns
    // only after it has been handled; a posted message would find the point gone.
    if (!IsTextEditing())
        if (CFrameWnd* pFrame = GetParentFrame())
            pFrame->SendMessage(kRulerCursorMessage, 1, reinterpret_cast<LPARAM>(&doc));
    // Without capture no drag is running. Over a guide the method returns early, so the tool
    // cannot replace the guide cursor.
    if (!HasCapture()) {
        GuideLine hit;
        if (IsGuideTool() && HitTestGuide(doc.x, doc.y, hit)) {
            ::SetCursor(LoadProgramCursor(hit.vertical ? kVerticalGuideCursor : kHorizontalGuideCursor));
            return;
        }
    }
    if (m_bGuideDrag) {
        GetDocument()->GetCurrentGuideLines()->OnDragStep(this, doc.x, doc.y);
        return;
    }
    if (CViewTool* pTool = GetCurrentToolObject())
        pTool->OnMouseMove(this, nFlags, point);
    // The tool may have moved or resized the selection, whose rectangle pane 3 shows.
    UpdateStatusPane(3);
}

void CTelvaView::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!m_bActive)
        return;
    // A release that ends a guide drag is kept from the tool, just as the moves of that drag were.
    if (m_bGuideDrag) {
        CPoint doc = point;
        ClientToDoc(doc);
        GetDocument()->GetCurrentGuideLines()->OnDragEnd(this);
        m_bGuideDrag = FALSE;
        return;
    }
    if (CViewTool* pTool = GetCurrentToolObject())
        pTool->OnLButtonUp(this, nFlags, point);
    UpdateStatusPane(3);
}

void CTelvaView::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // A double click belongs to the current tool alone.
    if (!m_bActive)
        return;
    if (CViewTool* pTool = GetCurrentToolObject())
        pTool->OnLButtonDblClk(this, nFlags, point);
}

void CTelvaView::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->ActivateFrame(-1);
    // The order decides who gets the button: the zoom tool, then a drag in progress, then the one
    // selected object, and last the view's own menu. With several objects selected, the view's
    // menu appears.
    if (GetCurrentTool() == kZoomTool) {
        if (CViewTool* pTool = GetCurrentToolObject())
            pTool->OnRButtonDown(this, nFlags, point);
        return;
    }
    if (m_nTrackMode == 1) {
        // During a tracked drag the right button belongs to the tool: the select tools' drop
        // then makes copies.
        if (CViewTool* pTool = GetCurrentToolObject())
            pTool->OnRButtonDown(this, nFlags, point);
        return;
    }
    if (CTelvaObj* pObj = GetSingleSelected()) {
        pObj->OnContextMenu(this, point);
        return;
    }
    ShowContextMenu(point);
}

void CTelvaView::OnRButtonUp(UINT nFlags, CPoint point)
{
    // Only the zoom tool takes the right button's release.
    if (GetCurrentTool() != kZoomTool)
        return;
    if (CViewTool* pTool = GetCurrentToolObject())
        pTool->OnRButtonUp(this, nFlags, point);
}

void CTelvaView::ShowContextMenu(CPoint point)
{
    CMenu menu;
    if (!menu.LoadMenu(kContextMenu))
        return;
    // A loaded menu resource is a menu bar; TrackPopupMenu needs one of its popups. The submenu
    // belongs to the local menu object, which lives until tracking has ended.
    CMenu* pPopup = menu.GetSubMenu(0);
    if (!pPopup)
        return;
    ClientToScreen(&point);
    // The main window receives the chosen command. The position must be in screen coordinates,
    // hence the conversion before it.
    pPopup->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, AfxGetMainWnd());
}

// ---- Keyboard and focus -----------------------------------------------------------------------

void CTelvaView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!m_bActive)
        return;
    const int nTool = GetCurrentTool();
    // In these tools the keys belong to the edited object, not to the tool; with no object or
    // several selected they are dropped.
    if (nTool == kEditTextTool || nTool == kShapeTool) {
        if (CTelvaObj* pObj = GetSingleSelected())
            pObj->OnKeyDown(this, nChar, nRepCnt, nFlags);
        return;
    }
    if (nTool == kBezierTool || nTool == kPolygonTool) {
        if (CViewTool* pTool = GetCurrentToolObject())
            pTool->OnKeyDown(this, nChar, nRepCnt, nFlags);
        return;
    }
    // The select and rotate tools share one key handler; with any tool not named here, the key is
    // ignored.
    if (nTool == kSelectTool || nTool == kRotateTool)
        OnSelectToolKeyDown(nChar);
}

void CTelvaView::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CTelvaObj* pObj = GetSingleSelected();
    // Characters reach an object only when it is the sole selection and either its text is being
    // edited or it still awaits its first text.
    if (!m_bActive || !pObj || !(IsTextEditing() || IsAwaitingFirstText(pObj)))
        return;
    pObj->OnChar(this, nChar, nRepCnt, nFlags);
    // Set for every character passed on, whatever the object did with it.
    GetDocument()->SetModifiedFlag(TRUE);
}

LRESULT CTelvaView::OnImeChar(WPARAM wParam, LPARAM lParam)
{
    OnChar(LOWORD(wParam), LOWORD(lParam), static_cast<UINT>(lParam));
    // Handled completely here: the default processing would turn the message into WM_CHAR and the
    // character would arrive twice.
    return 0;
}

// Taking the head of the selection relies on IsTextEditing being true only while something is
// selected.
void CTelvaView::OnSetFocus(CWnd* pOldWnd)
{
    CScrollView::OnSetFocus(pOldWnd);
    // The edited object re-creates its caret.
    if (IsTextEditing())
        static_cast<CTelvaObj*>(m_selection.GetHead())->OnSetFocus(this);
}

// ---- Scrolling, sizing and the cursor ---------------------------------------------------------

void CTelvaView::ScrollWhileEditing(UINT nScrollCode, UINT nPos)
{
    // The edited object is looked up once, before scrolling, so that the same object gets its
    // caret updated and the flag is cleared exactly when it was set.
    const BOOL bEditing = IsTextEditing();
    CTelvaObj* pEdited = bEditing ? static_cast<CTelvaObj*>(m_selection.GetHead()) : nullptr;
    if (pEdited) {
        m_bScrollingWhileEditing = TRUE;
        // Scrolling copies window pixels, and a visible caret would be copied along and leave a
        // mark. UpdateCaret follows after the scroll, when the new position is known.
        if (pEdited->IsEditingText(this))
            HideCaret();
    }
    OnScroll(nScrollCode, nPos, TRUE);
    if (pEdited) {
        pEdited->UpdateCaret(this);
        m_bScrollingWhileEditing = FALSE;
    }
}

void CTelvaView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // The scroll bar control gets the first chance to handle its own message. Messages from a
    // control that is not this view's own bar are ignored; a null pointer means the window's
    // built-in bar.
    if (pScrollBar && (pScrollBar->SendChildNotifyLastMsg() || pScrollBar != GetScrollBarCtrl(SB_HORZ)))
        return;
    // OnScroll takes both axes in one word, horizontal code in the low byte and vertical in the
    // high byte; 0xFF marks the axis that does not scroll. OnVScroll packs them the other way
    // round.
    ScrollWhileEditing(MAKEWORD(nSBCode, 0xFF), nPos);
}

void CTelvaView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar && (pScrollBar->SendChildNotifyLastMsg() || pScrollBar != GetScrollBarCtrl(SB_VERT)))
        return;
    ScrollWhileEditing(MAKEWORD(0xFF, nSBCode), nPos);
}

void CTelvaView::OnSize(UINT nType, int cx, int cy)
{
    CScrollView::OnSize(nType, cx, cy);
    // The fit modes follow the window.
    SetZoom(m_nZoomIndex);
}

BOOL CTelvaView::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // The place tool's cursor stays over the page until the click that places the import.
    if (pWnd == this && nHitTest == HTCLIENT && GetCurrentTool() == kPictureTool) {
        // If the cursor cannot be loaded, the ordinary cursor choice below goes on. Returning TRUE
        // keeps default handling from replacing the cursor just set.
        if (HCURSOR cursor = LoadProgramCursor(IDC_PLACE_PICTURE)) {
            ::SetCursor(cursor);
            return TRUE;
        }
    }
    if (pWnd == this && !m_selection.IsEmpty()) {
        CRectTracker tracker;
        // The tracker is set up for the first selected object only, so the handle cursors follow
        // that object even when several are selected.
        SetupTracker(&tracker, static_cast<CTelvaObj*>(m_selection.GetHead()), nullptr);
        if (tracker.SetCursor(this, nHitTest))
            return TRUE;
    }
    return CScrollView::OnSetCursor(pWnd, nHitTest, message);
}

// ---- Guides -----------------------------------------------------------------------------------

BOOL CTelvaView::HitTestGuide(int x, int y, GuideLine& hit)
{
    CTelvaDoc* pDoc = GetDocument();
    // Tested before the current guide lines are fetched, so a document without pages has no guide
    // to hit.
    if (!pDoc || pDoc->m_pages.GetSize() == 0)
        return FALSE;
    CGuideLines* pGuides = pDoc->GetCurrentGuideLines();
    return pGuides && pGuides->HitTest(x, y, &hit, this);
}

void CTelvaView::BeginGuideFromRuler(BOOL bHorizontal)
{
    CGuideLines* pGuides = GetDocument() ? GetDocument()->GetCurrentGuideLines() : nullptr;
    if (!pGuides)
        return;
    // From here on OnMouseMove feeds the new guide and OnLButtonUp finishes it, just as for a
    // guide grabbed in the view.
    m_bGuideDrag = TRUE;
    CRect client;
    GetClientRect(&client);
    // The guide starts at the visible top or left edge, limited to the pasteboard, and follows the
    // pointer from there.
    ClientToDocRect(client);
    // The first argument of AddGuide is TRUE for a vertical guide, so it is the reverse of
    // bHorizontal; a horizontal guide takes a y position, a vertical one an x.
    if (bHorizontal)
        pGuides->AddGuide(FALSE, client.top);
    else
        pGuides->AddGuide(TRUE, client.left);
    SetCapture();
}

// ---- Status panes -----------------------------------------------------------------------------

void CTelvaView::UpdateStatusPane(int nPane)
{
    CStatusBar* pBar = GetStatusBar();
    CTelvaDoc* pDoc = GetDocument();
    if (!pBar || !pDoc)
        return;
    // Starts empty so that pane 3 is cleared once nothing is selected.
    char text[160] = "";
    if (nPane == 1) {
        if (pDoc->m_bMasterMode) {
            // The page index is validated and stored first, because the lookup after it uses
            // m_nCurrentPage.
            pDoc->SetCurrentPage(pDoc->ValidateCurrentPage());
            CPage* pMaster = pDoc->GetPageOfKind(pDoc->m_nCurrentPage, TRUE);
            pBar->SetPaneText(1, pMaster ? pMaster->m_strName.GetString() : "", TRUE);
            return;
        }
        // The index counts from zero and the display from one: index 0 of four pages shows [1/4].
        std::snprintf(text, sizeof text, "[%d/%d]", pDoc->m_nCurrentPage + 1, static_cast<int>(pDoc->m_pages.GetSize()));
    } else if (nPane == 3) {
        if (!m_selection.IsEmpty()) {
            CTelvaApp* pApp = CTelvaApp::GetProgramApp();
            const int unit = pApp ? pApp->GetCurrentUnitTwips() : kInches;
            const CRect& r = m_rcSelection;
            std::snprintf(text, sizeof text, "[l=%2.3f, t=%2.3f, r=%2.3f, b=%2.3f, w=%2.3f, h=%2.3f]",
                          InUnits(r.left, unit), InUnits(r.top, unit), InUnits(r.right, unit),
                          InUnits(r.bottom, unit), InUnits(r.Width(), unit), InUnits(r.Height(), unit));
        }
    } else {
        // Other pane numbers leave the status bar as it is.
        return;
    }
    pBar->SetPaneText(nPane, text, TRUE);
}

// ---- The message pane ----------------------------------------------------------------------------

void CTelvaView::ShowStatusMessage(LPCSTR text)
{
    if (CStatusBar* pBar = GetStatusBar())
        pBar->SetPaneText(0, text, TRUE);
}
