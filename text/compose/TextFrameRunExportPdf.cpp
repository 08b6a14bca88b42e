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

// Writes the run changes, paragraph changes and line starts of frame text as PDF operators,
// together with the place where the text goes on. Places are computed in the frame's own
// coordinates, turned about its first corner, kept in m_ptTextPoint and converted by ToPage when
// they are written. The export's text state remembers the style written last, so an unchanged run
// writes nothing. The paragraph and matrix methods look one line ahead, as lineIndex still names
// the line before the new one.
void WriteExportSpacingIfChanged(CExportContext& export_, ExportTextStyle& state, const CharFormat& run, double size)
{
    // Tc sets the character spacing. The size passed in is the one that also goes into the text
    // matrix, so the two have to agree.
    if (state.spacing != run.spacing)
        export_.Printf("%-.4f Tc\n", CTextExportSyntax::SpacingInText(run, size));
}

}  // namespace

// The point is stored as well as returned, still in frame coordinates; callers convert it to the
// page themselves.
CPoint CTextFrame::PlaceExportTextPoint(CExportContext& export_, int x, int y, double turn)
{
    const CPoint point = CTelvaObj::RotatePoint(x, y, turn, corners[0].x, corners[0].y);
    export_.m_ptTextPoint = point;
    return point;
}

// The caller has checked that there is a run. A line index outside the layout gets 0 as its x.
CPoint CTextFrame::PlaceExportLineStart(CExportContext& export_, const CTextLayoutContext* pContext, int nLine,
                                        double turn)
{
    const CharFormat& run = *pContext->run;
    const LONG rise = CTextExportSyntax::ScriptRise(run, pContext->metrics);
    const int x = nLine >= 0 && nLine < layout.GetLineCount() ? layout.lineX[nLine] : 0;
    // Smaller y is higher up, so shift and rise are subtracted: a baseline of 2400 with a shift of
    // 60 and no rise gives 2340.
    const int y = GetLineOriginAt(nLine).y - (run.baselineShift + rise);
    return PlaceExportTextPoint(export_, x, y, turn);
}

void CTextFrame::ExportRunChangePDF(CExportContext& export_, CTextLayoutContext* pContext, int nChar, double turn)
{
    const CharFormat& run = *pContext->run;
    ExportTextStyle& state = export_.GetTextState();
    // For an unchanged style neither a dictionary nor a new position is written, and m_ptTextPoint
    // keeps its value.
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
    // Stored positions count from the text's left edge: an edge at 300 and a stored x of 450 give
    // 750. Without an entry for nChar the run is placed at the edge itself.
    const int x = text.left + (known ? pStory->charPositions[nChar].x : 0);
    const int y = GetLineOriginAt(static_cast<int>(pContext->lineIndex)).y - (run.baselineShift + rise);
    const CPoint start = PlaceExportTextPoint(export_, x, y, turn);

    WriteExportSpacingIfChanged(export_, state, run, size);
    if (state.colour != run.colour) {
        CTextExportSyntax::WriteFillColour(export_, run.colour);
        state.colour = run.colour;
    }
    CTextExportSyntax::WriteTextMatrix(export_, size, turn, export_.ToPage(start));
    // The state takes over the run last, because the spacing and colour tests above compare with
    // the run written before.
    CTextExportSyntax::TakeRunState(state, run);
}

void CTextFrame::ExportParagraphChangePDF(CExportContext& export_, CTextLayoutContext* pContext, double turn)
{
    // ET ends the open text object. It is written ahead of the line test, so the object is closed
    // after the frame's last line too, where no new paragraph is started.
    export_.Printf("ET\n");
    const int nLine = static_cast<int>(pContext->lineIndex);
    if (nLine + 1 >= layout.GetLineCount())
        return;
    const CPoint start = PlaceExportLineStart(export_, pContext, nLine + 1, turn);
    CTextExportSyntax::WriteNewParagraphPDF(export_, *pContext, turn, export_.ToPage(start), export_.GetTextState());
}

void CTextFrame::ExportParagraphBreakPDF(CObjectView* pView, CTextLayoutContext* pContext, double turn)
{
    CExportContext* pExport = CExportContext::Find(pView);
    if (pExport == nullptr || pContext == nullptr || pContext->run == nullptr || pContext->paragraph == nullptr)
        return;
    const int nLine = static_cast<int>(pContext->lineIndex);
    // A break is written only between two stored lines, because the character counts of both are
    // read below.
    if (nLine < 0 || nLine + 1 >= layout.GetLineCount())
        return;
    CExportContext& export_ = *pExport;
    const CharFormat& run = *pContext->run;
    const CPoint start = PlaceExportLineStart(export_, pContext, nLine + 1, turn);
    // A short line next to the break (an empty paragraph) starts no format sequence of its own.
    const BOOL shortLine = layout.lineCharCount[nLine + 1] < 2 || layout.lineCharCount[nLine] < 2;
    CTextExportSyntax::WriteParagraphBreakPDF(export_, *pContext, shortLine, turn, export_.ToPage(start),
                                              export_.GetTextState());
    // A paragraph holding nothing but its paragraph end has a count of 1 and makes the break
    // short; this run is then not recorded here.
    if (!shortLine)
        CTextExportSyntax::TakeRunState(export_.GetTextState(), run);
}

void CTextFrame::ExportTextMatrix(CObjectView* pView, CTextLayoutContext* pContext, double turn)
{
    CExportContext* pExport = CExportContext::Find(pView);
    if (pExport == nullptr || pContext == nullptr || pContext->run == nullptr)
        return;
    const int nNext = static_cast<int>(pContext->lineIndex) + 1;
    // The matrix belongs to the line after lineIndex, so none is written after the last line or
    // before a line without characters. The lower bound also rejects a negative lineIndex before
    // the layout arrays are read.
    if (nNext < 1 || nNext >= layout.GetLineCount() || layout.lineCharCount[nNext] == 0)
        return;
    const int x = layout.lineX[nNext];
    const int y = GetScriptBaselineOffset(pContext, layout.lineBottom[nNext]);
    // An unturned frame uses the point as it is; otherwise it turns about the first corner, as in
    // PlaceExportTextPoint.
    const CPoint point = turn == 0.0 ? CPoint(x, y) : CTelvaObj::RotatePoint(x, y, turn, corners[0].x, corners[0].y);
    pExport->m_ptTextPoint = point;
    CTextExportSyntax::WriteTextMatrix(*pExport, CTextExportSyntax::ScriptSizePt(*pContext->run), turn,
                                       pExport->ToPage(point));
}
