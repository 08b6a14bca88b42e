// What the curve does with its two effect containers: the distortion effects (perspective,
// envelope) with the paths behind them, and the passive effects (contour, shadow, extrude,
// clips). Storage, copies, transforms and drawing are handed to the containers.
#include <vector>

#include "boolean/polygons/SelfIntersectionSplitter.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "model/EffectBase.h"
#include "model/Effects.h"
#include "model/PassiveEffectBase.h"
#include "model/PassiveEffects.h"
#include "model/CurrentTool.h"
#include "model/FillBrushScope.h"
#include "curves/ShapeEffects.h"
#include "model/TelvaDoc.h"
#include "undo/UndoRemoveEffects.h"
#include "model/GroupObj.h"
#include "model/PolyPolygonRecord.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"

namespace {

// Kinds as the containers report them: 1 and 2 come from the distortion container, the others are
// looked up in the passive one. RemoveEffects finds a distortion's flag at kind - 1 (perspective
// at flags[0], envelope at flags[1]), so these two values are tied to the order GetEffectFlags
// writes.
constexpr WORD kPerspective = 1;
constexpr WORD kEnvelope = 2;
constexpr WORD kContour = 3;
constexpr WORD kShadow = 4;
constexpr WORD kExtrude = 5;
constexpr WORD kEffectClips = 7;

BOOL InShapeTool()
{
    return CCurrentTool::Get() == CCurrentTool::kShapeTool;
}

}  // namespace

// ---- Ownership, copies and storage -------------------------------------------------------------------

void CCurveCore::DeleteEffectContainers()
{
    // Deleting a null pointer does nothing, and both members are nulled, so a second call is
    // harmless. The source path arrays stay; FreeEffectData is what releases those.
    delete effects;
    effects = nullptr;
    delete passiveEffects;
    passiveEffects = nullptr;
}

// The copy's pointers are overwritten without being freed, so it must not own containers or source
// paths yet when this is called.
void CCurveCore::CloneEffectContainersInto(CCurveCore* pCopy) const
{
    if (effects) {
        pCopy->effects = CEffects::CloneOf(effects);
        // Source paths are copied along with the distortion container because the distorted
        // outline is derived from them; a curve without that container hands none over.
        pCopy->effectSourcePaths = new CObArray;
        CopySubpaths(pCopy->effectSourcePaths, effectSourcePaths);
        // This second set of paths may be absent, and the copy's member is then left as it was.
        if (lastEffectSourcePaths) {
            pCopy->lastEffectSourcePaths = new CObArray;
            CopySubpaths(pCopy->lastEffectSourcePaths, lastEffectSourcePaths);
        }
    }
    if (passiveEffects)
        pCopy->passiveEffects = CPassiveEffects::CloneOf(passiveEffects);
}

INT_PTR CCurveCore::GetDistortionCount() const
{
    return effects ? effects->GetCount() : 0;
}

void CCurveCore::WriteDistortionEffects(CArchive& ar)
{
    ar.WriteObject(effects);
}

// Must run only where a container was written: a null object throws even when nCount is 0. The
// member is assigned before the check, so a list of the wrong length already belongs to the curve
// when the exception leaves.
void CCurveCore::ReadDistortionEffects(CArchive& ar, WORD nCount)
{
    effects = CEffects::LoadOwned(ar);
    // The count before the paths said how many effects follow; a list of another length does
    // not belong to them.
    if (!effects || effects->GetCount() != nCount)
        AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
}

void CCurveCore::WritePassiveEffects(CArchive& ar)
{
    ar.WriteObject(passiveEffects);
}

void CCurveCore::ReadPassiveEffects(CArchive& ar)
{
    // Owned: a reference to a container read before (its own clip group's, say) would make a
    // cycle that deletes the container twice.
    passiveEffects = CPassiveEffects::LoadOwnedObject(ar);
}

// ---- Transforms ----------------------------------------------------------------------------------------

void CCurveCore::OffsetEffects(int dx, int dy)
{
    if (effects)
        effects->Offset(dx, dy);
    if (passiveEffects)
        passiveEffects->Offset(dx, dy);
}

// (ax, ay) is the point that stays fixed, dx and dy are the changes in width and height, and the
// last four values are the rectangle before scaling, as in ScaleToRect.
void CCurveCore::ScaleEffects(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom)
{
    if (effects)
        effects->ScaleToRect(ax, ay, dx, dy, left, top, right, bottom);
    if (passiveEffects)
        passiveEffects->ScaleToRect(ax, ay, dx, dy, left, top, right, bottom);
}

void CCurveCore::RotateDistortion(double c, double s, int cx, int cy)
{
    if (effects)
        effects->Rotate(c, s, cx, cy);
}

// Kept apart from RotateDistortion because Rotate recalculates the bounds between the two. The
// result tells it whether passive effects were turned, so that the bounds have to be calculated
// once more.
BOOL CCurveCore::RotatePassive(double c, double s, int cx, int cy)
{
    if (!passiveEffects)
        return FALSE;
    passiveEffects->Rotate(c, s, cx, cy);
    return TRUE;
}

void CCurveCore::SkewEffects(int cx, int cy, double factor, BOOL bHorizontal)
{
    if (effects)
        effects->Skew(cx, cy, factor, bHorizontal);
    if (passiveEffects)
        passiveEffects->Skew(cx, cy, factor, bHorizontal);
}

void CCurveCore::FlipEffects(int cx, int cy, int nDirection)
{
    if (effects)
        effects->Flip(cx, cy, nDirection);
    if (passiveEffects)
        passiveEffects->Flip(cx, cy, nDirection);
}

void CCurveCore::MirrorEffects(int ax, int ay, BOOL bHorizontal)
{
    if (effects)
        effects->Mirror(ax, ay, bHorizontal);
    if (passiveEffects)
        passiveEffects->Mirror(ax, ay, bHorizontal);
}

// Start of a drag; RotateSavedPassive and SkewSavedPassive work from what is saved here until
// FreeSavedPassiveCoords ends it.
void CCurveCore::SavePassiveCoords(int cx, int cy)
{
    if (passiveEffects)
        passiveEffects->SaveCoords(cx, cy);
}

void CCurveCore::RotateSavedPassive(double c, double s, int cx, int cy)
{
    if (passiveEffects)
        passiveEffects->RotateSaved(c, s, cx, cy);
}

void CCurveCore::SkewSavedPassive(int cx, int cy, double factor, BOOL bHorizontal)
{
    if (passiveEffects)
        passiveEffects->SkewSaved(cx, cy, factor, bHorizontal);
}

void CCurveCore::FreeSavedPassiveCoords(CObjectView* pView)
{
    if (!passiveEffects)
        return;
    // The saved coordinates go first, then the effects are rebuilt from the outline as the drag
    // left it.
    passiveEffects->FreeSavedCoords(pView);
    passiveEffects->UpdateEffects(pView, this);
}

void CCurveCore::RefreshEffectRollups()
{
    if (effects)
        UpdateEffectPanels(GetActiveView());
}

// ---- Bounds and queries -----------------------------------------------------------------------------------

void CCurveCore::UnitePassiveBounds(CRect& rect)
{
    if (!passiveEffects)
        return;
    // A null box is all zeros and would drag the bounds to the origin: united with (100, 100, 200,
    // 200) it would give (0, 0, 200, 200).
    const CRect box = passiveEffects->GetBoundingRect();
    if (!box.IsRectNull())
        UniteBox(rect, box);
}

void CCurveCore::UniteDistortionBounds(CRect& rect)
{
    // The container can exist with no effects in it until OnNodeToolDeselect removes it, so the
    // count is tested besides the pointer.
    if (effects && effects->GetCount() > 0)
        UniteBox(rect, effects->GetBoundingRect());
}

// The index is ignored: the container is asked for one handle, in the active view. The point is
// left untouched when the answer is FALSE.
BOOL CCurveCore::GetDistortionHandle(CPoint& point, int /*nIndex*/)
{
    if (!effects || effects->GetCount() == 0)
        return FALSE;
    point = effects->GetHandle(GetActiveView());
    return TRUE;
}

BOOL CCurveCore::ForwardCentreToDistortion(int nSubpath, int nIgnored, CUIntArray* pNodes)
{
    if (!effects)
        return FALSE;
    // The first entry of the node list stands for the whole list; a null or empty list gives node
    // 0.
    const int first = pNodes && pNodes->GetSize() > 0 ? static_cast<int>((*pNodes)[0]) : 0;
    effects->SetCurrentNode(nSubpath, nIgnored, first);
    return TRUE;
}

BOOL CCurveCore::HasClipEffect() const
{
    return passiveEffects && passiveEffects->HasClip();
}

BOOL CCurveCore::HasExtrude() const
{
    return passiveEffects && passiveEffects->HasFrontFace();
}

BOOL CCurveCore::LastPassiveIsExtrude() const
{
    return passiveEffects && passiveEffects->GetCount() > 0 && passiveEffects->GetLastEffectKind() == kExtrude;
}

// TRUE without passive effects, or when a clip effect is the single one. A clip together with a
// shadow makes a count of 2 and answers FALSE.
BOOL CCurveCore::IsOwnOutlineWrappable() const
{
    if (!passiveEffects)
        return TRUE;
    return passiveEffects->GetCount() == 1 && passiveEffects->FindEffect(kEffectClips) != nullptr;
}

CTelvaObj* CCurveCore::GetClipGroupObject() const
{
    return passiveEffects ? passiveEffects->GetClipGroup() : nullptr;
}

BOOL CCurveCore::PointInPassiveEffects(int x, int y, CObjectView* /*pView*/)
{
    return passiveEffects ? passiveEffects->PtInEffect(x, y, 0) : FALSE;
}

BOOL CCurveCore::IntersectsPassiveEffects(const CRect& rect, CObjectView* pView, int nFlag)
{
    return passiveEffects ? passiveEffects->Intersects(rect, pView, nFlag) : FALSE;
}

BOOL CCurveCore::HitTestShapeOfPassiveEffects(const CRect& rect, CObjectView* pView, int nFlag)
{
    return passiveEffects ? passiveEffects->HitTestShape(rect, pView, nFlag) : FALSE;
}

void CCurveCore::UpdatePassiveAttributes()
{
    if (passiveEffects)
        passiveEffects->UpdateAttributes(this);
}

void CCurveCore::SplitSelfIntersections(CPtrArray& polygons)
{
    CSelfIntersectionSplitter splitter;
    splitter.Split(polygons);
}

// Answers for the last distortion effect and just while the shape tool is current. With an
// envelope under some other last kind, or with another tool chosen, the result is FALSE.
BOOL CCurveCore::HasEnvelopeOrPerspective(CObjectView* /*pView*/)
{
    if (!InShapeTool() || !effects || effects->GetCount() == 0)
        return FALSE;
    const WORD kind = effects->GetLastEffectKind();
    return kind == kPerspective || kind == kEnvelope;
}

// The container's existence decides, not its count. CanCombine and HasNoEffects use the same test
// reversed, so distortion effects do not influence any of the three.
BOOL CCurveCore::HasPassiveEffects(int /*x*/)
{
    return passiveEffects != nullptr;
}

void CCurveCore::ApplyPassiveEffects(CObjectView* pView)
{
    if (!passiveEffects)
        return;
    // The effects are rebuilt from the outline before the bounds are taken, because RecalcBounds
    // unites their boxes with the curve's.
    passiveEffects->UpdateEffects(pView, this);
    RecalcBounds();
}

BOOL CCurveCore::CanCombine()
{
    return passiveEffects == nullptr;
}

BOOL CCurveCore::HasNoEffects()
{
    return passiveEffects == nullptr;
}

// Looks at the distortion container alone, so a passive kind such as contour is not found here
// even if the curve has one.
BOOL CCurveCore::IsLastEffect(int nKind)
{
    return effects && effects->GetCount() > 0 && effects->GetLastEffectKind() == static_cast<WORD>(nKind);
}

BOOL CCurveCore::NeedsSpecialFill(CDC* pDC, CObjectView* pView)
{
    // A clip effect needs the special fill whatever the brush is, so it is tested before the base
    // class looks at the fill.
    if (HasClipEffect())
        return TRUE;
    return CDrawPenBrush::NeedsSpecialFill(pDC, pView);
}

// ---- Effect bookkeeping ------------------------------------------------------------------------------------

void CCurveCore::UpdateEffects(CObjectView* pView)
{
    // A replayed handle drag moved the edited effect; the shown path follows it.
    if (effects && InShapeTool())
        MapThroughLastEffect();
    // Comes after the mapping above, since the passive effects are built from the shown path, and
    // before RecalcBounds, which reads their boxes.
    if (passiveEffects)
        passiveEffects->UpdateEffects(pView, this);
    RecalcBounds();
}

void CCurveCore::OnNodeToolSelect(CObjectView* /*pView*/)
{
    if (effects)
        effects->BuildShape(1);
}

void CCurveCore::OnNodeToolDeselect()
{
    RecalcBounds();
    if (!effects)
        return;
    // Releases the shape that OnNodeToolSelect had the container build. A container left without
    // effects is then deleted, so that code testing just the pointer, such as MapAllPaths, treats
    // the curve as undistorted.
    effects->FreeShape();
    if (effects->GetCount() == 0) {
        delete effects;
        effects = nullptr;
    }
}

// Fills all seven entries, and flags[6] stays 0. A distortion is reported if it is the last one, a
// passive effect if it is found anywhere in its container.
void CCurveCore::GetEffectFlags(LONG flags[7])
{
    for (int i = 0; i < 7; ++i)
        flags[i] = 0;
    if (effects && effects->GetCount() > 0) {
        const WORD kind = effects->GetLastEffectKind();
        flags[0] = kind == kPerspective ? 1 : 0;
        flags[1] = kind == kEnvelope ? 1 : 0;
    }
    if (!passiveEffects)
        return;
    // From here the index no longer follows the kind: contour (3) goes to 2, extrude (5) to 3,
    // clips (7) to 4 and shadow (4) to 5.
    flags[2] = passiveEffects->FindEffect(kContour) ? 1 : 0;
    flags[3] = passiveEffects->FindEffect(kExtrude) ? 1 : 0;
    flags[4] = passiveEffects->FindEffect(kEffectClips) ? 1 : 0;
    flags[5] = passiveEffects->FindEffect(kShadow) ? 1 : 0;
}

void CCurveCore::RemoveEffects(CObjectView* pView, LONG flags[7])
{
    // The passive kinds go into the "Remove effects" record shared with the basic shapes; the
    // last distortion effect, when its kind is asked for, joins them there.
    CShapeEffects::RemoveEffects(this, passiveEffects, pView, flags);
    // Kind 0 stands for no distortion. It is tested before flags[kind - 1] is read, which would
    // otherwise index -1.
    const WORD kind = effects && effects->GetCount() > 0 ? effects->GetLastEffectKind() : 0;
    if (!flags || kind == 0 || !flags[kind - 1])
        return;
    // During a redo the record is the redo target; otherwise it is the next undo on the document's
    // stack, and the cast gives null if that is a record of another type.
    CUndoRemoveEffects* pRecord = CUndoRemoveEffects::GetRedoTarget();
    if (!pRecord && m_pDocument)
        pRecord = dynamic_cast<CUndoRemoveEffects*>(m_pDocument->GetUndoStack().GetNextUndo());
    // Without a record there would be no owner for the detached effect, so the distortion stays on
    // the curve.
    if (!pRecord)
        return;
    // Invalidated before and after the change, so that both the old and the new area are
    // repainted.
    Invalidate();
    pRecord->m_effects.Add(DetachLastDistortion());
    ApplyPassiveEffects(pView);
    Invalidate();
}

void CCurveCore::RestoreEffects(CObjectView* pView, int /*nExtra*/, CTelvaObj* /*pObj*/, CUndoAction* pRecord)
{
    // A removed distortion effect goes back first, so that the passive ones are rebuilt from the
    // outline it gives.
    CShapeEffects::RestoreDistortions(pRecord, [&](CEffectBase* pEffect) {
        // The area is invalidated while the curve still has its old outline; the bounds are
        // recalculated once the effect has changed it.
        Invalidate();
        AttachDistortion(pEffect);
        RecalcBounds();
    });
    CShapeEffects::RestoreEffects(this, passiveEffects, pView, pRecord);
}

// Drops the distortion container together with both sets of source paths and nulls each pointer.
// The passive effects are not touched.
void CCurveCore::FreeEffectData(int /*x*/)
{
    FreeSubpathArray(lastEffectSourcePaths);
    lastEffectSourcePaths = nullptr;
    FreeSubpathArray(effectSourcePaths);
    effectSourcePaths = nullptr;
    delete effects;
    effects = nullptr;
}

// ---- Drawing ------------------------------------------------------------------------------------------------

BOOL CCurveCore::ArePassiveEffectsOnTop() const
{
    // Without passive effects the answer is TRUE, as nothing has to be drawn beneath the curve.
    return !passiveEffects || passiveEffects->AreAllDrawnOnTop();
}

void CCurveCore::DrawPassiveEffects(CDC* pDC, CObjectView* pView)
{
    if (passiveEffects)
        passiveEffects->Draw(pDC, pView);
}

void CCurveCore::DrawPassiveWireframes(CDC* pDC, CObjectView* pView)
{
    if (passiveEffects)
        passiveEffects->DrawWireframe(pDC, pView);
}

void CCurveCore::DrawDistortionWireframe(CDC* pDC, CObjectView* pView)
{
    if (effects && effects->GetCount() > 0)
        effects->DrawWireframe(pDC, pView);
}

void CCurveCore::DrawDistortionTracker(CDC* pDC, int nState, CObjectView* pView)
{
    if (effects && effects->GetCount() > 0)
        effects->DrawTracker(pDC, nState, pView);
}

void CCurveCore::DrawDistortionFrame(CDC* pDC, CObjectView* pView)
{
    if (effects && effects->GetCount() > 0)
        effects->DrawFrame(pDC, pView);
}

// The result tells that the curve has an extrude, not that something was painted: it is TRUE even
// if no face could be obtained.
BOOL CCurveCore::DrawFrontFace(CDC* pDC, CObjectView* pView)
{
    if (!HasExtrude())
        return FALSE;
    CTelvaObj* pClipGroup = GetClipGroupObject();
    PolyPolygonRecord face;
    double shade = 1.0;
    if (!passiveEffects->GetFrontFace(&face, &shade) || !face.points)
        return TRUE;
    // With neither a fill nor a clip group there is nothing to paint inside the face, so at most
    // its edges are drawn.
    if (m_fill.kind == FillRecord::kNone && !pClipGroup) {
        if (!IsOutlineHidden() && face.polyCounts) {
            CPen pen(PS_SOLID, static_cast<int>(m_outline.width), GetPaletteColor(m_outline.colour));
            CPen* pOldPen = pDC->SelectObject(&pen);
            // PolyPolyline takes its counts as DWORDs, hence the copy.
            std::vector<DWORD> counts(face.polyCounts, face.polyCounts + face.polygonCount);
            pDC->PolyPolyline(face.points, counts.data(), static_cast<int>(counts.size()));
            // The old pen goes back before the block ends, because a pen still selected into a
            // device context cannot be deleted.
            pDC->SelectObject(pOldPen);
        }
    } else if (NeedsSpecialFill(pDC, pView)) {
        FillPolygon(pDC, pView, &face, shade, pClipGroup);
    } else {
        // The scope object must live through the FillPolygon call, so it is a named local and not
        // a temporary. The special fill above does without it.
        CFillBrushScope brush(this, pDC, pView);
        FillPolygon(pDC, pView, &face, shade, pClipGroup);
    }
    // GetFrontFace hands both arrays over to the caller, so they are freed here after the last
    // use.
    delete[] face.points;
    delete[] face.polyCounts;
    return TRUE;
}
