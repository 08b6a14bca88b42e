// Shadow: the owner's outline moved by a fixed distance and drawn behind it, either one solid
// polygon or five nested rings fading from white to the shadow colour.
#pragma once

#include "effects/PassiveEffectResult.h"
#include "core/ShadowParams.h"

class CPassiveEffectShadow : public CPassiveEffectResult {
    DECLARE_SERIAL(CPassiveEffectShadow)
public:
    // The soft shadow's rings: five of them, 40 twips apart, inside the moved outline.
    static constexpr LONG kSoftOffset = 40;
    static constexpr LONG kSoftSteps = 5;

    // For loading: kind 4, no result yet.
    CPassiveEffectShadow();
    CPassiveEffectShadow(WORD wKind, const ShadowParams& params);

    // The base record (kind 4), kind 4 again, the 20-byte block, then the result as a CGroupObj
    // (or the null object).
    void Serialize(CArchive& ar) override;

    const ShadowParams& GetParameters() const { return m_params; }
    void SetParameters(const ShadowParams& params) { m_params = params; }

    // Replaces the result with one built from the owner's outline (PolygonRecord* rings).
    void BuildShadow(const CPtrArray& polygons);

    CPassiveEffectBase* Clone() override;
    void Rebuild(CTelvaObj* pOwner, CPtrArray& polygons) override;

private:
    ShadowParams m_params;
};
