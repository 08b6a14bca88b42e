// The state of a text block's Illustrator area text: the full attribute block of the first run
// and paragraph, and at run and paragraph changes only what differs from the export's text
// state; the text object's path; and the dispatch of state changes to Illustrator or PDF.
#include "text/blocks/OTTextBlock.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/CharFormat.h"
#include "core/DoublePoint.h"
#include "core/DrawUtils.h"
#include "core/ParaFormat.h"
#include "export/ExportContext.h"
#include "export/ExportTextStyle.h"
#include "export/ExportWriter.h"
#include "model/TextFontServices.h"
#include "model/TextLayoutContext.h"
#include "text/blocks/TextBlockRunState.h"
#include "text/compose/TextExportSyntax.h"

namespace {

BOOL IsTextBlockScriptRun(const CharFormat& run)
{
    return (run.effects & (CharFormat::kSubscript | CharFormat::kSuperscript)) != 0;
}

// The third value of Illustrator's font line: the descent, script-scaled like the size.
double TextBlockDescentPt(const CharFormat& run, const TEXTMETRIC& metrics)
{
    // The metrics are in twips, 20 to the point, and the sign is turned because the descent lies
    // below the baseline: a tmDescent of 60 gives -3.0. For a script run, a divisor of 1.5 would
    // then make it -2.0.
    double descent = -metrics.tmDescent / 20.0;
    if (IsTextBlockScriptRun(run))
        descent /= CTextFontServices::Get().GetScriptSizeDivisor();
    return descent;
}

// Only prints the line and leaves the export's text state alone; a caller that compares later runs
// against that state has to store the face, size and effects itself.
void WriteTextBlockFontLineAI(CExportContext& context, const CharFormat& run, const TEXTMETRIC& metrics)
{
    const std::string name = CTextExportSyntax::IllustratorFontName(run);
    const double size = CTextExportSyntax::ScriptSizePt(run);
    context.Printf("%s %-.4f %-.4f %-.4f Tf\n", name.c_str(), size, size, TextBlockDescentPt(run, metrics));
}

// The rise of the head's font line, twips: a script run's glyphs move by a share of the font's
// height, down for subscript and up for superscript.
double TextBlockHeadScriptShift(const CharFormat& run, const TEXTMETRIC& metrics)
{
    // Subscript is tested first, so a run with both flags is lowered. With a tmHeight of 240 the
    // result is -120 for subscript and 160 for superscript.
    if (run.effects & CharFormat::kSubscript)
        return metrics.tmHeight * -0.5;
    if (run.effects & CharFormat::kSuperscript)
        return metrics.tmHeight * 2.0 / 3.0;
    return 0.0;
}

// The rise of a run change, in whole twips.
LONG TextBlockRunRise(const CharFormat& run, const TEXTMETRIC& metrics)
{
    return CTextExportSyntax::ScriptRise(run, metrics);
}

// Compares the composed run with the export's text state, writes what differs and brings the state
// up to date, so that the next change is measured against this run. The caller has checked that
// layout.run is set.
void WriteTextBlockRunChangeAI(CExportContext& context, const CTextLayoutContext& layout)
{
    const CharFormat& run = *layout.run;
    ExportTextStyle& state = context.GetTextState();
    // The kerning flag has a line of its own here.
    const BOOL changed = CTextBlockRunState::IsChanged(run, state, FALSE);
    // The test result was taken before the state is overwritten here, and the rise and tracking
    // step below still needs it; testing again after these assignments would compare the run with
    // itself.
    if (changed) {
        WriteTextBlockFontLineAI(context, run, layout.metrics);
        state.face = CTextBlockRunState::FaceOf(run);
        state.size = run.size;
        state.effects = run.effects;
    }
    // The line written is the same for every leading; the value is kept only so that an unchanged
    // leading writes nothing at the next run.
    if (run.leading != state.leading) {
        context.Printf(" %d %d Tl\n", 0, 0);
        state.leading = run.leading;
    }
    // The rise in whole points.
    const LONG rise = TextBlockRunRise(run, layout.metrics);
    // The script rise is divided as an integer while the baseline shift keeps its fraction: a
    // shift of 10 and a rise of 50 give 0.5 + 2 = 2.5 points.
    CTextExportSyntax::WriteRiseAndTrackingAI(context, run, state, changed, run.baselineShift / 20.0 + rise / 20);
    CTextExportSyntax::WriteColourAndKerningAI(context, run, state);
}

// Needs layout.paragraph set, which WriteTextRuns checks. Alignment and indents, space before and
// tab stops are compared separately, so a paragraph that differs in one of them does not repeat
// the rest.
void WriteTextBlockParagraphChangeAI(CExportContext& context, const CTextLayoutContext& layout)
{
    const ParaFormat& para = *layout.paragraph;
    ExportTextStyle& state = context.GetTextState();
    CTextExportSyntax::WriteAlignmentAndIndentsAI(context, layout, state);
    if (state.spaceBefore != para.spaceBefore) {
        if (!context.m_bTextAsCurves)
            context.Printf("%d %d Tl\n", 0, 0);
        // Stored even when text goes out as curves and no line was written, so the state follows
        // the paragraph either way.
        state.spaceBefore = para.spaceBefore;
    }
    if (!CDrawUtils::IsSameTabStops(state.tabCount, state.tabKinds, state.tabStops, para))
        CTextExportSyntax::WriteTabStopsAI(context, para, &state, 360);
}

}  // namespace

// The fixed and the first run's and paragraph's attributes that open the text object's lines.
void COTTextBlock::WriteAIFirstRunAttributes(CObjectView* pView, const CTextLayoutContext* pRun)
{
    CExportContext* pExport = CExportContext::Find(pView);
    if (pExport == nullptr || pRun == nullptr || pRun->run == nullptr || pRun->paragraph == nullptr)
        return;
    CExportContext& context = *pExport;
    const CTextLayoutContext& layout = *pRun;
    const CharFormat& run = *layout.run;
    ExportTextStyle& state = context.GetTextState();
    context.Printf("%d Tr\n", 0);
    context.Printf("%d O\n", 0);
    CTextExportSyntax::WriteFillColour(context, run.colour);
    WriteTextBlockFontLineAI(context, run, layout.metrics);
    // Unlike at a run change, the script shift comes from the font's height and keeps its
    // fraction: a subscript run with a tmHeight of 250 and no baseline shift gives -6.25 points.
    context.Printf("%-.4f Ts\n", run.baselineShift / 20.0 + TextBlockHeadScriptShift(run, layout.metrics) / 20.0);
    CTextExportSyntax::WriteAreaTextHeadAI(context, layout, state);
    context.Printf("%d %d Tl\n", 0, 0);
    context.Printf("%-.4f Tc\n", run.spacing / 20.0);
    context.Printf("%d Tw\n", 0);
}

void COTTextBlock::WriteAITextPath(CObjectView* pView, CDC* /*pDC*/, int left, int top, int right, int bottom,
                                   const CPoint* pCorners, double angle)
{
    CExportContext* pExport = CExportContext::Find(pView);
    if (pExport == nullptr)
        return;
    CExportContext& context = *pExport;
    // An angle without corners is written upright, since the turned branch reads its origin and
    // centre from pCorners.
    const BOOL turned = angle != 0.0 && pCorners != nullptr;
    POINT corners[4];
    if (turned) {
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        const DoublePoint origin = context.ToPage(pCorners[0]);
        // The matrix holds the rotation and then the first corner in page coordinates; a quarter
        // turn starts 0 1 -1 0.
        context.Printf("%-.4f %-.4f %-.4f %-.4f %-.4f %-.4f %d %s\n", c, s, -s, c, origin.x, origin.y, 0, "Tp");
        // The midpoint of two opposite corners is the block's centre however far it is turned, so
        // the upright rectangle can be rotated about it. pCorners must therefore reach at least
        // index 2.
        const int cx = (pCorners[0].x + pCorners[2].x) / 2;
        const int cy = (pCorners[0].y + pCorners[2].y) / 2;
        // Both branches list the corners in the same order, from bottom right by way of the top to
        // bottom left, so the outline below starts and runs alike for each.
        const POINT upright[4] = {{right, bottom}, {right, top}, {left, top}, {left, bottom}};
        for (int i = 0; i < 4; ++i)
            corners[i] = CTelvaObj::RotatePoint(upright[i].x, upright[i].y, angle, cx, cy);
    } else {
        const DoublePoint origin = context.ToPage(left, top);
        context.Printf("%d %d %d %d %-.4f %-.4f %d %s\n", 1, 0, 0, 1, origin.x, origin.y, 0, "Tp");
        // The margins are taken off the rectangle passed in for the path alone; the matrix origin
        // above stays at its unreduced top left corner.
        const LONG l = left + m_rcInsets.left;
        const LONG t = top + m_rcInsets.top;
        const LONG r = right - m_rcInsets.right;
        const LONG b = bottom - m_rcInsets.bottom;
        const POINT area[4] = {{r, b}, {r, t}, {l, t}, {l, b}};
        std::copy(area, area + 4, corners);
    }
    context.Printf("%d %s\n", 0, "Tv");
    context.Printf("%d %s\n", 0, "Ap");
    context.Printf("%d J %d j %d w %d M []0 d\n", 0, 0, 1, 4);
    context.Printf("0 XR\n");
    DoublePoint page[4];
    for (int i = 0; i < 4; ++i)
        page[i] = context.ToPage(corners[i]);
    context.Printf("%-.4f %-.4f m\n", page[0].x, page[0].y);
    // The index wraps at 4, so the lines go to corners 1, 2, 3 and back to 0, which closes the
    // outline explicitly.
    for (int i = 1; i <= 4; ++i)
        context.Printf("%-.4f %-.4f L\n", page[i % 4].x, page[i % 4].y);
    context.Printf("n\n");
    context.Printf("TP\n");
}

// bRunChange chooses between the run's and the paragraph's state. nChar matters only for a PDF run
// change, where it finds the x at which the run starts; NextParagraphFormatEx passes 0 for a
// paragraph.
void COTTextBlock::WriteTextRuns(CObjectView* pView, CTextLayoutContext* pRun, int nChar, BOOL bRunChange)
{
    CExportContext* pExport = CExportContext::Find(pView);
    // The Illustrator helpers below dereference the run and the paragraph without a check of their
    // own.
    if (pExport == nullptr || pRun == nullptr || pRun->run == nullptr || pRun->paragraph == nullptr)
        return;
    // The angle is 0 here, so the block's corner passed as pivot has no effect on the positions.
    if (pExport->m_nOutputKind == CExportContext::kPdf) {
        if (bRunChange)
            WritePdfRunStateTurned(pView, pRun, nChar, 0.0, m_rcBounds.TopLeft());
        else
            WritePdfNewParagraphTurned(pView, pRun, 0.0, m_rcBounds.TopLeft());
        // Any output kind other than PDF goes on to the Illustrator operators, which must not end
        // up in a PDF content stream.
        return;
    }
    if (bRunChange)
        WriteTextBlockRunChangeAI(*pExport, *pRun);
    else
        WriteTextBlockParagraphChangeAI(*pExport, *pRun);
}
