#include "dialogs/TextDialogServices.h"

#include <algorithm>
#include <iterator>

#include "dialogs/FixedText.h"
#include "dialogs/PickerServices.h"
#include "dialogs/SelectFontDlg.h"

namespace {

CTextDialogServices* s_pTextDialogServices = nullptr;

int ListSlot(CTextDialogServices::ListKind kind)
{
    return kind == CTextDialogServices::kNumbers ? 1 : 0;
}

}  // namespace

CTextDialogServices* CTextDialogServices::Register(CTextDialogServices* pServices)
{
    CTextDialogServices* pBefore = s_pTextDialogServices;
    s_pTextDialogServices = pServices;
    return pBefore;
}

CTextDialogServices& CTextDialogServices::Get()
{
    static CTextDialogServices s_defaults;
    return s_pTextDialogServices != nullptr ? *s_pTextDialogServices : s_defaults;
}

int CTextDialogServices::GetCurrentUnit()
{
    return 0;
}

int CTextDialogServices::GetCurrentUnitTwips()
{
    return CPickerServices::Get().GetCurrentUnitTwips();
}

CString CTextDialogServices::GetCurrentUnitName()
{
    return CPickerServices::Get().GetUnitName(GetCurrentUnit());
}

ParaFormat CTextDialogServices::GetDefaultParaFormat()
{
    ParaFormat format;
    format.alignment = 1;
    format.lineSpacing = 100;
    return format;
}

CharFormat CTextDialogServices::GetDefaultCharFormat()
{
    return CharFormat();
}

void CTextDialogServices::MakeDefaultPresets()
{
    if (m_bPresetsMade)
        return;
    m_bPresetsMade = true;
    for (int i = 0; i < kPresetCount; ++i) {
        m_presets[0][i].bullet = CPickerServices::Get().GetBulletPreset(i);
        m_presets[0][i].secondIndent = 240;
        m_presets[1][i].bullet = CPickerServices::Get().GetNumberingPreset(i);
        m_presets[1][i].secondIndent = 576;
    }
}

ListPreset CTextDialogServices::GetListPreset(ListKind kind, int nIndex)
{
    MakeDefaultPresets();
    return m_presets[ListSlot(kind)][nIndex & 3];
}

void CTextDialogServices::SetListPreset(ListKind kind, int nIndex, const ListPreset& preset)
{
    MakeDefaultPresets();
    m_presets[ListSlot(kind)][nIndex & 3] = preset;
}

int CTextDialogServices::GetCurrentListPreset(ListKind kind)
{
    return m_currentPreset[ListSlot(kind)];
}

void CTextDialogServices::SetCurrentListPreset(ListKind kind, int nIndex)
{
    m_currentPreset[ListSlot(kind)] = nIndex & 3;
}

void CTextDialogServices::PlaceBesideSelection(CWnd*) {}

CharFormat CTextDialogServices::CharFormatFromLogFont(const LOGFONT& font, COLORREF colour)
{
    CharFormat format = GetDefaultCharFormat();
    format.size = font.lfHeight;
    format.effects &= ~static_cast<DWORD>(CharFormat::kBold | CharFormat::kItalic | CharFormat::kUnderline |
                                          CharFormat::kStrikeOut);
    if (font.lfWeight == 700)
        format.effects |= CharFormat::kBold;
    if (font.lfItalic)
        format.effects |= CharFormat::kItalic;
    if (font.lfUnderline)
        format.effects |= CharFormat::kUnderline;
    if (font.lfStrikeOut)
        format.effects |= CharFormat::kStrikeOut;
    format.charSet = font.lfCharSet;
    format.pitchAndFamily = font.lfPitchAndFamily;
    CFixedText::Copy(format.faceName, sizeof format.faceName, font.lfFaceName);
    format.colour = colour;
    return format;
}

BOOL CTextDialogServices::CanChooseCharFormat()
{
    return TRUE;
}

BOOL CTextDialogServices::ChooseCharFormat(CWnd* pParent, CharFormat& format, LPCSTR lpszSample)
{
    CSelectFontDlg dialog(pParent);
    int known[CSelectFontDlg::kValidityCount];
    std::fill(std::begin(known), std::end(known), 1);
    dialog.SetCharFormat(format, known);
    dialog.m_strPreviewText = lpszSample != nullptr ? lpszSample : "";
    if (dialog.DoModal() != IDOK)
        return FALSE;
    format = dialog.m_format;
    return TRUE;
}
