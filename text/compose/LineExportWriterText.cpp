// Illustrator text of one line: strings between kerned characters, tabs and paragraph ends,
// each escaped by the export writer, with the tab moves and the feed to the next line.
#include "text/compose/LineExportWriter.h"

#include "core/CharFormat.h"
#include "core/DoublePoint.h"
#include "core/DrawUtils.h"
#include "export/ExportContext.h"
#include "export/ExportWriter.h"
#include "model/TextLayoutContext.h"
#include "platform/win/Arithmetic.h"
#include "text/compose/LineExportSource.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/TextLayoutArrays.h"

const char* CLineExportWriter::PlainSuffix() const
{
    return m_pLine->justified != 0 ? " Tj\n" : " Tx\n";
}

const char* CLineExportWriter::KernedSuffix() const
{
    return m_pLine->justified != 0 ? " Tj " : " Tx ";
}

void CLineExportWriter::WriteTextString(int first, int last, const char* suffix)
{
    CExportWriter::WritePSString(*m_pExport, TextBetween(first, last), suffix);
}

// The pending text with the paragraph's end inside the parentheses as "\r".
void CLineExportWriter::WriteParagraphEndString()
{
    const std::string whole = "(" + CExportWriter::EscapeString(TextBetween(m_pending, m_index - 1)) + "\\r)" +
                              PlainSuffix();
    m_pExport->WriteBytes(whole.data(), whole.size());
}

void CLineExportWriter::WriteIllustratorTokens(int first, int end)
{
    m_pending = m_index;
    for (int token = first; token < end; ++token) {
        const int length = TokenLength(token);
        switch (TokenClass(token)) {
        case CComposedLine::kWordToken:
            // A frame's tabbed words go whole; a text block keeps their kerning.
            if (m_rules.tabbed && !m_rules.textBlock)
                m_index += length;
            else
                WriteIllustratorKernedWord(length);
            break;
        case CComposedLine::kParagraphEndToken:
            WriteParagraphEndString();
            ++m_index;
            m_pending = m_index;
            break;
        case CComposedLine::kTabToken:
            WriteIllustratorTab(token, end);
            break;
        default:
            ++m_index;
            break;
        }
        m_pLine->wordStart += length;
    }
    if (m_pending < m_index)
        WriteTextString(m_pending, m_index - 1, PlainSuffix());
}

// A kerned character ends the string before it and begins the next, after its kerning move.
void CLineExportWriter::WriteIllustratorKernedWord(int length)
{
    for (int c = 0; c < length; ++c, ++m_index) {
        const int kerning = static_cast<int>(m_source.GetCharKerning(m_index));
        if (kerning == 0)
            continue;
        if (m_pending < m_index)
            WriteTextString(m_pending, m_index - 1, KernedSuffix());
        const int size = m_pRun != nullptr ? -m_pRun->size : 0;
        m_pExport->Printf("%d %d Tk\n", 1, size != 0 ? MulDiv(-kerning, 1000, size) : 0);
        m_pending = m_index;
    }
}

// Untabbed lines write a run of tabs together; a tab before a paragraph end goes into the
// paragraph end's string in justified lines and in a frame's tabbed lines.
BOOL CLineExportWriter::TabJoinsNext(int next) const
{
    const BOOL tabsJoin = m_pLine->justified == 0 && (!m_rules.tabbed || m_rules.textBlock);
    return tabsJoin ? next == CComposedLine::kTabToken : next == CComposedLine::kParagraphEndToken;
}

void CLineExportWriter::WriteIllustratorTab(int token, int end)
{
    if (token + 1 < end) {
        if (TabJoinsNext(TokenClass(token + 1))) {
            ++m_index;
            return;
        }
        WriteThroughTabAndMove(PlainSuffix(), 20.0);
        return;
    }
    WriteTextString(m_pending, m_index, PlainSuffix());
    ++m_index;
    m_pending = m_index;
}

// The pending text through the tab, then a move to the character after it, in twips per unit.
void CLineExportWriter::WriteThroughTabAndMove(const char* suffix, double twipsPerUnit)
{
    WriteTextString(m_pending, m_index, suffix);
    ++m_index;
    const int x = CharX(m_index);
    const int dx = x - m_pExport->m_ptTextPoint.x;
    m_pExport->m_ptTextPoint.x = x;
    m_pending = m_index;
    m_pExport->Printf("%-.4f %d Td\n", twipsPerUnit != 0.0 ? dx / twipsPerUnit : 0.0, 0);
}

void CLineExportWriter::WriteIllustratorLineFeed()
{
    if (IsLastLine())
        return;
    // A frame's tabbed lines and a text block's plain lines move by the next line's advance.
    if (m_rules.tabbed != m_rules.textBlock)
        WriteIllustratorFeedByAdvance();
    else
        WriteIllustratorFeedToBaseline();
}

// The next line's advance, as Illustrator moves down a line; the point follows the move.
void CLineExportWriter::WriteIllustratorFeedByAdvance()
{
    const int next = m_line + 1;
    const int x1 = m_source.GetLayout().lineX[next];
    CPoint& point = m_pExport->m_ptTextPoint;
    const UINT advance = m_source.GetLayout().lineHeight[next];
    m_pExport->Printf("%-.4f %-.4f Td\n", (x1 - point.x) / 20.0, -static_cast<double>(advance) / 20.0);
    point = CPoint(x1, point.y + static_cast<int>(advance));
}

void CLineExportWriter::WriteIllustratorFeedToBaseline()
{
    const int next = m_line + 1;
    const int x1 = m_source.GetLayout().lineX[next];
    CPoint& point = m_pExport->m_ptTextPoint;
    const int y1 = m_source.GetScriptBaseline(m_pContext, m_source.GetLineBaseline(next));
    DoublePoint move;
    CDrawUtils::TwipsToPoints(move, x1 - point.x, y1 - point.y);
    point = CPoint(x1, y1);
    if (move.x == 0.0)
        m_pExport->Printf("%d %-.4f Td\n", 0, move.y);
    else
        m_pExport->Printf("%-.4f %-.4f Td\n", move.x, move.y);
}
