// A text block in Illustrator and EPS files: as glyph outlines, or as one area-text object (its
// text path, the move to the first line and the attributes of the first run and paragraph, the
// lines through the line output, and the text below the text area as overflow strings) followed
// by the underlines and the bullets its lines collected.
#include "text/blocks/OTTextBlock.h"

#include <algorithm>
#include <string>

#include "core/CharFormat.h"
#include "export/ExportContext.h"
#include "export/ExportWriter.h"
#include "model/TextLayoutContext.h"
#include "text/blocks/TextBlockExportPass.h"
#include "text/compose/TextExportSyntax.h"

namespace {

// Overflow text goes out in strings reaching at most this many characters past their first.
constexpr int kTextBlockOverflowReach = 80;

// Text as curves: the line output writes each glyph as a filled outline in its run's colour,
// starting from the first run's.
void WriteTextBlockCurvesAI(COTTextBlock& block, CObjectView* pView, CDC* pDC, CExportContext& context)
{
    context.Printf("%d J %d j %d w %d M []0 d\n", 0, 0, 1, 4);
    CTextBlockExportPass pass(block, pView, pDC, context, CTextBlockExportPass::Mode::kCurves);
    if (!pass.Begin())
        return;
    const COLORREF colour = pass.Run().run->colour;
    CTextExportSyntax::WriteFillColour(context, colour);
    context.m_crTextFill = colour;
    pass.WriteLines();
}

}  // namespace

void COTTextBlock::WriteAI(CObjectView* pView, CDC* pDC)
{
    CExportContext* pExport = CExportContext::Find(pView);
    if (pExport == nullptr || pExport->m_pFile == nullptr)
        return;
    CExportContext& context = *pExport;
    if (context.m_bTextAsCurves) {
        WriteTextBlockCurvesAI(*this, pView, pDC, context);
        return;
    }
    context.Printf("%d %s\n", 0, "A");
    context.Printf("%d %s\n", 1, "To");
    WriteAITextObject(pView, pDC, nullptr, 0.0);
    context.Printf("TO\n");
    if (!context.m_decorationLines.empty())
        CExportWriter::WriteTextLinesAI(context, context.m_decorationLines, 0.0, POINT{0, 0});
    CExportWriter::FreeLineArray(context.m_decorationLines);
    if (!context.m_bulletItems.empty())
        CExportWriter::WriteTextRunsAI(context, context.m_bulletItems);
    CExportWriter::FreeRunArray(context.m_bulletItems);
}

void COTTextBlock::WriteAITextObject(CObjectView* pView, CDC* pDC, const CPoint* pCorners, double angle)
{
    CExportContext* pExport = CExportContext::Find(pView);
    if (pExport == nullptr)
        return;
    CExportContext& context = *pExport;
    CTextBlockExportPass pass(*this, pView, pDC, context, CTextBlockExportPass::Mode::kIllustrator);
    if (!pass.Begin())
        return;
    const CRect& text = pass.TextRect();
    // The path, and the text that the first line's move is measured from, start at the top of
    // the aligned text.
    const LONG top = text.top + pass.Shift();
    WriteAITextPath(pView, pDC, text.left, top, text.right, text.bottom, pCorners, angle);

    const int first = pass.FirstLine();
    const LONG lineX = first < m_layout.GetLineCount() ? m_layout.lineX[first] : text.left;
    // The pen stands on the aligned first baseline, where the line output measures its moves from.
    context.m_ptTextPoint = CPoint(lineX, pass.FirstOriginY() + pass.Shift());
    context.Printf("%-.4f %-.4f Td\n", (lineX - m_rcBounds.left) / 20.0,
                   -(pass.FirstOriginY() + pass.Shift() - top) / 20.0);
    WriteAIFirstRunAttributes(pView, &pass.Run());
    // What the lines collect belongs to this text object alone.
    CExportWriter::FreeLineArray(context.m_decorationLines);
    CExportWriter::FreeRunArray(context.m_bulletItems);

    pass.WriteLines();

    int next = 0;
    for (int line = 0; line <= pass.LastLine() && line < m_layout.GetLineCount(); ++line)
        next += static_cast<int>(m_layout.lineCharCount[line]);
    const int last = m_strText.GetLength() - 1;
    const LPCSTR chars = m_strText;
    for (int start = next; start <= last; start += kTextBlockOverflowReach + 1) {
        const int end = std::min(start + kTextBlockOverflowReach, last);
        CExportWriter::WritePSString(context, std::string(chars + start, chars + end + 1), " TX\n");
    }
}

