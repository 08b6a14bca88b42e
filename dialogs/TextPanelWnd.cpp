/*
 * Repaints from scratch each time: white over the client area, a font made for this one paint,
 * then the text wrapped inside a margin. Nothing is cached, so a changed text or m_font takes
 * effect at the next WM_PAINT.
 */
#include "dialogs/TextPanelWnd.h"

#include "dialogs/FixedText.h"
#include "dialogs/PickerServices.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WindowMapEntries.h"

namespace {

// A 14-pixel character height, and a margin of a fortieth of the panel's width.
constexpr int kTextPanelFontHeight = -14;
constexpr int kTextPanelMarginParts = 40;

}  // namespace

BEGIN_MESSAGE_MAP(CTextPanelWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CTextPanelWnd::CTextPanelWnd() : m_font("Arial", CString(), ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, 0) {}

LOGFONT CTextPanelWnd::PanelFont() const
{
    // The default record supplies what is not replaced below, such as the weight. The height is
    // the fixed one, whatever m_font holds.
    LOGFONT logFont = CPickerServices::Get().GetDefaultLogFont();
    logFont.lfHeight = kTextPanelFontHeight;
    logFont.lfCharSet = m_font.m_nCharSet;
    logFont.lfPitchAndFamily = m_font.m_nPitchAndFamily;
    CFixedText::Copy(logFont.lfFaceName, LF_FACESIZE, m_font.m_strFace.GetString());
    return logFont;
}

void CTextPanelWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(client);
    dc.FillSolidRect(client, RGB(255, 255, 255));
    const LOGFONT logFont = PanelFont();
    CFont font;
    if (!font.CreateFontIndirect(&logFont))
        return;
    // The old font must go back before the local font is destroyed: GDI does not delete a selected
    // object.
    CFont* pOld = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    // Whole pixels: a client 400 wide gets 10 on every side, one under 40 gets none.
    const int margin = client.Width() / kTextPanelMarginParts;
    client.DeflateRect(margin, margin);
    dc.DrawText(m_strText, client, DT_WORDBREAK);
    dc.SelectObject(pOld);
}
