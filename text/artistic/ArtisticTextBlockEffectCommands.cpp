// An artistic text under the Effects menu and the shape tool's node commands: which effects it
// takes (the view makes it a curve before a contour, shadow or extrusion), the node commands
// that reach its last distortion effect, and the special fill a clip asks for.
#include "text/artistic/ArtisticTextBlock.h"

#include "model/EffectBase.h"
#include "model/Effects.h"
#include "model/PassiveEffectBase.h"
#include "model/PassiveEffects.h"
#include "platform/ui/CmdUI.h"

namespace {

// Envelope, contour, shadow and extrude: kinds 2 to 5.
bool ArtEffectAlwaysTaken(int nKind)
{
    return nKind >= CEffectBase::kEnvelope && nKind <= CPassiveEffectBase::kExtrude;
}

}  // namespace

void CArtisticTextBlock::OnUpdateEffects(int nKind, CCmdUI* pCmdUI, int /*nIgnored*/)
{
    BOOL bEnable = FALSE;
    if (nKind == CEffectBase::kPerspective)
        bEnable = m_pDistortion == nullptr;
    else if (ArtEffectAlwaysTaken(nKind))
        bEnable = TRUE;
    else if (nKind == CPassiveEffectBase::kClips)
        bEnable = m_pPassiveEffects == nullptr;
    pCmdUI->Enable(bEnable);
}

BOOL CArtisticTextBlock::CanApplyEffect(int nKind, int /*nExtra*/)
{
    if (nKind == CEffectBase::kPerspective)
        return m_pDistortion == nullptr;
    return ArtEffectAlwaysTaken(nKind) ? TRUE : FALSE;
}

void CArtisticTextBlock::DoNodeOperation(int nOperation, CObjectView* pView)
{
    if (m_pDistortion)
        m_pDistortion->OnNodeCommand(static_cast<UINT>(nOperation), pView);
}

void CArtisticTextBlock::RestoreNodes(CUndoAction* pRecord, CObjectView* pView)
{
    if (m_pDistortion)
        m_pDistortion->OnNodeCommand2(pRecord, pView);
}

void CArtisticTextBlock::OnUpdateNodeCommand(UINT nID, CCmdUI* pCmdUI, CObjectView* pView)
{
    if (m_pDistortion)
        m_pDistortion->OnUpdateNodeCommand(nID, pCmdUI, pView);
}

BOOL CArtisticTextBlock::NeedsSpecialFill(CDC* pDC, CObjectView* pView)
{
    if (m_pPassiveEffects && m_pPassiveEffects->HasClip())
        return TRUE;
    return CDrawPenBrush::NeedsSpecialFill(pDC, pView);
}
