#include "dialogs/MultiGradientDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/DrawUtils.h"
#include "core/GradientStopBlock.h"
#include "dialogs/ColorMessages.h"
#include "dialogs/PickerServices.h"
#include "dialogs/PresetNameDlg.h"
#include "platform/mfc/PtrArray.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/DialogDataExchange.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMapEntries.h"

namespace {

const char kOverrideQuestion[] = "Preset name is already been used, Override it?";
const char kUntitled[] = "Untitled ";
const char kNoLocation[] = "0.00";

// The name a preset shows: its stop block's, or none.
const char* PresetName(const FillRecord* pPreset)
{
    return pPreset != nullptr && pPreset->stopBlock != nullptr ? pPreset->stopBlock->presetName : "";
}

void WritePresetName(FillRecord& preset, const CString& name)
{
    if (preset.stopBlock == nullptr)
        return;
    char* field = preset.stopBlock->presetName;
    const size_t length = std::min(static_cast<size_t>(name.GetLength()), size_t(GradientStopBlock::kNameSize - 1));
    std::memcpy(field, name.GetString(), length);
    std::memset(field + length, 0, GradientStopBlock::kNameSize - length);
}

CString FormatPercent(int percent)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%3.2f", static_cast<double>(percent));
    return CString(text);
}

CString FormatAngle(int angle)
{
    char text[16];
    std::snprintf(text, sizeof(text), "%d", angle);
    return CString(text);
}

}  // namespace

BEGIN_MESSAGE_MAP(CMultiGradientDlg, CDialog)
    ON_BN_CLICKED(kApplyButton, OnApply)
    ON_CBN_SELCHANGE(kTypeBox, OnSelchangeType)
    ON_CBN_SELCHANGE(kPresetBox, OnSelchangePreset)
    ON_BN_CLICKED(kAddButton, OnAddPreset)
    ON_BN_CLICKED(kDeleteButton, OnDeletePreset)
    ON_EN_CHANGE(kAngleEdit, OnChangeAngle)
    ON_EN_CHANGE(kLocationEdit, OnChangeLocation)
    ON_MESSAGE(CGradientStopBar::kStopMessage, OnStopMessage)
    ON_MESSAGE(ColorMessages::kSwatchPicked, OnSwatchPicked)
END_MESSAGE_MAP()

CMultiGradientDlg::CMultiGradientDlg(CWnd* pParent) : CDialog(kTemplateId, pParent) {}

// Without a parent window: the view that opens it may close while the window lives on.
BOOL CMultiGradientDlg::Create() { return CDialog::Create(kTemplateId, nullptr); }

void CMultiGradientDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kDeleteButton, m_deleteButton);
    DDX_Control(pDX, kAddButton, m_addButton);
    DDX_Control(pDX, kPresetBox, m_presetBox);
    DDX_Control(pDX, kTypeBox, m_typeBox);
    DDX_Control(pDX, kLocationEdit, m_locationEdit);
}

// ---- Opening -----------------------------------------------------------------------------------

BOOL CMultiGradientDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_typeBox.AddString("Linear");
    m_typeBox.AddString("Radial");
    for (INT_PTR i = 0; m_pPresets != nullptr && i < m_pPresets->GetSize(); ++i)
        m_presetBox.AddString(PresetName(PresetAt(static_cast<int>(i))));
    m_presetBox.SetCurSel(-1);
    CreateStopBar();
    ShowType(m_stopBar.m_fill.stopBlock->shape);
    SetDlgItemText(kAngleEdit, FormatAngle(m_stopBar.m_fill.gradientAngle).GetString());
    m_sample.SetFill(m_stopBar.m_fill);
    m_sample.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, PlaceholderRect(kSample), this, kSample);
    CreateSwatchGrid();
    return TRUE;
}

CRect CMultiGradientDlg::PlaceholderRect(int nId) const
{
    CRect rect(0, 0, 0, 0);
    if (CWnd* pPlace = GetDlgItem(nId)) {
        pPlace->GetWindowRect(&rect);
        ScreenToClient(&rect);
    }
    return rect;
}

void CMultiGradientDlg::CreateStopBar()
{
    const CRect place = PlaceholderRect(kStopBar);
    m_stopBar.m_fill.FreeStopBlock();
    CDrawUtils::InitGradientFill(m_stopBar.m_fill);
    m_stopBar.SetBarSize(place.Width(), place.Height());
    m_stopBar.SetMarkerTop(static_cast<int>(place.Height() * 0.75) + 2);
    m_stopBar.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, place, this, kStopBar);
    m_stopBar.ResetStops();
    m_stopBar.LoadStops();
}

void CMultiGradientDlg::CreateSwatchGrid()
{
    const CRect place = PlaceholderRect(kSwatchGrid);
    const int bar = ::GetSystemMetrics(SM_CXVSCROLL);
    const int width = ((place.Width() - bar) / kGridColumns) * kGridColumns + bar;
    const int height = (place.Height() / kGridRows) * kGridRows;
    const CRect grid(place.left, place.top, place.left + width, place.top + height);
    m_swatches.SetGridSize(kGridColumns, kGridRows, kGridCells);
    m_swatches.Setup(grid, RGB(0, 0, 0), TRUE, kSwatchGrid, 0);
    m_swatches.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_VSCROLL, grid, this, kSwatchGrid);
}

// ---- The controls ------------------------------------------------------------------------------

void CMultiGradientDlg::ShowType(LONG type)
{
    m_typeBox.SetCurSel(type != kLinear ? 1 : 0);
    if (CWnd* pAngle = GetDlgItem(kAngleEdit))
        pAngle->EnableWindow(type != kRadial);
}

void CMultiGradientDlg::ShowGradientSettings(const FillRecord& fill)
{
    ShowType(fill.stopBlock != nullptr ? fill.stopBlock->shape : kLinear);
    SetDlgItemText(kAngleEdit, FormatAngle(fill.gradientAngle).GetString());
    SetDlgItemText(kLocationEdit, kNoLocation);
}

void CMultiGradientDlg::ReadControls()
{
    GradientStopBlock* block = m_stopBar.m_fill.stopBlock;
    const int type = m_typeBox.GetCurSel();
    if (block != nullptr && type >= 0)
        block->shape = type;
    if (block == nullptr || block->shape != kRadial) {
        BOOL bNumber = FALSE;
        const int angle = static_cast<int>(GetDlgItemInt(kAngleEdit, &bNumber, TRUE));
        if (bNumber && angle >= kMinAngle && angle <= kMaxAngle)
            m_stopBar.m_fill.gradientAngle = static_cast<SHORT>(angle);
    }
    CString location;
    GetDlgItemText(kLocationEdit, location);
    if (m_stopBar.HasSelection())
        m_stopBar.SetSelectedPositionQuiet(std::strtod(location.GetString(), nullptr));
}

void CMultiGradientDlg::UpdateSample()
{
    if (m_sample.GetSafeHwnd() == nullptr)
        return;
    m_sample.SetFill(m_stopBar.m_fill);
    m_sample.Invalidate(TRUE);
    m_sample.UpdateWindow();
}

void CMultiGradientDlg::OnApply()
{
    ReadControls();
    m_stopBar.StoreStops();
    m_stopBar.Invalidate(TRUE);
    m_stopBar.UpdateWindow();
    m_stopBar.NotifyView();
    UpdateSample();
}

void CMultiGradientDlg::OnOK() { OnApply(); }

void CMultiGradientDlg::OnSelchangeType()
{
    const int type = m_typeBox.GetCurSel();
    if (type < 0)
        return;
    m_stopBar.m_fill.stopBlock->shape = type;
    if (CWnd* pAngle = GetDlgItem(kAngleEdit))
        pAngle->EnableWindow(type != kRadial);
    OnApply();
}

// Typed values take effect on Apply.
void CMultiGradientDlg::OnChangeAngle() {}

void CMultiGradientDlg::OnChangeLocation() {}

LRESULT CMultiGradientDlg::OnStopMessage(WPARAM wParam, LPARAM lParam)
{
    if (wParam == CGradientStopBar::kStopDragged) {
        const int percent = std::clamp(static_cast<int>(lParam), 0, 100);
        SetDlgItemText(kLocationEdit, FormatPercent(percent).GetString());
        UpdateSample();
    } else if (wParam == CGradientStopBar::kStopPicked) {
        m_swatches.SelectColor(static_cast<COLORREF>(lParam));
    }
    return 1;
}

LRESULT CMultiGradientDlg::OnSwatchPicked(WPARAM wParam, LPARAM lParam)
{
    if (wParam == 1 && lParam != 0)
        SetStopColor(*reinterpret_cast<const COLORREF*>(lParam));
    return 1;
}

BOOL CMultiGradientDlg::SetStopColor(COLORREF colour)
{
    if (!m_stopBar.SetSelectedColor(colour))
        return FALSE;
    UpdateSample();
    return TRUE;
}

// ---- The selection -----------------------------------------------------------------------------

void CMultiGradientDlg::OnSelectionChanged(const FillRecord& selectionFill) { UpdateFromSelection(selectionFill); }

void CMultiGradientDlg::UpdateFromSelection(const FillRecord& selectionFill)
{
    if (GetSafeHwnd() == nullptr)
        return;
    if (!selectionFill.IsMultiColorGradient() || selectionFill.stopBlock == nullptr) {
        m_stopBar.ClearSelection();
        return;
    }
    ShowGradientSettings(selectionFill);
    m_stopBar.SetFillQuiet(selectionFill);
    UpdateSample();
}

// ---- Presets -----------------------------------------------------------------------------------

FillRecord* CMultiGradientDlg::PresetAt(int nIndex) const
{
    if (m_pPresets == nullptr || nIndex < 0 || nIndex >= m_pPresets->GetSize())
        return nullptr;
    return static_cast<FillRecord*>((*m_pPresets)[nIndex]);
}

int CMultiGradientDlg::FindPreset(LPCSTR name) const
{
    for (INT_PTR i = 0; m_pPresets != nullptr && i < m_pPresets->GetSize(); ++i) {
        const FillRecord* pPreset = PresetAt(static_cast<int>(i));
        if (pPreset != nullptr && pPreset->stopBlock != nullptr && std::strcmp(pPreset->stopBlock->presetName, name) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

CString CMultiGradientDlg::UntitledName() const
{
    for (int n = 1;; ++n) {
        CString name;
        name.Format("%s%d", kUntitled, n);
        if (FindPreset(name.GetString()) < 0)
            return name;
    }
}

int CMultiGradientDlg::InsertPreset(FillRecord* pPreset)
{
    const char* name = PresetName(pPreset);
    int index = 0;
    const int count = static_cast<int>(m_pPresets->GetSize());
    // Byte order, as the names are stored.
    while (index < count && std::strcmp(PresetName(PresetAt(index)), name) <= 0)
        ++index;
    m_pPresets->InsertAt(index, pPreset);
    if (m_presetBox.GetSafeHwnd() != nullptr)
        m_presetBox.InsertString(index, name);
    return index;
}

void CMultiGradientDlg::OverwritePreset(int nIndex)
{
    FillRecord* pPreset = PresetAt(nIndex);
    if (pPreset == nullptr)
        return;
    const CString name = PresetName(pPreset);
    m_stopBar.StoreStops();
    CDrawUtils::CopyFill(*pPreset, m_stopBar.m_fill);
    WritePresetName(*pPreset, name);
}

void CMultiGradientDlg::OnAddPreset()
{
    if (m_pPresets == nullptr)
        return;
    CPresetNameDlg nameDialog;
    for (;;) {
        if (nameDialog.DoModal() != IDOK)
            return;
        const int found = FindPreset(nameDialog.m_name.GetString());
        if (found < 0)
            break;
        if (AfxMessageBox(kOverrideQuestion, MB_YESNO) == IDYES) {
            OverwritePreset(found);
            return;
        }
    }
    const CString name = nameDialog.m_name.IsEmpty() ? UntitledName() : nameDialog.m_name;
    m_stopBar.StoreStops();
    auto* pPreset = new FillRecord;
    CDrawUtils::CopyFill(*pPreset, m_stopBar.m_fill);
    WritePresetName(*pPreset, name);
    InsertPreset(pPreset);
}

void CMultiGradientDlg::OnDeletePreset()
{
    const int index = m_presetBox.GetCurSel();
    FillRecord* pPreset = PresetAt(index);
    if (pPreset == nullptr)
        return;
    m_presetBox.DeleteString(static_cast<UINT>(index));
    pPreset->FreeStopBlock();
    delete pPreset;
    m_pPresets->RemoveAt(index);
}

void CMultiGradientDlg::OnSelchangePreset()
{
    const FillRecord* pPreset = PresetAt(m_presetBox.GetCurSel());
    if (pPreset == nullptr)
        return;
    m_stopBar.SetFill(*pPreset);
    ShowGradientSettings(m_stopBar.m_fill);
    UpdateSample();
}
