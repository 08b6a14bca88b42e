// A paragraph's drop capital: its first character takes a line entry of its own (one character,
// the capital's box in place of a line's metrics), and the paragraph's first text lines run
// beside it from the same running top.
#include "text/frame/TextFrame.h"

#include <algorithm>
#include <cstdlib>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/TextFontServices.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/Story.h"
#include "text/frame/TextEditState.h"

namespace {

constexpr LONG kDropCapBulletIndent = 120;
constexpr LONG kDropCapNumberIndent = 288;

// The drop capital's entry: one character, at the box's left and top, the box's height as the
// line's empty height and its width in the no-advance entry, so that closing it leaves the
// running top where it is.
void StoreDropCapEntry(CTextLayoutArrays& layout, int line, const CRect& box, LONG width, LONG height)
{
    if (line >= layout.GetLineCount())
        layout.SetLineCount(line + 1);
    layout.lineCharCount[line] = 1;
    layout.lineEmptyHeight[line] = static_cast<UINT>(height);
    layout.justifyWidth[line] = 0;
    layout.lineX[line] = box.left;
    layout.lineAscent[line] = 0;
    layout.lineDescent[line] = 0;
    layout.lineHeight[line] = 0;
    layout.spaceCount[line] = 0;
    layout.firstJustifiedToken[line] = 0;
    layout.lastJustifiedToken[line] = 0;
    layout.extraWidth[line] = 0;
    layout.tabbedLine[line] = 0;
    layout.noAdvance[line] = static_cast<UINT>(width);
    layout.lineBottom[line] = box.top;
}

}  // namespace

LONG CTextFrame::GetDropCapIndent(const ParaFormat& para, BOOL bFirstLine)
{
    const LONG left = para.leftIndent;
    const LONG first = para.firstLineIndent;
    const LONG hang = std::labs(first);
    if (para.listKind == 0) {
        if (first == 0)
            return left;
        if (first < 0)
            return bFirstLine ? left + hang : left;
        return bFirstLine ? left : left + hang;
    }
    const LONG listIndent = para.listKind == 1 ? kDropCapBulletIndent : kDropCapNumberIndent;
    if (first == 0)
        return std::max(left, listIndent);
    if (listIndent < left - hang)
        return left;
    return bFirstLine ? hang + listIndent : left;
}

void CTextFrame::PlaceDropCap(CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine, double angle, BOOL bDraw)
{
    if (pContext->firstCharPending) {
        pContext->firstCharPending = 0;
    } else {
        ++pContext->cursor;
        ++pContext->charPos;
    }
    if (editState != nullptr && redrawMode == 0) {
        editState->caretColumn = 0;
        editState->caretLine = LaysOutFlowLines() ? GetFlowLineBand(pContext->lineIndex) : pContext->lineIndex;
    }
    CRect& box = pContext->dropCapRect;
    // A flowed frame's region placed the capital, indent and all, where its outline has room.
    if (!LaysOutFlowLines()) {
        CRect text;
        GetTextRect(text);
        pLine->startIndent = GetDropCapIndent(*pContext->paragraph, pContext->isParagraphStart);
        // The box stands on the line's running top: the top of the paragraph's first line.
        box.left = text.left + textInsets.left;
        box.top = pLine->runningY;
        box.right = box.left + pContext->dropCapWidth;
        box.bottom = box.top + pContext->dropCapHeight;
    }
    StoreDropCapEntry(layout, pContext->lineIndex, box, pContext->dropCapWidth, pContext->dropCapHeight);
    StoreDropCapPosition(pContext);
    if (bDraw)
        DrawDropCap(pDC, pContext, angle);
    MoveToRunAfterDropCap(pDC, pContext, angle);
    AdvanceLine(pDC, pContext);
    EndLine(pContext, pLine);
}

void CTextFrame::StoreDropCapPosition(const CTextLayoutContext* pContext)
{
    // The capital stands on its box's bottom, where the caret and the hit tests find it.
    CStory* pStory = GetStory();
    const LONG at = pContext->charPos;
    if (pStory == nullptr || at < 0 || at >= pStory->charPositions.GetSize())
        return;
    const CRect& box = pContext->dropCapRect;
    pStory->charPositions[at] = CPoint(box.left - m_rcBounds.left, box.bottom - m_rcBounds.top);
}

void CTextFrame::MoveToRunAfterDropCap(CDC* pDC, CTextLayoutContext* pContext, double angle)
{
    CStory* pStory = GetStory();
    const CharFormat* pRun = pContext->run;
    const BOOL bRunEnds = pRun != nullptr && pContext->charPos - pContext->runStart == pRun->length - 1;
    if (pStory == nullptr || !bRunEnds || pContext->runIndex + 1 >= pStory->runs.GetSize())
        return;
    pContext->runStart += pRun->length;
    ++pContext->runIndex;
    pContext->run = static_cast<CharFormat*>(pStory->runs[pContext->runIndex]);
    pContext->selectedRun = pContext->runIndex;
    ChangeRunFont(pDC, pContext, angle);
    SetRunScriptMetrics(pContext);
}

void CTextFrame::DrawDropCapEntry(CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine, int nLine,
                                  double angle)
{
    // The entry is replayed as the one-character line it is, so the pass moves on from it as
    // from any line; the letter itself is drawn in its box, with its run's font and metrics.
    ReplayLineAt(pContext, pLine);
    ChangeRunFont(pDC, pContext, 0.0);
    const LONG left = layout.lineX[nLine];
    const LONG top = layout.lineBottom[nLine];
    pContext->dropCapRect.SetRect(left, top, left + static_cast<LONG>(layout.noAdvance[nLine]),
                                  top + static_cast<LONG>(layout.lineEmptyHeight[nLine]));
    DrawDropCap(pDC, pContext, angle);
    MoveToRunAfterDropCap(pDC, pContext, 0.0);
}

void CTextFrame::DrawDropCap(CDC* pDC, CTextLayoutContext* pContext, double angle)
{
    if (pContext->run == nullptr || pContext->cursor == nullptr)
        return;
    const CTextFontServices& fonts = CTextFontServices::Get();
    const LOGFONT logFont = angle != 0.0 ? fonts.MakeLogFontAngle(*pContext->run, AngleToEscapement(angle))
                                         : fonts.MakeLogFont(*pContext->run);
    CFont font;
    font.CreateFontIndirect(&logFont);
    CFont* pOldFont = pDC->SelectObject(&font);
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    const CRect& box = pContext->dropCapRect;
    const LONG spaceBefore = pContext->paragraph != nullptr ? pContext->paragraph->spaceBefore : 0;
    CPoint at(box.left, box.top + spaceBefore - pContext->metrics.tmInternalLeading);
    if (angle != 0.0) {
        CPoint centre;
        GetCenter(centre);
        at = RotatePoint(at.x, at.y, angle, centre.x, centre.y);
    }
    pDC->TextOut(at.x, at.y, pContext->cursor, 1);
    pDC->SetBkMode(oldMode);
    pDC->SelectObject(pOldFont);
}
