// Asks an Illustrator or EPS export whether text is written as curves and gradients as
// pictures; a question that does not apply to the page is greyed.
#pragma once

#include "platform/ui/Dialog.h"

class CDataExchange;

class CExportOptionsDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 465;
    static constexpr int kTextAsCurveCheck = 1639;
    static constexpr int kGradientAsBitmapCheck = 1646;

    explicit CExportOptionsDlg(CWnd* pParent = nullptr);

    BOOL m_bExportTextAsCurve = FALSE;
    BOOL m_bExportGradientAsBitmap = FALSE;
    BOOL m_bEnableText = FALSE;
    BOOL m_bEnableGradient = FALSE;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
