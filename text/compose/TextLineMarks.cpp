/*
 * Draws and exports the marks beside a line's text from numbers the caller has measured. For
 * painting, DrawBulletText, DrawDecoration and DrawSpaceMark work directly on a DC and put
 * selected objects back through scope objects. For export there are two ways: WriteBulletGlyphs
 * and WriteDecorationPath write at once, while MakeBulletItem returns an item for the caller to
 * queue and AddExportDecorationLine appends to the export's own list. The class keeps nothing
 * between calls, so state passes only through the DC and the export context.
 */
#include "text/compose/TextLineMarks.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/CharFormat.h"
#include "core/DoublePoint.h"
#include "core/DrawUtils.h"
#include "core/ParaFormat.h"
#include "export/ExportContext.h"
#include "export/ExportWriter.h"
#include "model/DrawPenBrush.h"
#include "model/ObjectView.h"
#include "model/TelvaObj.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"
#include "platform/gdi/mfc/Pen.h"
#include "shapes/SelectionScope.h"
#include "text/compose/TextExportSyntax.h"

namespace {

constexpr LONG kLineMarksDecorationMinWidth = 10;
// Angles smaller than this in either direction count as unturned, which spares the rotation.
constexpr double kLineMarksTurnedAngle = 0.0001;
constexpr WORD kLineMarksBulletList = 1;
constexpr WORD kLineMarksNumberedList = 2;

}  // namespace

// The font has to be selected before the metrics are read, or they would describe the DC's
// previous font.
CTextLineMarks::BulletFontScope::BulletFontScope(CDC* pDC, const BulletFormat& bullet, const LOGFONT& log,
                                                 int restoreExtra)
    : m_pDC(pDC), m_restoreExtra(restoreExtra), m_pFont(new CFont)
{
    m_pFont->CreateFontIndirect(&log);
    m_pOldFont = m_pDC->SelectObject(m_pFont);
    m_pDC->SetTextCharacterExtra(0);
    m_oldColour = m_pDC->SetTextColor(bullet.colour);
    m_pDC->GetTextMetrics(&metrics);
}

CTextLineMarks::BulletFontScope::~BulletFontScope()
{
    // The old font goes back first, because GDI does not delete a font that is still selected into
    // a DC.
    m_pDC->SelectObject(m_pOldFont);
    delete m_pFont;
    m_pDC->SetTextColor(m_oldColour);
    m_pDC->SetTextCharacterExtra(m_restoreExtra);
}

// For a numbered item with prefix "(", number text "3" and suffix ")" the result is "(3)". The
// list number plays no part for a bullet.
CString CTextLineMarks::BulletText(const ParaFormat& para, LONG listNumber)
{
    const BulletFormat& bullet = para.bullet;
    if (para.listKind == kLineMarksBulletList)
        return CString(static_cast<char>(bullet.symbol), 1);
    if (para.listKind != kLineMarksNumberedList)
        return CString();
    // The texts fill their four bytes without a terminator when they are four characters long.
    CString text(bullet.prefix, static_cast<int>(strnlen(bullet.prefix, sizeof(bullet.prefix))));
    text += CDrawUtils::GetNumberingText(bullet, static_cast<int>(listNumber));
    text += CString(bullet.suffix, static_cast<int>(strnlen(bullet.suffix, sizeof(bullet.suffix))));
    return text;
}

// With a largest width of 50, a descent of 100 gives 20 and a descent of 40 gives 10, since 8 is
// below the least. The largest width must not be under that least width, as std::clamp requires
// ordered bounds.
LONG CTextLineMarks::DecorationWidth(LONG lineDescent, LONG largest)
{
    return std::clamp<LONG>(lineDescent / 5, kLineMarksDecorationMinWidth, largest);
}

void CTextLineMarks::DrawBulletText(CDC* pDC, const BulletFormat& bullet, const LOGFONT& font, const CString& text,
                                    int x, int baselineY, BulletTop top, int restoreExtra)
{
    BulletFontScope scope(pDC, bullet, font, restoreExtra);
    const TEXTMETRIC& tm = scope.metrics;
    // TextOut is given the top of the cell, so the baseline is turned into a top. For a baseline
    // of 1000, an ascent of 160 and an external leading of 20, the top is 840 or 820.
    const int above = top == BulletTop::kAscent ? tm.tmAscent : tm.tmExternalLeading + tm.tmAscent;
    pDC->TextOut(x, baselineY - above, text);
}

CharFormat CTextLineMarks::BulletGlyphFormat(const LOGFONT& font, COLORREF colour)
{
    CharFormat format;
    format.size = font.lfHeight;
    format.effects = (font.lfWeight >= FW_BOLD ? CharFormat::kBold : 0) | (font.lfItalic ? CharFormat::kItalic : 0);
    format.colour = colour;
    format.charSet = font.lfCharSet;
    format.pitchAndFamily = font.lfPitchAndFamily;
    const size_t length = strnlen(font.lfFaceName, sizeof font.lfFaceName);
    // At most one byte less than the field is copied, so a longer face name is cut and the field's
    // last byte is not overwritten.
    std::memcpy(format.faceName, font.lfFaceName, std::min(length, sizeof format.faceName - 1));
    return format;
}

void CTextLineMarks::WriteBulletGlyphs(CObjectView* pView, CDC* pDC, const BulletFormat& bullet, const LOGFONT& log,
                                       const CString& text, int x, int y, int cx, int cy, double angle)
{
    // Read before the scope sets the spacing to 0, so that the scope's end can bring back the
    // caller's value.
    const int oldExtra = pDC->GetTextCharacterExtra();
    BulletFontScope scope(pDC, bullet, log, oldExtra);
    const CharFormat format = BulletGlyphFormat(log, bullet.colour);
    LPCSTR chars = text;
    for (int i = 0; i < text.GetLength(); ++i) {
        pView->ExportCharOutline(pDC, static_cast<BYTE>(chars[i]), x, y, &format, cx, cy, angle);
        x += pDC->GetTextExtent(chars + i, 1).cx;
    }
}

ExportTextRun CTextLineMarks::MakeBulletItem(const CString& text, const LOGFONT& font, COLORREF colour, CPoint origin,
                                             LONG descent, CPoint centre, double angle)
{
    ExportTextRun item;
    item.origin = origin;
    item.text.assign(static_cast<LPCSTR>(text), static_cast<size_t>(text.GetLength()));
    item.font = font;
    item.verticalValue = descent;
    item.colour = colour;
    item.centre = centre;
    item.angle = angle;
    return item;
}

void CTextLineMarks::AddExportDecorationLine(CExportContext& export_, LONG width, COLORREF colour, int y, int x1,
                                             int x2, CPoint objectCentre, double angle, BOOL turnByRecorded)
{
    DecorationLine line;
    line.penWidth = width;
    line.colour = colour;
    line.centre = objectCentre;
    line.angle = angle;
    // Here the line records the text's own pivot and angle in place of the object's centre and the
    // angle passed in.
    if (!export_.m_bTextAsCurves && export_.IsIllustrator()) {
        line.centre = export_.m_ptTextPivot;
        line.angle = export_.m_dTextAngle;
    }
    line.start = CPoint(x1, y);
    line.end = CPoint(x2, y);
    // The flag only chooses which angle is tested; the turn itself uses the recorded angle and
    // centre. With a given angle of 0, a recorded one of 30 and the flag off, the ends stay
    // unturned although the line carries 30.
    if (std::fabs(turnByRecorded ? line.angle : angle) >= kLineMarksTurnedAngle) {
        line.start = CTelvaObj::RotatePoint(x1, y, line.angle, line.centre.x, line.centre.y);
        line.end = CTelvaObj::RotatePoint(x2, y, line.angle, line.centre.x, line.centre.y);
    }
    export_.m_decorationLines.push_back(line);
}

void CTextLineMarks::DrawDecoration(CDC* pDC, COLORREF colour, LONG width, CPoint from, CPoint to)
{
    // The pen is declared before the scope and so destroyed after it, which keeps it alive while
    // the scope exists.
    CPen pen(PS_SOLID, width, colour);
    CSelectionScope pens(pDC, pDC->SelectObject(&pen));
    pDC->MoveTo(from);
    pDC->LineTo(to);
}

void CTextLineMarks::WriteDecorationPath(CExportContext& export_, COLORREF colour, LONG width, CPoint from, CPoint to)
{
    CTextExportSyntax::WriteStrokeColour(export_, colour);
    // Widths are in 1440ths of an inch and the path wants points, 72 to the inch: a width of 30 is
    // written as 1.5.
    export_.Printf("%d J %d j %-.4f w %d M []0 d\n", 0, 0, width * 72.0 / 1440.0, 10);
    const DoublePoint a = export_.ToPage(from);
    const DoublePoint b = export_.ToPage(to);
    export_.Printf("%-.4f %-.4f m\n", a.x, a.y);
    export_.Printf("%-.4f %-.4f L\n", b.x, b.y);
    export_.Printf("S\n");
}

void CTextLineMarks::DrawSpaceMark(CDC* pDC, const TEXTMETRIC& tm, LONG spaceWidth, COLORREF colour, int x, int y)
{
    const int cx = x + spaceWidth / 2;
    // With y = 0, external leading 10, internal leading 30 and ascent 190, the centre lies at 10 +
    // 30 + 80 = 120.
    const int cy = y + tm.tmExternalLeading + tm.tmInternalLeading + (tm.tmAscent - tm.tmInternalLeading) / 2;
    // A text height of 240 and a space of 60 give min(20, 15) = 15, a square 30 wide. The floor of
    // 1 keeps the mark from vanishing in tiny text.
    const int half = std::max<LONG>(1, std::min<LONG>(tm.tmHeight / 12, spaceWidth / 4));
    CBrush brush(CDrawPenBrush::GetPaletteColor(colour));
    CSelectionScope brushes(pDC, pDC->SelectObject(&brush));
    CSelectionScope pens(pDC, pDC->SelectStockObject(NULL_PEN));
    pDC->Rectangle(cx - half, cy - half, cx + half, cy + half);
}
