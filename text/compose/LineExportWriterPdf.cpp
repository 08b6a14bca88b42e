// PDF text of one line. Untabbed and turned lines show one character at a time and set a text
// matrix only where the viewer's own advance would miss the stored place (a kerned character,
// the character after tabs or after a justified line's spaces); tabbed lines show strings and
// move over their tabs.
#include "text/compose/LineExportWriter.h"

#include <cmath>

#include "core/CharFormat.h"
#include "export/ExportContext.h"
#include "export/ExportWriter.h"
#include "model/TextLayoutContext.h"
#include "text/compose/TextExportSyntax.h"
#include "model/TelvaObj.h"
#include "text/compose/LineExportSource.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/TextLayoutArrays.h"

double CLineExportWriter::PdfScale() const
{
    return m_pRun != nullptr ? CTextExportSyntax::ScriptSizePt(*m_pRun) : 0.0;
}

void CLineExportWriter::WriteCharMatrix(int index)
{
    CPoint point(CharX(index), m_baseline);
    const double angle = m_rules.turned ? m_rules.angle : 0.0;
    if (m_rules.turned)
        point = CTelvaObj::RotatePoint(point.x, point.y, angle, m_pivot.x, m_pivot.y);
    m_pExport->m_ptTextPoint = point;
    const DoublePoint page = m_pExport->ToPage(point);
    // A turned line writes all six numbers even for an angle that rounds to an upright matrix.
    if (m_rules.turned) {
        const double a = PdfScale();
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        m_pExport->Printf("%-.4f %-.4f %-.4f %-.4f %-.4f %-.4f Tm\n", a * c, a * s, -a * s, a * c, page.x, page.y);
        return;
    }
    CTextExportSyntax::WriteTextMatrix(*m_pExport, PdfScale(), 0.0, page);
}

void CLineExportWriter::WritePdfTokens(int first, int end)
{
    const BOOL justified = m_pLine->justified != 0;
    for (int token = first; token < end; ++token) {
        const int length = TokenLength(token);
        const int next = token + 1 < end ? TokenClass(token + 1) : 0;
        switch (TokenClass(token)) {
        case CComposedLine::kWordToken:
            for (int c = 0; c < length; ++c, ++m_index) {
                const BOOL kerned = m_source.GetCharKerning(m_index) != 0;
                if (kerned)
                    WriteCharMatrix(m_index);
                CExportWriter::WritePSChar(*m_pExport, CharAt(m_index), "Tj\n");
            }
            break;
        case CComposedLine::kSpaceToken:
            if (!justified) {
                CExportWriter::WritePSChar(*m_pExport, CharAt(m_index), "Tj\n");
                ++m_index;
                break;
            }
            ++m_index;
            if (next != CComposedLine::kSpaceToken)
                WriteCharMatrix(m_index);
            break;
        case CComposedLine::kTabToken:
            ++m_index;
            if (next != CComposedLine::kTabToken)
                WriteCharMatrix(m_index);
            break;
        default:
            ++m_index;
            break;
        }
        m_pLine->wordStart += length;
    }
}

void CLineExportWriter::WritePdfTabbedTokens(int first, int end)
{
    const BOOL justified = m_pLine->justified != 0;
    m_pending = m_index;
    for (int token = first; token < end; ++token) {
        const int length = TokenLength(token);
        switch (TokenClass(token)) {
        case CComposedLine::kWordToken:
            m_index += length;
            break;
        case CComposedLine::kParagraphEndToken:
            if (m_pending < m_index)
                WriteTextString(m_pending, m_index - 1, " Tj\n");
            ++m_index;
            m_pending = m_index;
            break;
        case CComposedLine::kTabToken: {
            if (token + 1 < end) {
                const int next = TokenClass(token + 1);
                const BOOL joinsNext = justified ? next == CComposedLine::kParagraphEndToken
                                                 : next == CComposedLine::kTabToken;
                if (joinsNext) {
                    ++m_index;
                    break;
                }
                // The move is in text space: points over the run's size in points.
                WriteThroughTabAndMove(" Tj\n", m_pRun != nullptr ? -m_pRun->size : 0.0);
                break;
            }
            WriteTextString(m_pending, m_index, " Tj\n");
            ++m_index;
            m_pending = m_index;
            break;
        }
        default:
            ++m_index;
            break;
        }
        m_pLine->wordStart += length;
    }
    if (m_pending < m_index)
        WriteTextString(m_pending, m_index - 1, " Tj\n");
}

void CLineExportWriter::WritePdfPageNumber()
{
    const CString number = m_source.GetPageNumberText(m_pView);
    LPCSTR chars = number;
    for (int i = 0; i < number.GetLength(); ++i)
        CExportWriter::WritePSChar(*m_pExport, chars[i], "Tj\n");
}

// A tabbed line that ends inside its paragraph sets the next line's start itself.
void CLineExportWriter::WritePdfTabbedLineStart()
{
    if (EndsWithParagraph() || IsLastLine())
        return;
    const int next = m_line + 1;
    const int x1 = m_source.GetLayout().lineX[next];
    const int y1 = m_source.GetScriptBaseline(m_pContext, m_source.GetLineBaseline(next));
    m_pExport->m_ptTextPoint = CPoint(x1, y1);
    CTextExportSyntax::WriteTextMatrix(*m_pExport, PdfScale(), 0.0, m_pExport->ToPage(CPoint(x1, y1)));
}
