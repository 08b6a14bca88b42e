// A turned rotatable text block in a PDF page: the text block's PDF text laid out in the upright
// frame placed at corner 0 and turned about that corner, inside "/InPathText" marked content
// whose matrix is the turn and whose path is the block's four corners; and the text state its
// turned lines write at runs, paragraphs and line starts.
#include "text/variants/RoTextBlock.h"

#include <cmath>

#include "core/CharFormat.h"
#include "core/DoublePoint.h"
#include "core/ParaFormat.h"
#include "export/ExportContext.h"
#include "model/TextLayoutContext.h"
#include "text/blocks/TextBlockExportPass.h"
#include "text/blocks/TextBlockPdfWriter.h"
#include "text/compose/LineExportWriter.h"
#include "text/compose/TextExportSyntax.h"
#include "text/variants/RoTextBlockLineExportSource.h"

namespace {

// The pass over a turned block's lines: the line export writer's turned lines and the block's
// own paragraph step, each with the turn.
class CRoTextBlockPdfPass : public CTextBlockExportPass {
public:
    CRoTextBlockPdfPass(CRoTextBlock& block, CObjectView* pView, CDC* pDC, CExportContext& context, double angle)
        : CTextBlockExportPass(block, pView, pDC, context, Mode::kPdf), m_rotated(block), m_angle(angle)
    {
    }

protected:
    // Either path's line goes out character by character on turned text matrices.
    void OutputLine(BOOL tabbed) override
    {
        CRoTextBlockLineExportSource source(m_rotated, tabbed, m_angle);
        CLineExportWriter::Rules rules;
        rules.tabbed = tabbed;
        rules.turned = TRUE;
        rules.angle = m_angle;
        rules.textBlock = TRUE;
        CLineExportWriter(source, m_pView, m_pDC, &Run(), &Line(), rules).Write();
    }
    void StepParagraph() override { m_rotated.NextParagraphFormatEx(m_pView, &Run(), m_angle); }

private:
    CRoTextBlock& m_rotated;
    double m_angle;
};

// The bounds replaced by the upright frame at corner 0 for the pass, and given back on every
// way out.
class CRoTextBlockBoundsScope {
public:
    CRoTextBlockBoundsScope(CRoTextBlock& block, const CRect& bounds) : m_block(block), m_saved(block.m_rcBounds)
    {
        block.m_rcBounds = bounds;
    }
    ~CRoTextBlockBoundsScope() { m_block.m_rcBounds = m_saved; }
    CRoTextBlockBoundsScope(const CRoTextBlockBoundsScope&) = delete;
    CRoTextBlockBoundsScope& operator=(const CRoTextBlockBoundsScope&) = delete;

private:
    CRoTextBlock& m_block;
    CRect m_saved;
};

// The paragraph step between exported lines, and what the line before the pointer ended.
enum class RoTextBlockParagraphStep { kNone, kNewRecord, kSameRecord };

RoTextBlockParagraphStep StepRoTextBlockParagraph(CRoTextBlock& block, CTextLayoutContext* pRun)
{
    const char* cursor = pRun->cursor;
    const BOOL endsParagraph = cursor != nullptr && cursor > pRun->textStart && cursor[-1] == '\r';
    const LONG record = pRun->paragraphIndex;
    block.NextParagraphFormat(pRun);
    if (!endsParagraph)
        return RoTextBlockParagraphStep::kNone;
    return pRun->paragraphIndex != record ? RoTextBlockParagraphStep::kNewRecord
                                          : RoTextBlockParagraphStep::kSameRecord;
}

}  // namespace

void CRoTextBlock::WritePDF(CObjectView* pView, CDC* pDC)
{
    CExportContext* pExport = CExportContext::Find(pView);
    if (pExport == nullptr || pExport->m_pFile == nullptr || m_strText.GetLength() == 1)
        return;
    const double angle = GetTurnAngle();
    if (std::fabs(angle) < kTurnedAngle) {
        COTTextBlock::WritePDF(pView, pDC);
        return;
    }
    CExportContext& context = *pExport;
    const CRoTextBlockBoundsScope bounds(*this, GetUnrotatedRectAt(m_corners[0].x, m_corners[0].y));
    DoublePoint path[4];
    for (int i = 0; i < 4; ++i)
        path[i] = context.ToPage(m_corners[i]);
    CTextBlockPdfWriter writer(*this, context, angle, m_corners[0]);
    writer.WriteTextArea(path[0], path);
    CRoTextBlockPdfPass pass(*this, pView, pDC, context, angle);
    writer.WriteText(pass);
}

void CRoTextBlock::WritePdfTextState(CObjectView* pView, CTextLayoutContext* pRun, int nChar, BOOL bRunChange,
                                     double angle)
{
    CExportContext* pExport = CExportContext::Find(pView);
    if (pExport == nullptr || pExport->IsIllustrator())
        return;
    if (bRunChange)
        WritePdfRunStateTurned(pView, pRun, nChar, angle, m_corners[0]);
    else
        WritePdfNewParagraphTurned(pView, pRun, angle, m_corners[0]);
}

void CRoTextBlock::WritePdfParagraphBreak(CObjectView* pView, CTextLayoutContext* pRun, double angle)
{
    WritePdfParagraphBreakTurned(pView, pRun, angle, m_corners[0]);
}

void CRoTextBlock::WritePdfNextLineMatrix(CObjectView* pView, CTextLayoutContext* pRun, double angle)
{
    CExportContext* pExport = CExportContext::Find(pView);
    if (pExport == nullptr || pRun == nullptr || pRun->run == nullptr)
        return;
    const int next = static_cast<int>(pRun->lineIndex) + 1;
    if (next < 1 || next >= m_layout.GetLineCount() || m_layout.lineCharCount[next] < 1)
        return;
    CPoint line;
    GetLinePoint(line, next);
    const int y = GetScriptBaseline(pRun, line.y);
    const CPoint point = RotatePoint(m_layout.lineX[next], y, angle, m_corners[0].x, m_corners[0].y);
    pExport->m_ptTextPoint = point;
    CTextExportSyntax::WriteTextMatrix(*pExport, CTextExportSyntax::ScriptSizePt(*pRun->run), angle,
                                       pExport->ToPage(point));
}

void CRoTextBlock::NextParagraphFormatEx(CObjectView* pView, CTextLayoutContext* pRun, double angle)
{
    if (pRun == nullptr)
        return;
    const RoTextBlockParagraphStep step = StepRoTextBlockParagraph(*this, pRun);
    if (step == RoTextBlockParagraphStep::kNewRecord)
        WritePdfTextState(pView, pRun, 0, FALSE, angle);
    else if (step == RoTextBlockParagraphStep::kSameRecord && pRun->lineIndex + 1 < GetLineCount())
        WritePdfParagraphBreak(pView, pRun, angle);
}
