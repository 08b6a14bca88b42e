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
};
