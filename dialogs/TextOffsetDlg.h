// Text > Attribute > Offset...: the four distances between a text object's edges and its text,
// each in the current measurement unit in a box with a spin, from 0 to two inches. The caller
// sets the insets in twips before DoModal and reads the resulting rectangle after IDOK.
#pragma once

#include "platform/mfc/Rect.h"
#include "platform/ui/Dialog.h"

class CScrollBar;

class CTextOffsetDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 359;
    // The boxes, their spins and their unit labels, in the order left, right, top, bottom.
    static constexpr int kSideCount = 4;
    static const int kBoxes[kSideCount];
    static const int kSpins[kSideCount];
    static const int kUnitLabels[kSideCount];
    // Spin positions per unit: 0.02 of a unit a click.
    static constexpr double kSpinScale = 50.0;
    static constexpr int kMaxInsetTwips = 2880;
    // What a box that fails the check on OK leaves: none, or the side (1 left to 4 bottom).
    static constexpr int kCheckPassed = 0;

    explicit CTextOffsetDlg(CWnd* pParent = nullptr);

    // Twips, in the current measurement unit.
    void SetOffsets(int left, int top, int right, int bottom);
    void SetOffsetsInUnit(int left, int top, int right, int bottom, int twipsPerUnit);
    // Reads the four boxes as OK does: the code of the last box out of range or of the first
    // with a letter (after its message), else kCheckPassed with the sides taken.
    int CheckOffsets();

    double m_dLower = 0.0;
    double m_dUpper = 0.0;
    double m_offsets[kSideCount] = {};   // left, right, top, bottom, in the unit
    CRect m_rcResult;                    // left, top, right, bottom, twips
    double m_dScale = kSpinScale;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnChangeOffset(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    int SpinPosition(double value) const { return static_cast<int>(value * m_dScale); }
    void ShowOffset(int side);
    static int SideOfControl(const int (&ids)[kSideCount], int nID);

    int m_nUnitTwips = 1440;
};
