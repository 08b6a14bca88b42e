/*
 * Writes a colour as text in RGB or CMYK, in brackets for readouts or with a letter after each
 * number for captions. The caller passes the model, which CurrentModel can supply; a value other
 * than kCmyk gives RGB.
 */
#include "dialogs/ColorText.h"

#include "core/DrawUtils.h"
#include "dialogs/ColorPanelHost.h"

namespace {

struct CmykParts {
    int c, m, y, k;
};

CmykParts ToCmyk(COLORREF colour)
{
    // One byte for each channel, cyan lowest: 0x0A143200 gives c 0, m 50, y 20 and k 10.
    const DWORD packed = CDrawUtils::RGBToCMYK(colour);
    return {static_cast<int>(packed & 0xFF), static_cast<int>((packed >> 8) & 0xFF),
            static_cast<int>((packed >> 16) & 0xFF), static_cast<int>((packed >> 24) & 0xFF)};
}

}  // namespace

CString CColorText::Readout(COLORREF colour, int nModel)
{
    CString text;
    if (nModel == kCmyk) {
        const CmykParts v = ToCmyk(colour);
        text.Format("(%d, %d, %d, %d)", v.c, v.m, v.y, v.k);
    } else {
        text.Format("(%d, %d, %d)", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    }
    return text;
}

CString CColorText::Caption(COLORREF colour, int nModel)
{
    CString text;
    if (nModel == kCmyk) {
        const CmykParts v = ToCmyk(colour);
        text.Format("%dc %dm %dy %dk", v.c, v.m, v.y, v.k);
    } else {
        text.Format("%dr %dg %db", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    }
    return text;
}

int CColorText::CurrentModel()
{
    CColorPanelHost* pHost = CColorPanelHost::Find();
    return pHost ? pHost->GetColorModel() : kRgb;
}
