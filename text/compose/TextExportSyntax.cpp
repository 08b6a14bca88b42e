/*
 * Turns run and paragraph records into the operators and dictionaries of exported PDF and
 * Illustrator text. Lengths are held in twips and divided by 20 into points on the way out, and
 * the script size worked out first feeds the tracking, the character spacing and the text matrix.
 * The caller's ExportTextStyle carries what was last written from one call to the next, so several
 * Illustrator writers compare against it and print only differences. The PDF paragraph writers
 * leave a marked sequence and a text object open when they return, so the order in which they are
 * called matters.
 */
#include "text/compose/TextExportSyntax.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/CharFormat.h"
#include "core/DrawUtils.h"
#include "core/ParaFormat.h"
#include "export/ExportContext.h"
#include "export/ExportFontNames.h"
#include "export/ExportTextStyle.h"
#include "export/ExportWriter.h"
#include "model/TextFontServices.h"
#include "model/TextLayoutContext.h"

namespace {

// Both kinds share one test because they shrink by the same divisor; ScriptRise tells them apart.
BOOL IsScriptSyntaxRun(const CharFormat& run)
{
    return (run.effects & (CharFormat::kSubscript | CharFormat::kSuperscript)) != 0;
}

void WriteSyntaxColour(CExportContext& context, COLORREF colour, char op)
{
    // Black skips the conversion and goes out as pure key ink.
    if (colour == 0) {
        context.Printf("%d %d %d %d %c\n", 0, 0, 0, 1, op);
        return;
    }
    // The packed value holds cyan in its lowest byte, then magenta, yellow and key, each as a
    // percentage: a byte of 50 is written as 0.5000.
    const DWORD cmyk = CDrawUtils::RGBToCMYK(colour);
    context.Printf("%-.4f %-.4f %-.4f %-.4f %c\n", (cmyk & 0xFF) / 100.0, ((cmyk >> 8) & 0xFF) / 100.0,
                   ((cmyk >> 16) & 0xFF) / 100.0, ((cmyk >> 24) & 0xFF) / 100.0, op);
}

// The count must already be limited, as TabCountOf does, since the loop indexes the arrays without
// a check of its own. Entries from count onwards keep older values, so a reader of the state must
// stop at tabCount.
void CopyTabStopsIntoState(ExportTextStyle* pState, const ParaFormat& para, int count)
{
    if (pState == nullptr)
        return;
    pState->tabCount = static_cast<WORD>(count);
    for (int i = 0; i < count; ++i) {
        pState->tabKinds[i] = para.tabKinds[i];
        pState->tabStops[i] = para.tabStops[i];
    }
}

}  // namespace

double CTextExportSyntax::ScriptSizePt(const CharFormat& run)
{
    // Sizes are stored as negative twips, so -240 gives 12 points; a script run with a divisor of
    // 2 then comes out at 6.
    const double size = -run.size / 20.0;
    if (!IsScriptSyntaxRun(run))
        return size;
    return size / CTextFontServices::Get().GetScriptSizeDivisor();
}

LONG CTextExportSyntax::ScriptRise(const CharFormat& run, const TEXTMETRIC& metrics)
{
    const LONG d = CTextFontServices::Get().GetScriptSizeDivisor();
    // Both formulas below divide by d.
    if (d == 0)
        return 0;
    // With a height of 240 and a divisor of 2, subscript gives -240 / 4 = -60 and superscript 1200
    // / 6 = 200; integer division drops fractions of a twip. A run carrying both flags counts as
    // subscript, because that test comes first.
    if (run.effects & CharFormat::kSubscript)
        return -metrics.tmHeight / (2 * d);
    if (run.effects & CharFormat::kSuperscript)
        return metrics.tmHeight * 5 / (3 * d);
    return 0;
}

// A run of no size has no text space to measure its spacing in.
double CTextExportSyntax::TrackingPerMille(const CharFormat& run, double sizePt)
{
    // Spacing of 20 twips is 1 point, which at a size of 10 points is 100 thousandths.
    return sizePt != 0.0 ? run.spacing * 1000.0 / 20.0 / sizePt : 0.0;
}

double CTextExportSyntax::SpacingInText(const CharFormat& run, double sizePt)
{
    // The font is selected at size 1 and scaled by the text matrix, so Tc takes a fraction of the
    // size: 20 twips at 10 points gives 0.1.
    return sizePt != 0.0 ? run.spacing / 20.0 / sizePt : 0.0;
}

void CTextExportSyntax::WriteFillColour(CExportContext& context, COLORREF colour)
{
    WriteSyntaxColour(context, colour, 'k');
}

void CTextExportSyntax::WriteStrokeColour(CExportContext& context, COLORREF colour)
{
    WriteSyntaxColour(context, colour, 'K');
}

// The size stays at 1 because WriteTextMatrix carries the real one; text needs both lines to come
// out at its proper size.
void CTextExportSyntax::WriteFontLinePDF(CExportContext& context, const CharFormat& run)
{
    const std::string name = CExportFontNames::GetFontResourceName(run, context.m_written.fonts);
    context.Printf("%s %d Tf\n", name.c_str(), 1);
}

void CTextExportSyntax::WriteTextMatrix(CExportContext& context, double sizePt, double angle,
                                        const DoublePoint& page)
{
    if (angle == 0.0) {
        context.Printf("%-.4f %d %d %-.4f %-.4f %-.4f Tm\n", sizePt, 0, 0, sizePt, page.x, page.y);
        return;
    }
    // The angle is in radians. A size of 12 turned by a quarter turn gives 0 12 -12 0, followed by
    // the page point.
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    context.Printf("%-.4f %-.4f %-.4f %-.4f %-.4f %-.4f Tm\n", sizePt * c, sizePt * s, -sizePt * s, sizePt * c,
                   page.x, page.y);
}

void CTextExportSyntax::WriteParagraphDictionary(CExportContext& context, const ParaFormat& para)
{
    // DP only marks a point in the content stream, so the dictionary records settings without
    // drawing or moving anything. The alignment is one higher than the index the Illustrator
    // writers print with Ta.
    context.Printf("/PgfFormat << /Leading %-.4f /FirstMargin %-.4f /StartMargin %-.4f /LimitMargin %-.4f "
                   "/Alignment %d >> DP\n",
                   para.spaceBefore / 20.0, para.firstLineIndent / 20.0, para.leftIndent / 20.0,
                   para.rightIndent / 20.0, CDrawUtils::GetSegmentTypeIndex(para.alignment) + 1);
}

void CTextExportSyntax::WriteCharDictionary(CExportContext& context, double offsetPt, const CharFormat& run,
                                            double sizePt)
{
    // sizePt serves the tracking alone. The callers here pass ScriptSizePt, so a script run's
    // tracking relates to its reduced size.
    context.Printf("/CharFormat << /Offset %-.4f /Leading %-.4f /Tracking %-.4f /HorzScaling %d /VertScaling %d "
                   ">> DP\n",
                   offsetPt, run.leading / 20.0, TrackingPerMille(run, sizePt), 100, 100);
}

void CTextExportSyntax::WriteTabDictionary(CExportContext& context, const ParaFormat& para, ExportTextStyle* pState,
                                           bool frameStart)
{
    const int count = TabCountOf(para);
    // At a frame's start an empty list leaves the state's stops as they were; for later paragraphs
    // the state is set to hold none.
    if (count == 0) {
        context.Printf("/TabFormat << /AutoDistance %d /Count %d /Stops [] >> DP\n", 36, 0);
        if (!frameStart)
            CopyTabStopsIntoState(pState, para, 0);
        return;
    }
    CopyTabStopsIntoState(pState, para, count);
    context.Printf("/TabFormat << /AutoDistance %d /Count %d /Stops [", 36, count);
    for (int i = 0; i < count; ++i) {
        // A left stop stored at 1440 twips is written as [/Left 36 72.0000 ].
        const double position = para.tabStops[i] / 20.0;
        switch (para.tabKinds[i]) {
        case 0:
            context.Printf("[/Left %d %-.4f ]", 36, position);
            break;
        case 1:
            context.Printf(frameStart ? "[ /Center %d %-.4f ]" : "[/Center %d %-.4f ]", 36, position);
            break;
        case 2:
            context.Printf(frameStart ? "[ /Right %d %-.4f ]" : "[/Right %d %-.4f ]", 36, position);
            break;
        default:
            break;
        }
    }
    context.Printf("] >> DP\n");
}

void CTextExportSyntax::WriteTabStopsAI(CExportContext& context, const ParaFormat& para, ExportTextStyle* pState,
                                        int noStopsWidth)
{
    const int count = TabCountOf(para);
    CopyTabStopsIntoState(pState, para, count);
    context.Printf("%d %d Xb\n", count == 0 ? noStopsWidth : 360, count);
    // Kinds count from 0 in the record and from 1 in Xe, so kind 2 at 1440 twips becomes 0 0 3
    // 72.0000 Xe.
    for (int i = 0; i < count; ++i)
        context.Printf("%d %d %d %-.4f Xe\n", 0, 0, para.tabKinds[i] + 1, para.tabStops[i] / 20.0);
    context.Printf("%s\n", "XB");
}

int CTextExportSyntax::TabCountOf(const ParaFormat& para)
{
    // The tab loops here take their bound from this result, which keeps their indexes inside the
    // record; a count of -1 becomes 0.
    return std::clamp<int>(para.tabCount, 0, ParaFormat::kMaxTabs);
}

std::string CTextExportSyntax::IllustratorFontName(const CharFormat& run)
{
    return "/_" + CExportFontNames::GetPSFontNameOfFormat(run);
}

void CTextExportSyntax::TakeRunState(ExportTextStyle& state, const CharFormat& run)
{
    // A face name that fills the whole array has no terminator, so the search for its end stops at
    // the array's size.
    state.face.assign(run.faceName, strnlen(run.faceName, sizeof run.faceName));
    state.size = run.size;
    state.effects = run.effects;
    state.leading = run.leading;
    state.baselineShift = run.baselineShift;
    state.spacing = run.spacing;
    state.colour = run.colour;
    state.kerning = run.kerning;
}

// Tab stops are not taken here; they reach the state through CopyTabStopsIntoState.
void CTextExportSyntax::TakeParagraphState(ExportTextStyle& state, const ParaFormat& para)
{
    state.alignment = para.alignment;
    state.leftIndent = para.leftIndent;
    state.rightIndent = para.rightIndent;
    state.firstLineIndent = para.firstLineIndent;
    state.spaceBefore = para.spaceBefore;
}

// Each value is stored right after it is written, so a second call with the same run writes
// nothing.
void CTextExportSyntax::WriteColourAndKerningAI(CExportContext& context, const CharFormat& run,
                                                ExportTextStyle& state)
{
    if (run.colour != state.colour) {
        WriteFillColour(context, run.colour);
        state.colour = run.colour;
    }
    if (static_cast<LONG>(run.kerning) != state.kerning) {
        context.Printf("%d TA\n", static_cast<int>(run.kerning));
        state.kerning = run.kerning;
    }
}

void CTextExportSyntax::WriteRiseAndTrackingAI(CExportContext& context, const CharFormat& run, ExportTextStyle& state,
                                               BOOL changed, double offsetPt)
{
    // A run change forces both lines even where the stored values match, because offset and
    // tracking also depend on the script flags and the size: spacing of 20 twips is 100 at 10
    // points but 50 at 20 points.
    if (changed || run.baselineShift != state.baselineShift) {
        context.Printf("%-.4f Ts\n", offsetPt);
        state.baselineShift = run.baselineShift;
    }
    if (changed || run.spacing != state.spacing) {
        context.Printf("%-.4f Tt\n", TrackingPerMille(run, ScriptSizePt(run)));
        state.spacing = run.spacing;
    }
}

void CTextExportSyntax::WriteAlignmentAndIndentsAI(CExportContext& context, const CTextLayoutContext& layout,
                                                   ExportTextStyle& state)
{
    const ParaFormat& para = *layout.paragraph;
    if (state.alignment != para.alignment) {
        context.Printf("%d Ta\n", CDrawUtils::GetSegmentTypeIndex(para.alignment));
        state.alignment = para.alignment;
    }
    // Ti carries all three indents, so a change in one writes them all. The comparison uses the
    // raw paragraph values, while the printed numbers come from GetParaIndentsPt.
    if (state.leftIndent != para.leftIndent || state.rightIndent != para.rightIndent ||
        state.firstLineIndent != para.firstLineIndent) {
        double first = 0.0, left = 0.0, right = 0.0;
        CExportWriter::GetParaIndentsPt(first, left, right, layout);
        context.Printf("%-.4f %-.4f %-.4f Ti\n", first, left, right);
        state.leftIndent = para.leftIndent;
        state.rightIndent = para.rightIndent;
        state.firstLineIndent = para.firstLineIndent;
    }
}

// Writes without comparing, as these lines set the starting values. Apart from the tab stops the
// state is left alone, so the caller fills in the rest. The layout's run and paragraph must not be
// null.
void CTextExportSyntax::WriteAreaTextHeadAI(CExportContext& context, const CTextLayoutContext& layout,
                                            ExportTextStyle& state)
{
    const CharFormat& run = *layout.run;
    const ParaFormat& para = *layout.paragraph;
    context.Printf("%d %d Tz\n", 100, 100);
    context.Printf("%-.4f Tt\n", TrackingPerMille(run, ScriptSizePt(run)));
    // The %_ prefix is passed as an argument because a percent sign in the format string would
    // start a conversion.
    context.Printf("%s%d %d %d %d Xu\n", "%_", 0, 0, 100, 100);
    context.Printf("%d TA\n", static_cast<int>(run.kerning));
    context.Printf("%s %d XL\n", "%_", 0);
    context.Printf("%d TY\n", 0);
    context.Printf("%d TV\n", 0);
    WriteTabStopsAI(context, para, &state, 36);
    context.Printf("%d %d %d TC\n", 0, 0, 5);
    context.Printf("%d %d %d TW\n", 100, 100, 200);
    context.Printf("%d TG\n", 25);
    double first = 0.0, left = 0.0, right = 0.0;
    CExportWriter::GetParaIndentsPt(first, left, right, layout);
    context.Printf("%-.4f %-.4f %-.4f Ti\n", first, left, right);
    context.Printf("%d Ta\n", CDrawUtils::GetSegmentTypeIndex(para.alignment));
    context.Printf("%d %d %d %d %d Th\n", 0, 0, 2, 2, 3);
    context.Printf("%d Tg\n", 0);
}

// Returns with the sequence and the text object open and no text matrix written, so the caller
// must place the text before showing any.
void CTextExportSyntax::WriteFirstParagraphPDF(CExportContext& context, const CTextLayoutContext& layout,
                                               ExportTextStyle& state, bool frameStart)
{
    const CharFormat& run = *layout.run;
    const ParaFormat& para = *layout.paragraph;
    context.Printf("/Pgf BMC\n");
    WriteParagraphDictionary(context, para);
    WriteCharDictionary(context, run.baselineShift / 20.0, run, ScriptSizePt(run));
    WriteTabDictionary(context, para, &state, frameStart);
    WriteFillColour(context, run.colour);
    context.Printf("%d i\n", 0);
    context.Printf("BT\n");
    WriteFontLinePDF(context, run);
}

// The text object must already be closed, since only the marked sequence is closed here; that
// keeps the two properly nested.
void CTextExportSyntax::WriteNewParagraphPDF(CExportContext& context, const CTextLayoutContext& layout, double angle,
                                             const DoublePoint& page, ExportTextStyle& state)
{
    const CharFormat& run = *layout.run;
    const ParaFormat& para = *layout.paragraph;
    const double size = ScriptSizePt(run);
    context.Printf("EMC\n");
    context.Printf("/Pgf BMC\n");
    WriteParagraphDictionary(context, para);
    WriteCharDictionary(context, run.baselineShift / 20.0, run, size);
    TakeParagraphState(state, para);
    WriteTabDictionary(context, para, &state, false);
    context.Printf("BT\n");
    WriteFontLinePDF(context, run);
    // In PDF the character spacing outlasts a text object, so it is written only on a difference
    // from the state.
    if (state.spacing != run.spacing)
        context.Printf("%-.4f Tc\n", SpacingInText(run, size));
    // BT resets the text matrix, so the new text object needs its own before any glyph is shown.
    WriteTextMatrix(context, size, angle, page);
}

// Unlike WriteNewParagraphPDF, this also closes the text object, so it must be called with one
// open.
void CTextExportSyntax::WriteParagraphBreakPDF(CExportContext& context, const CTextLayoutContext& layout,
                                               BOOL shortLine, double angle, const DoublePoint& page,
                                               ExportTextStyle& state)
{
    const CharFormat& run = *layout.run;
    const ParaFormat& para = *layout.paragraph;
    const double size = ScriptSizePt(run);
    context.Printf("ET\n");
    context.Printf("EMC\n");
    context.Printf("/Pgf BMC\n");
    // A short line leaves the new sequence without dictionaries and the state's tab stops
    // untouched; font, spacing and matrix are written either way.
    if (!shortLine) {
        WriteParagraphDictionary(context, para);
        WriteCharDictionary(context, run.baselineShift / 20.0, run, size);
        WriteTabDictionary(context, para, &state, false);
        context.Printf("%d i\n", 0);
    }
    context.Printf("BT\n");
    WriteFontLinePDF(context, run);
    context.Printf("%-.4f Tc\n", SpacingInText(run, size));
    WriteTextMatrix(context, size, angle, page);
}
