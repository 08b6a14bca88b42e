// The Transformation panel as the view sees it: Arrange > Transformation shows the page used
// last, the pages' Apply and Apply To Duplicate messages transform the selection or copies of it
// with one undo record each, the page list switches pages at the same screen place, and every
// selection change and unit change reaches the pages.
#include "commands/TelvaView.h"

#include <cmath>

#include "commands/CommandSettings.h"
#include "commands/EffectRollups.h"
#include "commands/FramePanels.h"
#include "commands/ObjectListWalk.h"
#include "dialogs/MirrorDlg.h"
#include "dialogs/PositionDlg.h"
#include "dialogs/RotateDlg.h"
#include "dialogs/SizeDlg.h"
#include "dialogs/SkewDlg.h"
#include "dialogs/TransformMessages.h"
#include "model/MakeUndoRecord.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowApi.h"
#include "undo/UndoMirror.h"
#include "undo/UndoMirrorDup.h"
#include "undo/UndoMove.h"
#include "undo/UndoMoveDup.h"
#include "undo/UndoRotate.h"
#include "undo/UndoRotateDup.h"
#include "undo/UndoSize.h"
#include "undo/UndoSizeAutoShapeDup.h"
#include "undo/UndoSizeDup.h"
#include "undo/UndoSizeRect.h"
#include "undo/UndoSkew.h"
#include "undo/UndoSkewDup.h"

using ObjectListWalk::ForEach;

namespace {

// A size of the pasteboard's extent or more can never fit on it.
constexpr int kSizeLimit = 57600;
// The handle whose drag the Size page's resize stands for: the bottom-right corner.
constexpr int kBottomRightHandle = 5;

// Gives null for an empty selection as well as for several objects, so callers need a single test.
CTelvaObj* OnlyObject(const CObList& selection)
{
    return selection.GetCount() == 1 ? static_cast<CTelvaObj*>(selection.GetHead()) : nullptr;
}

int RememberedPage()
{
    // Without settings, or with a stored number outside the page range, the Size page is used, so
    // callers can use the result as an index unchecked.
    CCommandSettings* pSettings = CCommandSettings::Find();
    const int nPage = pSettings ? pSettings->GetTransformPage() : kTransformSize;
    return nPage >= 0 && nPage < kTransformPageCount ? nPage : kTransformSize;
}

// The new page has no window yet. The caller owns it until it is put in the frame's panel slot.
CTransformPage* NewPage(int nPage)
{
    switch (nPage) {
    case kTransformPosition: return new CPositionDlg;
    case kTransformRotate: return new CRotateDlg;
    case kTransformMirror: return new CMirrorDlg;
    case kTransformSkew: return new CSkewDlg;
    default: return new CSizeDlg;
    }
}

CPoint Truncated(double x, double y)
{
    // The casts cut toward zero, so -3.7 becomes -3, and edges pointing left or up shorten just
    // like those pointing right or down.
    return CPoint(static_cast<int>(x), static_cast<int>(y));
}

}  // namespace

// ---- What the selection allows --------------------------------------------------------------------

BOOL CTelvaView::CanSkewSelection() const
{
    // An empty selection is refused here, because the walk below would otherwise leave bAll at
    // TRUE.
    if (m_selection.IsEmpty())
        return FALSE;
    BOOL bAll = TRUE;
    // The question put to each object is CanMirror, and PanelMirror uses this same test as its
    // gate. One refusal decides for the whole selection.
    ForEach(m_selection, [&](CTelvaObj* pObj) { bAll = bAll && pObj->CanMirror(); });
    return bAll;
}

// ---- The command and the pages -------------------------------------------------------------------

CTransformPage* CTelvaView::GetTransformPage(int nPage) const
{
    // Null means there are no frame panels, the number is out of range or the page has not been
    // made. The static cast relies on these slots holding nothing but CTransformPage objects.
    CFramePanels* pPanels = CFramePanels::Find();
    if (!pPanels || nPage < 0 || nPage >= kTransformPageCount)
        return nullptr;
    return static_cast<CTransformPage*>(pPanels->GetTransformPanel(nPage));
}

void CTelvaView::FillNewTransformPage(CTransformPage* pPage)
{
    // Runs once, before the page has a window. The Position page alone needs a first value here,
    // since PrepareTransformPage skips it when new.
    if (auto* pPosition = dynamic_cast<CPositionDlg*>(pPage)) {
        const CPoint topLeft = GetSelectionTopLeft();
        pPosition->SetPosition(topLeft.x, topLeft.y);
    }
}

// What a page is given each time the view shows it.
void CTelvaView::PrepareTransformPage(CTransformPage* pPage, BOOL bNew)
{
    if (auto* pPosition = dynamic_cast<CPositionDlg*>(pPage)) {
        // A new Position page has just been filled by FillNewTransformPage, so updating it is left
        // to later showings.
        if (!bNew) {
            const CPoint topLeft = GetSelectionTopLeft();
            pPosition->UpdatePosition(topLeft.x, topLeft.y, this);
        }
    } else if (auto* pRotate = dynamic_cast<CRotateDlg*>(pPage)) {
        const CPoint centre = GetSelectionCenter();
        // The Rotate page gets both the selection's middle and the current rotation centre, which
        // may have been dragged away from it.
        pRotate->SetCenter(centre.x, centre.y, m_ptRotateCenter.x, m_ptRotateCenter.y);
    } else if (auto* pSize = dynamic_cast<CSizeDlg*>(pPage)) {
        const CSize size = GetSelectionSize();
        pSize->SetSize(size.cx, size.cy);
    } else if (auto* pMirror = dynamic_cast<CMirrorDlg*>(pPage)) {
        pMirror->Reset();
    } else if (auto* pSkew = dynamic_cast<CSkewDlg*>(pPage)) {
        const CPoint centre = GetSelectionCenter();
        pSkew->ResetSkew(centre.x, centre.y);
    }
}

CTransformPage* CTelvaView::MakeTransformPage(int nPage)
{
    CFramePanels* pPanels = CFramePanels::Find();
    if (!pPanels)
        return nullptr;
    CTransformPage* pPage = GetTransformPage(nPage);
    // Remembered before the pointer is replaced, because PrepareTransformPage treats a new page
    // differently from a kept one.
    const BOOL bNew = pPage == nullptr;
    if (bNew) {
        pPage = NewPage(nPage);
        FillNewTransformPage(pPage);
    }
    PrepareTransformPage(pPage, bNew);
    // A kept page may have lost its window. The same object then gets a new one, and is placed
    // again like a new page.
    if (!pPage->IsWindow()) {
        // A pop-up made for a child window belongs to that window's frame, so a page outlives
        // the document window it was first opened from.
        CWnd* pOwner = GetTopLevelParent() ? GetTopLevelParent() : this;
        if (!pPage->Create(pPage->m_lpszTemplateName, pOwner)) {
            delete pPage;
            // The slot is emptied along with the delete. A kept page was already stored there, and
            // its pointer would otherwise outlive the object.
            pPanels->SetTransformPanel(nPage, nullptr);
            return nullptr;
        }
        // A pop-up's template place counts from its parent's client corner: the page first
        // stands at the view's top-left, clear of the menus.
        CPoint corner(0, 0);
        ClientToScreen(&corner);
        pPage->SetWindowPos(nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // A new page is stored once its window exists, so a failed creation leaves nothing behind for
    // GetTransformPage to find.
    pPanels->SetTransformPanel(nPage, pPage);
    pPage->SetDefID(pPage->GetApplyButtonId());
    return pPage;
}

void CTelvaView::OnArrangeTransformation()
{
    // The menu command starts from the select tool whatever page comes up; ChangeToolForPage is
    // used on the page switch instead.
    if (GetCurrentTool() != kSelectTool)
        ChangeTool(GetCurrentTool(), kSelectTool);
    CTransformPage* pPage = MakeTransformPage(RememberedPage());
    if (!pPage)
        return;
    pPage->ShowWindow(SW_SHOW);
    pPage->SetActiveWindow();
    UpdateTransformPages();
}

// Nothing is set here, so the item's state does not depend on the selection or on the open page.
void CTelvaView::OnUpdateArrangeTransformation(CCmdUI* /*pCmdUI*/) {}

void CTelvaView::ChangeToolForPage(int nPage)
{
    // Rotate and Skew share the rotate tool, whose handles do both. The other three pages work
    // with the select tool.
    const int nWanted = nPage == kTransformRotate || nPage == kTransformSkew ? kRotateTool : kSelectTool;
    if (GetCurrentTool() != nWanted)
        ChangeTool(GetCurrentTool(), nWanted);
}

void CTelvaView::ShowTransformPage(int x, int y)
{
    const int nPage = RememberedPage();
    // Has to be asked before MakeTransformPage, which fills the slot.
    const BOOL bFirst = GetTransformPage(nPage) == nullptr;
    // The centre is set before the page is made, because PrepareTransformPage copies it into the
    // page.
    if (bFirst && nPage == kTransformRotate && !m_selection.IsEmpty())
        m_ptRotateCenter = GetSelectionCenter();
    CTransformPage* pPage = MakeTransformPage(nPage);
    if (!pPage)
        return;
    pPage->SelectOwnPage();
    // x and y are screen coordinates, the place the previous page had. The size is left to the
    // page itself.
    pPage->SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    pPage->ShowWindow(SW_SHOW);
    pPage->SetActiveWindow();
    // The tool follows once the page is up, and the pages are refreshed after that, so that what
    // they show belongs to the new tool.
    ChangeToolForPage(nPage);
    if (auto* pMirror = dynamic_cast<CMirrorDlg*>(pPage))
        pMirror->UpdateApplyButtons(this);
    else if (auto* pSkew = dynamic_cast<CSkewDlg*>(pPage))
        pSkew->UpdateApplyButtons(this);
    else
        UpdateTransformPages();
}

void CTelvaView::RefreshTransformPanel()
{
    // A dynamic_cast of null gives null, so pages not made yet drop out of each of these blocks.
    if (auto* pPosition = dynamic_cast<CPositionDlg*>(GetTransformPage(kTransformPosition))) {
        const CPoint topLeft = GetSelectionTopLeft();
        pPosition->UpdatePosition(topLeft.x, topLeft.y, this);
    }
    if (auto* pRotate = dynamic_cast<CRotateDlg*>(GetTransformPage(kTransformRotate))) {
        const CPoint centre = GetSelectionCenter();
        pRotate->UpdateCenter(centre.x, centre.y, m_ptRotateCenter.x, m_ptRotateCenter.y, this);
    }
    auto* pSize = dynamic_cast<CSizeDlg*>(GetTransformPage(kTransformSize));
    // The Size page is refreshed just while it is visible; PrepareTransformPage gives it the size
    // again when it is next shown.
    if (pSize && pSize->IsWindow() && pSize->IsWindowVisible()) {
        CSize size(m_rcSelection.Width(), m_rcSelection.Height());
        CTelvaObj* pOnly = OnlyObject(m_selection);
        // A blend shows the size of its active bounds rather than that of the whole selection
        // rectangle.
        if (pOnly && pOnly->IsBlend() && m_nSelectionKind == kSelectionKindShapes) {
            CRect active;
            pOnly->GetActiveBounds(active);
            size = CSize(active.Width(), active.Height());
        }
        // The stored rectangle may have its edges reversed after a drag, which makes Width or
        // Height negative; the page is given plain lengths.
        pSize->UpdateSize(std::abs(size.cx), std::abs(size.cy), this);
    }
    if (auto* pMirror = dynamic_cast<CMirrorDlg*>(GetTransformPage(kTransformMirror)))
        pMirror->UpdateApplyButtons(this);
    if (auto* pSkew = dynamic_cast<CSkewDlg*>(GetTransformPage(kTransformSkew)))
        pSkew->UpdateApplyButtons(this);
}

void CTelvaView::OnUnitsChanged(int nOldUnit, int nNewUnit)
{
    // Hidden pages are converted as well, since their fields keep numbers in the old unit. Mirror
    // and Skew get no conversion here.
    if (auto* pPosition = dynamic_cast<CPositionDlg*>(GetTransformPage(kTransformPosition)))
        pPosition->ConvertUnits(nOldUnit, nNewUnit);
    if (auto* pRotate = dynamic_cast<CRotateDlg*>(GetTransformPage(kTransformRotate)))
        pRotate->ConvertUnits(nOldUnit, nNewUnit);
    if (auto* pSize = dynamic_cast<CSizeDlg*>(GetTransformPage(kTransformSize)))
        pSize->ConvertUnits(nOldUnit, nNewUnit);
    CEffectRollups::Get().OnUnitsChanged(nOldUnit, nNewUnit);
    UpdateStatusPane(3);
}

// ---- The messages ----------------------------------------------------------------------------------

LRESULT CTelvaView::OnTransformPanelNotify(WPARAM wParam, LPARAM lParam)
{
    // lParam points to a record owned by the sender and is read during the call, so these messages
    // must be sent, not posted.
    if (wParam == kTransformPanelAnchor && lParam) {
        const auto* pRecord = reinterpret_cast<const TransformRotateRecord*>(lParam);
        // Invalidated before and after the change: first the centre's old place, then its new one.
        InvalidateSelection();
        m_ptRotateCenter = CPoint(pRecord->anchorX, pRecord->anchorY);
        InvalidateSelection();
    } else if (wParam == kTransformPanelSwitch && lParam) {
        const auto* pSwitch = reinterpret_cast<const TransformPageSwitch*>(lParam);
        // Choosing the page already shown does nothing; going on would hide it and show it again.
        if (pSwitch->chosen < 0 || pSwitch->chosen >= kTransformPageCount || pSwitch->chosen == pSwitch->current)
            return 0;
        // If the old page has no window the place stays (0, 0), and the new page opens at the top
        // left of the screen.
        CRect place(0, 0, 0, 0);
        if (CTransformPage* pOld = GetTransformPage(pSwitch->current)) {
            if (pOld->IsWindow()) {
                // The place is read while the old page still stands, and the new one opens exactly
                // there.
                pOld->GetWindowRect(&place);
                pOld->ShowWindow(SW_HIDE);
            }
        }
        // Leaving the Rotate page gives up a moved centre: it returns to the middle of the
        // selection, measured afresh.
        if (pSwitch->current == kTransformRotate && !m_selection.IsEmpty()) {
            m_rcSelection = GetSelectionRect();
            m_ptRotateCenter = m_rcSelection.CenterPoint();
        }
        // Must come before ShowTransformPage, which is given no page number and asks
        // RememberedPage.
        if (CCommandSettings* pSettings = CCommandSettings::Find())
            pSettings->SetTransformPage(pSwitch->chosen);
        ShowTransformPage(place.left, place.top);
    }
    return 0;
}

// Apply's first steps; FALSE when a single blend took the message itself.
BOOL CTelvaView::BeginPanelTransform(WPARAM wParam, LPARAM lParam)
{
    CTelvaObj* pOnly = OnlyObject(m_selection);
    // A blend handles the message itself, with its page number and record, and must not go through
    // the general steps as well.
    if (pOnly && pOnly->IsBlend()) {
        pOnly->TransformBlend(this, static_cast<int>(wParam), lParam);
        return FALSE;
    }
    // The old place is invalidated now, while the selection still has its old extent.
    // EndPanelTransform does the same for the new one.
    InvalidateTrackerRect(GetSelectionRedrawRect());
    GetDocument()->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &m_selection);
    return TRUE;
}

void CTelvaView::EndPanelTransform()
{
    // Shadows and contours are rebuilt from the new outlines, as at the end of a drag: turned or
    // stretched copies of the old ones would no longer lie at their distances.
    ObjectListWalk::ForEach(m_selection, [&](CTelvaObj* pObj) { pObj->UpdateEffects(this); });
    // The redraw area is taken after the effects are rebuilt, so that it is computed from their
    // new extent.
    InvalidateTrackerRect(GetSelectionRedrawRect());
    CTelvaDoc* pDoc = GetDocument();
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &m_selection);
    pDoc->SetModifiedFlag(TRUE);
    UpdateStatusPane(3);
}

LRESULT CTelvaView::OnTransformApply(WPARAM wParam, LPARAM lParam)
{
    if (m_selection.IsEmpty() || !lParam)
        return 0;
    CTelvaObj* pOnly = OnlyObject(m_selection);
    // The blend is dealt with before the tool check, so applying to it leaves the current tool
    // alone.
    if (pOnly && pOnly->IsBlend()) {
        pOnly->TransformBlend(this, static_cast<int>(wParam), lParam);
        return 0;
    }
    if (GetCurrentTool() != kSelectTool && GetCurrentTool() != kRotateTool)
        ChangeTool(GetCurrentTool(), kSelectTool);
    // The answer is not needed: a single blend has already returned above.
    BeginPanelTransform(wParam, lParam);
    RunPanelTransform(wParam, lParam, FALSE);
    return 0;
}

LRESULT CTelvaView::OnTransformApplyDuplicate(WPARAM wParam, LPARAM lParam)
{
    if (m_selection.IsEmpty() || !lParam)
        return 0;
    if (GetCurrentTool() != kSelectTool && GetCurrentTool() != kRotateTool)
        ChangeTool(GetCurrentTool(), kSelectTool);
    // A blend is handled inside BeginPanelTransform here, after the tool check, and FALSE then
    // stops the general steps.
    if (BeginPanelTransform(wParam, lParam))
        RunPanelTransform(wParam, lParam, TRUE);
    return 0;
}

void CTelvaView::RunPanelTransform(WPARAM wParam, LPARAM lParam, BOOL bDuplicate)
{
    // wParam decides which record type lParam is read as, so the page number and the record must
    // match.
    switch (wParam) {
    case kTransformPosition: PanelMove(*reinterpret_cast<const TransformMoveRecord*>(lParam), bDuplicate); break;
    case kTransformRotate: PanelRotate(*reinterpret_cast<const TransformRotateRecord*>(lParam), bDuplicate); break;
    case kTransformSize:
        // A selection whose kind refuses the size is left as it is, screen and all.
        if (!PanelSize(*reinterpret_cast<const TransformSizeRecord*>(lParam), bDuplicate))
            return;
        break;
    case kTransformMirror: PanelMirror(*reinterpret_cast<const TransformMirrorRecord*>(lParam), bDuplicate); break;
    case kTransformSkew: PanelSkew(*reinterpret_cast<const TransformSkewRecord*>(lParam), bDuplicate); break;
    default: break;
    }
    EndPanelTransform();
}

// ---- Duplicates ----------------------------------------------------------------------------------------

void CTelvaView::SelectPanelDuplicates(CObList& sources)
{
    // The copies enter the document and take over the selection, so the transform that follows
    // acts on them and leaves the originals where they are. CObList holds pointers, and the local
    // list's end does not delete the objects.
    CObList copies;
    CloneSelection(sources, copies);
    GetDocument()->AddList(&copies);
    m_selection.RemoveAll();
    m_selection.AddTail(&copies);
    m_rcSelection = GetSelectionRect();
}

// Needs SelectPanelDuplicates to have run first: by now m_selection holds the copies and sources
// the originals. The record takes both lists after the transform is done.
void CTelvaView::PushPanelDuplicates(CUndoDupTransform* pRecord, CObList& sources)
{
    pRecord->m_sources.AddTail(&sources);
    pRecord->m_copies.AddTail(&m_selection);
    PushUndo(pRecord);
    m_rcSelection = GetSelectionRect();
}

// ---- Position ------------------------------------------------------------------------------------------

CSize CTelvaView::GetPanelMoveOffset(const TransformMoveRecord& record) const
{
    if (record.relative)
        return CSize(record.x, record.y);
    // An absolute position means the selection's top-left corner. With the left edge at 300, a
    // wanted x of 500 becomes an offset of 200.
    const CRect rect = GetSelectionRect();
    return CSize(record.x - rect.left, record.y - rect.top);
}

BOOL CTelvaView::PanelMoveFits(const CSize& d) const
{
    // The moved corners are tested on a local copy, so a refused move has changed nothing.
    CPoint corners[4];
    GetSelectionCorners(corners);
    for (CPoint& corner : corners)
        corner.Offset(d.cx, d.cy);
    return ArePointsInPasteboard(corners, 4);
}

void CTelvaView::MoveSelectionByPanel(const CSize& d)
{
    if (d.cx != 0 || d.cy != 0)
        ForEach(m_selection, [&](CTelvaObj* pObj) { pObj->Offset(d.cx, d.cy); });
    m_rcSelection.OffsetRect(d.cx, d.cy);
    const CPoint centre(m_ptRotateCenter.x + d.cx, m_ptRotateCenter.y + d.cy);
    // The centre follows the selection unless that would take it off the pasteboard; then it stays
    // where it was.
    if (IsInPasteboard(centre.x, centre.y))
        m_ptRotateCenter = centre;
}

BOOL CTelvaView::PanelMove(const TransformMoveRecord& record, BOOL bDuplicate)
{
    const CSize d = GetPanelMoveOffset(record);
    // A move that does not fit is dropped before any copy or undo record is made.
    if (!PanelMoveFits(d))
        return TRUE;
    if (!bDuplicate) {
        MoveSelectionByPanel(d);
        auto* pRecord = MakeUndoRecord<CUndoMove>(*GetDocument(), GetCurrentTool(), &m_selection);
        pRecord->m_offset = d;
        pRecord->m_nActivePart = -1;
        PushUndo(pRecord);
        return TRUE;
    }
    CObList sources;
    // The record is made while the selection still holds the originals. The duplicate paths of the
    // other pages keep this order too.
    auto* pRecord = MakeUndoRecord<CUndoMoveDup>(*GetDocument(), GetCurrentTool(), &m_selection);
    SelectPanelDuplicates(sources);
    MoveSelectionByPanel(d);
    PushPanelDuplicates(pRecord, sources);
    return TRUE;
}

// ---- Rotate --------------------------------------------------------------------------------------------

BOOL CTelvaView::PanelRotationFits(double c, double s) const
{
    CPoint corners[4];
    GetSelectionCorners(corners);
    // Turns about m_ptRotateCenter, so PanelRotate must store the page's anchor before asking.
    RotatePoints(corners, c, s, m_ptRotateCenter.x, m_ptRotateCenter.y);
    return ArePointsInPasteboard(corners, 4);
}

void CTelvaView::PanelRotate(const TransformRotateRecord& record, BOOL bDuplicate)
{
    // The tool change puts the centre in the middle of the selection: the page's anchor comes
    // after it, and stays even when the rotation is refused.
    if (GetCurrentTool() != kRotateTool)
        ChangeTool(GetCurrentTool(), kRotateTool);
    m_ptRotateCenter = CPoint(record.anchorX, record.anchorY);
    // The angle is in radians, as std::cos and std::sin expect. Positive angles turn
    // counterclockwise in RotatePoints.
    const double c = std::cos(record.angle);
    const double s = std::sin(record.angle);
    const CPoint centre = m_ptRotateCenter;
    if (PanelRotationFits(c, s)) {
        if (!bDuplicate) {
            ForEach(m_selection, [&](CTelvaObj* pObj) { pObj->Rotate(c, s, centre.x, centre.y); });
            m_rcSelection = GetSelectionRect();
            auto* pRecord = MakeUndoRecord<CUndoRotate>(*GetDocument(), GetCurrentTool(), &m_selection);
            pRecord->m_ptCenter = centre;
            pRecord->m_dCos = c;
            // The sine is stored negated, which describes the opposite turn about the same centre:
            // for 30 degrees the objects get (0.866, 0.5) and the record holds (0.866, -0.5).
            pRecord->m_dSin = -s;
            PushUndo(pRecord);
        } else {
            CObList sources;
            auto* pRecord = MakeUndoRecord<CUndoRotateDup>(*GetDocument(), GetCurrentTool(), &m_selection);
            SelectPanelDuplicates(sources);
            // With a zero angle the copies stay exactly on the originals, and are still recorded
            // as duplicates.
            if (record.angle != 0.0)
                ForEach(m_selection, [&](CTelvaObj* pObj) { pObj->Rotate(c, s, centre.x, centre.y); });
            PushPanelDuplicates(pRecord, sources);
        }
    }
    UpdateTransformPages();
}

// ---- Size ----------------------------------------------------------------------------------------------

// A single framed object keeps its rotated frame: the first corner stays, the new width runs
// along the frame's top edge and the new height along its left edge.
BOOL CTelvaView::SizeFramedByPanel(const TransformSizeRecord& record, BOOL bDuplicate)
{
    // The corners are read before any change, so p[2] still holds the old opposite corner when the
    // undo record is filled below.
    CPoint p[4];
    static_cast<CTelvaObj*>(m_selection.GetHead())->GetCorners(p);
    const double ux = p[1].x - p[0].x, uy = p[1].y - p[0].y;
    const double vx = p[3].x - p[0].x, vy = p[3].y - p[0].y;
    const double lu = std::sqrt(ux * ux + uy * uy);
    const double lv = std::sqrt(vx * vx + vy * vy);
    // Scales the edge to the new length without changing its direction: an edge of (300, 400) is
    // 500 long, and a width of 1000 turns it into (600, 800). An edge without length has no
    // direction and gives zero instead of a division by zero.
    const double uxNew = lu != 0.0 ? record.width * ux / lu : 0.0;
    const double uyNew = lu != 0.0 ? record.width * uy / lu : 0.0;
    const double vxNew = lv != 0.0 ? record.height * vx / lv : 0.0;
    const double vyNew = lv != 0.0 ? record.height * vy / lv : 0.0;
    const CPoint q = p[0] + Truncated(uxNew + vxNew, uyNew + vyNew);
    const CPoint corners[4] = {p[0], p[0] + Truncated(uxNew, uyNew), q, p[0] + Truncated(vxNew, vyNew)};
    // All four corners are tested, because a turned frame can leave the pasteboard with any of
    // them. This comes before the duplicate is made, so a refusal leaves no stray copy.
    if (!ArePointsInPasteboard(corners, 4))
        return FALSE;
    CObList sources;
    CUndoDupTransform* pDupRecord = nullptr;
    if (bDuplicate) {
        pDupRecord = MakeUndoRecord<CUndoSizeAutoShapeDup>(*GetDocument(), GetCurrentTool(), &m_selection);
        SelectPanelDuplicates(sources);
    }
    // The head is fetched again because it is the copy by now when duplicating.
    static_cast<CTelvaObj*>(m_selection.GetHead())->ResizeFromAnchor(p[0].x, p[0].y, q.x, q.y, this);
    if (pDupRecord) {
        PushPanelDuplicates(pDupRecord, sources);
        return TRUE;
    }
    auto* pRecord = MakeUndoRecord<CUndoSizeRect>(*GetDocument(), GetCurrentTool(), &m_selection);
    // The fixed corner, the old opposite corner and the new one together describe the resize.
    pRecord->m_ptAnchor = p[0];
    pRecord->m_ptCornerA = p[2];
    pRecord->m_ptCornerB = q;
    PushUndo(pRecord);
    m_rcSelection = GetSelectionRect();
    return TRUE;
}

// Any other selection scales about its top-left corner, as if its bottom-right handle were
// dragged to the new size.
BOOL CTelvaView::SizeSelectionByPanel(const TransformSizeRecord& record, BOOL bDuplicate)
{
    CRect from = m_rcSelection;
    from.NormalizeRect();
    // Width and height are measured from the normalized top left, so the corner lies to the right
    // and below even when the stored rectangle was reversed.
    const CPoint corner(from.left + record.width, from.top + record.height);
    if (!IsInPasteboard(corner.x, corner.y))
        return FALSE;
    CObList sources;
    CUndoDupTransform* pDupRecord = nullptr;
    if (bDuplicate) {
        pDupRecord = MakeUndoRecord<CUndoSizeDup>(*GetDocument(), GetCurrentTool(), &m_selection);
        SelectPanelDuplicates(sources);
    }
    // SelectPanelDuplicates has replaced the rectangle with that of the copies. The normalized
    // original is put back, since ResizeSelectionTo scales from it and corner was computed from
    // it.
    m_rcSelection = from;
    // A duplicate with both sizes zero is left unscaled, as a plain copy on top of its original.
    if (!bDuplicate || record.width != 0 || record.height != 0)
        ResizeSelectionTo(kBottomRightHandle, corner.x, corner.y);
    if (pDupRecord) {
        PushPanelDuplicates(pDupRecord, sources);
        return TRUE;
    }
    // A selection without the extent to scale from keeps its size: nothing to record.
    if (m_rcSelection.BottomRight() == from.BottomRight())
        return TRUE;
    auto* pRecord = MakeUndoRecord<CUndoSize>(*GetDocument(), GetCurrentTool(), &m_selection);
    // The record holds the corner before and after. The new one is read from the objects' own
    // rectangle, so it matches what the scaling produced.
    pRecord->m_nHandle = kBottomRightHandle;
    pRecord->m_ptA = from.BottomRight();
    pRecord->m_ptB = m_rcSelection.BottomRight();
    PushUndo(pRecord);
    return TRUE;
}

BOOL CTelvaView::PanelSize(const TransformSizeRecord& record, BOOL bDuplicate)
{
    const int nKind = GetSelectionKind();
    // Several framed objects or a mixed selection share no single frame to size. FALSE makes
    // RunPanelTransform skip its closing redraw.
    if ((nKind == kSelectionKindFramed && m_selection.GetCount() > 1) || nKind == kSelectionKindMixed ||
        nKind == kSelectionKindMixedFixed)
        return FALSE;
    if (bDuplicate && GetCurrentTool() != kSelectTool)
        ChangeTool(GetCurrentTool(), kSelectTool);
    // Too large a size also changes nothing but returns TRUE, so the closing steps still run.
    if (record.width >= kSizeLimit || record.height >= kSizeLimit)
        return TRUE;
    if (m_selection.GetCount() == 1 && m_nSelectionKind == kSelectionKindFramed)
        SizeFramedByPanel(record, bDuplicate);
    else
        SizeSelectionByPanel(record, bDuplicate);
    return TRUE;
}

// ---- Mirror --------------------------------------------------------------------------------------------

void CTelvaView::PanelMirror(const TransformMirrorRecord& record, BOOL bDuplicate)
{
    if (!CanSkewSelection())
        return;
    if (bDuplicate) {
        // The axis is taken from the originals before the copies replace them, and serves both
        // directions. Duplicates need one record for the pair.
        const CPoint axis = GetSelectionRect().CenterPoint();
        CObList sources;
        auto* pRecord = MakeUndoRecord<CUndoMirrorDup>(*GetDocument(), GetCurrentTool(), &m_selection);
        SelectPanelDuplicates(sources);
        if (record.horizontal)
            ForEach(m_selection, [&](CTelvaObj* pObj) { pObj->Mirror(axis.x, axis.y, TRUE); });
        if (record.vertical)
            ForEach(m_selection, [&](CTelvaObj* pObj) { pObj->Mirror(axis.x, axis.y, FALSE); });
        PushPanelDuplicates(pRecord, sources);
        return;
    }
    const int flags[2] = {record.horizontal, record.vertical};
    // Without duplicates each direction is mirrored and recorded by itself, so setting both flags
    // pushes two records, horizontal first.
    for (int i = 0; i < 2; ++i) {
        if (!flags[i])
            continue;
        const BOOL bHorizontal = i == 0;
        // Measured again for the second direction, about the selection as the first one left it.
        const CPoint axis = GetSelectionRect().CenterPoint();
        ForEach(m_selection, [&](CTelvaObj* pObj) { pObj->Mirror(axis.x, axis.y, bHorizontal); });
        m_rcSelection = GetSelectionRect();
        auto* pRecord = MakeUndoRecord<CUndoMirror>(*GetDocument(), GetCurrentTool(), &m_selection);
        pRecord->m_nDirection = bHorizontal ? 1 : 0;
        PushUndo(pRecord);
    }
}

// ---- Skew ----------------------------------------------------------------------------------------------

BOOL CTelvaView::CheckPanelSkew()
{
    // Runs before anything is copied or changed, so a refusal leaves the selection as it was. The
    // message depends on whether converting to curves would help.
    if (m_nSelectionKind == kSelectionKindShapes)
        return TRUE;
    AfxMessageBox(CanConvertSelectionToCurve() ? "Convert the objects to curves first."
                                                        : "The selected objects can not be skewed.",
                  MB_OK);
    return FALSE;
}

double CTelvaView::SkewByPanel(double angle, BOOL bHorizontal, CPoint& anchor)
{
    const CRect& stored = m_rcSelection;
    // A horizontal skew holds the bottom edge, a vertical one the left edge. The anchor is handed
    // back even when the skew is then refused, because the undo record stores it.
    anchor = bHorizontal ? CPoint((stored.left + stored.right) / 2, stored.bottom)
                         : CPoint(stored.left, (stored.top + stored.bottom) / 2);
    // The tangent turns the angle into shift per unit of distance: at 45 degrees the factor is 1,
    // so the top of a selection 100 high moves by 100.
    const double factor = std::tan(angle);
    const CRect skewed = SkewRect(GetSelectionRect(), anchor.x, anchor.y, factor, bHorizontal);
    // The skewed box must fit with both of its corners. A zero angle or a refusal touches nothing
    // and returns 0, which the record keeps as a factor without effect.
    if (angle == 0.0 || !IsInPasteboard(skewed.left, skewed.top) || !IsInPasteboard(skewed.right, skewed.bottom))
        return 0.0;
    const CPoint a = anchor;
    ForEach(m_selection, [&](CTelvaObj* pObj) { pObj->Skew(a.x, a.y, factor, bHorizontal); });
    m_rcSelection = GetSelectionRect();
    return factor;
}

void CTelvaView::PanelSkew(const TransformSkewRecord& record, BOOL bDuplicate)
{
    if (!CheckPanelSkew())
        return;
    CObList sources;
    CUndoDupTransform* pDupRecord = nullptr;
    if (bDuplicate) {
        pDupRecord = MakeUndoRecord<CUndoSkewDup>(*GetDocument(), GetCurrentTool(), &m_selection);
        SelectPanelDuplicates(sources);
    }
    CPoint anchorH;
    CPoint anchorV;
    const double factorH = SkewByPanel(record.horizontal, TRUE, anchorH);
    // The vertical skew starts from the rectangle the horizontal one has just refreshed, so
    // anchorV belongs to the already skewed selection. The two do not commute: swapping the calls
    // would give another shape.
    const double factorV = SkewByPanel(record.vertical, FALSE, anchorV);
    if (pDupRecord) {
        PushPanelDuplicates(pDupRecord, sources);
        return;
    }
    auto* pRecord = MakeUndoRecord<CUndoSkew>(*GetDocument(), GetCurrentTool(), &m_selection);
    pRecord->m_ptCenterH = anchorH;
    pRecord->m_ptCenterV = anchorV;
    // A skew by the opposite factor about the same anchor reverses the first, so the record keeps
    // the negated factors with their anchors. Since the vertical skew came last, reversing both
    // exactly has to start with it.
    pRecord->m_dFactorH = -factorH;
    pRecord->m_dFactorV = -factorV;
    PushUndo(pRecord);
}
