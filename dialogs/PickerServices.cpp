#include "dialogs/PickerServices.h"

#include <cstring>

#include "core/CharFormat.h"
#include "fills/FillRenderer.h"
#include "platform/gdi/SysColors.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MessageBox.h"

namespace {

CPickerServices* s_pRegistered = nullptr;

void CopyFaceName(char* out, const char* face)
{
    const size_t length = strnlen(face, LF_FACESIZE - 1);
    std::memcpy(out, face, length);
    out[length] = '\0';
}

LOGFONT FontFrom(LOGFONT font, LONG height, DWORD style, BYTE charSet, BYTE pitchAndFamily, const char* face)
{
    font.lfHeight = height;
    font.lfWeight = (style & 1) ? 700 : 400;
    font.lfItalic = (style & 2) ? 1 : 0;
    font.lfUnderline = 0;
    font.lfCharSet = charSet;
    font.lfPitchAndFamily = pitchAndFamily;
    CopyFaceName(font.lfFaceName, face);
    return font;
}

}  // namespace

void CPickerServices::Register(CPickerServices* pServices) { s_pRegistered = pServices; }

CPickerServices& CPickerServices::Get()
{
    static CPickerServices defaults;
    return s_pRegistered != nullptr ? *s_pRegistered : defaults;
}

CWnd* CPickerServices::GetActiveView() { return nullptr; }

BOOL CPickerServices::GetSelectionFill(FillRecord* /*pFill*/) { return FALSE; }

int CPickerServices::GetColorModel() { return m_nColorModel; }

void CPickerServices::SetColorModel(int nModel) { m_nColorModel = nModel; }

void CPickerServices::UpdateColorPanels() {}

int CPickerServices::GetCurrentUnitTwips() { return 1440; }

CString CPickerServices::GetUnitName(int nUnit) { return nUnit == 1 ? "cm" : "in"; }

LOGFONT CPickerServices::GetDefaultLogFont()
{
    LOGFONT font = {};
    font.lfHeight = -240;
    font.lfWeight = 400;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    CopyFaceName(font.lfFaceName, "Arial");
    return font;
}

LOGFONT CPickerServices::MakeBulletLogFont(const BulletFormat& format)
{
    return FontFrom(GetDefaultLogFont(), format.size, format.fontStyle, format.charSet, format.pitchAndFamily,
                    format.faceName);
}

LOGFONT CPickerServices::MakeLogFont(const CharFormat& format)
{
    return FontFrom(GetDefaultLogFont(), format.size, format.effects, format.charSet, format.pitchAndFamily,
                    format.faceName);
}

BulletFormat CPickerServices::GetBulletPreset(int nIndex)
{
    static const BYTE kSymbols[4] = {0xB7, 0xA7, 0xAA, 0x2A};
    BulletFormat format;
    CopyFaceName(format.faceName, "Symbol");
    format.charSet = 2;
    format.pitchAndFamily = 0x22;
    format.colour = ::GetSysColor(COLOR_WINDOWTEXT);
    format.symbol = kSymbols[nIndex & 3];
    return format;
}

BulletFormat CPickerServices::GetDefaultBullet()
{
    BulletFormat format;
    CopyFaceName(format.faceName, "Symbol");
    format.charSet = 2;
    format.pitchAndFamily = 0x22;
    format.colour = ::GetSysColor(COLOR_WINDOWTEXT);
    return format;
}

BulletFormat CPickerServices::GetNumberingPreset(int nIndex)
{
    BulletFormat format;
    CopyFaceName(format.faceName, "Times New Roman");
    format.charSet = 0;
    format.pitchAndFamily = 0x12;
    format.colour = ::GetSysColor(COLOR_WINDOWTEXT);
    format.symbol = static_cast<WORD>(nIndex & 3);
    format.suffix[0] = '.';
    return format;
}

int CPickerServices::DrawFillPolygon(CDC* pDC, const FillPointList* pPoints, const FillRecord* pFill, CRect bounds)
{
    static CFillRenderer renderer;
    return renderer.FillPolygon(nullptr, pDC, pPoints, pFill, 0, 0, 0, bounds);
}

BOOL CPickerServices::SplitStringResource(CString* out, int nMax, UINT nId)
{
    CString text;
    if (!text.LoadString(nId)) {
        AfxMessageBox("Error Loading String: resID", MB_OK);
        return FALSE;
    }
    const char* start = text.GetString();
    int index = 0;
    for (const char* semicolon = std::strchr(start, ';'); semicolon != nullptr && index < nMax;
         semicolon = std::strchr(start, ';')) {
        out[index++] = CString(start, static_cast<int>(semicolon - start));
        start = semicolon + 1;
    }
    return TRUE;
}

BOOL CPickerServices::FillComboFromString(CComboBox* pBox, UINT nId)
{
    CString pieces[16];
    if (!SplitStringResource(pieces, 16, nId))
        return FALSE;
    for (const CString& piece : pieces) {
        if (piece.IsEmpty())
            break;
        pBox->AddString(piece.GetString());
    }
    return TRUE;
}
