// What an exported line writes besides its characters: the bullet or item number of a list
// paragraph's first line and the underline and strike-out lines of its runs. Text output
// collects them in the export context, for the frame and page writers to write after the
// text; text as curves writes them at once, the bullet as glyph outlines and the lines as
// stroked paths.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "text/frame/TextFrame.h"

#include "core/CharFormat.h"
#include "core/DoublePoint.h"
#include "core/ParaFormat.h"
#include "export/ExportContext.h"
#include "model/ObjectView.h"
#include "model/TextFontServices.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"
#include "text/compose/TextLineMarks.h"

namespace {

// Works out the list mark and the decoration strokes for the line, paragraph and run that the
// layout context currently points at, so the calls belong while the context still stands on that
// line. There are two routes: the Add methods queue a mark in the view's export context as
// unturned coordinates plus a centre and an angle, while the Export methods write it at once. Both
// routes share the bullet's text, font and colour and one stroke width, so a mark keeps the same
// look on either. With no export context, nothing is queued and no stroke is written.
constexpr LONG kExportDecorationMaxWidth = 40;

// A line of nothing but tabs, spaces and paragraph ends gets no bullet.
BOOL ExportLineShowsCharacters(const CTextFrame& frame, const CTextLayoutContext* pContext)
{
    const int line = static_cast<int>(pContext->lineIndex);
    if (line < 0 || line >= frame.layout.GetLineCount())
        return FALSE;
    const int first = frame.GetLineStart(line);
    // The range is inclusive, so a line of 5 characters starting at 20 is tested as 20 to 24; an
    // empty line gives 20 to 19, a range holding nothing.
    return frame.HasVisibleChars(first, first + static_cast<int>(frame.layout.lineCharCount[line]) - 1);
}

}  // namespace

// The stroke width follows the descent of the current line, not of the run, so all decorated runs
// of a line get equal strokes. A line index outside the layout counts as descent 0, and the width
// is worked out with kExportDecorationMaxWidth as its limit.
LONG CTextFrame::GetExportDecorationWidth(const CTextLayoutContext* pContext) const
{
    const int line = static_cast<int>(pContext->lineIndex);
    const UINT descent = line >= 0 && line < layout.GetLineCount() ? layout.lineDescent[line] : 0;
    return CTextLineMarks::DecorationWidth(static_cast<LONG>(descent), kExportDecorationMaxWidth);
}

void CTextFrame::AddBulletItem(CObjectView* pView, CTextLayoutContext* pContext, int x, int y, CPoint centre,
                               double turn)
{
    CExportContext* pExport = CExportContext::Find(pView);
    if (pExport == nullptr || pContext == nullptr || pContext->paragraph == nullptr ||
        !ExportLineShowsCharacters(*this, pContext))
        return;
    const CString text = GetBulletText(pContext);
    if (text.IsEmpty())
        return;
    const BulletFormat& bullet = pContext->paragraph->bullet;
    // The position goes in unturned, with centre and angle beside it, so whoever writes the item
    // later has to apply the turn.
    pExport->m_bulletItems.push_back(CTextLineMarks::MakeBulletItem(text, CTextFontServices::Get().MakeBulletLogFont(bullet),
                                                                    bullet.colour, CPoint(x, y),
                                                                    pContext->metrics.tmDescent, centre, turn));
}

void CTextFrame::AddDecorationLine(CObjectView* pView, CTextLayoutContext* pContext, int y, int x1, int x2,
                                   double turn)
{
    CExportContext* pExport = CExportContext::Find(pView);
    if (pExport == nullptr || pContext == nullptr)
        return;
    CPoint centre;
    // Unlike AddBulletItem, which is handed its centre, this takes the frame's own centre as the
    // pivot stored with the line.
    GetCenter(centre);
    CTextLineMarks::AddExportDecorationLine(*pExport, GetExportDecorationWidth(pContext),
                                            pContext->run != nullptr ? pContext->run->colour : 0, y, x1, x2, centre,
                                            turn, FALSE);
}

// The direct counterpart of AddBulletItem: the same tests decide whether a bullet appears, but the
// glyphs go to pDC now and the turn about (cx, cy) is passed on to the glyph writer.
void CTextFrame::ExportBullet(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, int x, int y, int cx,
                              int cy, double turn)
{
    if (pView == nullptr || pDC == nullptr || pContext == nullptr || pContext->paragraph == nullptr ||
        !ExportLineShowsCharacters(*this, pContext))
        return;
    const CString text = GetBulletText(pContext);
    if (text.IsEmpty())
        return;
    const BulletFormat& bullet = pContext->paragraph->bullet;
    CTextLineMarks::WriteBulletGlyphs(pView, pDC, bullet, CTextFontServices::Get().MakeBulletLogFont(bullet), text, x, y,
                                      cx, cy, turn);
}

void CTextFrame::ExportDecoration(CObjectView* pView, CTextLayoutContext* pContext, int y, int x1, int x2, int cx,
                                  int cy, double turn)
{
    CExportContext* pExport = CExportContext::Find(pView);
    if (pExport == nullptr || pContext == nullptr)
        return;
    CPoint from(x1, y);
    CPoint to(x2, y);
    // Angles below kTurnedAngle leave the end points untouched, so a level line keeps its exact y
    // at both ends and picks up no rounding from the rotation.
    if (std::fabs(turn) >= kTurnedAngle) {
        from = RotatePoint(x1, y, turn, cx, cy);
        to = RotatePoint(x2, y, turn, cx, cy);
    }
    CTextLineMarks::WriteDecorationPath(*pExport, pContext->run != nullptr ? pContext->run->colour : 0,
                                        GetExportDecorationWidth(pContext), from, to);
}

// Underline and strike-out differ only in the y the caller passes; width, colour and turning are
// shared in ExportDecoration.
void CTextFrame::ExportUnderline(CObjectView* pView, CDC* /*pDC*/, CTextLayoutContext* pContext, int y, int x1,
                                 int x2, int cx, int cy, double turn)
{
    ExportDecoration(pView, pContext, y, x1, x2, cx, cy, turn);
}

void CTextFrame::ExportStrikeout(CObjectView* pView, CDC* /*pDC*/, CTextLayoutContext* pContext, int y, int x1,
                                 int x2, int cx, int cy, double turn)
{
    ExportDecoration(pView, pContext, y, x1, x2, cx, cy, turn);
}
