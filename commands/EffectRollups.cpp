/*
 * Creates the effect roll-ups on demand and passes parameter and unit changes to those that exist.
 * Each Open method returns the dialog already made, ignoring its arguments then, so defaults count
 * only at creation. The Show methods and OnUnitsChanged do nothing for a dialog not yet opened.
 * After DestroyAll the next Open builds a new dialog.
 */
#include "commands/EffectRollups.h"

#include "commands/TelvaView.h"
#include "dialogs/BlendDlg.h"
#include "dialogs/ContourDlg.h"
#include "dialogs/ExtrudeDlg.h"
#include "dialogs/ShadowDlg.h"

CEffectRollups& CEffectRollups::Get()
{
    // Allocated once and not deleted here, so no static destructor runs for it at exit; the
    // dialogs are released through DestroyAll.
    static CEffectRollups* s_pRollups = new CEffectRollups;
    return *s_pRollups;
}

CContourDlg* CEffectRollups::OpenContourDlg(CWnd* pOwner, const ContourParams& defaults)
{
    if (m_pContour)
        return m_pContour;
    auto* pDlg = new CContourDlg(defaults);
    if (!pDlg->Create(CContourDlg::kTemplateId, pOwner)) {
        // The member is still null at this point, so a failed attempt leaves nothing behind and
        // the next call tries again.
        delete pDlg;
        return nullptr;
    }
    m_pContour = pDlg;
    return m_pContour;
}

CShadowDlg* CEffectRollups::OpenShadowDlg(CWnd* pOwner, int nShadowOffset)
{
    if (m_pShadow)
        return m_pShadow;
    auto* pDlg = new CShadowDlg(nShadowOffset);
    if (!pDlg->Create(CShadowDlg::kTemplateId, pOwner)) {
        delete pDlg;
        return nullptr;
    }
    m_pShadow = pDlg;
    return m_pShadow;
}

CExtrudeDlg* CEffectRollups::OpenExtrudeDlg(CWnd* pOwner)
{
    if (m_pExtrude)
        return m_pExtrude;
    auto* pDlg = new CExtrudeDlg;
    if (!pDlg->Create(CExtrudeDlg::kTemplateId, pOwner)) {
        delete pDlg;
        return nullptr;
    }
    m_pExtrude = pDlg;
    return m_pExtrude;
}

void CEffectRollups::OnUnitsChanged(int nOldUnit, int nNewUnit)
{
    if (m_pExtrude)
        m_pExtrude->OnUnitChange(nOldUnit, nNewUnit);
}

void CEffectRollups::ShowExtrudeParameters(const ExtrudeParameterBlock& params)
{
    if (m_pExtrude)
        m_pExtrude->SetParameters(params);
}

CBlendDlg* CEffectRollups::OpenBlendDlg(CWnd* pOwner)
{
    if (m_pBlend)
        return m_pBlend;
    auto* pDlg = new CBlendDlg(pOwner);
    if (!pDlg->Create(CBlendDlg::kTemplateId, pOwner)) {
        delete pDlg;
        return nullptr;
    }
    m_pBlend = pDlg;
    return m_pBlend;
}

namespace {

template <class Dialog>
void DestroyDialog(Dialog*& pDlg)
{
    if (pDlg == nullptr)
        return;
    // The window goes first, while the dialog object is still whole to handle the messages of its
    // destruction.
    pDlg->DestroyWindow();
    delete pDlg;
    // The parameter refers to the member itself, so a second DestroyAll finds null and does
    // nothing.
    pDlg = nullptr;
}

}  // namespace

void CEffectRollups::DestroyAll()
{
    DestroyDialog(m_pContour);
    DestroyDialog(m_pShadow);
    DestroyDialog(m_pExtrude);
    DestroyDialog(m_pBlend);
}

void CEffectRollups::ShowContourParameters(const ContourParams& params)
{
    if (m_pContour)
        m_pContour->SetParameters(params);
}

void CEffectRollups::ShowShadowParameters(const ShadowParams& params)
{
    if (m_pShadow)
        m_pShadow->SetParameters(params);
}

void CEffectRollups::ShowBlendParameters(const BlendParams& params)
{
    if (m_pBlend)
        m_pBlend->SetParams(params);
}
