// The Multicolor Gradient window: a modeless tool window in which the user builds a gradient of
// up to 32 colour stops, sees it applied to the selection as it is edited, and keeps named
// gradients as presets in the application's preset list.
#pragma once

#include "core/FillRecord.h"
#include "dialogs/ColorScrollGridWnd.h"
#include "dialogs/GradientSampleWnd.h"
#include "dialogs/GradientStopBar.h"
#include "platform/mfc/String.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"

class CPtrArray;

class CMultiGradientDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 456;
    static constexpr int kPresetBox = 1635;
    static constexpr int kAddButton = 1636;
    static constexpr int kDeleteButton = 1637;
    static constexpr int kSample = 1617;
    static constexpr int kTypeBox = 1615;
    static constexpr int kAngleEdit = 1616;
    static constexpr int kLocationEdit = 1398;
    static constexpr int kStopBar = 1614;
    static constexpr int kSwatchGrid = 1633;
    static constexpr int kApplyButton = 1640;
    static constexpr int kMinAngle = -360;
    static constexpr int kMaxAngle = 360;
    static constexpr int kGridColumns = 12;
    static constexpr int kGridRows = 10;
    static constexpr int kGridCells = 252;
    // The block's type words as the Type list shows them.
    static constexpr LONG kLinear = 0;
    static constexpr LONG kRadial = 1;

    explicit CMultiGradientDlg(CWnd* pParent = nullptr);

    BOOL Create();
protected:
    // CDialog's own forms are for this class's making only, not for its users.
    using CDialog::Create;
public:
    // The view's selection changed: a multicolour gradient in it becomes the edited one.
    void OnSelectionChanged(const FillRecord& selectionFill);
    void UpdateFromSelection(const FillRecord& selectionFill);
    // The selected stop takes the colour (and the selection the changed gradient); FALSE when
    // no stop is selected.
    BOOL SetStopColor(COLORREF colour);

    // The first preset named exactly so, or -1.
    int FindPreset(LPCSTR name) const;
    // Inserts the preset where its name sorts, in the list and in the box; returns its index.
    int InsertPreset(FillRecord* pPreset);
    // "Untitled 1", or the first "Untitled n" no preset has.
    CString UntitledName() const;

    // The application's presets (FillRecord*, each owning its stop block), set by the opener.
    CPtrArray* m_pPresets = nullptr;

    CButton m_deleteButton;
    CButton m_addButton;
    CComboBox m_presetBox;
    CComboBox m_typeBox;
    CEdit m_locationEdit;
    CGradientStopBar m_stopBar;
    CGradientSampleWnd m_sample;
    CColorScrollGridWnd m_swatches;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Enter applies; the window stays.
    void OnOK() override;
    void OnApply();
    void OnSelchangeType();
    void OnSelchangePreset();
    void OnAddPreset();
    void OnDeletePreset();
    void OnChangeAngle();
    void OnChangeLocation();
    LRESULT OnStopMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnSwatchPicked(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CRect PlaceholderRect(int nId) const;
    void CreateStopBar();
    void CreateSwatchGrid();
    void ReadControls();
    // Type, angle and a location of 0 as the gradient has them.
    void ShowGradientSettings(const FillRecord& fill);
    void ShowType(LONG type);
    void UpdateSample();
    FillRecord* PresetAt(int nIndex) const;
    // Replaces a preset's gradient by the bar's, keeping the preset's name.
    void OverwritePreset(int nIndex);
};
