// The attributes of frame text in PDF: each paragraph is a "/Pgf" marked-content sequence
// carrying private paragraph, character and tab dictionaries, and every run and line starts at
// its own text matrix, turned with the frame about its first corner.
#include <cmath>
#include <cstring>

#include "text/frame/TextFrame.h"

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "export/ExportContext.h"
#include "export/ExportWriter.h"
#include "model/TextLayoutContext.h"
#include "text/compose/TextExportSyntax.h"
#include "text/frame/Story.h"

namespace {

void TakeExportedRunAttributes(ExportTextStyle& state, const CharFormat& run)
{
    state.face.assign(run.faceName, strnlen(run.faceName, sizeof run.faceName));
    state.size = run.size;
    state.effects = run.effects;
    state.leading = run.leading;
    state.baselineShift = run.baselineShift;
    state.spacing = run.spacing;
    state.colour = run.colour;
    state.kerning = run.kerning;
}

void TakeExportedParagraphAttributes(ExportTextStyle& state, const ParaFormat& para)
{
    state.alignment = para.alignment;
    state.leftIndent = para.leftIndent;
    state.rightIndent = para.rightIndent;
    state.firstLineIndent = para.firstLineIndent;
    state.spaceBefore = para.spaceBefore;
}

void WriteExportSpacingIfChanged(CExportContext& export_, ExportTextStyle& state, const CharFormat& run, double size)
{
    if (state.spacing != run.spacing)
        export_.Printf("%-.4f Tc\n", CTextExportSyntax::SpacingInText(run, size));
}

}  // namespace

CPoint CTextFrame::PlaceExportTextPoint(CExportContext& export_, int x, int y, double turn)
{
    const CPoint point = CTelvaObj::RotatePoint(x, y, turn, corners[0].x, corners[0].y);
    export_.m_ptTextPoint = point;
    return point;
}

CPoint CTextFrame::PlaceExportLineStart(CExportContext& export_, const CTextLayoutContext* pContext, int nLine,
                                        double turn)
{
    const CharFormat& run = *pContext->run;
    const LONG rise = CTextExportSyntax::ScriptRise(run, pContext->metrics);
    const int x = nLine >= 0 && nLine < layout.GetLineCount() ? layout.lineX[nLine] : 0;
    const int y = GetLineOriginAt(nLine).y - (run.baselineShift + rise);
    return PlaceExportTextPoint(export_, x, y, turn);
}

void CTextFrame::ExportRunChangePDF(CExportContext& export_, CTextLayoutContext* pContext, int nChar, double turn)
{
    const CharFormat& run = *pContext->run;
    ExportTextStyle& state = export_.GetTextState();
    if (!CExportWriter::IsTextStyleChanged(*pContext, state))
        return;
    const double size = CTextExportSyntax::ScriptSizePt(run);
    const LONG rise = CTextExportSyntax::ScriptRise(run, pContext->metrics);
    CTextExportSyntax::WriteCharDictionary(export_, CTextExportSyntax::OffsetPt(run.baselineShift, rise), run, size);
    CTextExportSyntax::WriteFontLinePDF(export_, run);

    CRect text;
    GetTextRect(text);
    const CStory* pStory = GetStory();
    const BOOL known = pStory != nullptr && nChar >= 0 && nChar < pStory->charPositions.GetSize();
    const int x = text.left + (known ? pStory->charPositions[nChar].x : 0);
    const int y = GetLineOriginAt(static_cast<int>(pContext->lineIndex)).y - (run.baselineShift + rise);
    const CPoint start = PlaceExportTextPoint(export_, x, y, turn);

    WriteExportSpacingIfChanged(export_, state, run, size);
    if (state.colour != run.colour) {
        CTextExportSyntax::WriteFillColour(export_, run.colour);
        state.colour = run.colour;
    }
    CTextExportSyntax::WriteTextMatrix(export_, size, turn, export_.ToPage(start));
    TakeExportedRunAttributes(state, run);
}

void CTextFrame::ExportParagraphChangePDF(CExportContext& export_, CTextLayoutContext* pContext, double turn)
{
    export_.Printf("ET\n");
    const int nLine = static_cast<int>(pContext->lineIndex);
    if (nLine + 1 >= layout.GetLineCount())
        return;
    const CharFormat& run = *pContext->run;
    const ParaFormat& para = *pContext->paragraph;
    ExportTextStyle& state = export_.GetTextState();
    const double size = CTextExportSyntax::ScriptSizePt(run);
    export_.Printf("EMC\n");
    export_.Printf("/Pgf BMC\n");
    CTextExportSyntax::WriteParagraphDictionary(export_, para);
    CTextExportSyntax::WriteCharDictionary(export_, run.baselineShift / 20.0, run, size);
    TakeExportedParagraphAttributes(state, para);
    CTextExportSyntax::WriteTabDictionary(export_, para, &state, false);
    export_.Printf("BT\n");
    CTextExportSyntax::WriteFontLinePDF(export_, run);
    const CPoint start = PlaceExportLineStart(export_, pContext, nLine + 1, turn);
    WriteExportSpacingIfChanged(export_, state, run, size);
    CTextExportSyntax::WriteTextMatrix(export_, size, turn, export_.ToPage(start));
}

void CTextFrame::ExportParagraphBreakPDF(CObjectView* pView, CTextLayoutContext* pContext, double turn)
{
    CExportContext* pExport = CExportContext::Find(pView);
    if (pExport == nullptr || pContext == nullptr || pContext->run == nullptr || pContext->paragraph == nullptr)
        return;
    const int nLine = static_cast<int>(pContext->lineIndex);
    if (nLine < 0 || nLine + 1 >= layout.GetLineCount())
        return;
    CExportContext& export_ = *pExport;
    const CharFormat& run = *pContext->run;
    const double size = CTextExportSyntax::ScriptSizePt(run);
    const CPoint start = PlaceExportLineStart(export_, pContext, nLine + 1, turn);
    // A short line next to the break (an empty paragraph) starts no format sequence of its own.
    const BOOL shortLine = layout.lineCharCount[nLine + 1] < 2 || layout.lineCharCount[nLine] < 2;
    export_.Printf("ET\n");
    export_.Printf("EMC\n");
    export_.Printf("/Pgf BMC\n");
    if (!shortLine) {
        ExportTextStyle& state = export_.GetTextState();
        CTextExportSyntax::WriteParagraphDictionary(export_, *pContext->paragraph);
        CTextExportSyntax::WriteCharDictionary(export_, run.baselineShift / 20.0, run, size);
        CTextExportSyntax::WriteTabDictionary(export_, *pContext->paragraph, &state, false);
        export_.Printf("%d i\n", 0);
    }
    export_.Printf("BT\n");
    CTextExportSyntax::WriteFontLinePDF(export_, run);
    export_.Printf("%-.4f Tc\n", CTextExportSyntax::SpacingInText(run, size));
    CTextExportSyntax::WriteTextMatrix(export_, size, turn, export_.ToPage(start));
    if (!shortLine)
        TakeExportedRunAttributes(export_.GetTextState(), run);
}

void CTextFrame::ExportTextMatrix(CObjectView* pView, CTextLayoutContext* pContext, double turn)
{
    CExportContext* pExport = CExportContext::Find(pView);
    if (pExport == nullptr || pContext == nullptr || pContext->run == nullptr)
        return;
    const int nNext = static_cast<int>(pContext->lineIndex) + 1;
    if (nNext < 1 || nNext >= layout.GetLineCount() || layout.lineCharCount[nNext] == 0)
        return;
    const int x = layout.lineX[nNext];
    const int y = GetScriptBaselineOffset(pContext, layout.lineBottom[nNext]);
    const CPoint point = turn == 0.0 ? CPoint(x, y) : CTelvaObj::RotatePoint(x, y, turn, corners[0].x, corners[0].y);
    pExport->m_ptTextPoint = point;
    CTextExportSyntax::WriteTextMatrix(*pExport, CTextExportSyntax::ScriptSizePt(*pContext->run), turn,
                                       pExport->ToPage(point));
}
