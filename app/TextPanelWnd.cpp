/*
 * Each paint fills the client area white and draws the current window text inside a 4-pixel
 * margin; the font is created once and kept for later paints.
 */
#include "app/TextPanelWnd.h"

#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/mfc/String.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WindowMapEntries.h"

namespace {

// Negative, so it sets the character height and not the cell height.
const int kFontHeight = -13;
const int kMargin = 4;

}  // namespace

BEGIN_MESSAGE_MAP(CTextPanelWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CTextPanelWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(client);
    dc.FillSolidRect(client, RGB(255, 255, 255));
    if (m_font.GetSafeHandle() == nullptr)
        m_font.CreateFont(kFontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
    CFont* pOld = dc.SelectObject(&m_font);
    CString text;
    GetWindowText(text);
    client.DeflateRect(kMargin, kMargin);
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(text, client, DT_LEFT | DT_WORDBREAK);
    // The old font goes back so that m_font is not still selected when dc is destroyed.
    dc.SelectObject(pOld);
}
