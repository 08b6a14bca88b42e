// The Contour roll-up: direction, line and fill colours, offset and steps of a contour, sent to
// the active view's selected object whenever they change or Apply is pressed.
#pragma once

#include "core/ContourParams.h"
#include "dialogs/EffectGlyphButton.h"
#include "platform/ui/Dialog.h"

class CContourDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 295;
    static constexpr int kDirectionList = 1195;
    static constexpr int kLineSwatch = 1196;
    static constexpr int kLineArrow = 1197;
    static constexpr int kFillArrow = 1198;
    static constexpr int kFillSwatch = 1199;
    static constexpr int kStepsEdit = 1201;
    static constexpr int kOffsetEdit = 1202;
    static constexpr int kStepsSpin = 1203;
    static constexpr int kOffsetSpin = 1204;
    static constexpr int kUnitName = 1476;
    static constexpr int kApply = 1194;
    static constexpr double kMinimumOffset = 0.001;
    static constexpr double kSpinScale = 100.0;
    static constexpr int kMostSteps = 10000;

    // Starts from the given block (the application's defaults).
    explicit CContourDlg(const ContourParams& defaults = ContourParams());

    // The display fields from a block's values, the offset in the current unit.
    void SetValues(LONG nOffset, LONG nSteps, COLORREF line, COLORREF fill, DWORD dwDirection);
    // Shows a block (the selected object's contour) without sending anything.
    void SetParameters(const ContourParams& params);
    // The offset keeps its twips when the measurement unit changes.
    void OnUnitsChanged(int nOldUnit, int nNewUnit);
    // 0 both fields good, 1 a bad offset, 2 bad steps (2 wins).
    int Validate();
    // Validates, ignores the result and sends the block with the code.
    void SendToView(WPARAM nCode);
    // What the colour drop-downs do once a colour was chosen.
    void TakeLineColour(COLORREF colour);
    void TakeFillColour(COLORREF colour);
    // Where the messages go instead of the active view (tests, a view of its own).
    void SetTarget(CWnd* pTarget) { m_pTarget = pTarget; }

    ContourParams m_block;
    double m_dOffset = 0.0;       // in the current unit
    int m_nSteps = 5;
    COLORREF m_lineColour = 0;
    COLORREF m_fillColour = 0;
    int m_nDirection = 0;
    double m_dMaximum = 10.0;     // 14400 twips in the current unit
    BOOL m_bSpinText = FALSE;

    void OnApply();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnSelchangeDirection();
    void OnLineArrow();
    void OnFillArrow();
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnChangeOffset();

    DECLARE_MESSAGE_MAP()

private:
    // The message to the target, or to the active view.
    void Send(WPARAM nCode);
    int UnitTwips() const;
    int UnitTwips(int nUnit) const;
    void ShowOffset();
    void RefreshControls();
    BOOL PickColour(int nArrow, COLORREF current, COLORREF& chosen);

    CEffectGlyphButton m_lineSwatch;
    CEffectGlyphButton m_fillSwatch;
    CEffectGlyphButton m_lineArrow;
    CEffectGlyphButton m_fillArrow;
    CWnd* m_pTarget = nullptr;
};
