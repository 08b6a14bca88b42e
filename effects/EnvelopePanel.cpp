/*
 * Checks the kind of the list's last effect before casting it to an envelope, then hands its three
 * modes to the roll-up, which otherwise keeps what it shows.
 */
#include "effects/EnvelopePanel.h"

#include "effects/EffectEnvelope.h"
#include "effects/EnvelopeDlg.h"
#include "model/Effects.h"

void CEnvelopePanel::ShowLastEnvelope(const CEffects* pEffects)
{
    if (!pEffects || pEffects->GetCount() == 0 || pEffects->GetLastEffectKind() != CEffectBase::kEnvelope)
        return;
    const auto* pEnvelope = static_cast<const CEffectEnvelope*>(pEffects->GetLastEffect());
    if (CEnvelopeDlg* pDialog = CEnvelopeDlg::GetInstance())
        pDialog->SetModes(pEnvelope->m_editMode, pEnvelope->m_mapMode, pEnvelope->m_keepLines);
}
