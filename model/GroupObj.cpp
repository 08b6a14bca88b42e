/*
 * Makes several objects behave as one by passing nearly every operation on to the members in list
 * order, nested groups included, since they are objects too. The group owns its members and
 * deletes them with itself, unless DetachMembers has handed them over first. Its own state is
 * chiefly m_rcBounds, which has to follow the members: transforms either gather it again with
 * RecalcBounds or leave it to the base class. Queries combine the members' answers, some needing
 * one member to agree and others all of them.
 */
#include "model/GroupObj.h"

#include "model/ExportOutput.h"

#include <algorithm>

#include "model/DrawnExtent.h"
#include "model/ObjectView.h"
#include "model/ObjectListStorage.h"
#include "core/OutlineRecord.h"
#include "model/TelvaDoc.h"
#include "platform/gdi/mfc/DC.h"

IMPLEMENT_SERIAL(CGroupObj, CTelvaObj, 1)

namespace {

// The object context menu that groups share with text frames and artistic text.
constexpr UINT kObjectMenu = 112;

}  // namespace

CGroupObj::CGroupObj() : m_members(10) {}

// The group takes over the objects in the list, though not the list itself. Their union replaces
// the given bounds, which last only when no objects are passed.
CGroupObj::CGroupObj(const CRect& bounds, const CObList* pObjects) : CTelvaObj(bounds), m_members(10)
{
    if (pObjects)
        m_members.AddTail(const_cast<CObList*>(pObjects));
    if (!m_members.IsEmpty())
        RecalcBounds();
}

CGroupObj::~CGroupObj()
{
    // Nested groups hand their members to this one list before they go, so that deleting a
    // nesting of any depth takes no more stack than deleting one level.
    CObList doomed(10);
    // AddTail copies the pointers and leaves the source list full, so m_members is emptied at once
    // to keep a single owner.
    doomed.AddTail(&m_members);
    m_members.RemoveAll();
    while (!doomed.IsEmpty()) {
        CObject* pObj = doomed.RemoveHead();
        if (pObj->IsKindOf(RUNTIME_CLASS(CGroupObj))) {
            CObList& nested = static_cast<CGroupObj*>(pObj)->m_members;
            doomed.AddTail(&nested);
            // The nested group must be empty before it is deleted below, or its destructor would
            // delete members that doomed now holds.
            nested.RemoveAll();
        }
        delete pObj;
    }
}

void CGroupObj::Serialize(CArchive& ar)
{
    // The base data comes before the members in both directions; changing the order would make
    // stored groups unreadable.
    CTelvaObj::Serialize(ar);
    if (ar.IsStoring()) {
        WriteObjectList(ar, m_members);
        return;
    }
    ReadObjectList(ar, m_members);
    // A group is never empty: the commands that build one always pass an object.
    if (m_members.IsEmpty())
        AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
}

void CGroupObj::OnContextMenu(CObjectView* pView, CPoint point)
{
    ShowContextMenu(kObjectMenu, pView, point);
}

void CGroupObj::DetachMembers(CObList& list)
{
    // Flattens the group into the list: a nested group's members take its place, so the drawing
    // order is kept. A group of A, (B, C), D gives A, B, C, D.
    ForEachMember([&](CTelvaObj* pObj) {
        if (!pObj->IsGroup()) {
            list.AddTail(pObj);
            return;
        }
        CGroupObj* pNested = static_cast<CGroupObj*>(pObj);
        pNested->DetachMembers(list);
        // By now the nested group's list is empty, so only the shell is deleted and its former
        // members live on.
        delete pNested;
    });
    // From here the caller's list is the only holder of the objects, and deleting this group
    // leaves them alone.
    m_members.RemoveAll();
}

void CGroupObj::ReverseMembers()
{
    CObList reversed(10);
    // Adding each member at the head turns the order round: A, B, C becomes C, B, A. Nested groups
    // keep their inner order.
    ForEachMember([&](CTelvaObj* pObj) { reversed.AddHead(pObj); });
    m_members.RemoveAll();
    m_members.AddTail(&reversed);
}

// ---- Bounds -------------------------------------------------------------------------------------

void CGroupObj::RecalcBounds()
{
    // An empty group keeps the bounds it has.
    if (m_members.IsEmpty())
        return;
    // Starts from the first member and widens from there: (0,0)-(10,10) and (20,5)-(30,40) give
    // (0,0)-(30,40).
    CRect result = static_cast<CTelvaObj*>(m_members.GetHead())->m_rcBounds;
    ForEachMember([&](CTelvaObj* pObj) {
        // A copy is normalized, so a member whose edges are reversed keeps them that way.
        CRect bounds = pObj->m_rcBounds;
        bounds.NormalizeRect();
        result.UnionRect(&result, &bounds);
    });
    result.NormalizeRect();
    m_rcBounds = result;
}

// ---- Drawing --------------------------------------------------------------------------------------

void CGroupObj::Draw(CDC* pDC, CObjectView* pView)
{
    // Printing draws every member without testing it against the clip box.
    if (pDC->IsPrinting()) {
        DrawMembers(pDC, pView);
        return;
    }
    CRect clip;
    pDC->GetClipBox(&clip);
    // A member's pen reaches beyond its bounds as a lone object's does.
    const long long pixels = CDrawnExtent::PixelReach(pDC);
    ForEachMember([&](CTelvaObj* pObj) {
        // The member's bounds are refreshed before the clip test, so that it does not judge by old
        // ones.
        pObj->RecalcBounds();
        if (CDrawnExtent::MeetsClip(pObj, clip, CDrawnExtent::Reach(pObj, pixels)))
            pObj->Draw(pDC, pView);
    });
}

void CGroupObj::DrawMembers(CDC* pDC, CObjectView* pView)
{
    ForEachMember([&](CTelvaObj* pObj) { pObj->Draw(pDC, pView); });
}

void CGroupObj::DrawWireframe(CDC* pDC, CObjectView* pView)
{
    ForEachMember([&](CTelvaObj* pObj) { pObj->DrawWireframe(pDC, pView); });
}

void CGroupObj::DrawTracker(CDC* /*pDC*/, int /*nState*/, CObjectView* /*pView*/) {}

// ---- Moving and transforming -----------------------------------------------------------------------

void CGroupObj::MoveTo(const CRect& position, CObjectView* pView)
{
    // The area is invalidated both before and after the move, so that the old place is repainted
    // as well as the new one.
    if (pView)
        pView->InvalidateObject(this);
    // Only the top left corner decides the shift: from (100,200) to (130,190) moves the members by
    // 30 and -10. Members are never resized here, whatever the size of the new position.
    const int dx = position.left - m_rcBounds.left;
    const int dy = position.top - m_rcBounds.top;
    ForEachMember([=](CTelvaObj* pObj) { pObj->Offset(dx, dy); });
    m_rcBounds = position;
    if (pView) {
        pView->InvalidateObject(this);
        if (pView->GetDocument())
            pView->GetDocument()->SetModifiedFlag(TRUE);
    }
}

void CGroupObj::Offset(int dx, int dy)
{
    m_rcBounds.OffsetRect(dx, dy);
    ForEachMember([=](CTelvaObj* pObj) { pObj->Offset(dx, dy); });
}

BOOL CGroupObj::Intersects(const CRect& rect, CObjectView* pView, int /*nFlag*/)
{
    // The group is hit where a member is, not in the gaps between them. Members are asked with the
    // flag 1, whatever was passed in.
    return AnyMember([&](CTelvaObj* pObj) { return pObj->Intersects(rect, pView, 1) != FALSE; });
}

BOOL CGroupObj::HitTestShape(const CRect& rect, CObjectView* pView, int /*nFlag*/)
{
    return AnyMember([&](CTelvaObj* pObj) { return pObj->HitTestShape(rect, pView, 1) != FALSE; });
}

void CGroupObj::MoveHandleTo(int nHandle, int x, int y, CObjectView* pView)
{
    // The old bounds are copied because the shift, the fixed point and the reference rectangle
    // must all describe the group before the drag.
    const CRect old = m_rcBounds;
    CRect normal = old;
    normal.NormalizeRect();
    const int halfW = normal.Width() / 2;
    const int halfH = normal.Height() / 2;
    CPoint delta;
    CPoint anchor;
    // Delta is how far the dragged corner or edge moves, and anchor is the opposite corner or edge
    // middle, which stays put. For (100,200)-(300,400), handle 5 dragged to (350,450) gives delta
    // (50,50) and anchor (100,200); handle 4 dragged to x 340 gives delta (40,0) and anchor
    // (100,300). Handles outside 2 to 8 drag the top left corner.
    switch (nHandle) {
    case 2: delta = CPoint(0, y - old.top); anchor = CPoint(old.left + halfW, old.bottom); break;
    case 3: delta = CPoint(x - old.right, y - old.top); anchor = CPoint(old.left, old.bottom); break;
    case 4: delta = CPoint(x - old.right, 0); anchor = CPoint(old.left, old.top + halfH); break;
    case 5: delta = CPoint(x - old.right, y - old.bottom); anchor = CPoint(old.left, old.top); break;
    case 6: delta = CPoint(0, y - old.bottom); anchor = CPoint(old.left + halfW, old.top); break;
    case 7: delta = CPoint(x - old.left, y - old.bottom); anchor = CPoint(old.right, old.top); break;
    case 8: delta = CPoint(x - old.left, 0); anchor = CPoint(old.right, old.top + halfH); break;
    default: delta = CPoint(x - old.left, y - old.top); anchor = CPoint(old.right, old.bottom); break;
    }
    CRect moved = old;
    MoveHandleEdges(moved, nHandle, x, y);
    // All members get the whole group's old rectangle, not their own, so that they scale together
    // and keep their relative places.
    ForEachMember([&](CTelvaObj* pObj) { pObj->MapToRect(anchor, delta, normal); });
    // The base version is called by name: the group's own MoveTo would shift the members a second
    // time.
    CTelvaObj::MoveTo(moved, pView);
}

void CGroupObj::Skew(int cx, int cy, double factor, BOOL bHorizontal)
{
    CTelvaObj::Skew(cx, cy, factor, bHorizontal);
    ForEachMember([=](CTelvaObj* pObj) { pObj->Skew(cx, cy, factor, bHorizontal); });
    // The members' union replaces whatever bounds the base class arrived at.
    RecalcBounds();
}

void CGroupObj::MapToRect(const CPoint& anchor, const CPoint& delta, const CRect& rect)
{
    CTelvaObj::MapToRect(anchor, delta, rect);
    // Nested groups pass the same anchor, delta and rectangle further down, so every depth is
    // mapped against the outermost rectangle.
    ForEachMember([&](CTelvaObj* pObj) { pObj->MapToRect(anchor, delta, rect); });
}

void CGroupObj::ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom)
{
    ForEachMember([=](CTelvaObj* pObj) { pObj->ScaleToRect(ax, ay, dx, dy, left, top, right, bottom); });
    // The group's bounds are gathered from the scaled members rather than scaled themselves, so
    // rounding in the members cannot leave them out of step.
    RecalcBounds();
}

void CGroupObj::RotateSaved(double c, double s, int cx, int cy)
{
    ForEachMember([=](CTelvaObj* pObj) { pObj->RotateSaved(c, s, cx, cy); });
    RecalcBounds();
}

void CGroupObj::Rotate(double c, double s, int cx, int cy)
{
    ForEachMember([=](CTelvaObj* pObj) { pObj->Rotate(c, s, cx, cy); });
    // A turned box is not the box around the turned members, so the bounds have to be gathered
    // anew.
    RecalcBounds();
}

void CGroupObj::RotateAbout(double c, double s, int cx, int cy)
{
    ForEachMember([=](CTelvaObj* pObj) { pObj->RotateAbout(c, s, cx, cy); });
    RecalcBounds();
}

void CGroupObj::SkewSaved(int cx, int cy, double factor, BOOL bHorizontal)
{
    // Like the other operations on saved coordinates, this one skips the base class and relies on
    // the members alone.
    ForEachMember([=](CTelvaObj* pObj) { pObj->SkewSaved(cx, cy, factor, bHorizontal); });
    RecalcBounds();
}

void CGroupObj::SaveCoords(int cx, int cy)
{
    ForEachMember([=](CTelvaObj* pObj) { pObj->SaveCoords(cx, cy); });
    RecalcBounds();
}

void CGroupObj::FreeSavedCoords(CObjectView* pView)
{
    ForEachMember([=](CTelvaObj* pObj) { pObj->FreeSavedCoords(pView); });
}

void CGroupObj::Flip(int cx, int cy, int nDirection)
{
    // The base class deals with the group itself and the loop with its members; no RecalcBounds
    // follows, unlike after a rotation.
    CTelvaObj::Flip(cx, cy, nDirection);
    ForEachMember([=](CTelvaObj* pObj) { pObj->Flip(cx, cy, nDirection); });
}

void CGroupObj::Mirror(int ax, int ay, BOOL bHorizontal)
{
    CTelvaObj::Mirror(ax, ay, bHorizontal);
    ForEachMember([=](CTelvaObj* pObj) { pObj->Mirror(ax, ay, bHorizontal); });
}

// ---- Copies ------------------------------------------------------------------------------------------

CTelvaObj* CGroupObj::Clone()
{
    // This list only carries the pointers to the new group. Its destructor deletes no objects.
    CObList clones;
    ForEachMember([&](CTelvaObj* pObj) { clones.AddTail(pObj->Clone()); });
    CGroupObj* pClone = new CGroupObj(m_rcBounds, &clones);
    // The constructor has just gathered the bounds from the clones; this puts back the original's
    // exact rectangle.
    pClone->m_rcBounds = m_rcBounds;
    pClone->m_pDocument = m_pDocument;
    return pClone;
}

CTelvaObj* CGroupObj::CloneInto(CTelvaDoc* pDoc)
{
    CTelvaObj* pClone = Clone();
    // Only the outer group is added to the document, as the clones belong to it. With a null
    // document the caller alone holds the copy.
    if (pDoc)
        pDoc->Add(pClone);
    return pClone;
}

// ---- Fill and outline -------------------------------------------------------------------------------

void CGroupObj::SetPen(OutlineRecord outline)
{
    ForEachMember([&](CTelvaObj* pObj) { pObj->SetPen(outline); });
}

void CGroupObj::SetFill(FillRecord* pFill)
{
    ForEachMember([=](CTelvaObj* pObj) { pObj->SetFill(pFill); });
}

void CGroupObj::ModifyPen(int nWhat, DWORD style, int width, COLORREF colour, int dashPattern, int extra)
{
    ForEachMember([=](CTelvaObj* pObj) { pObj->ModifyPen(nWhat, style, width, colour, dashPattern, extra); });
}

void CGroupObj::AddUserColors()
{
    ForEachMember([](CTelvaObj* pObj) { pObj->AddUserColors(); });
}

// Answers the colour that all members share, with query reading one member's colour. A nested
// group answers through the same code, so mixed colours inside it make the outer group mixed as
// well.
template <typename Query>
BOOL CGroupObj::GetSharedColour(COLORREF* pColour, Query query) const
{
    BOOL first = TRUE;
    COLORREF shared = 0;
    const BOOL differs = AnyMember([&](CTelvaObj* pObj) {
        COLORREF colour = 0;
        // A member without a colour counts as a difference: red and red give red, but red and none
        // give FALSE.
        if (!query(pObj, &colour))
            return true;
        if (first) {
            shared = colour;
            first = FALSE;
        }
        return colour != shared;
    });
    // first is still set when there was no member to ask. On either failure *pColour is left
    // untouched.
    if (differs || first)
        return 0;
    *pColour = shared;
    return 1;
}

BOOL CGroupObj::GetFillColor(COLORREF* pColour)
{
    return GetSharedColour(pColour, [](CTelvaObj* pObj, COLORREF* c) { return pObj->GetFillColor(c) != FALSE; });
}

BOOL CGroupObj::GetOutlineColor(COLORREF* pColour)
{
    return GetSharedColour(pColour, [](CTelvaObj* pObj, COLORREF* c) { return pObj->GetOutlineColor(c) != FALSE; });
}

// Reports the first outline and arrows found among the members, with a flag for each property
// telling whether the others agree. same[0] to same[4] stand for style, width, colour, dash
// pattern and miter limit, same[5] and same[6] for the begin and end arrows.
BOOL CGroupObj::GetCommonOutline(OutlineRecord& outline, int& nBeginArrow, int& nEndArrow, int same[7])
{
    std::fill(same, same + 7, 0);
    BOOL outlined = FALSE;
    BOOL arrowed = FALSE;
    OutlineRecord reference;
    int begin = 0;
    int end = 0;
    ForEachMember([&](CTelvaObj* pObj) {
        if (pObj->HasNoEffects()) {
            OutlineRecord own;
            pObj->GetPen(&own);
            if (!outlined) {
                reference = own;
                outlined = TRUE;
                // The first outline agrees with itself, so its five flags start at 1; the two
                // arrow flags wait for the first member with arrows.
                std::fill(same, same + 5, 1);
            } else {
                // A flag once cleared stays cleared. Widths 10, 20, 10 leave same[1] at 0, while
                // the outline returned still has the first width, 10.
                same[0] &= own.style == reference.style;
                same[1] &= own.width == reference.width;
                same[2] &= own.colour == reference.colour;
                same[3] &= own.dashPattern == reference.dashPattern;
                same[4] &= own.miterLimit == reference.miterLimit;
            }
        }
        int b = 0;
        int e = 0;
        // Arrows are compared apart from outlines, so a member can count for one and not the
        // other.
        if ((pObj->IsCurve() || pObj->IsLine()) && pObj->GetArrows(&b, &e)) {
            if (!arrowed) {
                begin = b;
                end = e;
                arrowed = TRUE;
                same[5] = same[6] = 1;
            } else {
                same[5] &= b == begin;
                same[6] &= e == end;
            }
        }
    });
    // The outline and the arrows are written only when some member supplied them; otherwise the
    // caller's values stand.
    if (outlined)
        outline = reference;
    if (arrowed) {
        nBeginArrow = begin;
        nEndArrow = end;
    }
    return outlined || arrowed;
}

// ---- Queries ------------------------------------------------------------------------------------------

BOOL CGroupObj::CanMirror()
{
    // Kind 1 means that all members are of kind 1, so a single other member rules mirroring out.
    return GetObjectKind() == 1;
}

BOOL CGroupObj::CanWrapText()
{
    return 1;
}

void CGroupObj::AddToArray(CObArray& objects)
{
    ForEachMember([&](CTelvaObj* pObj) {
        // Lists the single objects at any depth; the groups themselves are not added.
        if (pObj->IsGroup())
            pObj->AddToArray(objects);
        else
            objects.Add(pObj);
    });
}

BOOL CGroupObj::IsGroup()
{
    return 1;
}

BOOL CGroupObj::HasSpecialFill()
{
    return AnyMember([](CTelvaObj* pObj) { return pObj->HasSpecialFill() != FALSE; });
}

BOOL CGroupObj::CanExportSelected()
{
    return 1;
}

BOOL CGroupObj::HasPictureFill()
{
    return AnyMember([](CTelvaObj* pObj) { return pObj->HasPictureFill() != FALSE; });
}

void CGroupObj::ReleasePictureFill(CTelvaDoc* pDoc)
{
    ForEachMember([=](CTelvaObj* pObj) {
        // A nested group says yes when any object inside it has a picture fill, so branches
        // without one are skipped whole.
        if (pObj->HasPictureFill())
            pObj->ReleasePictureFill(pDoc);
    });
}

void CGroupObj::LoadPictureFill(CTelvaDoc* pDoc)
{
    ForEachMember([=](CTelvaObj* pObj) {
        if (pObj->HasPictureFill())
            pObj->LoadPictureFill(pDoc);
    });
}

BOOL CGroupObj::ContainsStoryFrame()
{
    return AnyMember([](CTelvaObj* pObj) {
        return pObj->IsStoryFrame() || (pObj->IsGroup() && pObj->ContainsStoryFrame());
    });
}

BOOL CGroupObj::IsComplex()
{
    return AnyMember([](CTelvaObj* pObj) { return pObj->IsComplex() != FALSE; });
}

int CGroupObj::GetObjectKind()
{
    BOOL allPlain = TRUE;
    BOOL anyRich = FALSE;
    ForEachMember([&](CTelvaObj* pObj) {
        // A nested group reports its own combined kind, so a 5 deep inside carries up to the top.
        const int kind = pObj->GetObjectKind();
        allPlain = allPlain && kind == 1;
        anyRich = anyRich || kind == 3 || kind == 5;
    });
    // Kinds 1, 1 give 1; kinds 1, 2 give 4; kinds 1, 3 give 5. A group without members answers 1.
    if (allPlain)
        return 1;
    return anyRich ? 5 : 4;
}

void CGroupObj::AddToList(CPtrList& objects)
{
    // Each member decides what it adds; the group does not add itself.
    ForEachMember([&](CTelvaObj* pObj) { pObj->AddToList(objects); });
}

void CGroupObj::CollectExportFonts(CObjectView* pView)
{
    ForEachMember([=](CTelvaObj* pObj) { pObj->CollectExportFonts(pView); });
}

// An Illustrator group around the members.
void CGroupObj::WriteAI(CObjectView* pView, CDC* pDC)
{
    CExportOutput* output = CExportOutput::Find(pView);
    if (output)
        output->Printf("u\n");
    // Members write even when no output is attached. Nested groups put their own u and U inside
    // this pair, so the brackets stay balanced.
    ForEachMember([=](CTelvaObj* pObj) { pObj->WriteAI(pView, pDC); });
    if (output)
        output->Printf("U\n");
}

void CGroupObj::WritePDF(CObjectView* pView, CDC* pDC)
{
    // PDF output gets no brackets: the members are written one after another as if they were not
    // grouped.
    ForEachMember([=](CTelvaObj* pObj) { pObj->WritePDF(pView, pDC); });
}

void CGroupObj::WriteEPS(CObjectView* pView, CDC* pDC)
{
    CExportOutput* output = CExportOutput::Find(pView);
    if (output)
        output->Printf("u\n");
    // The members write between the brackets, as in WriteAI, but through their EPS writers.
    ForEachMember([=](CTelvaObj* pObj) { pObj->WriteEPS(pView, pDC); });
    if (output)
        output->Printf("U\n");
}

void CGroupObj::CollectPDFResources(CObjectView* pView)
{
    ForEachMember([=](CTelvaObj* pObj) { pObj->CollectPDFResources(pView); });
}

void CGroupObj::LoadFillPictures(CTelvaDoc* pDoc)
{
    ForEachMember([=](CTelvaObj* pObj) { pObj->LoadFillPictures(pDoc); });
}
