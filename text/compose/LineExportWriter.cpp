/*
 * Writes one composed line by walking its run segments: each segment gets its run's font and
 * attributes, then its tokens, then its underline and strikeout, and the line's end prepares the
 * next line. Two cursors tie the steps together. m_index counts characters and is advanced by the
 * token writers; m_token counts tokens and is advanced once the segment is done. m_xr carries the
 * x where one segment ended to the start of the next. The order within a segment therefore
 * matters, and the run, font and text point left behind are what the next line's writer starts
 * from.
 */
#include "text/compose/LineExportWriter.h"

#include <algorithm>
#include <cmath>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "export/ExportContext.h"
#include "export/ExportWriter.h"
#include "model/ObjectView.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/DC.h"
#include "text/compose/LineExportSource.h"
#include "text/compose/TextExportSyntax.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/TextLayoutArrays.h"

// The rules are copied, but the source is held by reference and the view, device context, layout
// context and line by pointer, so they must outlive the writer. The line and the context are
// changed while writing.
CLineExportWriter::CLineExportWriter(CLineExportSource& source, CObjectView* pView, CDC* pDC,
                                     CTextLayoutContext* pContext, CComposedLine* pLine, const Rules& rules)
    : m_source(source), m_pView(pView), m_pDC(pDC), m_pContext(pContext), m_pLine(pLine), m_rules(rules)
{
}

void CLineExportWriter::Write()
{
    m_pExport = CExportContext::Find(m_pView);
    if (m_pExport == nullptr || m_pDC == nullptr || m_pContext == nullptr || m_pLine == nullptr)
        return;
    // Curves outrank the file format, and a turned line that is not curves takes the kPdf path
    // whatever the format, because the Illustrator token writers here have no turn.
    if (m_pExport->m_bTextAsCurves)
        m_output = Output::kGlyphs;
    else if (m_pExport->IsIllustrator() && !m_rules.turned)
        m_output = Output::kIllustrator;
    else
        m_output = Output::kPdf;
    if (!SetUpLine())
        return;
    const int segments = static_cast<int>(m_pLine->runSegmentRuns.GetSize());
    for (int k = 0; k < segments; ++k) {
        StartSegment(k);
        WriteSegmentTokens(k);
        EndSegment(k);
        RecordDecorations();
    }
    EndLine();
}

// FALSE means the line index lies outside the layout or the line has no run segments. Write then
// leaves before EndLine too, so neither a line feed nor a next-line matrix is written.
BOOL CLineExportWriter::SetUpLine()
{
    m_line = static_cast<int>(m_pContext->lineIndex);
    const CTextLayoutArrays& layout = m_source.GetLayout();
    if (m_line < 0 || m_line >= layout.GetLineCount())
        return FALSE;
    m_origin = m_source.GetOrigin();
    m_pivot = m_source.GetGlyphPivot(m_rules.turned);
    m_x0 = layout.lineX[m_line];
    m_start = m_source.GetLineStart(m_line);
    m_count = static_cast<int>(layout.lineCharCount[m_line]);
    m_pLine->wordStart = m_pLine->lineStart;
    // With no space to stretch the line counts as unjustified. The token writers read this flag to
    // choose the string operator, the joining of tabs and the matrix after spaces, so it has to be
    // settled before the first segment.
    if (m_pLine->justified != 0 && layout.spaceCount[m_line] == 0)
        m_pLine->justified = 0;
    // A turned line's text matrices place every character; the others start from the line's x.
    if (!(m_rules.turned && m_output == Output::kPdf))
        m_pExport->m_ptTextPoint.x = m_x0;
    // Both ends of the decoration span start at the line's x, so a decorated first run is marked
    // from there.
    m_xr = m_x0;
    m_xd = m_x0;
    m_index = m_start;
    m_token = 0;
    if (m_pLine->runSegmentRuns.GetSize() == 0)
        return FALSE;
    // Turned glyphs keep the run the caller's replay left current.
    if (!(m_rules.turned && m_output == Output::kGlyphs)) {
        m_pContext->runIndex = static_cast<LONG>(m_pLine->runSegmentRuns[0]);
        m_pContext->run = StoryRun(static_cast<int>(m_pContext->runIndex));
        m_pContext->runStart = m_pLine->firstRunStart;
    }
    return TRUE;
}

void CLineExportWriter::SelectSegmentFont(int k)
{
    const BOOL tabbedText = m_rules.tabbed && !m_rules.turned && m_output != Output::kGlyphs;
    if (!tabbedText) {
        m_source.SelectLineRunFont(m_pDC, m_pContext, m_pLine, k);
        return;
    }
    // A tabbed line of one run keeps the font and attributes the line before left.
    if (k == 0 && m_pLine->runSegmentRuns.GetSize() < 2)
        return;
    // The source's calls below receive the context and not the segment number, so the segment's
    // run has to be made current first. WriteRunFormat follows the font selection for the same
    // reason.
    const LONG run = static_cast<LONG>(m_pLine->runSegmentRuns[k]);
    m_pContext->runIndex = run;
    m_pContext->run = StoryRun(static_cast<int>(run));
    m_pContext->selectedRun = run;
    m_source.SelectTabbedRunFont(m_pDC, m_pContext);
    m_source.WriteRunFormat(m_pView, m_pContext, m_index, 0.0);
}

void CLineExportWriter::StartSegment(int k)
{
    // Must come before the context's run is read: on the untabbed and turned paths this class does
    // not step the context from segment to segment but leaves that to SelectLineRunFont.
    SelectSegmentFont(k);
    m_pRun = m_pContext->run;
    // Without a run the segment gets no attributes, bullet or decoration, yet its tokens are still
    // walked so that m_index and m_token stay in step for later segments.
    if (m_pRun == nullptr)
        return;
    // The fill colour is written just when it differs from the export's current one, and the
    // export's record is updated with it so that later runs of the same colour write nothing.
    if (m_output == Output::kGlyphs && !m_rules.turned && m_pRun->colour != m_pExport->m_crTextFill) {
        m_pExport->m_crTextFill = m_pRun->colour;
        CTextExportSyntax::WriteFillColour(*m_pExport, m_pRun->colour);
    }
    // Tabbed text changes its attributes with the font (SelectSegmentFont); a turned line of
    // either kind writes them at every segment.
    if (m_output != Output::kGlyphs && !(m_rules.tabbed && !m_rules.turned))
        m_source.WriteRunFormat(m_pView, m_pContext, m_index, m_rules.turned ? m_rules.angle : 0.0);
    if (m_output == Output::kPdf && !m_rules.tabbed && !m_rules.turned)
        m_pExport->Printf("%-.4f Tc\n", CTextExportSyntax::SpacingInText(*m_pRun, PdfScale()));
    // The span begins where the segment before ended. An undecorated run leaves m_xd stale, which
    // does no harm because RecordDecorations tests the effects before it uses the span.
    if ((m_pRun->effects & (CharFormat::kUnderline | CharFormat::kStrikeOut)) != 0)
        m_xd = m_xr;
    // The script baseline and both decoration heights are asked for after the font selection,
    // since the source works them out from the context as it stands for this run.
    m_baseline = m_source.GetScriptBaseline(m_pContext, m_pLine->lineY);
    if ((m_pRun->effects & CharFormat::kUnderline) != 0)
        m_underlineY = m_source.GetUnderlineY(m_pContext, m_pLine);
    if ((m_pRun->effects & CharFormat::kStrikeOut) != 0)
        m_strikeoutY = m_source.GetStrikeOutY(m_pContext, m_pLine);
    WriteBulletOnce(k);
}

// The bullet stands once at the line's start, however many runs the line holds.
void CLineExportWriter::WriteBulletOnce(int k)
{
    const ParaFormat* pPara = m_pContext->paragraph;
    if (k != 0 || m_pContext->isParagraphStart == 0 || pPara == nullptr || pPara->listKind == 0)
        return;
    const int bx = m_source.GetBulletX(m_pContext);
    const double angle = m_rules.turned ? m_rules.angle : 0.0;
    switch (m_output) {
    case Output::kGlyphs:
        m_source.WriteBulletGlyphs(m_pView, m_pDC, m_pContext, bx, m_pLine->lineY, m_pivot.x, m_pivot.y, angle);
        break;
    // An upright tabbed line gives the bullet its own lineY and the bounds' corner; a plain line
    // gives the stored baseline with the export's current text pivot and angle.
    case Output::kIllustrator:
        if (m_rules.tabbed)
            m_source.AddBulletItem(m_pView, m_pContext, bx, m_pLine->lineY, m_origin, 0.0);
        else
            m_source.AddBulletItem(m_pView, m_pContext, bx, m_source.GetLineBaseline(m_line),
                                   m_pExport->m_ptTextPivot, m_pExport->m_dTextAngle);
        break;
    case Output::kPdf:
        m_source.AddBulletItem(m_pView, m_pContext, bx, m_pLine->lineY, m_rules.turned ? m_pivot : m_origin, angle);
        break;
    }
}

BOOL CLineExportWriter::ShowsPageNumber() const
{
    // Every export shows the field's number; tabbed and turned lines show its placeholder.
    return m_source.HasPageNumberFields() && !m_rules.tabbed && !m_rules.turned && m_pRun != nullptr &&
           (m_pRun->effects & CharFormat::kPageNumberField) != 0;
}

void CLineExportWriter::WriteSegmentTokens(int k)
{
    // The field is a single character in the text, however many digits its number has. So m_index
    // and wordStart move by one here, whether the number shown is 7 or 128.
    if (m_pRun != nullptr && ShowsPageNumber()) {
        if (m_output == Output::kGlyphs)
            WriteGlyphPageNumber();
        else if (m_output == Output::kIllustrator)
            CExportWriter::WritePSString(*m_pExport, static_cast<LPCSTR>(m_source.GetPageNumberText(m_pView)),
                                         " Tx\n");
        else
            WritePdfPageNumber();
        ++m_index;
        ++m_pLine->wordStart;
        return;
    }
    const int first = m_token;
    // The clamp keeps a segment whose token count runs past the token array from reading beyond
    // it.
    const int end = std::min<int>(m_token + SegmentTokenCount(k), static_cast<int>(m_pLine->tokenClasses.GetSize()));
    switch (m_output) {
    case Output::kGlyphs:
        WriteGlyphTokens(first, end);
        break;
    case Output::kIllustrator:
        WriteIllustratorTokens(first, end);
        break;
    case Output::kPdf:
        if (m_rules.tabbed && !m_rules.turned)
            WritePdfTabbedTokens(first, end);
        else
            WritePdfTokens(first, end);
        break;
    }
}

void CLineExportWriter::EndSegment(int k)
{
    // A segment ends at the x of the character after it, which the line's last segment may not
    // have. With m_start 40 and m_count 10, an m_index of 45 takes the x of character 45, while 50
    // falls back to that of 49. A text block's tabbed line uses its stored line end instead,
    // already from m_index 49.
    if (m_rules.textBlock && m_rules.tabbed && m_index - m_start >= m_count - 1) {
        m_xr = m_source.GetLineEndX(m_line);
    } else {
        const int index = m_index - m_start >= m_count ? m_start + m_count - 1 : m_index;
        m_xr = CharX(index);
    }
    // The full count is added even where the page number branch or the clamp wrote fewer tokens,
    // so the next segment starts at its own first token.
    m_token += SegmentTokenCount(k);
}

void CLineExportWriter::RecordDecorations()
{
    // A span of no width gets no mark.
    if (m_pRun == nullptr || m_xd == m_xr)
        return;
    const BOOL underline = (m_pRun->effects & CharFormat::kUnderline) != 0;
    const BOOL strikeout = (m_pRun->effects & CharFormat::kStrikeOut) != 0;
    if (m_output == Output::kGlyphs) {
        const double angle = m_rules.turned ? m_rules.angle : 0.0;
        if (underline)
            m_source.WriteDecorationGlyphs(m_pView, m_pDC, m_pContext, TRUE, m_underlineY, m_xd, m_xr, m_pivot.x,
                                           m_pivot.y, angle);
        if (strikeout)
            m_source.WriteDecorationGlyphs(m_pView, m_pDC, m_pContext, FALSE, m_strikeoutY, m_xd, m_xr, m_pivot.x,
                                           m_pivot.y, angle);
        return;
    }
    if (underline)
        m_source.AddDecorationLine(m_pView, m_pContext, m_underlineY, m_xd, m_xr, 0.0);
    if (strikeout)
        m_source.AddDecorationLine(m_pView, m_pContext, m_strikeoutY, m_xd, m_xr, 0.0);
}

// Keeps run, runIndex, runStart and selectedRun together, as the next line relies on all of them.
// FALSE means that the line ends inside its run, and the context is left untouched.
BOOL CLineExportWriter::MoveToNextRunAtLineEnd()
{
    LONG nextStart = 0;
    const int nextRun = m_source.GetRunAfterLine(m_pLine, m_start + m_count - 1, &nextStart);
    if (nextRun < 0)
        return FALSE;
    m_pContext->run = StoryRun(nextRun);
    m_pContext->runIndex = nextRun;
    m_pContext->runStart = nextStart;
    m_pContext->selectedRun = m_pContext->runIndex;
    return TRUE;
}

void CLineExportWriter::EndLine()
{
    // The line feeds come before the step to the next run, because they work out the next baseline
    // from the context while it still holds this line's last run.
    if (m_output == Output::kIllustrator)
        WriteIllustratorLineFeed();
    else if (m_output == Output::kPdf && m_rules.tabbed && !m_rules.turned)
        WritePdfTabbedLineStart();
    // A following tabbed line of a single run selects no font of its own, so the next run's font
    // and attributes have to be put in place here.
    if (MoveToNextRunAtLineEnd()) {
        // The glyphs of untabbed and turned lines and the Illustrator text take the next run's
        // font as it is, without its kerning pairs or a drop capital's sizing.
        const BOOL direct = m_output == Output::kIllustrator ||
                            (m_output == Output::kGlyphs && (!m_rules.tabbed || m_rules.turned));
        m_source.SelectLineEndRunFont(m_pDC, m_pContext, direct);
        m_source.SetRunScriptMetrics(m_pContext);
        if (m_output != Output::kGlyphs)
            m_source.WriteRunFormat(m_pView, m_pContext, m_index, m_rules.turned ? m_rules.angle : 0.0);
    } else {
        m_source.SetRunScriptMetrics(m_pContext);
    }
    // After a paragraph end the export pass's line advance places the next line.
    if (m_output == Output::kPdf && !(m_rules.tabbed && !m_rules.turned) && !EndsWithParagraph() && !IsLastLine())
        m_source.WriteNextLineMatrix(m_pView, m_pContext, m_rules.turned ? m_rules.angle : 0.0);
}

// The feeds and next-line starts index the layout arrays at m_line + 1, so they rely on this test
// to stay inside them.
BOOL CLineExportWriter::IsLastLine() const
{
    return m_line >= m_source.GetLayout().GetLineCount() - 1;
}

BOOL CLineExportWriter::EndsWithParagraph() const
{
    // The count is tested first because an empty line would otherwise look at the last character
    // of the line before.
    return m_count > 0 && CharAt(m_start + m_count - 1) == '\r';
}

int CLineExportWriter::SegmentTokenCount(int k) const
{
    return static_cast<int>(m_pLine->runSegmentTokens[k]);
}

int CLineExportWriter::TokenClass(int token) const
{
    return static_cast<int>(m_pLine->tokenClasses[token]);
}

int CLineExportWriter::TokenLength(int token) const
{
    return static_cast<int>(m_pLine->tokenLengths[token]);
}

int CLineExportWriter::CharX(int index) const
{
    return m_source.GetCharX(index);
}

CharFormat* CLineExportWriter::StoryRun(int index) const
{
    return m_source.GetRun(index);
}

char CLineExportWriter::CharAt(int index) const
{
    // An index outside the text gives a zero character, which never compares equal to the
    // paragraph end.
    if (index < 0 || index >= m_source.GetTextLength())
        return '\0';
    return m_source.GetText()[index];
}

std::string CLineExportWriter::TextBetween(int first, int last) const
{
    // Both ends are included: 3 to 7 gives five characters. Callers pass m_index - 1 as the last,
    // so an empty stretch such as 5 to 4 gives an empty string, as does an empty text, where last
    // is clamped to -1.
    const int length = m_source.GetTextLength();
    first = std::max(first, 0);
    last = std::min(last, length - 1);
    if (first > last)
        return std::string();
    return std::string(m_source.GetText() + first, static_cast<size_t>(last - first + 1));
}

// ---- Glyph outlines ---------------------------------------------------------------------------

int CLineExportWriter::GlyphBaseline() const
{
    const int line = m_pLine->lineY;
    const int h = m_pContext->metrics.tmHeight;
    const int a = m_pContext->metrics.tmAscent;
    const int b = m_pRun != nullptr ? m_pRun->baselineShift : 0;
    const DWORD effects = m_pRun != nullptr ? m_pRun->effects : 0;
    // y grows downwards, so a positive baseline shift raises the glyphs. With tmHeight 240,
    // tmAscent 190 and no shift, a subscript lands at 190 - 120 = 70 below the line's y and a
    // superscript at 190 - 400 = 210 above it. Subscript wins if both flags are set.
    if (effects & CharFormat::kSubscript)
        return line + a - h / 2 - b;
    if (effects & CharFormat::kSuperscript)
        return line + a - (5 * h) / 3 - b;
    return line - b;
}

void CLineExportWriter::WriteGlyphTokens(int first, int end)
{
    const int y = GlyphBaseline();
    const double angle = m_rules.turned ? m_rules.angle : 0.0;
    for (int token = first; token < end; ++token) {
        const int length = TokenLength(token);
        // Each character is drawn at its stored x, so spaces and tabs need no output and just move
        // the index. A token that is not a word stands for one character.
        if (TokenClass(token) == CComposedLine::kWordToken) {
            for (int c = 0; c < length; ++c, ++m_index)
                m_pView->ExportCharOutline(m_pDC, static_cast<BYTE>(CharAt(m_index)), CharX(m_index), y, m_pRun,
                                           m_pivot.x, m_pivot.y, angle);
        } else {
            ++m_index;
        }
        m_pLine->wordStart += length;
    }
}

void CLineExportWriter::WriteGlyphPageNumber()
{
    const CString number = m_source.GetPageNumberText(m_pView);
    LPCSTR chars = number;
    // The digits have no stored positions, so they start at the field's x and each moves on by its
    // width in the font selected in m_pDC. The angle is 0 because ShowsPageNumber rules out turned
    // lines.
    int x = CharX(m_index);
    const int y = GlyphBaseline();
    for (int i = 0; i < number.GetLength(); ++i) {
        m_pView->ExportCharOutline(m_pDC, static_cast<BYTE>(chars[i]), x, y, m_pRun, m_pivot.x, m_pivot.y, 0.0);
        x += m_pDC->GetTextExtent(chars + i, 1).cx;
    }
}
