// The pieces of exported frame text that the line writers, the attribute writer and the frame
// writers share: sizes and rises of script runs, colours, PDF text matrices, the font line and
// the private paragraph, character and tab dictionaries of PDF text, and Illustrator tab stops.
// Every number goes through the export context's own formatting, which never follows the
// user's locale.
#pragma once

#include <string>

#include "core/DoublePoint.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/win/WinTypes.h"

class CExportContext;
class CTextLayoutContext;
struct CharFormat;
struct ExportTextStyle;
struct ParaFormat;

class CTextExportSyntax {
public:
    // The run's size in points, divided by the script divisor for subscript and superscript.
    static double ScriptSizePt(const CharFormat& run);
    // How far a script run's glyphs are moved, twips (up is positive): a quarter of the font's
    // height down for subscript, five sixths up for superscript, 0 otherwise.
    static LONG ScriptRise(const CharFormat& run, const TEXTMETRIC& metrics);
    // The run's character spacing as Illustrator's tracking: thousandths of the size.
    static double TrackingPerMille(const CharFormat& run, double sizePt);
    // The character spacing in text-space units of a font of the size.
    static double SpacingInText(const CharFormat& run, double sizePt);
    // The baseline shift and the rise in points.
    static double OffsetPt(LONG baselineShift, LONG rise) { return baselineShift / 20.0 + rise / 20.0; }

    // "k" with the colour: black as the integer form 0 0 0 1, else its CMYK percentages.
    static void WriteFillColour(CExportContext& context, COLORREF colour);
    // "K" likewise.
    static void WriteStrokeColour(CExportContext& context, COLORREF colour);

    // The run's font resource with a unit size: "/TTn 1 Tf".
    static void WriteFontLinePDF(CExportContext& context, const CharFormat& run);
    // The text matrix of a font of the size at the page point, turned by the angle; exactly 0
    // writes the short upright form.
    static void WriteTextMatrix(CExportContext& context, double sizePt, double angle, const DoublePoint& page);
    static void WriteParagraphDictionary(CExportContext& context, const ParaFormat& para);
    static void WriteCharDictionary(CExportContext& context, double offsetPt, const CharFormat& run, double sizePt);
    // The paragraph's tab stops; pState, when given, takes them. The first paragraph of a frame
    // writes centred and right stops with a blank after the bracket, later paragraphs without.
    static void WriteTabDictionary(CExportContext& context, const ParaFormat& para, ExportTextStyle* pState,
                                   bool frameStart);
    // Illustrator's tab stops "Xb", one "Xe" per stop and "XB"; pState, when given, takes them.
    // A paragraph without stops writes its "Xb" with noStopsWidth.
    static void WriteTabStopsAI(CExportContext& context, const ParaFormat& para, ExportTextStyle* pState,
                                int noStopsWidth);
    // The stops a paragraph really has: a damaged count is held to what the record can hold.
    static int TabCountOf(const ParaFormat& para);

    // "/_" and the PostScript name of the run's face.
    static std::string IllustratorFontName(const CharFormat& run);

    // ---- What the frames and the text blocks write alike ------------------------------------
    // The state takes the attributes of a run written, or of a paragraph.
    static void TakeRunState(ExportTextStyle& state, const CharFormat& run);
    static void TakeParagraphState(ExportTextStyle& state, const ParaFormat& para);
    // Illustrator: the colour and the kerning flag where they differ from the state, which
    // takes them.
    static void WriteColourAndKerningAI(CExportContext& context, const CharFormat& run, ExportTextStyle& state);
    // Illustrator, at a run change: the rise (an offset in points) and the tracking where they
    // differ from the state or the run changed; the state takes them.
    static void WriteRiseAndTrackingAI(CExportContext& context, const CharFormat& run, ExportTextStyle& state,
                                       BOOL changed, double offsetPt);
    // Illustrator, at a paragraph change: the alignment and the indents where they differ from
    // the state, which takes them.
    static void WriteAlignmentAndIndentsAI(CExportContext& context, const CTextLayoutContext& layout,
                                           ExportTextStyle& state);
    // Illustrator area text after the first run's rise: scales, tracking, the fixed underline,
    // kerning and language lines of the run, then the first paragraph's tab stops (the state
    // takes them), composer settings, indents, alignment and hyphenation.
    static void WriteAreaTextHeadAI(CExportContext& context, const CTextLayoutContext& layout, ExportTextStyle& state);
    // PDF: the first paragraph's sequence with its dictionaries (the state takes the tab stops)
    // and the first run's colour, then the text object opened in the run's font.
    static void WriteFirstParagraphPDF(CExportContext& context, const CTextLayoutContext& layout,
                                       ExportTextStyle& state, bool frameStart);
    // PDF, after the "ET" of a paragraph whose next one takes a new paragraph record: the
    // sequence closed and the next opened with its dictionaries (the state takes the paragraph
    // and its tab stops), and a text object started at the page point.
    static void WriteNewParagraphPDF(CExportContext& context, const CTextLayoutContext& layout, double angle,
                                     const DoublePoint& page, ExportTextStyle& state);
    // PDF: a paragraph break within one paragraph record: the text object and the sequence
    // closed, the next opened with its dictionaries unless a line beside the break is short,
    // and a text object started at the page point.
    static void WriteParagraphBreakPDF(CExportContext& context, const CTextLayoutContext& layout, BOOL shortLine,
                                       double angle, const DoublePoint& page, ExportTextStyle& state);
};
