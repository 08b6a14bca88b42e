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
#include "text/compose/TextExportSyntax.h"

namespace {

constexpr LONG kExportDecorationMinWidth = 10;
constexpr LONG kExportDecorationMaxWidth = 40;

// A line of nothing but tabs, spaces and paragraph ends gets no bullet.
BOOL ExportLineShowsCharacters(const CTextFrame& frame, const CTextLayoutContext* pContext)
{
    const int line = static_cast<int>(pContext->lineIndex);
    if (line < 0 || line >= frame.layout.GetLineCount())
        return FALSE;
    const int first = frame.GetLineStart(line);
    return frame.HasVisibleChars(first, first + static_cast<int>(frame.layout.lineCharCount[line]) - 1);
}

// The run the glyph writer writes a bullet's characters in: the bullet font and the list colour.
CharFormat BulletGlyphFormat(const LOGFONT& font, COLORREF colour)
{
    CharFormat format;
    format.size = font.lfHeight;
    format.effects = (font.lfWeight >= FW_BOLD ? CharFormat::kBold : 0) | (font.lfItalic ? CharFormat::kItalic : 0);
    format.colour = colour;
    format.charSet = font.lfCharSet;
    format.pitchAndFamily = font.lfPitchAndFamily;
    const size_t length = strnlen(font.lfFaceName, sizeof font.lfFaceName);
    std::memcpy(format.faceName, font.lfFaceName, std::min(length, sizeof format.faceName - 1));
    return format;
}

}  // namespace

LONG CTextFrame::GetExportDecorationWidth(const CTextLayoutContext* pContext) const
{
    const int line = static_cast<int>(pContext->lineIndex);
    const UINT descent = line >= 0 && line < layout.GetLineCount() ? layout.lineDescent[line] : 0;
    return std::clamp<LONG>(static_cast<LONG>(descent / 5), kExportDecorationMinWidth, kExportDecorationMaxWidth);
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
    ExportTextRun item;
    item.origin = CPoint(x, y);
    item.text.assign(static_cast<LPCSTR>(text), static_cast<size_t>(text.GetLength()));
    item.font = CTextFontServices::Get().MakeBulletLogFont(pContext->paragraph->bullet);
    item.verticalValue = pContext->metrics.tmDescent;
    item.colour = pContext->paragraph->bullet.colour;
    item.centre = centre;
    item.angle = turn;
    pExport->m_bulletItems.push_back(item);
}

void CTextFrame::AddDecorationLine(CObjectView* pView, CTextLayoutContext* pContext, int y, int x1, int x2,
                                   double turn)
{
    CExportContext* pExport = CExportContext::Find(pView);
    if (pExport == nullptr || pContext == nullptr)
        return;
    DecorationLine line;
    line.penWidth = GetExportDecorationWidth(pContext);
    line.colour = pContext->run != nullptr ? pContext->run->colour : 0;
    if (pExport->m_bTextAsCurves || !pExport->IsIllustrator()) {
        CPoint centre;
        GetCenter(centre);
        line.centre = centre;
        line.angle = turn;
    } else {
        // Illustrator text turns its lines with the text object, about the pivot the frame's
        // composition left in the context.
        line.centre = pExport->m_ptTextPivot;
        line.angle = pExport->m_dTextAngle;
    }
    line.start = CPoint(x1, y);
    line.end = CPoint(x2, y);
    if (std::fabs(turn) >= kTurnedAngle) {
        line.start = RotatePoint(x1, y, line.angle, line.centre.x, line.centre.y);
        line.end = RotatePoint(x2, y, line.angle, line.centre.x, line.centre.y);
    }
    pExport->m_decorationLines.push_back(line);
}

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
    const LOGFONT log = CTextFontServices::Get().MakeBulletLogFont(bullet);
    CFont font;
    font.CreateFontIndirect(&log);
    CFont* pOldFont = pDC->SelectObject(&font);
    const int oldExtra = pDC->SetTextCharacterExtra(0);
    const COLORREF oldColour = pDC->SetTextColor(bullet.colour);
    const CharFormat format = BulletGlyphFormat(log, bullet.colour);
    LPCSTR chars = text;
    for (int i = 0; i < text.GetLength(); ++i) {
        pView->ExportCharOutline(pDC, static_cast<BYTE>(chars[i]), x, y, &format, cx, cy, turn);
        x += pDC->GetTextExtent(chars + i, 1).cx;
    }
    pDC->SelectObject(pOldFont);
    pDC->SetTextColor(oldColour);
    pDC->SetTextCharacterExtra(oldExtra);
}

void CTextFrame::ExportDecoration(CObjectView* pView, CTextLayoutContext* pContext, int y, int x1, int x2, int cx,
                                  int cy, double turn)
{
    CExportContext* pExport = CExportContext::Find(pView);
    if (pExport == nullptr || pContext == nullptr)
        return;
    CExportContext& export_ = *pExport;
    CTextExportSyntax::WriteStrokeColour(export_, pContext->run != nullptr ? pContext->run->colour : 0);
    const LONG width = GetExportDecorationWidth(pContext);
    export_.Printf("%d J %d j %-.4f w %d M []0 d\n", 0, 0, width * 72.0 / 1440.0, 10);
    CPoint from(x1, y);
    CPoint to(x2, y);
    if (std::fabs(turn) >= kTurnedAngle) {
        from = RotatePoint(x1, y, turn, cx, cy);
        to = RotatePoint(x2, y, turn, cx, cy);
    }
    const DoublePoint a = export_.ToPage(from);
    const DoublePoint b = export_.ToPage(to);
    export_.Printf("%-.4f %-.4f m\n", a.x, a.y);
    export_.Printf("%-.4f %-.4f L\n", b.x, b.y);
    export_.Printf("S\n");
}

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
