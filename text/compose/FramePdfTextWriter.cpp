#include "text/compose/FramePdfTextWriter.h"

#include <cmath>

#include "core/CharFormat.h"
#include "core/DoublePoint.h"
#include "core/ParaFormat.h"
#include "export/ExportContext.h"
#include "export/ExportWriter.h"
#include "model/ObjectView.h"
#include "model/TextLayoutContext.h"
#include "text/compose/TextExportSyntax.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/TextFrame.h"

namespace {

// While the text is written, a turned frame's bounds are its upright rectangle placed at corner
// 0, about which every text point turns. Composition laid the lines out in the upright rectangle
// centred on the frame, so the lines' own x and baseline entries move with the bounds; both come
// back on every way out.
class CPdfTextBoundsScope {
public:
    CPdfTextBoundsScope(CTextFrame& frame, double angle) : m_frame(frame), m_saved(frame.m_rcBounds)
    {
        if (angle == 0.0)
            return;
        const CRect composed = frame.GetUnrotatedRect();
        const CRect placed = frame.GetUnrotatedRectAt(frame.corners[0].x, frame.corners[0].y);
        m_shift = placed.TopLeft() - composed.TopLeft();
        frame.m_rcBounds = placed;
        ShiftLines(m_shift);
    }
    ~CPdfTextBoundsScope()
    {
        ShiftLines(CSize(-m_shift.cx, -m_shift.cy));
        m_frame.m_rcBounds = m_saved;
    }
    CPdfTextBoundsScope(const CPdfTextBoundsScope&) = delete;
    CPdfTextBoundsScope& operator=(const CPdfTextBoundsScope&) = delete;

    const CRect& FrameBounds() const { return m_saved; }

private:
    void ShiftLines(CSize shift)
    {
        if (shift.cx == 0 && shift.cy == 0)
            return;
        CTextLayoutArrays& layout = m_frame.layout;
        for (int i = 0; i < layout.GetLineCount(); ++i) {
            layout.lineX[i] += shift.cx;
            layout.lineBottom[i] += shift.cy;
        }
    }

    CTextFrame& m_frame;
    CRect m_saved;
    CSize m_shift{0, 0};
};

}  // namespace

CFramePdfTextWriter::CFramePdfTextWriter(CTextFrame& frame, CObjectView* pView, CDC* pDC, CExportContext& context)
    : m_frame(frame), m_pView(pView), m_pDC(pDC), m_context(context)
{
}

double CFramePdfTextWriter::TextAngleOf(CTextFrame& frame)
{
    if (frame.frameShape != nullptr || frame.flowRegion != nullptr)
        return 0.0;
    return frame.GetCompositionAngle();
}

void CFramePdfTextWriter::Write()
{
    const CPoint range = m_frame.ComposeExportLines(m_pView);
    if (m_frame.layout.GetLineCount() == 0)
        return;
    // Composition settles whether the frame flows its text, which keeps it upright.
    m_angle = TextAngleOf(m_frame);
    CPdfTextBoundsScope bounds(m_frame, m_angle);

    CTextLayoutContext* pContext = new CTextLayoutContext;
    CComposedLine line;
    m_frame.InitDrawContext(m_pDC, m_pView, pContext, &line, range.x);
    if (pContext->run != nullptr && pContext->paragraph != nullptr) {
        CExportWriter::MakeExportTextStyle(m_context.GetTextState(), *pContext);
        WriteTextAreaPath(bounds.FrameBounds());
        WriteTextStart(pContext);
        WriteLines(pContext, line, range);
        m_context.Printf("ET\n");
        m_context.Printf("EMC\n");
        m_context.Printf("EMC\n");
    }
    if (m_pView == nullptr || !m_pView->IsTextEditing())
        m_frame.RemoveLayoutLinesFrom(0);
    m_frame.EndComposition(m_pDC, pContext);
    WriteCollectedMarks();
}

// The frame's own bounds less the insets, from the bottom right corner round to the bottom left;
// the marked content is placed at its top left corner.
void CFramePdfTextWriter::WriteTextAreaPath(const CRect& frameBounds)
{
    const CRect& insets = m_frame.textInsets;
    const LONG left = frameBounds.left + insets.left;
    const LONG top = frameBounds.top + insets.top;
    const LONG right = frameBounds.right - insets.right;
    const LONG bottom = frameBounds.bottom - insets.bottom;
    const POINT corners[4] = {{right, bottom}, {right, top}, {left, top}, {left, bottom}};
    DoublePoint page[4];
    for (int i = 0; i < 4; ++i)
        page[i] = m_context.ToPage(corners[i]);
    m_context.Printf("/InPathText << /Matrix [1 0 0 1 %-.4f %-.4f] /Vertical false >> BDC\n", page[2].x, page[2].y);
    m_context.Printf("%-.4f %-.4f m\n", page[0].x, page[0].y);
    for (int i : {1, 2, 3, 0})
        m_context.Printf("%-.4f %-.4f l\n", page[i].x, page[i].y);
    m_context.Printf("h\n");
    m_context.Printf("n\n");
}

void CFramePdfTextWriter::WriteTextStart(CTextLayoutContext* pContext)
{
    const CharFormat& run = *pContext->run;
    ExportTextStyle& state = m_context.GetTextState();
    const double size = CTextExportSyntax::ScriptSizePt(run);
    CTextExportSyntax::WriteFirstParagraphPDF(m_context, *pContext, state, true);
    const CPoint start =
        m_frame.PlaceExportLineStart(m_context, pContext, static_cast<int>(pContext->lineIndex), m_angle);
    m_context.Printf("%-.4f Tc\n", CTextExportSyntax::SpacingInText(run, size));
    CTextExportSyntax::WriteTextMatrix(m_context, size, m_angle, m_context.ToPage(start));
    // What the lines collect belongs to this frame's text alone.
    CExportWriter::FreeLineArray(m_context.m_decorationLines);
    CExportWriter::FreeRunArray(m_context.m_bulletItems);
}

void CFramePdfTextWriter::WriteLines(CTextLayoutContext* pContext, CComposedLine& line, CPoint range)
{
    const int lineCount = m_frame.layout.GetLineCount();
    for (int entry = range.x; entry <= range.y && pContext->lineIndex < lineCount; ++entry) {
        line.lineY = m_frame.layout.lineBottom[entry];
        if (m_frame.layout.lineCharCount[entry] == 0) {
            // A line left empty shows nothing and ends no paragraph: only the next line's start.
            m_frame.ExportTextMatrix(m_pView, pContext, m_angle);
            m_frame.EndExportLine(pContext, &line);
            continue;
        }
        WriteLine(pContext, line, entry);
        if (entry >= range.y)
            break;
        const BOOL tabbed = m_frame.layout.tabbedLine[entry] != 0;
        m_frame.AdvanceExportLine(m_pView, pContext, m_angle);
        if (tabbed)
            m_frame.EndExportTabbedLine(pContext, &line);
        else
            m_frame.EndExportLine(pContext, &line);
    }
}

void CFramePdfTextWriter::WriteLine(CTextLayoutContext* pContext, CComposedLine& line, int entry)
{
    line.height = static_cast<LONG>(m_frame.layout.lineEmptyHeight[entry]);
    if (m_frame.layout.tabbedLine[entry] != 0) {
        m_frame.ReplayTabbedLineAt(m_pView, m_pDC, pContext, &line);
        if (m_angle == 0.0)
            m_frame.DrawComposedTabbedLine(m_pView, m_pDC, pContext, &line, 1);
        else
            m_frame.DrawTabbedLineRotated(m_pView, m_pDC, pContext, &line, m_angle, 1);
        return;
    }
    m_frame.ReplayLineAt(pContext, &line);
    if (m_angle == 0.0)
        m_frame.DrawComposedLine(m_pView, m_pDC, pContext, &line, 1);
    else
        m_frame.DrawLineRotated(m_pView, m_pDC, pContext, &line, m_angle, 1);
}

// The underlines and bullets were recorded upright; they turn with the text about corner 0.
void CFramePdfTextWriter::WriteCollectedMarks()
{
    const POINT pivot = m_frame.corners[0];
    if (!m_context.m_decorationLines.empty())
        CExportWriter::WriteTextLinesPDF(m_context, m_context.m_decorationLines, m_angle, pivot);
    CExportWriter::FreeLineArray(m_context.m_decorationLines);
    if (!m_context.m_bulletItems.empty())
        CExportWriter::WritePointTextPDF(m_context, m_context.m_bulletItems, m_angle, pivot);
    CExportWriter::FreeRunArray(m_context.m_bulletItems);
}
