/*
 * Owns the array of effects attached to one drawing object and gives the object a single place to
 * reach them. Requests take three routes: ForEachEffect passes a call to the whole array,
 * AnyEffect stops at the first effect that says yes, and FindEffect or FindFrontFace picks one
 * effect. The array is the only state, so its order settles which effect draws first, which front
 * face is used and which effect counts as last. An effect that is added or loaded belongs to the
 * container until DetachEffect hands it out or it is deleted. UpdateEffects also calls back into
 * the owner, for its outline and its bounds.
 */
#include "model/PassiveEffects.h"

#include "model/PassiveEffectBase.h"
#include "model/ObjectListStorage.h"
#include "model/TelvaObj.h"
#include "model/ObjectView.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/ArchiveException.h"

IMPLEMENT_SERIAL(CPassiveEffects, CObject, 1)

namespace {

// A container holds at most one effect of each kind: contour, shadow, extrude and clips.
constexpr DWORD kMostEffects = 4;

}  // namespace

CPassiveEffects::CPassiveEffects() = default;

CPassiveEffects::~CPassiveEffects()
{
    DeleteEffects();
}

void CPassiveEffects::DeleteEffects()
{
    for (INT_PTR i = 0; i < m_effects.GetSize(); ++i)
        delete m_effects[i];
    // CObArray does not delete the objects it points to, hence the loop above. The array must be
    // emptied too, because Serialize goes on to fill the same container after this call.
    m_effects.RemoveAll();
}

void CPassiveEffects::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(m_effects.GetSize()));
        for (INT_PTR i = 0; i < m_effects.GetSize(); ++i)
            ar << m_effects[i];
        return;
    }
    DeleteEffects();
    const DWORD count = ar.ReadCount();
    // The count is checked before an object is read: 5 is refused at once, while 4 passes and is
    // still checked for repeated kinds below.
    if (count > kMostEffects)
        AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
    for (DWORD i = 0; i < count; ++i) {
        auto* pEffect = static_cast<CPassiveEffectBase*>(ReadOwnedObject(ar, RUNTIME_CLASS(CPassiveEffectBase)));
        if (pEffect == nullptr)
            AfxThrowArchiveException(CArchiveException::badClass, ar.m_strFileName);
        // The new effect is not in the array yet, so it has to be deleted here before the throw;
        // those already added stay in the array and go with the container. A record with kinds 3,
        // 4, 3 adds two effects and fails on the third.
        if (FindEffect(pEffect->GetKind()) != nullptr) {
            delete pEffect;
            AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
        }
        m_effects.Add(pEffect);
    }
}

void CPassiveEffects::StoreOwned(CArchive& ar, const CPassiveEffects* pEffects)
{
    // The cast fixes the width at 16 bits, the size LoadOwned reads back.
    ar << static_cast<WORD>(pEffects ? 1 : 0);
    if (pEffects)
        ar << static_cast<const CObject*>(pEffects);
}

CPassiveEffects* CPassiveEffects::LoadOwned(CArchive& ar)
{
    WORD wPresent = 0;
    ar >> wPresent;
    // Any non-zero word counts as present, although StoreOwned writes only 0 or 1.
    return wPresent == 0 ? nullptr : LoadOwnedObject(ar);
}

CPassiveEffects* CPassiveEffects::LoadOwnedObject(CArchive& ar)
{
    auto* pEffects = static_cast<CPassiveEffects*>(ReadOwnedObject(ar, RUNTIME_CLASS(CPassiveEffects)));
    // The owner's word promised a container: a NULL reference in its place is a damaged record.
    if (pEffects == nullptr)
        AfxThrowArchiveException(CArchiveException::badClass, ar.m_strFileName);
    return pEffects;
}

CPassiveEffects* CPassiveEffects::CloneOf(CPassiveEffects* pEffects)
{
    if (pEffects == nullptr)
        return nullptr;
    auto* pCopy = new CPassiveEffects;
    pEffects->CloneInto(pCopy->m_effects);
    return pCopy;
}

CPassiveEffectBase* CPassiveEffects::GetEffect(int nIndex) const
{
    // The index must lie between 0 and GetCount() - 1. The cast is unchecked, so code that fills
    // the public m_effects directly may put only CPassiveEffectBase objects there.
    return static_cast<CPassiveEffectBase*>(m_effects[nIndex]);
}

int CPassiveEffects::AddEffect(CPassiveEffectBase* pEffect)
{
    // Returns the new effect's index, or -1 for NULL, which is not stored. The kind is not
    // compared with those present: callers must not add a second effect of a kind, since loading
    // refuses a record that has one.
    return pEffect ? static_cast<int>(m_effects.Add(pEffect)) : -1;
}

// Adds to whatever the target already holds, and the target's owner must delete the clones.
// Effects whose Clone returns NULL, as the base's does, are skipped, so the copies can be fewer
// than the originals and sit at other indexes.
void CPassiveEffects::CloneInto(CObArray& target) const
{
    // An effect that cannot copy itself is left out rather than leaving a gap that every later
    // operation would call through.
    ForEachEffect([&](CPassiveEffectBase* pEffect) {
        if (CPassiveEffectBase* pCopy = pEffect->Clone())
            target.Add(pCopy);
    });
}

// ---- Drawing and export -------------------------------------------------------------------------

void CPassiveEffects::ReservedHook1(int a, int b)
{
    ForEachEffect([&](CPassiveEffectBase* pEffect) { pEffect->ReservedHook1(a, b); });
}

void CPassiveEffects::ReservedHook2(int a, int b, int c)
{
    ForEachEffect([&](CPassiveEffectBase* pEffect) { pEffect->ReservedHook2(a, b, c); });
}

void CPassiveEffects::WriteAI(CObjectView* pView, CDC* pDC)
{
    ForEachEffect([&](CPassiveEffectBase* pEffect) { pEffect->WriteAI(pView, pDC); });
}

// WriteAI is virtual, so a derived container that overrides it changes the EPS output as well.
void CPassiveEffects::WriteEPS(CObjectView* pView, CDC* pDC)
{
    // EPS output is the Illustrator output.
    WriteAI(pView, pDC);
}

void CPassiveEffects::WritePDF(CObjectView* pView, CDC* pDC)
{
    ForEachEffect([&](CPassiveEffectBase* pEffect) { pEffect->WritePDF(pView, pDC); });
}

void CPassiveEffects::CollectExportResources(CObjectView* pView)
{
    ForEachEffect([&](CPassiveEffectBase* pEffect) { pEffect->CollectExportResources(pView); });
}

void CPassiveEffects::Draw(CDC* pDC, CObjectView* pView)
{
    // Effects draw in array order, so where two overlap the one attached later is drawn after the
    // earlier one.
    ForEachEffect([&](CPassiveEffectBase* pEffect) { pEffect->Draw(pDC, pView); });
}

void CPassiveEffects::DrawWireframe(CDC* pDC, CObjectView* pView)
{
    ForEachEffect([&](CPassiveEffectBase* pEffect) { pEffect->DrawWireframe(pDC, pView); });
}

void CPassiveEffects::DrawClipGroup(CDC* pDC, CObjectView* pView, CTelvaObj* pOwner)
{
    CPassiveEffectBase* pClip = FindEffect(CPassiveEffectBase::kClips);
    // The effect must be of the clips kind, hold a group and answer yes to IsClip. The outline is
    // not built until all of this holds, so the early return has nothing to free.
    if (pOwner == nullptr || pClip == nullptr || pClip->GetClipGroup() == nullptr || !pClip->IsClip())
        return;
    CPtrArray outline;
    pOwner->BuildEffectPath(outline);
    pClip->DrawClipped(pDC, pView, outline);
    // The polygons belong to this call and end here, so DrawClipped must not keep pointers to
    // them.
    CTelvaObj::DeletePolygons(outline);
}

// ---- Transformations ----------------------------------------------------------------------------

void CPassiveEffects::SaveCoords(int cx, int cy)
{
    // The container keeps no coordinates of its own: this call and the transformations below go to
    // each effect with their arguments unchanged. An effect class that does not override one of
    // them inherits an empty body and stays as it was.
    ForEachEffect([&](CPassiveEffectBase* pEffect) { pEffect->SaveCoords(cx, cy); });
}

void CPassiveEffects::FreeSavedCoords(CObjectView* pView)
{
    ForEachEffect([&](CPassiveEffectBase* pEffect) { pEffect->FreeSavedCoords(pView); });
}

void CPassiveEffects::Offset(int dx, int dy)
{
    ForEachEffect([&](CPassiveEffectBase* pEffect) { pEffect->Offset(dx, dy); });
}

void CPassiveEffects::Flip(int cx, int cy, int nDirection)
{
    ForEachEffect([&](CPassiveEffectBase* pEffect) { pEffect->Flip(cx, cy, nDirection); });
}

void CPassiveEffects::Mirror(int ax, int ay, BOOL bHorizontal)
{
    ForEachEffect([&](CPassiveEffectBase* pEffect) { pEffect->Mirror(ax, ay, bHorizontal); });
}

void CPassiveEffects::ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom)
{
    ForEachEffect([&](CPassiveEffectBase* pEffect) { pEffect->ScaleToRect(ax, ay, dx, dy, left, top, right, bottom); });
}

void CPassiveEffects::RotateSaved(double c, double s, int cx, int cy)
{
    ForEachEffect([&](CPassiveEffectBase* pEffect) { pEffect->RotateSaved(c, s, cx, cy); });
}

void CPassiveEffects::Rotate(double c, double s, int cx, int cy)
{
    ForEachEffect([&](CPassiveEffectBase* pEffect) { pEffect->Rotate(c, s, cx, cy); });
}

void CPassiveEffects::RotateAbout(double c, double s, int cx, int cy)
{
    ForEachEffect([&](CPassiveEffectBase* pEffect) { pEffect->RotateAbout(c, s, cx, cy); });
}

void CPassiveEffects::SkewSaved(int cx, int cy, double factor, BOOL bHorizontal)
{
    ForEachEffect([&](CPassiveEffectBase* pEffect) { pEffect->SkewSaved(cx, cy, factor, bHorizontal); });
}

void CPassiveEffects::Skew(int cx, int cy, double factor, BOOL bHorizontal)
{
    ForEachEffect([&](CPassiveEffectBase* pEffect) { pEffect->Skew(cx, cy, factor, bHorizontal); });
}

// ---- Bounds, hit tests and rebuilding -----------------------------------------------------------

CRect CPassiveEffects::GetBoundingRect()
{
    CRect result(0, 0, 0, 0);
    for (INT_PTR i = 0; i < m_effects.GetSize(); ++i) {
        const CRect bounds = GetEffect(static_cast<int>(i))->GetBoundingRect();
        // The first rectangle is taken as it is, even when empty. A later non-empty one replaces
        // an empty result instead of being joined to it, so (0, 0, 0, 0) followed by (10, 10, 50,
        // 40) gives (10, 10, 50, 40) and the origin is not drawn into the bounds.
        if (i == 0)
            result = bounds;
        else if (!bounds.IsRectEmpty() && result.IsRectEmpty())
            result = bounds;
        else if (!bounds.IsRectEmpty())
            result.UnionRect(&result, &bounds);
    }
    result.NormalizeRect();
    return result;
}

BOOL CPassiveEffects::Intersects(const CRect& rect, CObjectView* pView, int nFlag)
{
    // The scan ends at the first effect that reports a hit, so later effects are not asked and the
    // caller does not learn which one it was. Any non-zero BOOL counts as a hit.
    return AnyEffect([&](CPassiveEffectBase* pEffect) { return pEffect->Intersects(rect, pView, nFlag) != FALSE; });
}

BOOL CPassiveEffects::HitTestShape(const CRect& rect, CObjectView* pView, int nFlag)
{
    return AnyEffect([&](CPassiveEffectBase* pEffect) { return pEffect->HitTestShape(rect, pView, nFlag) != FALSE; });
}

BOOL CPassiveEffects::PtInEffect(int x, int y, int nFlag)
{
    return AnyEffect([&](CPassiveEffectBase* pEffect) { return pEffect->PtInEffect(x, y, nFlag) != FALSE; });
}

void CPassiveEffects::UpdateAttributes(CTelvaObj* pOwner)
{
    ForEachEffect([&](CPassiveEffectBase* pEffect) { pEffect->UpdateAttributes(pOwner); });
}

void CPassiveEffects::UpdateEffects(CObjectView* pView, CTelvaObj* pOwner)
{
    if (pOwner == nullptr)
        return;
    // The owner is invalidated here, before Rebuild and RecalcBounds change its extent, and again
    // afterwards. With the second call alone, an effect that shrank could leave its old edge on
    // the screen.
    if (pView)
        pView->InvalidateObject(pOwner);
    CPtrArray outline;
    pOwner->ApplyEffectPath(outline, TRUE);
    ForEachEffect([&](CPassiveEffectBase* pEffect) { pEffect->Rebuild(pOwner, outline); });
    // Rebuild gets the polygons on loan: they are deleted before the bounds are recalculated, so
    // an effect must copy whatever it keeps.
    CTelvaObj::DeletePolygons(outline);
    pOwner->RecalcBounds();
    if (pView) {
        pView->SetStoredSelectionRect(pOwner->m_rcBounds);
        pView->InvalidateObject(pOwner);
    }
}

// ---- Queries and lookup by kind -----------------------------------------------------------------

CGroupObj* CPassiveEffects::GetClipGroup()
{
    for (INT_PTR i = 0; i < m_effects.GetSize(); ++i)
        if (CGroupObj* pGroup = GetEffect(static_cast<int>(i))->GetClipGroup())
            return pGroup;
    return nullptr;
}

BOOL CPassiveEffects::HasClip()
{
    return AnyEffect([&](CPassiveEffectBase* pEffect) { return pEffect->IsClip() != FALSE; });
}

BOOL CPassiveEffects::HasFrontFace()
{
    return AnyEffect([&](CPassiveEffectBase* pEffect) { return pEffect->HasFrontFace() != FALSE; });
}

int CPassiveEffects::GetFrontFace(PolyPolygonRecord* pFace, double* pShade)
{
    CPassiveEffectBase* pEffect = FindFrontFace();
    // With no front face the result is 0 and neither pFace nor pShade is written, so callers must
    // test the result before using them.
    return pEffect ? pEffect->GetFrontFace(pFace, pShade) : 0;
}

CPassiveEffectBase* CPassiveEffects::FindFrontFace() const
{
    for (INT_PTR i = 0; i < m_effects.GetSize(); ++i)
        if (GetEffect(static_cast<int>(i))->HasFrontFace())
            return GetEffect(static_cast<int>(i));
    return nullptr;
}

void CPassiveEffects::WriteFrontFaceAI(CObjectView* pView, CDC* pDC, const CDrawPenBrush& owner)
{
    if (CPassiveEffectBase* pEffect = FindFrontFace())
        pEffect->WriteFrontFaceAI(pView, pDC, owner);
}

void CPassiveEffects::WriteFrontFacePDF(CObjectView* pView, CDC* pDC, const CDrawPenBrush& owner)
{
    if (CPassiveEffectBase* pEffect = FindFrontFace())
        pEffect->WriteFrontFacePDF(pView, pDC, owner);
}

BOOL CPassiveEffects::AreAllDrawnOnTop()
{
    // Looks for one effect that is not drawn on top and negates the answer; with no effects the
    // search finds nothing, which makes the result TRUE.
    return !AnyEffect([](CPassiveEffectBase* pEffect) { return pEffect->IsDrawnOnTop() == FALSE; });
}

INT_PTR CPassiveEffects::IndexOfKind(int nKind) const
{
    // Only the low 16 bits of the argument count: 65539 becomes 3 and finds a contour. Without the
    // cast it would match nothing, because GetKind returns a WORD.
    const WORD wKind = static_cast<WORD>(nKind);
    for (INT_PTR i = 0; i < m_effects.GetSize(); ++i)
        if (GetEffect(static_cast<int>(i))->GetKind() == wKind)
            return i;
    return -1;
}

CPassiveEffectBase* CPassiveEffects::FindEffect(int nKind) const
{
    const INT_PTR index = IndexOfKind(nKind);
    return index < 0 ? nullptr : GetEffect(static_cast<int>(index));
}

CPassiveEffectBase* CPassiveEffects::GetLastEffect() const
{
    return m_effects.IsEmpty() ? nullptr : GetEffect(static_cast<int>(m_effects.GetSize() - 1));
}

WORD CPassiveEffects::GetLastEffectKind() const
{
    const CPassiveEffectBase* pLast = GetLastEffect();
    // An empty container gives 0, which is none of the four kinds declared for stored effects.
    return pLast ? pLast->GetKind() : 0;
}

void CPassiveEffects::RemoveEffect(int nKind)
{
    // An absent kind makes DetachEffect return NULL, and deleting NULL does nothing.
    delete DetachEffect(nKind);
}

CPassiveEffectBase* CPassiveEffects::DetachEffect(int nKind)
{
    const INT_PTR index = IndexOfKind(nKind);
    if (index < 0)
        return nullptr;
    CPassiveEffectBase* pEffect = GetEffect(static_cast<int>(index));
    // RemoveAt closes the gap, so later effects move down by one and indexes held by callers go
    // stale. The effect now belongs to the caller, who must delete it or add it to a container.
    m_effects.RemoveAt(index);
    return pEffect;
}
