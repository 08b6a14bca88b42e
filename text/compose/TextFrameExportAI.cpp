// A text frame in an Illustrator 7 or EPS file. The box is an ordinary path; the text is area
// text: its text path (the inset rectangle turned with the frame, or the frame shape), the move
// to the first line and the full attribute block of the first run and paragraph, then the lines
// through the line writers, which write only what changes. With text as curves the same lines
// become glyph outlines inside a group. The page writer opens and closes the text object around
// the frames of one story and writes the underlines and bullets they collected afterwards.
#include "text/frame/TextFrame.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/BezierSegment.h"
#include "core/CharFormat.h"
#include "core/DoublePoint.h"
#include "core/DrawUtils.h"
#include "core/ParaFormat.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "export/ExportContext.h"
#include "export/ExportWriter.h"
#include "export/IllustratorPageWriter.h"
#include "model/ObjectView.h"
#include "model/TextFontServices.h"
#include "model/TextLayoutContext.h"
#include "shapes/ExportCurve.h"
#include "text/compose/TextExportSyntax.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/Story.h"

namespace {

// Overflow text goes out in strings of at most this many characters.
constexpr int kOverflowChunk = 81;

// The frame's bounds replaced for one piece of output, and given back on every way out.
class CExportBoundsScope {
public:
    CExportBoundsScope(CTextFrame& frame, const CRect& bounds) : m_frame(frame), m_saved(frame.m_rcBounds)
    {
        frame.m_rcBounds = bounds;
    }
    ~CExportBoundsScope() { m_frame.m_rcBounds = m_saved; }
    CExportBoundsScope(const CExportBoundsScope&) = delete;
    CExportBoundsScope& operator=(const CExportBoundsScope&) = delete;

private:
    CTextFrame& m_frame;
    CRect m_saved;
};

// One pass over a frame's composed lines into the export: the lines composed, a layout context
// at the frame's first line with the first run's font in the DC, and what the pass ends with.
class CIllustratorFrameTextPass {
public:
    CIllustratorFrameTextPass(CTextFrame& frame, CObjectView* pView, CDC* pDC, CExportContext& context)
        : m_frame(frame), m_pView(pView), m_pDC(pDC), m_export(context)
    {
    }
    ~CIllustratorFrameTextPass() { Finish(); }
    CIllustratorFrameTextPass(const CIllustratorFrameTextPass&) = delete;
    CIllustratorFrameTextPass& operator=(const CIllustratorFrameTextPass&) = delete;

    // FALSE when the frame has no line to write.
    BOOL Prepare();
    // The move to the first line from the text origin (the inset top-left corner) and the
    // attributes of the first run and paragraph.
    void WriteFirstAttributes();
    // The lines from the first to the last; a turned frame's glyph outlines turn by the angle.
    void WriteLines(BOOL bCurves, double angle);
    void WriteOverflowText();
    void Finish();

    const CharFormat* FirstRun() const { return m_pContext ? m_pContext->run : nullptr; }
    // The lines are composed in one rectangle and written from another of the same size: their
    // stored x and baseline move by the difference once composed.
    void MoveComposedLines(CSize delta) { m_shift = delta; }

private:
    void WriteFontLine(const CharFormat& run, const ParaFormat& para);
    void WriteLine(int entry, BOOL bCurves, double angle);
    // The text point moved on to the start of a line, as the line writers' line feed moves it.
    void MoveToLine(int entry);

    CTextFrame& m_frame;
    CObjectView* m_pView;
    CDC* m_pDC;
    CExportContext& m_export;
    CTextLayoutContext* m_pContext = nullptr;
    CComposedLine m_line;
    CPoint m_range;
    CSize m_shift{0, 0};
    LONG m_bottomLimit = 0;
};

BOOL CIllustratorFrameTextPass::Prepare()
{
    CStory* pStory = m_frame.GetStory();
    if (pStory == nullptr || m_pDC == nullptr)
        return FALSE;
    ExportTextStyle& state = m_export.GetTextState();
    m_range = m_frame.ComposeExportLines(m_pView);
    if (m_frame.layout.GetLineCount() == 0 || m_frame.ShowsNoText())
        return FALSE;
    CTextLayoutArrays& layout = m_frame.layout;
    for (int i = 0; i < layout.GetLineCount(); ++i) {
        layout.lineX[i] += m_shift.cx;
        layout.lineBottom[i] += m_shift.cy;
    }
    CRect text;
    m_frame.GetTextRect(text);
    m_bottomLimit = text.bottom - m_frame.textInsets.bottom;
    m_pContext = new CTextLayoutContext;
    m_frame.InitDrawContext(m_pDC, m_pView, m_pContext, &m_line, m_range.x);
    if (m_pContext->run == nullptr || m_pContext->paragraph == nullptr) {
        Finish();
        return FALSE;
    }
    CExportWriter::MakeExportTextStyle(state, *m_pContext);
    return TRUE;
}

void CIllustratorFrameTextPass::WriteFirstAttributes()
{
    const CharFormat& run = *m_pContext->run;
    const ParaFormat& para = *m_pContext->paragraph;
    const int line = static_cast<int>(m_pContext->lineIndex);
    const LONG lineX = m_frame.layout.lineX[line];
    const LONG baseline = m_frame.layout.lineBottom[line];
    m_export.m_ptTextPoint = CPoint(lineX, baseline);
    // The text origin is the inset top-left corner, so the move is measured from there.
    const CRect& bounds = m_frame.m_rcBounds;
    const LONG originX = bounds.left + m_frame.textInsets.left;
    const LONG originY = bounds.top + m_frame.textInsets.top;
    m_export.Printf("%-.4f %-.4f Td\n", (lineX - originX) / 20.0, -(baseline - originY) / 20.0);
    m_export.Printf("%d Tr\n", 0);
    m_export.Printf("%d O\n", 0);
    CTextExportSyntax::WriteFillColour(m_export, run.colour);
    m_export.Printf("%d XR\n", 1);
    WriteFontLine(run, para);
}

void CIllustratorFrameTextPass::WriteFontLine(const CharFormat& run, const ParaFormat& para)
{
    ExportTextStyle& state = m_export.GetTextState();
    const double size = CTextExportSyntax::ScriptSizePt(run);
    const BOOL script = (run.effects & (CharFormat::kSubscript | CharFormat::kSuperscript)) != 0;
    double descent = -m_pContext->metrics.tmDescent / 20.0;
    if (script)
        descent /= CTextFontServices::Get().GetScriptSizeDivisor();
    // The rise of a script run is the one every later run of the same kind is written with.
    const LONG rise = CTextExportSyntax::ScriptRise(run, m_pContext->metrics);
    const std::string name = CTextExportSyntax::IllustratorFontName(run);
    m_export.Printf("%s %-.4f %-.4f %-.4f Tf\n", name.c_str(), size, size, descent);
    state.face = name;
    state.size = run.size;
    state.effects = run.effects;
    m_export.Printf("%-.4f Ts\n", CTextExportSyntax::OffsetPt(run.baselineShift, rise));
    CTextExportSyntax::WriteAreaTextHeadAI(m_export, *m_pContext, state);
    m_export.Printf("%-.4f %-.4f Tl\n", run.leading / 20.0, para.spaceBefore / 20.0);
    m_export.Printf("%-.4f Tc\n", run.spacing / 20.0);
    m_export.Printf("%d Tw\n", 0);
}

void CIllustratorFrameTextPass::WriteLines(BOOL bCurves, double angle)
{
    const BOOL turned = bCurves && std::fabs(angle) >= CTextFrame::kTurnedAngle;
    const int lineCount = m_frame.layout.GetLineCount();
    for (int entry = m_range.x; entry <= m_range.y; ++entry) {
        if (m_pContext->lineIndex >= lineCount || entry >= lineCount)
            break;
        m_line.height = static_cast<LONG>(m_frame.layout.lineEmptyHeight[m_pContext->lineIndex]);
        m_line.lineY = m_frame.layout.lineBottom[entry];
        const BOOL tabbed = m_frame.layout.tabbedLine[entry] != 0;
        // A drop capital's entry holds no line of text.
        const BOOL dropCap = m_frame.layout.noAdvance[entry] != 0;
        if (m_frame.layout.lineCharCount[entry] == 0) {
            // An empty slot of a flowed frame writes nothing of its own; text moves on to the
            // line after it (glyph outlines stand at their own places).
            if (!bCurves && entry + 1 < lineCount)
                MoveToLine(entry + 1);
        } else if (!dropCap) {
            if (tabbed)
                m_frame.ReplayTabbedLineAt(m_pView, m_pDC, m_pContext, &m_line);
            else
                m_frame.ReplayLineAt(m_pContext, &m_line);
            // Lines below the text area are not written.
            if (m_line.lineY > m_bottomLimit)
                break;
            WriteLine(entry, bCurves, turned ? angle : 0.0);
        }
        const char* cursor = m_pContext->cursor;
        if (cursor == nullptr || cursor + 1 >= m_pContext->textEnd)
            break;
        m_frame.AdvanceExportLine(m_pView, m_pContext, 0.0);
        if (tabbed)
            m_frame.EndExportTabbedLine(m_pContext, &m_line);
        else
            m_frame.EndExportLine(m_pContext, &m_line);
    }
}

void CIllustratorFrameTextPass::MoveToLine(int entry)
{
    const LONG x = m_frame.layout.lineX[entry];
    const LONG y = m_frame.GetScriptBaselineOffset(m_pContext, m_frame.layout.lineBottom[entry]);
    DoublePoint move;
    CDrawUtils::TwipsToPoints(move, x - m_export.m_ptTextPoint.x, y - m_export.m_ptTextPoint.y);
    m_export.m_ptTextPoint = CPoint(x, y);
    if (move.x == 0.0)
        m_export.Printf("%d %-.4f Td\n", 0, move.y);
    else
        m_export.Printf("%-.4f %-.4f Td\n", move.x, move.y);
}

void CIllustratorFrameTextPass::WriteLine(int entry, BOOL bCurves, double angle)
{
    const BOOL tabbed = m_frame.layout.tabbedLine[entry] != 0;
    if (bCurves && angle != 0.0) {
        if (tabbed)
            m_frame.DrawTabbedLineRotated(m_pView, m_pDC, m_pContext, &m_line, angle, 1);
        else
            m_frame.DrawLineRotated(m_pView, m_pDC, m_pContext, &m_line, angle, 1);
    } else if (tabbed) {
        m_frame.DrawComposedTabbedLine(m_pView, m_pDC, m_pContext, &m_line, 1);
    } else {
        m_frame.DrawComposedLine(m_pView, m_pDC, m_pContext, &m_line, 1);
    }
}

void CIllustratorFrameTextPass::WriteOverflowText()
{
    const CStory* pStory = m_frame.GetStory();
    if (pStory == nullptr || !m_frame.HasOverflowText())
        return;
    const LPCSTR text = pStory->text;
    const int last = pStory->GetTextLength() - 1;
    for (int start = m_frame.lastChar + 1; start <= last; start += kOverflowChunk) {
        const int end = std::min(start + kOverflowChunk - 1, last);
        CExportWriter::WritePSString(m_export, std::string(text + start, text + end + 1), " TX\n");
    }
}

void CIllustratorFrameTextPass::Finish()
{
    if (m_pContext == nullptr)
        return;
    // The next drawing composes the lines again, unless the frame is being edited.
    if (m_pView == nullptr || !m_pView->IsTextEditing())
        m_frame.RemoveLayoutLinesFrom(0);
    m_frame.EndComposition(m_pDC, m_pContext);
    m_pContext = nullptr;
}

// The text object's path part, from the opening matrix to "TP", around the path the writer
// writes.
void WriteTextPathOpening(CExportContext& context)
{
    context.Printf("%d %s\n", 0, "Tv");
    context.Printf("%d %s\n", 0, "Ap");
    context.Printf("%d J %d j %d w %d M []0 d\n", 0, 0, 1, 4);
    context.Printf("0 XR\n");
}

void WriteTextPathClosing(CExportContext& context)
{
    context.Printf("n\n");
    context.Printf("TP\n");
}

}  // namespace

BOOL CTextFrame::HasExportBox() const
{
    return m_fill.kind != FillRecord::kNone || m_outline.GetDashKind() != OutlineRecord::kDashNone;
}

BOOL CTextFrame::ShowsNoText() const
{
    const CStory* pStory = GetStory();
    if (pStory == nullptr)
        return TRUE;
    const LONG length = pStory->GetTextLength();
    return firstChar == lastChar && firstChar == length;
}

void CTextFrame::WriteEPS(CObjectView* pView, CDC* pDC)
{
    WriteAI(pView, pDC);
}

namespace {

// Text as curves: a group of the box and the lines' glyph outlines.
void WriteFrameAsCurves(CTextFrame& frame, CObjectView* pView, CDC* pDC, CExportContext& context)
{
    context.Printf("u\n");
    if (frame.HasExportBox())
        frame.WriteFrameShapeAI(pView, pDC);
    if (frame.GetStory() != nullptr && !frame.ShowsNoText()) {
        context.Printf("%d J %d j %d w %d M []0 d\n", 0, 0, 1, 4);
        const BOOL shaped = frame.frameShape != nullptr;
        const double turn = shaped ? 0.0 : frame.GetTopEdgeAngle();
        // The turned line writers turn every glyph about corner 0, so the lines are laid out in
        // the unrotated rectangle placed there.
        const CRect placed = shaped ? frame.m_rcBounds : frame.GetUnrotatedRectAt(frame.corners[0].x, frame.corners[0].y);
        CExportBoundsScope bounds(frame, placed);
        CIllustratorFrameTextPass pass(frame, pView, pDC, context);
        // Composition lays a turned frame out in its unrotated rectangle about the centre.
        if (!shaped && std::fabs(turn) >= CTextFrame::kTurnedAngle && frame.HasNoWrapOutlines(pView)) {
            const CRect centred = frame.GetUnrotatedRect();
            pass.MoveComposedLines(CSize(placed.left - centred.left, placed.top - centred.top));
        }
        if (pass.Prepare()) {
            CTextExportSyntax::WriteFillColour(context, pass.FirstRun()->colour);
            context.m_crTextFill = pass.FirstRun()->colour;
            pass.WriteLines(TRUE, turn);
        }
    }
    context.Printf("U\n");
}

// Area text inside the frame shape, upright at the inset top-left corner.
void WriteShapedAreaText(CTextFrame& frame, CObjectView* pView, CDC* pDC, CExportContext& context)
{
    const CRect& bounds = frame.m_rcBounds;
    const DoublePoint origin = context.ToPage(bounds.left + frame.textInsets.left, bounds.top + frame.textInsets.top);
    context.Printf("%d %d %d %d %-.4f %-.4f %d %s\n", 1, 0, 0, 1, origin.x, origin.y, 0, "Tp");
    WriteTextPathOpening(context);
    {
        std::unique_ptr<CCurveCore> pCurve(MakeExportCurve(&frame));
        if (pCurve->GetSubpathCount() > 0) {
            CDrawUtils utils;
            const CCurveSubpath* pPath = static_cast<const CCurveSubpath*>(pCurve->subpaths[0]);
            CTelvaObj::WriteAIPath(context.m_pFile, context.m_nPageHeight, context.m_ptOrigin.x,
                                   context.m_nPageOffsetX, context.m_ptOrigin.y, pPath->segments, utils);
        }
    }
    WriteTextPathClosing(context);
    if (frame.GetStory() == nullptr)
        return;
    // Shaped text is laid out upright from the bounds' corner: its bullets and lines are not
    // turned, whatever frame was written before.
    context.m_ptTextPivot = bounds.TopLeft();
    context.m_dTextAngle = 0.0;
    CIllustratorFrameTextPass pass(frame, pView, pDC, context);
    if (pass.Prepare()) {
        pass.WriteFirstAttributes();
        pass.WriteLines(FALSE, 0.0);
        pass.WriteOverflowText();
    }
}

}  // namespace

void CTextFrame::WriteAI(CObjectView* pView, CDC* pDC)
{
    CExportContext* pExport = CExportContext::Find(pView);
    if (pExport == nullptr || pExport->m_pFile == nullptr)
        return;
    CExportContext& context = *pExport;
    if (storyId == 0) {
        if (HasExportBox())
            WriteFrameShapeAI(pView, pDC);
        return;
    }
    if (context.m_bTextAsCurves) {
        WriteFrameAsCurves(*this, pView, pDC, context);
        return;
    }
    if (!CIllustratorPageWriter::IsWritingStoryText(context)) {
        // Outside the page's story text (a frame in a group) the frame is a text object alone,
        // followed by what its lines collected.
        context.Printf("%d %s\n", 0, "A");
        context.Printf("%d %s\n", 1, "To");
        CExportWriter::FreeLineArray(context.m_decorationLines);
        CExportWriter::FreeRunArray(context.m_bulletItems);
        WriteAreaText(pView, pDC, context);
        context.Printf("TO\n");
        CExportWriter::WriteCollectedTextAI(context);
        return;
    }
    WriteAreaText(pView, pDC, context);
}

void CTextFrame::WriteAreaText(CObjectView* pView, CDC* pDC, CExportContext& context)
{
    if (frameShape != nullptr) {
        WriteShapedAreaText(*this, pView, pDC, context);
        return;
    }
    CPoint centre;
    GetCenter(centre);
    context.m_ptTextPivot = centre;
    context.m_dTextAngle = GetTopEdgeAngle();
    WriteAreaTextPathAI(pView, pDC);
    if (GetStory() != nullptr && !ShowsNoText()) {
        CExportBoundsScope bounds(*this, GetUnrotatedRect());
        WriteAreaTextBodyAI(pView, pDC);
    }
}

void CTextFrame::WriteAreaTextPathAI(CObjectView* pView, CDC* /*pDC*/)
{
    CExportContext* pExport = CExportContext::Find(pView);
    if (pExport == nullptr)
        return;
    CExportContext& context = *pExport;
    CPoint centre;
    GetCenter(centre);
    const double turn = GetTopEdgeAngle();
    const double c = std::cos(turn);
    const double s = std::sin(turn);
    CRect area = GetUnrotatedRect();
    area.DeflateRect(textInsets.left, textInsets.top, textInsets.right, textInsets.bottom);
    const POINT upright[4] = {{area.right, area.bottom}, {area.right, area.top}, {area.left, area.top},
                              {area.left, area.bottom}};
    DoublePoint page[4];
    for (int i = 0; i < 4; ++i) {
        const CPoint turned = RotatePoint(upright[i].x, upright[i].y, turn, centre.x, centre.y);
        page[i] = context.ToPage(turned);
    }
    context.Printf("%-.4f %-.4f %-.4f %-.4f %-.4f %-.4f %d %s\n", c, s, -s, c, page[2].x, page[2].y, 0, "Tp");
    WriteTextPathOpening(context);
    context.Printf("%-.4f %-.4f m\n", page[0].x, page[0].y);
    for (int i = 1; i <= 4; ++i)
        context.Printf("%-.4f %-.4f L\n", page[i % 4].x, page[i % 4].y);
    WriteTextPathClosing(context);
}

void CTextFrame::WriteAreaTextBodyAI(CObjectView* pView, CDC* pDC)
{
    CExportContext* pExport = CExportContext::Find(pView);
    if (pExport == nullptr || GetStory() == nullptr)
        return;
    CIllustratorFrameTextPass pass(*this, pView, pDC, *pExport);
    if (!pass.Prepare())
        return;
    pass.WriteFirstAttributes();
    pass.WriteLines(FALSE, 0.0);
    pass.WriteOverflowText();
}
