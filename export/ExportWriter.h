// The shared pieces of vector export text: line styles, colours, rectangle paths, escaped
// string literals, the stroked underline and strike-out lines of text, and PDF point text.
// Every piece appends to the export context's output.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/OutlineRecord.h"
#include "export/ExportTextStyle.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/mfc/Afx.h"

class CExportContext;
class CTextLayoutContext;
struct CharFormat;

// One underline or strike-out line of exported text.
struct DecorationLine {
    POINT start;
    POINT end;
    LONG penWidth = 0;        // twips
    COLORREF colour = 0;
    POINT centre;             // of the text object's rotation
    double angle = 0.0;       // radians
};

// One collected text item (a paragraph's bullet or list number) written as point text.
struct ExportTextRun {
    POINT origin;             // start of the baseline, twips
    std::string text;
    LOGFONT font{};           // its height is a negative character height in twips
    LONG verticalValue = 0;   // twips of the line metrics, the third value of Illustrator's Tf
    COLORREF colour = 0;
    POINT centre{0, 0};       // of the text object's rotation
    double angle = 0.0;       // radians
};

class CExportWriter {
public:
    // The dash pattern table: counts and values in units of the line width.
    static constexpr int kDashPatternCount = 8;

    static void WriteLineStyle(CExportContext& context, const OutlineRecord& outline);
    static bool IsOutlineVisible(const OutlineRecord& outline) { return outline.GetDashKind() != OutlineRecord::kDashNone; }
    // The stroke colour from the pen's RGB value and the line style; nothing without an outline.
    static void WriteStrokeSetup(CExportContext& context, const OutlineRecord& outline);
    // "K" (stroke) or "k" (fill) with the colour in CMYK, converted from its RGB value.
    static void WriteColorLine(CExportContext& context, COLORREF colour, bool stroke);
    // The fill of text written as glyph outlines: pure black "0 0 0 1 k" for colour 0, else the
    // colour's CMYK fractions.
    static void WriteGlyphFillLine(CExportContext& context, COLORREF colour);
    // A closed rectangle path without a painting operator.
    static void WriteCellPath(CExportContext& context, int left, int top, int right, int bottom);
    // A string literal: "(", the text escaped as CExportEscapes::EscapeString does, ")" and the
    // suffix, so no text of a document can end the literal early and inject operators, and the
    // reader gets back exactly its bytes.
    static std::string EscapeString(const std::string& text);
    static void WritePSString(CExportContext& context, const std::string& text, const char* suffix);
    static void WritePSChar(CExportContext& context, char character, const char* suffix);
    static void WriteTextLinesPDF(CExportContext& context, const std::vector<DecorationLine>& lines,
                                  double angle, POINT centre);
    // Illustrator strokes of the lines, all turned by the one angle about the one centre.
    static void WriteTextLinesAI(CExportContext& context, const std::vector<DecorationLine>& lines, double angle,
                                 POINT centre);
    // The same, each line turned by its own angle about its own centre.
    static void WriteTextLinesAIPage(CExportContext& context, const std::vector<DecorationLine>& lines);
    // Illustrator point text, each item turned by its own angle about its own centre; the colour
    // and the font are written again only when they change.
    static void WriteTextRunsAI(CExportContext& context, const std::vector<ExportTextRun>& runs);
    // The same, every item turned by the one angle about the one centre.
    static void WriteTextRunsAIRotated(CExportContext& context, const std::vector<ExportTextRun>& runs,
                                       double angle, POINT centre);
    // Point text in marked content, each item inside its own BT and ET; angle and centre rotate
    // every item; fonts are named by the export's PDF font resources.
    static void WritePointTextPDF(CExportContext& context, const std::vector<ExportTextRun>& runs,
                                  double angle, POINT centre);
    // Writes and empties the lines and items a text object left in the context, in Illustrator
    // form, each turned by its own angle about its own centre.
    static void WriteCollectedTextAI(CExportContext& context);
    static void FreeLineArray(std::vector<DecorationLine>& lines);
    static void FreeRunArray(std::vector<ExportTextRun>& runs);

    // The text state of a line's first run and paragraph.
    static void MakeExportTextStyle(ExportTextStyle& style, const CTextLayoutContext& layout);
    // Whether the context's run has to be written again: a change of script, or any difference
    // from the state.
    static BOOL IsTextStyleChanged(const CTextLayoutContext& layout, const ExportTextStyle& style);
    static BOOL IsSameTextStyle(const CharFormat& format, const ExportTextStyle& style);
    // The first-line, left and right indents of the context's paragraph in points, in the order
    // Illustrator's "Ti" takes them.
    static void GetParaIndentsPt(double& first, double& left, double& right, const CTextLayoutContext& layout);

    static CPoint RotatePoint(int x, int y, int centreX, int centreY, double angle);

private:
    static void WriteDecorationLines(CExportContext& context, const std::vector<DecorationLine>& lines,
                                     bool illustrator, const std::function<CPoint(const DecorationLine&, POINT)>& turn);
    static void WriteFixedTextState(CExportContext& context);
    static void WriteRunsAI(CExportContext& context, const std::vector<ExportTextRun>& runs,
                            const std::function<CPoint(const ExportTextRun&)>& turn,
                            const std::function<double(const ExportTextRun&)>& angleOf);
};
