// The Extrude roll-up: type, light direction, turn and tilt, side colour and depth of an
// extrusion, sent to the active view's selected object with every change (the depth on Apply),
// with a wireframe preview of the working block.
#pragma once

#include "core/ExtrudeParameterBlock.h"
#include "dialogs/ColorButton.h"
#include "dialogs/ExtrudeGridWnd.h"
#include "dialogs/ExtrudePreviewWnd.h"
#include "dialogs/SampleButton.h"
#include "platform/ui/Dialog.h"

class CExtrudeDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 305;
    static constexpr int kTypeList = 1214;
    static constexpr int kGridFrame = 1215;
    static constexpr int kUp = 1216;
    static constexpr int kDown = 1217;
    static constexpr int kLeft = 1108;
    static constexpr int kRight = 1109;
    static constexpr int kColourSample = 1218;
    static constexpr int kColourArrow = 1219;
    static constexpr int kDepthEdit = 1221;
    static constexpr int kApply = 1222;
    static constexpr int kDepthSpin = 1224;
    static constexpr int kPreviewFrame = 1223;
    static constexpr int kUnitName = 1477;
    static constexpr int kDirectionCount = 9;
    static constexpr int kDefaultCell = 2;
    static constexpr LONG kMostDepth = 14400;
    static constexpr double kSpinScale = 10.0;

    // The working block starts from the defaults: parallel, an inch deep, lit from cell 2,
    // tilted 75 degrees, grey sides.
    CExtrudeDlg();

    // Shows a block (the selected object's extrusion) without sending anything.
    void SetParameters(const ExtrudeParameterBlock& params);
    // The depth keeps its twips when the measurement unit changes.
    void OnUnitChange(int nOldUnit, int nNewUnit);
    // The ExtrudeRotationStep setting, in degrees.
    void SetRotationStep(int nStep) { m_nRotationStep = nStep; }
    // The grid cell whose direction equals the block's, component by component; cell 2 for none.
    int CellOfDirection(const CVector3D& direction) const;
    const CVector3D& DirectionOfCell(int nCell) const { return m_directions[nCell]; }
    // The grid chose a cell: a new direction sends code 2.
    void ChooseCell(int nCell);
    // Up and Down tilt, Left and Right turn, by the step within their limits; code 2.
    void Turn(int nButton);
    // What the colour drop-down does once a colour was chosen: code 4.
    void TakeColour(COLORREF colour);
    // Checks the depth text and sends code 16, or shows why not.
    void OnApply();
    // Where the messages go instead of the active view (tests, a view of its own).
    void SetTarget(CWnd* pTarget) { m_pTarget = pTarget; }

    ExtrudeParameterBlock m_block;
    double m_dDepth = 1.0;            // in the current unit
    double m_dSmallestDepth = 0.0;
    double m_dLargestDepth = 10.0;    // 14400 twips in the current unit
    int m_nRotationStep = 5;
    CExtrudeGridWnd m_grid;
    CExtrudePreviewWnd m_preview;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnSelchangeType();
    LRESULT OnGridPicked(WPARAM wParam, LPARAM lParam);
    void OnUp() { Turn(kUp); }
    void OnDown() { Turn(kDown); }
    void OnLeft() { Turn(kLeft); }
    void OnRight() { Turn(kRight); }
    void OnColourArrow();
    void OnChangeDepth();
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

    DECLARE_MESSAGE_MAP()

private:
    void Send(WPARAM nCode);
    int UnitTwips() const;
    int UnitTwips(int nUnit) const;
    void ShowDepth();
    void RefreshDepthControls();
    void EnableApply();
    void ShowRangeBox();
    void CreatePreview();

    CVector3D m_directions[kDirectionCount];
    CColorButton m_colourArrow;
    CSampleButton m_colourSample;
    CWnd* m_pTarget = nullptr;
};
