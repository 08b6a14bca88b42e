/*
 * Draws a short text as a preview of a character format, with a black rule along its base line.
 * SetSample and SetFormat only store copies in the public members, and OnPaint reads them at each
 * WM_PAINT. Neither setter invalidates the window, so a change shows at the next paint. Each paint
 * sets up the mapping first, then the font, and takes the places of the text, its lines and the
 * rule from that font's metrics.
 */
#include "dialogs/FontSampleWnd.h"

#include "dialogs/PickerServices.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WindowMapEntries.h"

BEGIN_MESSAGE_MAP(CFontSampleWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CFontSampleWnd::SetSample(const CharFormat* pFormat, CString text)
{
    SetFormat(pFormat);
    const int cut = text.Find('\r');
    if (cut >= 0)
        text = text.Left(cut);
    m_strText = text.Left(kMaxSampleLength);
}

// A null format keeps the one already held, so SetSample can change the text alone.
void CFontSampleWnd::SetFormat(const CharFormat* pFormat)
{
    if (pFormat != nullptr)
        m_format = *pFormat;
}

void CFontSampleWnd::OnPaint()
{
    CPaintDC dc(this);
    dc.SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
    dc.SetBkColor(::GetSysColor(COLOR_WINDOW));
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetViewportExt(dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY));
    // 1440 logical units now span one logical inch, so the later measures are in twips with y
    // growing downwards. DPtoLP needs this mapping in place.
    dc.SetWindowExt(1440, 1440);
    CRect client;
    GetClientRect(&client);
    dc.DPtoLP(&client);
    CBrush white(RGB(255, 255, 255));
    dc.FillRect(&client, &white);
    const int width = client.Width();
    const int height = client.Height();

    LOGFONT logFont = CPickerServices::Get().MakeLogFont(m_format);
    CFont font;
    if (!font.CreateFontIndirect(&logFont))
        return;
    CFont* pOldFont = dc.SelectObject(&font);
    dc.SetTextColor(m_format.colour);
    // Set before the text is measured, so that the extent includes the extra spacing and the
    // centring allows for it.
    dc.SetTextCharacterExtra(m_format.spacing);
    TEXTMETRIC metrics;
    dc.GetTextMetrics(&metrics);
    const int textWidth = dc.GetTextExtent(m_strText).cx;
    const int x = client.left + (width - textWidth) / 2;
    const int baseLine = client.top + height * 2 / 3;
    // How far the top of the text lies above the base line. With a height of 240 and no shift, a
    // subscript starts 120 above it and a superscript 400.
    int v = m_format.baselineShift;
    if (m_format.effects & CharFormat::kSubscript)
        v += metrics.tmHeight / 2;
    else if (m_format.effects & CharFormat::kSuperscript)
        v += metrics.tmHeight * 5 / 3;
    else
        v += metrics.tmExternalLeading + metrics.tmAscent;
    const int y0 = baseLine - v;
    dc.TextOut(x, y0, m_strText);

    CPen runPen(PS_SOLID, 1, m_format.colour);
    CPen* pOldPen = dc.SelectObject(&runPen);
    const int ascentLine = y0 + metrics.tmExternalLeading + metrics.tmAscent;
    if (m_format.effects & CharFormat::kStrikeOut) {
        const int y = ascentLine - metrics.tmAscent * 3 / 7;
        dc.MoveTo(x, y);
        dc.LineTo(x + textWidth, y);
    }
    if (m_format.effects & CharFormat::kUnderline) {
        const int y = ascentLine + metrics.tmDescent * 2 / 5;
        dc.MoveTo(x, y);
        dc.LineTo(x + textWidth, y);
    }
    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    // pOldPen already holds the DC's first pen; putting that back below frees both local pens
    // before they are destroyed.
    dc.SelectObject(&black);
    dc.MoveTo(client.left, baseLine);
    dc.LineTo(x, baseLine);
    dc.MoveTo(client.right - (width - textWidth) / 2, baseLine);
    dc.LineTo(client.right, baseLine);
    dc.SelectObject(pOldPen);
    dc.SelectObject(pOldFont);
}
