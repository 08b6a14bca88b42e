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
#include "text/compose/TextLineMarks.h"
#include "text/frame/Story.h"

namespace {

// Decoration pens are a fifth of the line's descent, within these widths.
constexpr LONG kUnderlineMaxWidth = 40;
constexpr LONG kStrikeoutMaxWidth = 60;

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
    return CTextLineMarks::DecorationWidth(descent, maxWidth);
}

// The run's character extra, which the DC gets back after a bullet.
int RunSpacing(const CTextLayoutContext* pContext)
{
    return pContext->run != nullptr ? pContext->run->spacing : 0;
}

}  // namespace

CString CTextFrame::GetBulletText(const CTextLayoutContext* pContext) const
{
    const ParaFormat* pPara = pContext->paragraph;
    return pPara != nullptr ? CTextLineMarks::BulletText(*pPara, pContext->listNumber) : CString();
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
    // The bullet's baseline on the line's.
    CTextLineMarks::DrawBulletText(pDC, pContext->paragraph->bullet, log, text, x, baselineY,
                                   CTextLineMarks::BulletTop::kLeadingAndAscent, RunSpacing(pContext));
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
    CTextLineMarks::BulletFontScope font(pDC, pContext->paragraph->bullet, log, RunSpacing(pContext));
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
    CTextLineMarks::DrawDecoration(pDC, pContext->run != nullptr ? pContext->run->colour : RGB(0, 0, 0), width, from,
                                   to);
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
    CTextLineMarks::DrawSpaceMark(pDC, pContext->metrics, pContext->spaceWidth,
                                  pContext->run != nullptr ? pContext->run->colour : RGB(0, 0, 0), x, y);
}
