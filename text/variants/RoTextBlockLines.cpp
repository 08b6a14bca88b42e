// The turned line pass: the block's text laid out in the upright frame whose top-left is corner 0,
// then every character, bullet and decoration placed at its upright point turned about corner 0
// by the angle of the first edge, on a DC in fonts turned the same way, or into the running
// Illustrator export as glyph outlines.
#include <algorithm>
#include <cmath>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "core/ScopedRestore.h"
#include "export/ExportContext.h"
#include "export/ExportWriter.h"
#include "model/ObjectView.h"
#include "model/TextFontServices.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"
#include "text/compose/TextExportSyntax.h"
#include "text/compose/TextLineMarks.h"
#include "text/frame/ComposedLine.h"
#include "text/variants/RoTextBlock.h"

namespace {

// One pass's layout context and composed line, made at its start and gone at its end, and the
// turned font the pass selected into the DC put back and freed, even when an output fails.
struct RoTextBlockPassRecords {
    CTextLayoutContext* run = new CTextLayoutContext;
    CComposedLine* line = new CComposedLine;
    CDC* dc;
    explicit RoTextBlockPassRecords(CDC* pDC) : dc(pDC) {}
    RoTextBlockPassRecords(const RoTextBlockPassRecords&) = delete;
    RoTextBlockPassRecords& operator=(const RoTextBlockPassRecords&) = delete;
    // The turned font has to leave the DC before it is deleted, since a font must not be deleted
    // while selected. Both steps read the context, which is therefore freed after them. A null
    // font means there is nothing to put back.
    ~RoTextBlockPassRecords()
    {
        if (run->font != nullptr) {
            dc->SelectObject(run->previousFont);
            delete run->font;
        }
        CTelvaObj::DeleteTextContext(run);
        delete line;
    }
};

}  // namespace

// Composes once in the upright frame, then walks the composed lines; the output methods do the
// turning. Text without lines, or an export with no running context, outputs nothing, and
// m_rcBounds comes back on those early returns too.
void CRoTextBlock::RunRotatedPass(CDC* pDC, CObjectView* pView, BOOL bExport)
{
    // Laid out in the upright frame; the turned bounds come back however the pass ends.
    const CScopedRestore<CRect> bounds(m_rcBounds);
    // Corner 0 is the pivot of the turn, so placing the upright frame's top left exactly there
    // keeps that point fixed when the lines are turned. ComposeLines has to run after this to lay
    // out in that frame.
    m_rcBounds = GetUnrotatedRectAt(m_corners[0].x, m_corners[0].y);
    int first = 0, last = 0;
    ComposeLines(first, last, pView);
    const double theta = GetTurnAngle();
    CExportContext* pExport = bExport ? CExportContext::Find(pView) : nullptr;
    if (m_strText.IsEmpty() || GetLineCount() == 0 || (bExport && !pExport))
        return;
    RoTextBlockPassRecords pass(pDC);
    CTextLayoutContext* pRun = pass.run;
    CComposedLine* pLine = pass.line;
    BeginCompose(pDC, pRun, 0);
    if (pExport)
        CExportWriter::MakeExportTextStyle(pExport->GetTextState(), *pRun);
    CPoint position;
    GetLinePosition(position, static_cast<int>(pRun->lineIndex));
    pLine->lineY = position.y;
    CPoint origin;
    GetRunLineOrigin(origin, pRun);
    // Character positions are moved when the line's position and the run's origin disagree: with
    // position.y 500 and origin.y 480, each gets 20 added.
    if (position.y != origin.y)
        ShiftRotatedCharPositions(position.y - origin.y);
    if (pExport)
        CTextExportSyntax::WriteFillColour(*pExport, pRun->run ? pRun->run->colour : 0);
    const int lineCount = GetLineCount();
    // Two limits hold: n stops after the last line ComposeLines reported, and lineIndex, which the
    // advance calls move on, must stay inside the layout.
    for (int n = first; n <= last && pRun->lineIndex <= lineCount - 1; ++n) {
        // The flag is read afresh for every line, so plain and tabbed lines may alternate. Each
        // kind has its own begin and advance call, and the paragraph format moves on only after
        // the line is output, because bullets are drawn from the present one.
        if (!pRun->isTabbedLine) {
            BeginLine(pRun, pLine);
            OutputRotatedLine(pView, pDC, pRun, pLine, theta, bExport);
            NextParagraphFormat(pRun);
            AdvanceLine(pRun, pLine);
        } else {
            BeginLineEx(pView, pDC, pRun, pLine);
            OutputRotatedLineTabbed(pView, pDC, pRun, pLine, theta, bExport);
            NextParagraphFormat(pRun);
            AdvanceLineEx(pRun, pLine);
        }
    }
    pDC->SetTextColor(pRun->oldTextColour);
}

void CRoTextBlock::ShiftRotatedCharPositions(LONG dy)
{
    for (INT_PTR i = 0; i < m_charPos.GetSize(); ++i)
        m_charPos[i].y += dy;
}

// ---- One line ---------------------------------------------------------------------------------

void CRoTextBlock::MakeEntryRunCurrent(CTextLayoutContext* pRun, const CComposedLine* pLine, int nEntry)
{
    const LONG index = static_cast<LONG>(pLine->runSegmentRuns[nEntry]);
    if (index < 0 || index >= m_charRuns.GetSize())
        return;
    pRun->run = static_cast<CharFormat*>(m_charRuns[index]);
    pRun->runIndex = index;
}

CPoint CRoTextBlock::GetRotatedCharPoint(int nChar, CTextLayoutContext* pRun, const CComposedLine* pLine,
                                         BOOL bExport)
{
    CRect text;
    GetTextRect(text);
    const INT_PTR size = m_charPos.GetSize();
    // Only x comes from the character table. The index is clamped: with 10 positions, -1 reads
    // entry 0 and 12 reads entry 9; an empty table gives 0.
    const CPoint at = size > 0 ? m_charPos[std::min<INT_PTR>(std::max(nChar, 0), size - 1)] : CPoint(0, 0);
    const LONG y = bExport ? GetScriptBaseline(pRun, pLine->lineY) : GetRunBaselineY(pRun, pLine);
    return CPoint(at.x + text.left, y);
}

void CRoTextBlock::SelectRotatedEntryFont(CDC* pDC, CTextLayoutContext* pRun, const CComposedLine* pLine,
                                          int nEntry, double theta, BOOL bExport)
{
    // Outlines are turned point by point as they are written, so their font is selected at angle
    // 0; a turned font would turn them twice. On the DC the font itself carries the angle.
    if (bExport) {
        SelectLineRunFont(pDC, pRun, pLine, nEntry, 0.0);
        return;
    }
    MakeEntryRunCurrent(pRun, pLine, nEntry);
    SelectRotatedRunFont(pDC, pRun, theta);
}

void CRoTextBlock::OutputRotatedMarks(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine,
                                      double theta, BOOL bExport)
{
    const ParaFormat* pPara = pRun->paragraph;
    // Bullets belong to the first line of a list paragraph alone; the callers ask once per line,
    // at its first run.
    if (pRun->isParagraphStart == 0 || pPara == nullptr || pPara->listKind == 0)
        return;
    const LONG x = GetBulletX(pRun);
    if (bExport)
        WriteBulletAi(pView, pDC, pRun, x, pLine->lineY, m_corners[0].x, m_corners[0].y, theta);
    else
        DrawRotatedBullet(pDC, pRun, x, pLine->lineY, theta);
}

void CRoTextBlock::OutputRotatedDecorations(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun,
                                            CComposedLine* pLine, int x0, int x1, double theta, BOOL bExport)
{
    const CharFormat* pFormat = pRun->run;
    if (pFormat == nullptr || x0 == x1)
        return;
    const CPoint& c = m_corners[0];
    if (pFormat->effects & CharFormat::kUnderline) {
        const int y = GetUnderlineY(pRun, pLine);
        if (bExport)
            WriteUnderlineAi(pView, pDC, pRun, y, x0, x1, c.x, c.y, theta);
        else
            DrawUnderline(pDC, pRun, y, x0, x1, c.x, c.y, theta);
    }
    if (pFormat->effects & CharFormat::kStrikeOut) {
        const int y = GetStrikeOutY(pRun, pLine);
        if (bExport)
            WriteStrikeOutAi(pView, pDC, pRun, y, x0, x1, c.x, c.y, theta);
        else
            DrawStrikeOut(pDC, pRun, y, x0, x1, c.x, c.y, theta);
    }
}

void CRoTextBlock::OutputRotatedChar(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine,
                                     int nChar, double theta, BOOL bExport)
{
    const CPoint upright = GetRotatedCharPoint(nChar, pRun, pLine, bExport);
    const CPoint& c = m_corners[0];
    if (bExport) {
        // The BYTE cast keeps codes above 127 positive: character 0xE9 is passed as 233, where a
        // signed char would give -23.
        if (pView)
            pView->ExportCharOutline(pDC, static_cast<BYTE>(m_strText[nChar]), upright.x, upright.y, pRun->run, c.x,
                                     c.y, theta);
        return;
    }
    // The font already slopes the glyph, so only its starting point needs turning.
    const CPoint turned = RotatePoint(upright.x, upright.y, theta, c.x, c.y);
    pDC->TextOut(turned.x, turned.y, static_cast<LPCSTR>(m_strText) + nChar, 1);
}

void CRoTextBlock::OutputRotatedLine(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine,
                                     double theta, BOOL bExport)
{
    const int line = static_cast<int>(pRun->lineIndex);
    if (line < 0 || line >= GetLineCount())
        return;
    CRect text;
    GetTextRect(text);
    const int start = GetLineStartPos(line);
    const int lastChar = start + static_cast<int>(m_layout.lineCharCount[line]) - 1;
    const int textLength = m_strText.GetLength();
    // i walks the characters and piece the tokens. Both run on through all entries, so each entry
    // takes up its tokens where the one before stopped.
    int i = start;
    int piece = 0;
    int x = m_layout.lineX[line];
    for (int entry = 0; entry < pLine->runSegmentRuns.GetSize(); ++entry) {
        SelectRotatedEntryFont(pDC, pRun, pLine, entry, theta, bExport);
        const int decorationStart = x;
        if (entry == 0)
            OutputRotatedMarks(pView, pDC, pRun, pLine, theta, bExport);
        // Capped by the tokens present: at piece 3, with 4 tokens in the run but 6 in the line,
        // end is 6, not 7.
        const int end = std::min(piece + static_cast<int>(pLine->runSegmentTokens[entry]),
                                 static_cast<int>(pLine->tokenClasses.GetSize()));
        for (; piece < end; ++piece) {
            const int length = static_cast<int>(pLine->tokenLengths[piece]);
            if (pLine->tokenClasses[piece] == CComposedLine::kWordToken) {
                // Characters go out one by one, each at the x the layout gave it, so justified
                // text needs no measuring here.
                for (int k = 0; k < length && i < textLength; ++k, ++i)
                    OutputRotatedChar(pView, pDC, pRun, pLine, i, theta, bExport);
            } else {
                // A token that is not a word draws nothing and moves on by one character.
                ++i;
            }
        }
        // The run's decoration ends where the next character begins; from the last character on it
        // ends with the line. With lastChar 14, i = 13 uses the position of character 13, while i
        // = 15 uses lineX plus justifyWidth.
        x = i < lastChar && i < m_charPos.GetSize()
                ? m_charPos[i].x + text.left
                : m_layout.lineX[line] + static_cast<int>(m_layout.justifyWidth[line]);
        OutputRotatedDecorations(pView, pDC, pRun, pLine, decorationStart, x, theta, bExport);
    }
    // A run that ends with the line hands over to the next one, unturned, for the next line.
    if (bExport)
        SwitchRunAtLineEnd(pDC, pRun, lastChar, FALSE);
}

void CRoTextBlock::OutputRotatedLineTabbed(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun,
                                           CComposedLine* pLine, double theta, BOOL bExport)
{
    if (bExport) {
        // Glyph outlines stand where the layout placed each character, as on a plain line.
        OutputRotatedLine(pView, pDC, pRun, pLine, theta, bExport);
        return;
    }
    const int line = static_cast<int>(pRun->lineIndex);
    if (line < 0 || line >= GetLineCount())
        return;
    CRect text;
    GetTextRect(text);
    const int left = text.left + m_rcInsets.left;
    const CPoint& c = m_corners[0];
    LPCSTR cursor = pLine->lineStart != nullptr ? pLine->lineStart : static_cast<LPCSTR>(m_strText) + GetLineStartPos(line);
    int segment = 0;
    int penX = left + pLine->FirstSegmentStartX();
    int piece = 0;
    for (int entry = 0; entry < pLine->runSegmentRuns.GetSize(); ++entry) {
        SelectRotatedEntryFont(pDC, pRun, pLine, entry, theta, FALSE);
        const int decorationStart = penX;
        if (entry == 0)
            OutputRotatedMarks(pView, pDC, pRun, pLine, theta, FALSE);
        const int end = std::min(piece + static_cast<int>(pLine->runSegmentTokens[entry]),
                                 static_cast<int>(pLine->tokenClasses.GetSize()));
        for (; piece < end; ++piece) {
            const int length = static_cast<int>(pLine->tokenLengths[piece]);
            switch (pLine->tokenClasses[piece]) {
            case CComposedLine::kWordToken: {
                // A whole word goes out in one call in the turned font. penX stays an upright
                // coordinate: GetTextExtent measures as though the text were horizontal, and the
                // turn is applied afresh to each word's start.
                const CPoint turned = RotatePoint(penX, GetRunBaselineY(pRun, pLine), theta, c.x, c.y);
                pDC->TextOut(turned.x, turned.y, cursor, length);
                penX += pDC->GetTextExtent(cursor, length).cx;
                break;
            }
            case CComposedLine::kSpaceToken: penX += pRun->spaceWidth; break;
            case CComposedLine::kTabToken:
                // Jumps to the start of the next segment: with left 300 and a start of 1440, penX
                // becomes 1740. A tab beyond the last known segment leaves the pen where it is.
                ++segment;
                if (segment < pLine->tabSegmentStartX.GetSize())
                    penX = left + static_cast<int>(pLine->tabSegmentStartX[segment]);
                break;
            default: break;
            }
            // Spaces and tabs are stepped over here too, or the next word would be read from the
            // wrong place.
            cursor += length;
        }
        OutputRotatedDecorations(pView, pDC, pRun, pLine, decorationStart, penX, theta, FALSE);
    }
    // The switch comes after the last decoration, because that still reads the ending run's
    // format.
    SwitchRunAtLineEnd(pDC, pRun, GetLineStartPos(line) + static_cast<int>(m_layout.lineCharCount[line]) - 1, TRUE);
}

// ---- Bullets and numbers ------------------------------------------------------------------------

void CRoTextBlock::DrawRotatedBullet(CDC* pDC, CTextLayoutContext* pRun, int x, int lineY, double theta)
{
    const ParaFormat* pPara = pRun->paragraph;
    const int line = static_cast<int>(pRun->lineIndex);
    if (pPara == nullptr || line < 0 || line >= GetLineCount())
        return;
    const int first = GetLineStartPos(line);
    const int count = static_cast<int>(m_layout.lineCharCount[line]);
    // An empty or blank line gets no bullet.
    if (count <= 0 || !HasVisibleText(first, first + count - 1))
        return;
    const CString text = CTextLineMarks::BulletText(*pPara, pRun->listNumber);
    if (text.IsEmpty())
        return;
    const BulletFormat& bullet = pPara->bullet;
    // LOGFONT holds angles in tenths of a degree, so a turn of 30 degrees becomes 300.
    const LOGFONT log = CTextFontServices::Get().MakeBulletLogFontAngle(bullet, RadiansToTenths(theta));
    CTextLineMarks::BulletFontScope font(pDC, bullet, log, pRun->run != nullptr ? pRun->run->spacing : 0);
    // TextOut by default places the top of the character cell, so the baseline is raised first:
    // lineY 1000, leading 10 and ascent 200 give 790. This is done before the turn, while up still
    // means a smaller y alone.
    const int top = lineY - font.metrics.tmExternalLeading - font.metrics.tmAscent;
    const CPoint turned = RotatePoint(x, top, theta, m_corners[0].x, m_corners[0].y);
    pDC->TextOut(turned.x, turned.y, text);
}
