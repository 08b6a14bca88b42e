// The Transformation panel's Mirror page: mirrors the selection horizontally, vertically or both.
#pragma once

#include "dialogs/TransformMessages.h"
#include "dialogs/TransformPage.h"

class CMirrorDlg : public CTransformPage {
public:
    static constexpr UINT kTemplateId = 339;
    static constexpr int kHorizontalCheck = 1298;
    static constexpr int kVerticalCheck = 1299;
    static constexpr int kApplyToDuplicate = 1295;
    static constexpr int kApply = 1296;

    CMirrorDlg();

    UINT GetApplyButtonId() const override { return kApply; }
    // Nothing to reset: the check boxes keep the user's choice.
    void Reset() {}
    // Both buttons only while every selected object takes a mirror.
    void UpdateApplyButtons(CWnd* pView);
    // Reads the check boxes into the record; there is no failure.
    int Validate();

    int m_nHorizontal;
    int m_nVertical;
    TransformMirrorRecord m_mirrorRecord;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void ApplyWith(UINT message) override;

    DECLARE_MESSAGE_MAP()
};
