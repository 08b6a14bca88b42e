/*
 * Paints a miniature page of ten lines in which three two-line list items stand between grey
 * neighbours. SetSample supplies the format and the two indents, and OnPaint converts them from
 * the current unit to pixels. The lines are drawn first, then the markers in the bullet's font;
 * MarkerText, MinimumGap and TextWidth supply the details.
 */
#include "dialogs/BulletSampleWnd.h"

#include "core/BulletFormat.h"
#include "dialogs/PickerServices.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WindowMapEntries.h"

BEGIN_MESSAGE_MAP(CBulletSampleWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CBulletSampleWnd::SetSample(const BulletFormat* pFormat, double bulletIndent, double textIndent)
{
    // Only the pointer is kept, so the format must outlive its use here. Nothing is repainted by
    // this call; the caller has to invalidate the window.
    m_pFormat = pFormat;
    m_bulletIndent = bulletIndent;
    m_textIndent = textIndent;
}

// The paragraph number is ignored because every bullet is alike. m_pFormat must not be null, which
// OnPaint checks first.
CString CBulletSampleWnd::MarkerText(int) const { return CString(static_cast<char>(m_pFormat->symbol & 0xFF)); }

void CBulletSampleWnd::OnPaint()
{
    // The paint DC is made even when there is nothing to draw: it validates the window, and
    // without that WM_PAINT would keep coming.
    CPaintDC dc(this);
    if (m_pFormat == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    CBrush white(RGB(255, 255, 255));
    dc.FillRect(&client, &white);
    const int height = client.Height();
    const int dpiX = dc.GetDeviceCaps(LOGPIXELSX);
    CPickerServices& services = CPickerServices::Get();
    // Inches per current unit: a unit of 1440 twips gives 1, so an indent of 0.25 at 96 dpi
    // becomes 24 pixels.
    const double u = services.GetCurrentUnitTwips() / 1440.0;

    const int margin = static_cast<int>(dpiX * 0.15);
    const int rightMargin = static_cast<int>(dpiX * 0.1);
    const int step = height / 10;
    const int bulletX = static_cast<int>(u * m_bulletIndent * dpiX);
    const int textX = static_cast<int>(u * m_textIndent * dpiX);
    const int gap = static_cast<int>(u * MinimumGap() * dpiX);
    // The first line begins at the text indent unless that is too close to the bullet. With the
    // bullet at 24 and a gap of 10, text at 48 stays at 48, but text at 24 moves to 34.
    const int firstX = textX - bulletX > gap ? textX : bulletX + gap;

    CPen grey(PS_SOLID, 4, ::GetSysColor(COLOR_INACTIVECAPTION));
    CPen black(PS_SOLID, 4, RGB(0, 0, 0));
    CPen* pOldPen = dc.SelectObject(&grey);
    for (int i = 0; i < 10; ++i) {
        const int y = client.top + step / 2 + i * step;
        int x = client.left + margin;
        // Rows 2, 4 and 6 open an item and leave room for its marker; rows 3, 5 and 7 continue it
        // at the plain text indent.
        if (i == 2 || i == 4 || i == 6)
            x += firstX;
        else if (i == 3 || i == 5 || i == 7)
            x += textX;
        dc.SelectObject(i >= 2 && i <= 7 ? &black : &grey);
        dc.MoveTo(x, y);
        dc.LineTo(client.right - rightMargin, y);
    }
    dc.SelectObject(pOldPen);

    LOGFONT logFont = services.MakeBulletLogFont(*m_pFormat);
    // Three quarters of a row: a window 200 high has rows of 20 and a font height of 15.
    logFont.lfHeight = -(height * 3 / 40);
    CFont font;
    if (!font.CreateFontIndirect(&logFont))
        return;
    CFont* pOldFont = dc.SelectObject(&font);
    const COLORREF oldText = dc.SetTextColor(m_pFormat->colour);
    CRect box(client.left + margin + bulletX, client.top + 2 * step, client.left + margin + bulletX + TextWidth(),
              client.top + 3 * step);
    for (int paragraph = 0; paragraph < 3; ++paragraph) {
        dc.DrawText(MarkerText(paragraph), &box, DT_SINGLELINE | DT_VCENTER);
        // Two rows down is the first line of the next item, so the markers land on rows 2, 4 and
        // 6.
        box.OffsetRect(0, 2 * step);
    }
    dc.SetTextColor(oldText);
    dc.SelectObject(pOldFont);
}
