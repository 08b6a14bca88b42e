/*
 * Composes a text block on a view and sends its lines one after another to an export. The block
 * does the layout and the output, while the pass keeps what must last between lines: the run with
 * its cursor and line index, the working line and the lock on the text. WriteLines uses the run
 * and line untested, so it may follow only a Begin that returned TRUE. Finish takes back what
 * Begin set up, including a Begin that stopped half way.
 */
#include "text/blocks/TextBlockExportPass.h"

#include <algorithm>

#include "export/ExportContext.h"
#include "export/ExportWriter.h"
#include "model/ObjectView.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"
#include "text/blocks/OTTextBlock.h"
#include "text/frame/ComposedLine.h"

CTextBlockExportPass::CTextBlockExportPass(COTTextBlock& block, CObjectView* pView, CDC* pDC,
                                           CExportContext& context, Mode mode)
    : m_block(block), m_pView(pView), m_pDC(pDC), m_context(context), m_mode(mode)
{
}

CTextBlockExportPass::~CTextBlockExportPass()
{
    Finish();
}

BOOL CTextBlockExportPass::Begin()
{
    if (m_pDC == nullptr || m_block.m_strText.IsEmpty())
        return FALSE;
    // The layout works on the text's buffer, which stays put while the lines go out.
    m_block.m_strText.LockBuffer();
    // Set at once, so that Finish also unlocks after the FALSE return further down.
    m_bLocked = TRUE;
    m_context.GetTextState();
    m_block.ComposeLines(m_range.x, m_range.y, m_pView);
    m_pRun = new CTextLayoutContext;
    m_pLine = new CComposedLine;
    m_block.GetTextRect(m_text);
    m_bottomLimit = m_text.bottom - m_block.m_rcInsets.bottom;
    m_block.BeginCompose(m_pDC, m_pRun, 0);
    if (m_block.m_layout.GetLineCount() == 0 || m_pRun->run == nullptr || m_pRun->paragraph == nullptr)
        return FALSE;
    CExportWriter::MakeExportTextStyle(m_context.GetTextState(), *m_pRun);

    CPoint aligned;
    m_block.GetLinePosition(aligned, m_range.x);
    CPoint origin;
    m_block.GetRunLineOrigin(origin, m_pRun);
    m_pLine->lineY = aligned.y;
    m_firstOriginY = origin.y;
    // With the line at 1400 and the run's origin at 1000, the shift is 400, and every stored
    // character position moves down by that much.
    m_shift = aligned.y - origin.y;
    if (m_shift != 0) {
        for (INT_PTR i = 0; i < m_block.m_charPos.GetSize(); ++i)
            m_block.m_charPos[i].y += m_shift;
    }
    return TRUE;
}

BOOL CTextBlockExportPass::IsTabbedLine() const
{
    return m_pRun->isTabbedLine != 0;
}

void CTextBlockExportPass::PrepareLine(BOOL tabbed)
{
    if (!tabbed)
        m_block.BeginLine(m_pRun, m_pLine);
    else if (m_mode == Mode::kCurves)
        m_block.MeasureTabbedLine(m_pView, m_pDC, m_pRun, m_pLine);
    else
        m_block.BeginLineEx(m_pView, m_pDC, m_pRun, m_pLine);
}

void CTextBlockExportPass::OutputLine(BOOL tabbed)
{
    if (tabbed)
        m_block.OutputLineEx(m_pView, m_pDC, m_pRun, m_pLine, TRUE);
    else
        m_block.OutputLine(m_pView, m_pDC, m_pRun, m_pLine, TRUE);
}

void CTextBlockExportPass::StepParagraph()
{
    m_block.NextParagraphFormatEx(m_pView, m_pRun);
}

void CTextBlockExportPass::WriteLines()
{
    const int lineCount = m_block.m_layout.GetLineCount();
    for (int line = m_range.x; line <= m_range.y; ++line) {
        // The run's own index selects the line, not the loop counter, and is checked before it
        // reaches the layout arrays.
        if (m_pRun->lineIndex >= lineCount)
            break;
        const int index = static_cast<int>(m_pRun->lineIndex);
        m_pLine->height = static_cast<LONG>(m_block.m_layout.lineEmptyHeight[index]);
        // Remembered for the whole turn: StepParagraph may load another paragraph's format, yet
        // the advance must match the line just written.
        const BOOL tabbed = IsTabbedLine();
        PrepareLine(tabbed);
        // Lines below the text area are not written; the run remembers where the text stopped.
        if (m_pLine->lineY > m_bottomLimit) {
            // If the first line left out starts at character 40, this stores 39; the lower bound
            // keeps a start of 0 at 0.
            m_pRun->charPos = std::max(m_block.GetLineStartPos(index) - 1, 0);
            break;
        }
        OutputLine(tabbed);
        const char* cursor = m_pRun->cursor;
        if (cursor == nullptr || *cursor == '\0')
            break;
        // PDF closes its last paragraph itself.
        if (m_mode == Mode::kPdf && line >= m_range.y)
            break;
        StepParagraph();
        if (tabbed)
            m_block.AdvanceLineEx(m_pRun, m_pLine);
        else
            m_block.AdvanceLine(m_pRun, m_pLine);
    }
}

void CTextBlockExportPass::Finish()
{
    // A null run means Begin never made one or Finish has already run, so the destructor can call
    // again after an explicit Finish.
    if (m_pRun != nullptr) {
        // The next drawing composes the lines again, unless the block is being edited.
        if (m_pView == nullptr || !m_pView->IsTextEditing())
            m_block.SetLineCount(0);
        if (m_pDC != nullptr) {
            // The old font goes back into the DC before the run's font is deleted, as GDI does not
            // delete a font that is still selected.
            if (m_pRun->oldFont != nullptr)
                m_pDC->SelectObject(m_pRun->oldFont);
            m_pDC->SetTextColor(m_pRun->oldTextColour);
        }
        delete m_pRun->font;
        m_pRun->font = nullptr;
        CTelvaObj::DeleteTextContext(m_pRun);
        m_pRun = nullptr;
    }
    delete m_pLine;
    m_pLine = nullptr;
    if (m_bLocked) {
        m_block.m_strText.UnlockBuffer();
        m_bLocked = FALSE;
    }
}
