// The program's one Contour roll-up, Shadow page and Extrude roll-up, made on first use and kept for the rest
// of the run, and the answers the effects get when they ask to show their parameters.
#pragma once

#include "platform/mfc/Afx.h"

class CBlendDlg;
class CContourDlg;
class CExtrudeDlg;
class CShadowDlg;
class CTelvaView;
class CWnd;
struct BlendParams;
struct ContourParams;
struct ExtrudeParameterBlock;
struct ShadowParams;

class CEffectRollups {
public:
    // The instance, registered with the effects the first time it is asked for.
    static CEffectRollups& Get();

    CContourDlg* GetContourDlg() const { return m_pContour; }
    CShadowDlg* GetShadowDlg() const { return m_pShadow; }
    // Made from its template when there is none yet, owned by the main window; null when the
    // window cannot be made.
    CContourDlg* OpenContourDlg(CWnd* pOwner, const ContourParams& defaults);
    CShadowDlg* OpenShadowDlg(CWnd* pOwner, int nShadowOffset);
    CExtrudeDlg* GetExtrudeDlg() const { return m_pExtrude; }
    CExtrudeDlg* OpenExtrudeDlg(CWnd* pOwner);
    // The roll-ups that show measurements keep their values in twips.
    void OnUnitsChanged(int nOldUnit, int nNewUnit);
    CBlendDlg* GetBlendDlg() const { return m_pBlend; }
    CBlendDlg* OpenBlendDlg(CWnd* pOwner);
    // Destroys every roll-up (at exit, and between tests).
    void DestroyAll();

    // The roll-ups that are open show an effect's parameters.
    void ShowContourParameters(const ContourParams& params);
    void ShowShadowParameters(const ShadowParams& params);
    void ShowExtrudeParameters(const ExtrudeParameterBlock& params);
    void ShowBlendParameters(const BlendParams& params);

private:
    CEffectRollups() = default;

    CContourDlg* m_pContour = nullptr;
    CShadowDlg* m_pShadow = nullptr;
    CExtrudeDlg* m_pExtrude = nullptr;
    CBlendDlg* m_pBlend = nullptr;
};
