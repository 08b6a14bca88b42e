// What artistic text hands to the effect code (its outline as polygons and as Bezier paths),
// which effects it reports, their removal with undo, the release of the effect data and the
// refresh of the open effect roll-up.
#include "text/artistic/ArtisticTextBlock.h"

#include "curves/CurveSubpath.h"
#include "curves/DrawBezier.h"
#include "curves/ShapeEffects.h"
#include "effects/EnvelopePanel.h"
#include "effects/PassiveEffectCommands.h"
#include "model/EffectBase.h"
#include "model/Effects.h"
#include "model/ObjectView.h"
#include "model/PassiveEffects.h"
#include "model/PolygonRecord.h"
#include "model/TelvaDoc.h"
#include "text/artistic/GlyphOutline.h"
#include "undo/UndoRemoveEffects.h"

#include <algorithm>

namespace {

// The flattening step of the outline the effects are built from.
constexpr int kEffectsPathStep = 20;

// Drops each point equal to the one before it.
void EffectsDropRepeatedPoints(PolygonRecord& polygon)
{
    if (polygon.points == nullptr || polygon.pointCount < 2)
        return;
    POINT* end = std::unique(polygon.points, polygon.points + polygon.pointCount,
                             [](const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; });
    polygon.pointCount = static_cast<LONG>(end - polygon.points);
}

BOOL EffectsAnyFlagged(const LONG flags[7], const LONG attached[7])
{
    if (flags == nullptr)
        return FALSE;
    for (int i = 0; i < 7; ++i)
        if (flags[i] != 0 && attached[i] != 0)
            return TRUE;
    return FALSE;
}

}  // namespace

// ---- The outline the effects take ---------------------------------------------------------

void CArtisticTextBlock::BuildEffectPath(CPtrArray& polygons)
{
    FlattenGlyphs(polygons, kEffectsPathStep);
}

void CArtisticTextBlock::ApplyEffectPath(CPtrArray& polygons, BOOL /*bSplit*/)
{
    const INT_PTR first = polygons.GetSize();
    FlattenGlyphs(polygons, kEffectsPathStep);
    for (INT_PTR i = first; i < polygons.GetSize(); ++i)
        EffectsDropRepeatedPoints(*static_cast<PolygonRecord*>(polygons[i]));
}

void CArtisticTextBlock::GetBooleanPaths(CObArray& paths)
{
    CDrawBezier curve(m_rcBounds);
    ConvertToCurve(&curve);
    for (INT_PTR i = 0; i < curve.subpaths.GetSize(); ++i)
        paths.Add(curve.subpaths[i]);
    curve.subpaths.RemoveAll();
}

// ---- Which effects are attached ----------------------------------------------------------

void CArtisticTextBlock::GetEffectFlags(LONG flags[7])
{
    CShapeEffects::GetEffectFlags(m_pPassiveEffects, flags);
    if (m_pDistortion != nullptr && m_pDistortion->GetCount() > 0) {
        const WORD kind = m_pDistortion->GetLastEffectKind();
        flags[0] = kind == CEffectBase::kPerspective ? 1 : 0;
        flags[1] = kind == CEffectBase::kEnvelope ? 1 : 0;
    }
}

BOOL CArtisticTextBlock::IsLastEffect(int nKind)
{
    return m_pDistortion != nullptr && m_pDistortion->GetCount() > 0 &&
           m_pDistortion->GetLastEffectKind() == static_cast<WORD>(nKind);
}

// ---- Removing effects ------------------------------------------------------------------------

void CArtisticTextBlock::RemoveEffects(CObjectView* pView, LONG flags[7])
{
    LONG attached[7] = {};
    GetEffectFlags(attached);
    // Nothing asked for is attached: a record would undo nothing.
    if (!EffectsAnyFlagged(flags, attached) && CUndoRemoveEffects::GetRedoTarget() == nullptr) {
        Invalidate();
        return;
    }
    const BOOL bDistortion = (flags[0] != 0 && attached[0] != 0) || (flags[1] != 0 && attached[1] != 0);
    // The passive kinds go into the "Remove effects" record shared with the shapes; the last
    // distortion effect joins them there.
    CShapeEffects::RemoveEffects(this, m_pPassiveEffects, pView, flags);
    if (!bDistortion)
        return;
    CUndoRemoveEffects* pRecord = CUndoRemoveEffects::GetRedoTarget();
    if (pRecord == nullptr && m_pDocument != nullptr)
        pRecord = dynamic_cast<CUndoRemoveEffects*>(m_pDocument->GetUndoStack().GetNextUndo());
    CEffectBase* pEffect = DetachLastDistortion();
    if (pRecord != nullptr)
        pRecord->m_effects.Add(pEffect);
    else
        delete pEffect;
    if (m_pPassiveEffects != nullptr)
        m_pPassiveEffects->UpdateEffects(pView, this);
    RecalcBounds();
    if (pView != nullptr)
        pView->SetStoredSelectionRect(m_rcBounds);
    Invalidate();
}

CEffectBase* CArtisticTextBlock::DetachLastDistortion()
{
    if (m_pDistortion == nullptr)
        return nullptr;
    CEffectBase* pEffect = m_pDistortion->DetachLastEffect();
    if (m_pDistortion->GetCount() == 0 || m_pUndistortedGlyphs == nullptr) {
        if (m_pUndistortedGlyphs != nullptr)
            CopyGlyphArray(m_glyphs, *m_pUndistortedGlyphs);
        FreeEffectData(0);
    } else {
        if (m_pGlyphsBeforeLast != nullptr)
            CopyGlyphArray(m_glyphs, *m_pGlyphsBeforeLast);
        else
            m_pGlyphsBeforeLast = new CPtrArray;
        CopyGlyphArray(*m_pGlyphsBeforeLast, *m_pUndistortedGlyphs);
        m_pDistortion->ApplyAllButLast(m_pGlyphsBeforeLast, CEffectBase::kGlyphPath);
    }
    RecalcBounds();
    return pEffect;
}

void CArtisticTextBlock::AttachDistortion(CEffectBase* pEffect)
{
    if (pEffect == nullptr)
        return;
    if (m_pDistortion == nullptr) {
        m_pDistortion = new CEffects;
        DeleteGlyphArray(m_pUndistortedGlyphs);
        m_pUndistortedGlyphs = new CPtrArray;
        CopyGlyphArray(*m_pUndistortedGlyphs, m_glyphs);
    }
    if (m_pGlyphsBeforeLast == nullptr)
        m_pGlyphsBeforeLast = new CPtrArray;
    CopyGlyphArray(*m_pGlyphsBeforeLast, m_glyphs);
    m_pDistortion->AddEffect(pEffect);
    m_pDistortion->ApplyLast(&m_glyphs, CEffectBase::kGlyphPath);
}

void CArtisticTextBlock::RestoreEffects(CObjectView* pView, int /*nExtra*/, CTelvaObj* /*pObj*/, CUndoAction* pRecord)
{
    // A removed distortion effect goes back first, so that the passive ones are rebuilt from the
    // glyphs it gives.
    CShapeEffects::RestoreDistortions(pRecord, [&](CEffectBase* pEffect) {
        Invalidate();
        AttachDistortion(pEffect);
        RecalcBounds();
    });
    CShapeEffects::RestoreEffects(this, m_pPassiveEffects, pView, pRecord);
}

// ---- Releasing effect data ---------------------------------------------------------------------

void CArtisticTextBlock::FreeEffectData(int /*x*/)
{
    DeleteGlyphArray(m_pUndistortedGlyphs);
    DeleteGlyphArray(m_pGlyphsBeforeLast);
    delete m_pDistortion;
    m_pDistortion = nullptr;
}

void CArtisticTextBlock::RemoveAllEffects()
{
    FreeEffectData(0);
    delete m_pPassiveEffects;
    m_pPassiveEffects = nullptr;
}

// ---- Roll-ups and the shape tool ---------------------------------------------------------------

void CArtisticTextBlock::UpdateEffectPanels(CObjectView* pView)
{
    CEnvelopePanel::ShowLastEnvelope(m_pDistortion);
    CPassiveEffectCommands::UpdateEffectPanels(m_pPassiveEffects, pView);
}

void CArtisticTextBlock::OnNodeToolSelect(CObjectView* /*pView*/)
{
    if (m_pDistortion != nullptr)
        m_pDistortion->BuildShape(0);
    RecalcBounds();
}

void CArtisticTextBlock::OnNodeToolDeselect()
{
    RecalcBounds();
    if (m_pDistortion == nullptr)
        return;
    m_pDistortion->FreeShape();
    if (m_pDistortion->GetCount() == 0)
        FreeEffectData(0);
}
