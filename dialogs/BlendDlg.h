// The Blend roll-up: steps, rotation and Show Path of a blend, with New Path, Detach, Reverse
// and Apply, each sent to the active view as one request.
#pragma once

#include "core/BlendParams.h"
#include "platform/ui/Dialog.h"

class CBlendDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 318;
    static constexpr int kStepsEdit = 1225;
    static constexpr int kRotateEdit = 1228;
    static constexpr int kNewPath = 1229;
    static constexpr int kRotateSpin = 1230;
    static constexpr int kApply = 1231;
    static constexpr int kStepsSpin = 1232;
    static constexpr int kDetach = 1106;
    static constexpr int kReverse = 1314;
    static constexpr int kShowPath = 1334;
    // Validate's answers.
    static constexpr int kValid = 0;
    static constexpr int kBadSteps = 1;
    static constexpr int kBadRotation = 2;

    explicit CBlendDlg(CWnd* pParent = nullptr);

    // Shows a blend's block (copied whole) without sending anything.
    void SetParams(const BlendParams& params);
    // 0 both fields good, 1 bad steps, 2 a bad rotation (which is reported first); a good value
    // is kept in the block even when the other is bad.
    int Validate();
    // Where the requests go instead of the active view (tests).
    void SetTarget(CWnd* pTarget) { m_pTarget = pTarget; }

    void OnApply();
    void OnNewPath();
    void OnDetach();
    void OnReverse();
    void OnShowPath();

    BlendParams m_block;
    // The record New Path sends: the view's pick mode (a path) and its two further values.
    LONG m_pickRequest[3] = {3, 1, 1};

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

    DECLARE_MESSAGE_MAP()

private:
    void Send(WPARAM nCode, LPARAM lParam);
    void RefreshControls();
    void EnableApply();

    CWnd* m_pTarget = nullptr;
};
