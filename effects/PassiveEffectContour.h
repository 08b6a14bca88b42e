// Contour: rings that follow the owner's outline at equal distances, outside or inside it, their
// colours stepping from the owner's own toward two target colours.
#pragma once

#include <vector>

#include "core/DoublePoint.h"
#include "core/ContourParams.h"
#include "effects/PassiveEffectResult.h"

struct FillRecord;
struct OutlineRecord;
struct PolygonRecord;

class CPassiveEffectContour : public CPassiveEffectResult {
    DECLARE_SERIAL(CPassiveEffectContour)
public:
    // For loading: kind 3, no rings yet.
    CPassiveEffectContour();
    CPassiveEffectContour(WORD wKind, const ContourParams& params);

    // Kind 3, the 20-byte block, then the rings as a CGroupObj (or the null object); no base
    // record before it. A block beyond what the roll-up can send is refused.
    void Serialize(CArchive& ar) override;

    const ContourParams& GetParameters() const { return m_params; }
    void SetParameters(const ContourParams& params) { m_params = params; }

    // Replaces the rings with new ones built from the owner's outline (PolygonRecord* rings)
    // and its outline and fill records.
    void BuildContour(const CPtrArray& polygons, const OutlineRecord& outline, const FillRecord& fill);

    CPassiveEffectBase* Clone() override;
    void Rebuild(CTelvaObj* pOwner, CPtrArray& polygons) override;
    void UpdateAttributes(CTelvaObj* pOwner) override;
    BOOL IsDrawnOnTop() override { return m_params.IsInside(); }
    void CollectExportResources(CObjectView* pView) override;

    // One ring polygon's points with the vector each point moves along per step.
    struct RingSource {
        std::vector<POINT> points;
        std::vector<DoublePoint> vectors;
    };
    // The offset vectors of every ring: the miter point at the given distance, pointing away from
    // the filled area (outside) or into it (inside). Rings are turned to one orientation first.
    static std::vector<RingSource> ComputeOffsetVectors(const CPtrArray& polygons, LONG nOffset, BOOL bInside);
    // Channel by channel from c0 toward c1, ring k of n (k = n gives c1).
    static COLORREF StepColour(COLORREF c0, COLORREF c1, int k, int n);

private:
    // The rings from the one next to the outline (k = 1) outward or inward, whatever their
    // order in the group.
    std::vector<CPolyPolygon*> RingsInStepOrder() const;
    void SetRingOutlines(const OutlineRecord& outline);
    void SetRingFills(const FillRecord& fill);

    ContourParams m_params;
};
