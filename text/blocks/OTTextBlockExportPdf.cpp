// The state a text block's PDF text writes at run and paragraph boundaries. Each paragraph is a
// "/Pgf" marked-content sequence carrying private paragraph, character and tab dictionaries; each
// run and each paragraph's first line starts at its own text matrix, turned with a turned block
// about its first corner.
#include "text/blocks/OTTextBlock.h"

#include "core/CharFormat.h"
#include "core/DoublePoint.h"
#include "core/ParaFormat.h"
#include "export/ExportContext.h"
#include "export/ExportTextStyle.h"
#include "model/TextLayoutContext.h"
#include "text/blocks/TextBlockRunState.h"
#include "text/compose/TextExportSyntax.h"

namespace {

// A script run's rise, twips, and what it moves the run's baseline to.
LONG TextBlockPdfRise(const CTextLayoutContext& run)
{
    return CTextExportSyntax::ScriptRise(*run.run, run.metrics);
}

CPoint TurnTextBlockPoint(CExportContext& context, int x, int y, double angle, POINT pivot)
{
    const CPoint point = angle == 0.0 ? CPoint(x, y) : CTelvaObj::RotatePoint(x, y, angle, pivot.x, pivot.y);
    context.m_ptTextPoint = point;
    return point;
}

// Where a line's text starts: its start x on its baseline, moved by the run's shift and rise.
CPoint TextBlockPdfLineStart(COTTextBlock& block, CExportContext& context, const CTextLayoutContext& run, int nLine,
                             double angle, POINT pivot)
{
    CPoint point;
    block.GetLinePoint(point, nLine);
    const int x = nLine >= 0 && nLine < block.m_layout.GetLineCount() ? block.m_layout.lineX[nLine] : point.x;
    return TurnTextBlockPoint(context, x, point.y - (run.run->baselineShift + TextBlockPdfRise(run)), angle, pivot);
}

}  // namespace

void COTTextBlock::WritePdfRunStateTurned(CObjectView* pView, CTextLayoutContext* pRun, int nChar, double angle,
                                    POINT pivot)
{
    CExportContext* pExport = CExportContext::Find(pView);
    if (pExport == nullptr || pRun == nullptr || pRun->run == nullptr)
        return;
    CExportContext& context = *pExport;
    const CharFormat& format = *pRun->run;
    ExportTextStyle& state = context.GetTextState();
    if (!CTextBlockRunState::IsChanged(format, state, TRUE))
        return;
    const double size = CTextExportSyntax::ScriptSizePt(format);
    const LONG rise = TextBlockPdfRise(*pRun);
    CTextExportSyntax::WriteCharDictionary(context, format.baselineShift / 20.0 + rise / 20, format, size);
    CTextExportSyntax::WriteFontLinePDF(context, format);
    const BOOL known = nChar >= 0 && nChar < m_charPos.GetSize();
    CPoint line;
    GetLinePoint(line, static_cast<int>(pRun->lineIndex));
    const int x = m_rcBounds.left + (known ? m_charPos[nChar].x : 0);
    const CPoint start = TurnTextBlockPoint(context, x, line.y - (format.baselineShift + rise), angle, pivot);
    if (state.spacing != format.spacing)
        context.Printf("%-.4f Tc\n", CTextExportSyntax::SpacingInText(format, size));
    if (state.colour != format.colour)
        CTextExportSyntax::WriteFillColour(context, format.colour);
    CTextExportSyntax::WriteTextMatrix(context, size, angle, context.ToPage(start));
    CTextExportSyntax::TakeRunState(state, format);
}

void COTTextBlock::WritePdfNewParagraphTurned(CObjectView* pView, CTextLayoutContext* pRun, double angle,
                                              POINT pivot)
{
    CExportContext* pExport = CExportContext::Find(pView);
    if (pExport == nullptr || pRun == nullptr || pRun->run == nullptr || pRun->paragraph == nullptr)
        return;
    CExportContext& context = *pExport;
    context.Printf("ET\n");
    const int nLine = static_cast<int>(pRun->lineIndex);
    if (nLine + 1 >= m_layout.GetLineCount())
        return;
    const CPoint start = TextBlockPdfLineStart(*this, context, *pRun, nLine + 1, angle, pivot);
    CTextExportSyntax::WriteNewParagraphPDF(context, *pRun, angle, context.ToPage(start), context.GetTextState());
}

void COTTextBlock::WritePdfParagraphBreakTurned(CObjectView* pView, CTextLayoutContext* pRun, double angle, POINT pivot)
{
    CExportContext* pExport = CExportContext::Find(pView);
    if (pExport == nullptr || pRun == nullptr || pRun->run == nullptr || pRun->paragraph == nullptr)
        return;
    const int nLine = static_cast<int>(pRun->lineIndex);
    if (nLine < 0 || nLine + 1 >= m_layout.GetLineCount())
        return;
    CExportContext& context = *pExport;
    const CPoint start = TextBlockPdfLineStart(*this, context, *pRun, nLine + 1, angle, pivot);
    // An empty paragraph on either side of the break starts no format sequence of its own.
    const BOOL shortLine = m_layout.lineCharCount[nLine + 1] < 2 || m_layout.lineCharCount[nLine] < 2;
    CTextExportSyntax::WriteParagraphBreakPDF(context, *pRun, shortLine, angle, context.ToPage(start),
                                              context.GetTextState());
}

void COTTextBlock::WritePDFParagraphStart(CObjectView* pView, CTextLayoutContext* pRun)
{
    WritePdfParagraphBreakTurned(pView, pRun, 0.0, m_rcBounds.TopLeft());
}
