/*
 * Mixes a colour from three RGB or four CMYK channels, each with an edit and a scroll bar, and
 * posts the result to the active view. m_color holds the colour and m_channels the same colour as
 * numbers in the current model. A bar writes its new value into the edit, and the edit's change
 * notification stores the channel, composes the colour and applies it. While m_bFilling is set the
 * dialog is filling its own controls, and nothing is applied.
 */
#include "dialogs/ColorMixerDlg.h"

#include <algorithm>
#include <cstdio>

#include "core/DrawUtils.h"
#include "dialogs/ColorMessages.h"
#include "dialogs/PickerServices.h"
#include "platform/ui/ColorDialog.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/WindowMapEntries.h"

namespace {

constexpr UINT kRgbLabels = 29;
constexpr UINT kCmykLabels = 30;

}  // namespace

BEGIN_MESSAGE_MAP(CColorMixerDlg, CDialog)
    ON_WM_HSCROLL()
    ON_CONTROL_RANGE(EN_CHANGE, 1133, 1133, OnChannelEdit)
    ON_CONTROL_RANGE(EN_CHANGE, 1382, 1384, OnChannelEdit)
    ON_CBN_SELCHANGE(kModelBox, OnSelchangeModel)
    ON_BN_CLICKED(kSystemButton, OnSystemColor)
    ON_BN_CLICKED(kAddButton, OnAddToUserColors)
END_MESSAGE_MAP()

CColorMixerDlg::CColorMixerDlg(CWnd* pParent) : CDialog(kTemplateId, pParent)
{
    // ComposeColor clamps to this limit and the bars use it as their range, so it has to change
    // together with the model.
    m_nMax = IsCmyk() ? 100 : 255;
}

BOOL CColorMixerDlg::Create() { return CDialog::Create(kTemplateId, nullptr); }

void CColorMixerDlg::UpdateFromSelection(CWnd*) {}

// Model 1 is CMYK and 0 is RGB, the same order as the entries of the model box, so its index
// serves as the model number.
BOOL CColorMixerDlg::IsCmyk() const { return CPickerServices::Get().GetColorModel() == 1; }

CScrollBar* CColorMixerDlg::Bar(int nChannel) const
{
    return static_cast<CScrollBar*>(GetDlgItem(kBars[nChannel]));
}

BOOL CColorMixerDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Setting an edit's text raises EN_CHANGE; without the flag, merely opening the dialog would
    // recolour the selection in the view.
    m_bFilling = true;
    auto* pModel = static_cast<CComboBox*>(GetDlgItem(kModelBox));
    if (pModel != nullptr) {
        pModel->AddString("RGB");
        pModel->AddString("CMYK");
        pModel->SetCurSel(IsCmyk() ? 1 : 0);
    }
    Relabel();
    ChannelsFromColor();
    FillEdits();
    ResetBars();
    CWnd* pPlace = GetDlgItem(kPreview);
    if (pPlace != nullptr) {
        CRect place;
        pPlace->GetWindowRect(&place);
        ScreenToClient(&place);
        // The colour is set before the window exists, so the first painting already shows it.
        m_preview.m_color = m_color;
        m_preview.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, place, this, kPreview);
    }
    m_bFilling = false;
    return TRUE;
}

void CColorMixerDlg::Relabel()
{
    CString pieces[4];
    CPickerServices::Get().SplitStringResource(pieces, 4, IsCmyk() ? kCmykLabels : kRgbLabels);
    for (int i = 0; i < 4; ++i) {
        m_labels[i] = pieces[i];
        SetDlgItemText(kLabels[i], m_labels[i].GetString());
    }
}

void CColorMixerDlg::ChannelsFromColor()
{
    if (IsCmyk()) {
        const DWORD cmyk = CDrawUtils::RGBToCMYK(m_color);
        // Channel i lies in bits 8*i and up: 0x32000A14 gives 20, 10, 0 and 50.
        for (int i = 0; i < 4; ++i)
            m_channels[i] = static_cast<int>((cmyk >> (8 * i)) & 0xFF);
        return;
    }
    m_channels[0] = GetRValue(m_color);
    m_channels[1] = GetGValue(m_color);
    m_channels[2] = GetBValue(m_color);
    m_channels[3] = 0;
}

COLORREF CColorMixerDlg::ComposeColor() const
{
    // Typed values past the range are taken as the range's end, so one channel cannot spill
    // into the next.
    DWORD packed = 0;
    for (int i = 0; i < 4; ++i)
        packed |= static_cast<DWORD>(std::clamp(m_channels[i], m_nMin, m_nMax)) << (8 * i);
    // RGB channels 255, 128 and 0 pack to 0x0080FF, which is a COLORREF with red in the lowest
    // byte; the mask drops the unused fourth channel.
    return IsCmyk() ? CDrawUtils::CMYKToRGB(packed) : (packed & 0xFFFFFF);
}

void CColorMixerDlg::FillEdits()
{
    // The flag is put back as it was and not simply cleared, because callers that have set it
    // still go on to fill the bars.
    const bool wasFilling = m_bFilling;
    m_bFilling = true;
    for (int i = 0; i < 4; ++i) {
        char text[16];
        std::snprintf(text, sizeof(text), "%u", static_cast<unsigned>(m_channels[i]));
        SetDlgItemText(kEdits[i], text);
    }
    if (CWnd* pFourth = GetDlgItem(kEdits[3]))
        pFourth->ShowWindow(IsCmyk() ? SW_SHOW : SW_HIDE);
    m_bFilling = wasFilling;
}

void CColorMixerDlg::ResetBars()
{
    for (int i = 0; i < 4; ++i) {
        CScrollBar* pBar = Bar(i);
        if (pBar == nullptr)
            continue;
        // The range comes before the position, because Windows limits a position to the range in
        // force; going from CMYK to RGB, a red of 200 would otherwise stop at 100.
        pBar->SetScrollRange(m_nMin, m_nMax, FALSE);
        if (i < 3 || IsCmyk())
            pBar->SetScrollPos(m_channels[i]);
    }
    if (CScrollBar* pFourth = Bar(3))
        pFourth->ShowWindow(IsCmyk() ? SW_SHOW : SW_HIDE);
}

void CColorMixerDlg::Apply()
{
    if (m_bFilling)
        return;
    // The clamped values go into m_color only; m_channels keeps what was typed, so the edit is not
    // rewritten under the user's hands.
    m_color = ComposeColor();
    CWnd* pView = CPickerServices::Get().GetActiveView();
    if (pView != nullptr)
        // Posted, so the colour travels in the message: the mixer may be gone when it arrives.
        pView->PostMessage(kApplyColorMessage, ColorMessages::kFillColor | ColorMessages::kByValue,
                           static_cast<LPARAM>(m_color));
    if (m_preview.GetSafeHwnd() != nullptr) {
        m_preview.m_color = m_color;
        m_preview.Invalidate(TRUE);
        // Painting at once lets the preview keep up while a thumb is being dragged.
        m_preview.UpdateWindow();
    }
}

void CColorMixerDlg::OnChannelEdit(UINT nId)
{
    // The position in kEdits is the channel number; 4 means that the id is not among them.
    const int channel = static_cast<int>(std::find(kEdits, kEdits + 4, static_cast<int>(nId)) - kEdits);
    if (channel >= 4)
        return;
    // An empty edit or one without a number reads as 0. The number is read as signed, so a typed
    // -5 arrives as -5 and is clamped when the colour is composed.
    m_channels[channel] = static_cast<int>(GetDlgItemInt(kEdits[channel], nullptr, TRUE));
    CScrollBar* pBar = Bar(channel);
    if (pBar != nullptr && (channel < 3 || IsCmyk()))
        pBar->SetScrollPos(m_channels[channel]);
    Apply();
}

void CColorMixerDlg::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar == nullptr)
        return;
    const int channel = static_cast<int>(
        std::find(kBars, kBars + 4, pScrollBar->GetDlgCtrlID()) - kBars);
    if (channel >= 4)
        return;
    // A scroll bar control does not move by itself: the handler works out the new position and
    // sets it. Steps stop at the ends, so from 250 a step of 10 goes to 255 in RGB.
    const int position = pScrollBar->GetScrollPos();
    int next = position;
    switch (nSBCode) {
    case SB_LINELEFT: next = std::max(position - LineStep(), m_nMin); break;
    case SB_LINERIGHT: next = std::min(position + LineStep(), m_nMax); break;
    case SB_PAGELEFT: next = std::max(position - PageStep(), m_nMin); break;
    case SB_PAGERIGHT: next = std::min(position + PageStep(), m_nMax); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: next = static_cast<int>(nPos); break;
    case SB_LEFT: next = m_nMin; break;
    case SB_RIGHT: next = m_nMax; break;
    // Other codes, such as the SB_ENDSCROLL that closes a scroll action, change nothing.
    default: return;
    }
    pScrollBar->SetScrollPos(next);
    m_channels[channel] = next;
    // The edit's change notification applies the colour.
    char text[16];
    std::snprintf(text, sizeof(text), "%u", static_cast<unsigned>(next));
    SetDlgItemText(kEdits[channel], text);
}

void CColorMixerDlg::OnSelchangeModel()
{
    auto* pModel = static_cast<CComboBox*>(GetDlgItem(kModelBox));
    if (pModel == nullptr)
        return;
    const int model = pModel->GetCurSel();
    CPickerServices& services = CPickerServices::Get();
    // No selection gives -1, and choosing the current model again has nothing to convert.
    if (model < 0 || model > 1 || model == services.GetColorModel())
        return;
    // The model must be switched first, because the labels, channels and bars below all ask
    // IsCmyk, which reads it from the service. The channels are worked out from the unchanged
    // m_color, so switching back and forth adds up no rounding.
    services.SetColorModel(model);
    m_nMax = model == 1 ? 100 : 255;
    // The same colour in other numbers: nothing to send to the view.
    m_bFilling = true;
    Relabel();
    ChannelsFromColor();
    FillEdits();
    ResetBars();
    m_bFilling = false;
    // Called last, when this dialog already shows the new model.
    services.UpdateColorPanels();
}

void CColorMixerDlg::OnSystemColor()
{
    CColorDialog dialog(0, CC_FULLOPEN, this);
    if (dialog.DoModal() != IDOK)
        return;
    m_color = dialog.GetColor();
    // The controls are filled under the flag so that the view gets one message with the finished
    // colour and not one for each edit. In CMYK, Apply composes m_color again from the channels,
    // so it may differ from the picked colour by rounding.
    m_bFilling = true;
    ChannelsFromColor();
    FillEdits();
    ResetBars();
    m_bFilling = false;
    Apply();
}

void CColorMixerDlg::OnAddToUserColors()
{
    CWnd* pParent = GetParent();
    // The parent gets the address of m_color, which the mixer goes on changing, so a receiver that
    // keeps the colour has to copy it.
    if (pParent != nullptr)
        pParent->SendMessage(kAddColorMessage, 0, reinterpret_cast<LPARAM>(&m_color));
}
