/*
 * Holds four bullet or numbering presets and draws each as text in its own font and colour. The
 * constructor copies the presets from the picker services, and the two setters then change the
 * selected copy. DrawCell gets the text and the font scale from virtual methods, so a derived grid
 * can change both and keep the painting.
 */
#include "dialogs/BulletGridWnd.h"

#include <cstring>

#include "dialogs/PickerPainting.h"
#include "dialogs/PickerServices.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"
#include "platform/gdi/mfc/Pen.h"
#include "text/services/FontDesc.h"

namespace {

// Copies at most 31 characters and always terminates, so a longer face name is cut to fit.
void CopyFace(char (&out)[32], const char* face)
{
    const size_t length = strnlen(face, sizeof(out) - 1);
    std::memcpy(out, face, length);
    out[length] = '\0';
}

}  // namespace

CBulletGridWnd::CBulletGridWnd() : CBulletGridWnd(false) {}

CBulletGridWnd::CBulletGridWnd(bool bNumbering)
{
    CPickerServices& services = CPickerServices::Get();
    for (int i = 0; i < kCells; ++i)
        m_cells[i] = bNumbering ? services.GetNumberingPreset(i) : services.GetBulletPreset(i);
}

void CBulletGridWnd::SetGridSize()
{
    m_nColumns = 4;
    m_nCellCount = kCells;
}

CString CBulletGridWnd::CellText(const BulletFormat& format) const
{
    // Only the low byte is shown: a symbol code of 0xF0B7 becomes character 0xB7.
    return CString(static_cast<char>(format.symbol & 0xFF));
}

void CBulletGridWnd::DrawCell(CDC* pDC, int left, int top, int right, int bottom, int nIndex, BOOL bSelected)
{
    CRect cell(left, top, right, bottom);
    const BulletFormat& format = m_cells[nIndex];
    const CRect paper = PickerPainting::Inset(cell, 2);
    CBrush white(RGB(255, 255, 255));
    pDC->FillRect(&paper, &white);

    LOGFONT logFont = CPickerServices::Get().MakeBulletLogFont(format);
    // A negative height asks GDI for the character height without internal leading. A cell 60 high
    // with the divisor 2 gives -30.
    logFont.lfHeight = -(m_nCellHeight / HeightDivisor());
    CFont font;
    // If the font cannot be made, the cell stays white but still gets its selection frame.
    if (font.CreateFontIndirect(&logFont)) {
        CFont* pOldFont = pDC->SelectObject(&font);
        const COLORREF oldText = pDC->SetTextColor(format.colour);
        const int oldMode = pDC->SetBkMode(TRANSPARENT);
        pDC->DrawText(CellText(format), &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        pDC->SetBkMode(oldMode);
        pDC->SetTextColor(oldText);
        // The font must leave the DC before its destructor runs, since GDI does not delete a
        // selected object.
        pDC->SelectObject(pOldFont);
    }
    if (!bSelected)
        return;
    // The frame is inset by a sixteenth of the cell width on every side, 4 pixels for a cell 64
    // wide.
    const int k = cell.Width() / 16;
    CPen pen(PS_SOLID, 2, RGB(0, 0, 255));
    CPen* pOldPen = pDC->SelectObject(&pen);
    // Rectangle also fills its inside; the null brush keeps it from covering the character already
    // drawn.
    CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
    pDC->Rectangle(cell.left + k, cell.top + k, cell.right - k, cell.bottom - k);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

void CBulletGridWnd::SetSelectedChar(CFontDesc font, WORD nChar)
{
    // The selection indexes the array directly and must be 0 to 3. Style, size and colour of the
    // record stay as they are.
    BulletFormat& format = m_cells[m_nSelection];
    CopyFace(format.faceName, font.m_strFace.GetString());
    format.charSet = font.m_nCharSet;
    format.pitchAndFamily = font.m_nPitchAndFamily;
    format.symbol = nChar;
}

void CBulletGridWnd::SetSelectedFormat(BulletFormat format)
{
    // Character set, pitch and symbol are left alone, so the preset keeps its character.
    BulletFormat& target = m_cells[m_nSelection];
    target.fontStyle = format.fontStyle;
    target.size = format.size;
    target.colour = format.colour;
    std::memcpy(target.faceName, format.faceName, sizeof(target.faceName));
}
