// Tools > Options...: the program's settings, some shown in other units than they are kept in
// (points for twips, list positions for sizes). OK writes back only what the user changed, so a
// stored value the dialog cannot show exactly survives an OK that did not touch it.
#pragma once

#include "dialogs/OptionSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Static.h"

class CDataExchange;

class COptionsDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 392;
    static constexpr int kSmoothnessCount = 11;
    static const int kSmoothnessTable[kSmoothnessCount];
    // What ApplyTo changed that the view must act on.
    enum Changes { kGridChanged = 1, kGridLineChanged = 2, kFrameOutlineChanged = 4, kUnitChanged = 8 };

    COptionsDlg();

    // Fills the fields from the settings; values between the dialog's steps open at the nearest.
    void LoadSettings(const OptionSettings& settings);
    // Writes every field the user changed into the settings; the Changes bits of what changed.
    int ApplyTo(OptionSettings& settings) const;

    void SetGridIndexFromSize(int nGridSize);
    int GetGridSize() const;
    // The number of grid sizes the unit offers.
    static int GridSizeCount(int nUnit);

    CComboBox m_units;
    CButton m_frameOutlineCheck;
    CComboBox m_gridLineTypes;
    CEdit m_bitmapPadEdit;
    CButton m_outlineCheck;
    CButton m_fillCheck;
    CEdit m_extrudeEdit;
    CEdit m_shadowEdit;
    CEdit m_nudgeEdit;
    CEdit m_smoothnessEdit;
    CEdit m_undoLevelsEdit;
    int m_nSmoothness = 0;
    int m_nGridIndex = 0;
    int m_nNudge = 0;
    int m_nShadowOffset = 0;
    int m_nExtrudeStep = 0;
    int m_bUseCurrentFill = 0;
    int m_bUseCurrentOutline = 0;
    int m_nBitmapPad = 0;
    int m_nGridLineType = -1;
    int m_bFrameOutline = 0;
    int m_nUnit = 0;
    int m_nUndoLevels = 0;
    int m_bPrintGrid = 0;
    CStatic m_gridUnitLabel;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnSelchangeGridSize();
    void OnSelchangeGridLineType();
    void OnSelchangeUnits();
    DECLARE_MESSAGE_MAP()

private:
    void FillGridSizes();

    // The fields as LoadSettings set them, to tell what the user changed.
    OptionSettings m_loaded;
    int m_nLoadedSmoothness = 0;
    int m_nLoadedGridIndex = 0;
    int m_nLoadedShadow = 0;
    int m_nLoadedPad = 0;
};
