// What a composed line draws besides its characters: the bullet or item number of a list
// paragraph's first line, underline and strike-out segments, and the marks of spaces.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "text/frame/TextFrame.h"

#include "core/CharFormat.h"
#include "core/DrawUtils.h"
#include "core/ParaFormat.h"
#include "model/DrawPenBrush.h"
#include "model/TextFontServices.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"
#include "platform/gdi/mfc/Pen.h"
#include "shapes/SelectionScope.h"
#include "text/frame/Story.h"

namespace {

// Decoration pens are a fifth of the line's descent, within these widths.
constexpr LONG kDecorationMinWidth = 10;
constexpr LONG kUnderlineMaxWidth = 40;
constexpr LONG kStrikeoutMaxWidth = 60;
constexpr WORD kBulletList = 1;
constexpr WORD kNumberedList = 2;

// A font escapement in tenths of a degree, truncated.
int BulletEscapement(double turn)
{
    return static_cast<int>(turn * 3600.0 / 6.2831852);
}

LONG DecorationPenWidth(const CTextFrame& frame, const CTextLayoutContext* pContext, LONG maxWidth)
{
    const int line = static_cast<int>(pContext->lineIndex);
    LONG descent = 0;
    if (line >= 0 && line < frame.layout.GetLineCount())
        descent = static_cast<LONG>(frame.layout.lineDescent[line]);
    return std::clamp<LONG>(descent / 5, kDecorationMinWidth, maxWidth);
}

// The bullet's font selected for one TextOut, with no extra spacing and the list colour; the
// run's font, colour and spacing come back when it ends.
class CBulletFontScope {
public:
    CBulletFontScope(CDC* pDC, const CTextLayoutContext* pContext, const LOGFONT& log) : m_pDC(pDC), m_pContext(pContext)
    {
        m_font.CreateFontIndirect(&log);
        m_pOldFont = m_pDC->SelectObject(&m_font);
        m_pDC->SetTextCharacterExtra(0);
        m_oldColour = m_pDC->SetTextColor(m_pContext->paragraph->bullet.colour);
        m_pDC->GetTextMetrics(&metrics);
    }
    ~CBulletFontScope()
    {
        m_pDC->SelectObject(m_pOldFont);
        m_pDC->SetTextColor(m_oldColour);
        m_pDC->SetTextCharacterExtra(m_pContext->run != nullptr ? m_pContext->run->spacing : 0);
    }
    CBulletFontScope(const CBulletFontScope&) = delete;
    CBulletFontScope& operator=(const CBulletFontScope&) = delete;

    TEXTMETRIC metrics = {};

private:
    CDC* m_pDC;
    const CTextLayoutContext* m_pContext;
    CFont m_font;
    CFont* m_pOldFont = nullptr;
    COLORREF m_oldColour = 0;
};

}  // namespace

CString CTextFrame::GetBulletText(const CTextLayoutContext* pContext) const
{
    const ParaFormat* pPara = pContext->paragraph;
    if (pPara == nullptr)
        return CString();
    const BulletFormat& bullet = pPara->bullet;
    if (pPara->listKind == kBulletList)
        return CString(static_cast<char>(bullet.symbol), 1);
    if (pPara->listKind != kNumberedList)
        return CString();
    // The texts fill their four bytes without a terminator when they are four characters long.
    CString text(bullet.prefix, static_cast<int>(strnlen(bullet.prefix, sizeof(bullet.prefix))));
    text += CDrawUtils::GetNumberingText(bullet, static_cast<int>(pContext->listNumber));
    text += CString(bullet.suffix, static_cast<int>(strnlen(bullet.suffix, sizeof(bullet.suffix))));
    return text;
}

// A line of nothing but tabs, spaces and paragraph ends gets no bullet.
static BOOL LineShowsCharacters(const CTextFrame& frame, const CTextLayoutContext* pContext)
{
    const int line = static_cast<int>(pContext->lineIndex);
    if (line < 0 || line >= frame.layout.GetLineCount())
        return FALSE;
    const int first = frame.GetLineStart(line);
    const int count = static_cast<int>(frame.layout.lineCharCount[line]);
    return frame.HasVisibleChars(first, first + count - 1);
}

void CTextFrame::DrawBullet(CDC* pDC, CTextLayoutContext* pContext, int x, int baselineY)
{
    if (!LineShowsCharacters(*this, pContext))
        return;
    const CString text = GetBulletText(pContext);
    if (text.IsEmpty())
        return;
    const LOGFONT log = CTextFontServices::Get().MakeBulletLogFont(pContext->paragraph->bullet);
    CBulletFontScope font(pDC, pContext, log);
    // The bullet's baseline on the line's.
    pDC->TextOut(x, baselineY - (font.metrics.tmExternalLeading + font.metrics.tmAscent), text);
}

void CTextFrame::DrawBulletRotated(CDC* pDC, CTextLayoutContext* pContext, int x, int baselineY, double turn)
{
    if (std::fabs(turn) < kTurnedAngle) {
        DrawBullet(pDC, pContext, x, baselineY);
        return;
    }
    if (!LineShowsCharacters(*this, pContext))
        return;
    const CString text = GetBulletText(pContext);
    if (text.IsEmpty())
        return;
    const LOGFONT log =
        CTextFontServices::Get().MakeBulletLogFontAngle(pContext->paragraph->bullet, BulletEscapement(turn));
    CBulletFontScope font(pDC, pContext, log);
    CPoint centre;
    GetCenter(centre);
    const CPoint top = RotatePoint(x, baselineY - font.metrics.tmAscent - font.metrics.tmExternalLeading, turn,
                                   centre.x, centre.y);
    pDC->TextOut(top.x, top.y, text);
}

// One underline or strike-out segment in the run's colour, its ends turned with the frame.
static void DrawDecorationSegment(CTextFrame& frame, CDC* pDC, const CTextLayoutContext* pContext, LONG width,
                                  int y, int x1, int x2, double turn)
{
    CPoint from(x1, y);
    CPoint to(x2, y);
    if (std::fabs(turn) >= CTextFrame::kTurnedAngle) {
        CPoint centre;
        frame.GetCenter(centre);
        from = CTelvaObj::RotatePoint(from.x, from.y, turn, centre.x, centre.y);
        to = CTelvaObj::RotatePoint(to.x, to.y, turn, centre.x, centre.y);
    }
    CPen pen(PS_SOLID, width, pContext->run != nullptr ? pContext->run->colour : RGB(0, 0, 0));
    CSelectionScope pens(pDC, pDC->SelectObject(&pen));
    pDC->MoveTo(from);
    pDC->LineTo(to);
}

void CTextFrame::DrawUnderline(CDC* pDC, CTextLayoutContext* pContext, int y, int x1, int x2, double turn)
{
    DrawDecorationSegment(*this, pDC, pContext, DecorationPenWidth(*this, pContext, kUnderlineMaxWidth), y, x1, x2,
                          turn);
}

void CTextFrame::DrawStrikeout(CDC* pDC, CTextLayoutContext* pContext, int y, int x1, int x2, double turn)
{
    DrawDecorationSegment(*this, pDC, pContext, DecorationPenWidth(*this, pContext, kStrikeoutMaxWidth), y, x1, x2,
                          turn);
}

void CTextFrame::DrawSpaceDot(CDC* pDC, CTextLayoutContext* pContext, int x, int y)
{
    const TEXTMETRIC& tm = pContext->metrics;
    const LONG space = pContext->spaceWidth;
    // A small square in the middle of the space, at half the height of the letters' body.
    const int cx = x + space / 2;
    const int cy = y + tm.tmExternalLeading + tm.tmInternalLeading + (tm.tmAscent - tm.tmInternalLeading) / 2;
    const int half = std::max<LONG>(1, std::min<LONG>(tm.tmHeight / 12, space / 4));
    CBrush brush(CDrawPenBrush::GetPaletteColor(pContext->run != nullptr ? pContext->run->colour : RGB(0, 0, 0)));
    CSelectionScope brushes(pDC, pDC->SelectObject(&brush));
    CSelectionScope pens(pDC, pDC->SelectStockObject(NULL_PEN));
    pDC->Rectangle(cx - half, cy - half, cx + half, cy + half);
}
