/*
 * Keeps one registered panel object and otherwise answers with a base object whose methods do
 * nothing, so callers of Get need no null test. Registering NULL brings that fallback back; the
 * registered object is not owned here.
 */
#include "model/EffectPanels.h"

namespace {

CEffectPanels s_nothingShown;
CEffectPanels* s_pPanels = nullptr;

}  // namespace

void CEffectPanels::Register(CEffectPanels* pPanels) { s_pPanels = pPanels; }

CEffectPanels& CEffectPanels::Get() { return s_pPanels ? *s_pPanels : s_nothingShown; }

void CEffectPanels::ShowContourParameters(const ContourParams& /*params*/) {}

void CEffectPanels::ShowShadowParameters(const ShadowParams& /*params*/) {}

void CEffectPanels::ShowExtrudeParameters(const ExtrudeParameterBlock& /*params*/) {}
void CEffectPanels::ShowBlendParameters(const BlendParams& /*params*/) {}

void CEffectPanels::UpdateTransformPages(CTelvaView* /*pView*/) {}
