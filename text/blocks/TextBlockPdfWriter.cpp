/*
 * Writes a text block's text as PDF operators. WriteTextArea has to come first, since WriteText
 * closes the marked content it opens. WriteText then lets the pass write the lines inside a text
 * object, and adds underlines and bullets once that object is closed. Those marks arrive through
 * two lists in the export context, which are emptied before the lines are written and again after
 * the marks are.
 */
#include "text/blocks/TextBlockPdfWriter.h"

#include <cmath>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "export/ExportContext.h"
#include "export/ExportWriter.h"
#include "model/TextLayoutContext.h"
#include "text/blocks/OTTextBlock.h"
#include "text/blocks/TextBlockExportPass.h"
#include "text/compose/TextExportSyntax.h"
#include "text/frame/ComposedLine.h"

CTextBlockPdfWriter::CTextBlockPdfWriter(COTTextBlock& block, CExportContext& context, double angle, POINT pivot)
    : m_block(block), m_context(context), m_angle(angle), m_pivot(pivot)
{
}

void CTextBlockPdfWriter::WriteTextArea(const DoublePoint& origin, const DoublePoint path[4])
{
    if (m_angle == 0.0) {
        m_context.Printf("/InPathText << /Matrix [1 0 0 1 %-.4f %-.4f] /Vertical false >> BDC\n", origin.x, origin.y);
    } else {
        const double c = std::cos(m_angle);
        const double s = std::sin(m_angle);
        // A quarter turn, with cosine 0 and sine 1, prints 0 1 -1 0 before the origin.
        m_context.Printf("/InPathText << /Matrix [%-.4f %-.4f %-.4f %-.4f %-.4f %-.4f] /Vertical false >> BDC\n", c, s,
                         -s, c, origin.x, origin.y);
    }
    m_context.Printf("%-.4f %-.4f m\n", path[0].x, path[0].y);
    for (int i : {1, 2, 3, 0})
        m_context.Printf("%-.4f %-.4f l\n", path[i].x, path[i].y);
    m_context.Printf("h\n");
    m_context.Printf("n\n");
}

void CTextBlockPdfWriter::WriteText(CTextBlockExportPass& pass)
{
    if (pass.Begin()) {
        WriteTextStart(pass);
        pass.WriteLines();
        m_context.Printf("ET\n");
        // The inner paragraph sequence closes first, then the text area's.
        m_context.Printf("EMC\n");
        m_context.Printf("EMC\n");
    } else {
        // The area's marked content was opened whatever the lines hold.
        m_context.Printf("EMC\n");
    }
    // Finish runs after both branches, so a pass with nothing to write is ended too.
    pass.Finish();
    WriteCollectedMarks();
}

// The first paragraph's sequence and the text object the lines go into, opened at the first
// line's start. An empty first paragraph opens it too, so that every "ET" the paragraph writers
// and the closing write has its "BT".
void CTextBlockPdfWriter::WriteTextStart(CTextBlockExportPass& pass)
{
    CTextLayoutContext& run = pass.Run();
    const CharFormat& format = *run.run;
    const double size = CTextExportSyntax::ScriptSizePt(format);
    CTextExportSyntax::WriteFirstParagraphPDF(m_context, run, m_context.GetTextState(), false);
    m_context.Printf("%-.4f Tc\n", CTextExportSyntax::SpacingInText(format, size));
    const int first = pass.FirstLine();
    // With no line to start at, the text rectangle's left edge takes the place of the line's x.
    const LONG x = first < m_block.m_layout.GetLineCount() ? m_block.m_layout.lineX[first] : pass.TextRect().left;
    const LONG rise = CTextExportSyntax::ScriptRise(format, run.metrics);
    // A line at 1000 with a baseline shift of 20 and a rise of 30 starts at 950.
    const LONG y = pass.Line().lineY - (format.baselineShift + rise);
    // The shift is applied upright and the result is then turned, so it stays square to the turned
    // line.
    const CPoint start = m_angle == 0.0 ? CPoint(x, y) : CTelvaObj::RotatePoint(x, y, m_angle, m_pivot.x, m_pivot.y);
    m_context.m_ptTextPoint = start;
    CTextExportSyntax::WriteTextMatrix(m_context, size, m_angle, m_context.ToPage(start));

    // What the lines collect belongs to this block's text alone.
    CExportWriter::FreeLineArray(m_context.m_decorationLines);
    CExportWriter::FreeRunArray(m_context.m_bulletItems);
}

void CTextBlockPdfWriter::WriteCollectedMarks()
{
    if (!m_context.m_decorationLines.empty())
        CExportWriter::WriteTextLinesPDF(m_context, m_context.m_decorationLines, m_angle, m_pivot);
    // Emptying each list here keeps its marks from being written again with the next text.
    CExportWriter::FreeLineArray(m_context.m_decorationLines);
    if (!m_context.m_bulletItems.empty())
        CExportWriter::WritePointTextPDF(m_context, m_context.m_bulletItems, m_angle, m_pivot);
    CExportWriter::FreeRunArray(m_context.m_bulletItems);
}
