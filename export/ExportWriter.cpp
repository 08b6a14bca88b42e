/*
 * Formats strokes, colours and text as operators for the Illustrator and PDF exports. Positions
 * arrive in twips: text and its lines are turned by RotatePoint first and mapped by the context's
 * ToPage after, while widths and font heights are divided down to points. The loops over lines and
 * runs remember the last colour, and some the last width or font, so that an unchanged value is
 * not repeated. WriteDecorationLines and WriteRunsAI hold the shared loops, and their callers pass
 * in the rotation.
 */
#include "export/ExportWriter.h"

#include <cmath>
#include <cstring>
#include <functional>

#include "core/DoublePoint.h"
#include "core/DrawUtils.h"
#include "core/PrintfFormatter.h"
#include "export/ExportContext.h"
#include "export/ExportEscapes.h"
#include "export/ExportFontNames.h"

namespace {

struct DashRow {
    int count;
    int values[6];
};

// Indexed by an outline's dashPattern, so moving a row changes the look of the outlines that name
// it. Lengths are multiples of the line width, and the row with one value stands for an unbroken
// line.
const DashRow kDashTable[CExportWriter::kDashPatternCount] = {
    {1, {10}},          {2, {1, 2}},          {2, {1, 3}},          {2, {3, 2}},
    {2, {3, 2}},        {4, {4, 2, 2, 2}},    {4, {8, 2, 2, 2}},    {6, {8, 2, 2, 2, 2, 2}},
};

// The result is the operand of J: 1 for round, 2 for projecting square, and 0, butt, for whatever
// else the masked bits hold.
int CapOf(DWORD style)
{
    switch (style & OutlineRecord::kCapMask) {
    case 0x000: return 1;
    case 0x100: return 2;
    default: return 0;
    }
}

// The result is the operand of j: 1 for round, 2 for bevel, and 0, miter, for the rest.
int JoinOf(DWORD style)
{
    switch (style & OutlineRecord::kJoinMask) {
    case 0x0000: return 1;
    case 0x1000: return 2;
    default: return 0;
    }
}

int MiterLimitOf(LONG limit)
{
    // The unsigned cast turns a negative limit into a huge one, so -1 gives 10 like 51 does; 0 and
    // 1 give 4, and 2 to 50 pass unchanged.
    const DWORD m = static_cast<DWORD>(limit);
    if (m > 50)
        return 10;
    if (m < 2)
        return 4;
    return static_cast<int>(m);
}

// Takes the width in points and scales the row by it. A width of 0.5 with the row 4, 2, 2, 2
// writes the dash operand [2.00 1.00 1.00 1.00]4, so the pattern grows with the line.
void WriteDashedStyle(CExportContext& context, const DashRow& row, double w)
{
    if (row.count == 1) {
        context.Printf("%d J %d j %-.4f w %d M []0 d\n", 0, 0, w, 10);
        return;
    }
    if (row.count < 2 || row.count > 6)
        return;
    std::string dash = "[";
    for (int i = 0; i < row.count; ++i) {
        if (i > 0)
            dash += (row.count == 6 && i == 4) ? "  " : " ";
        CPrintfFormatter::Append(dash, "%-.2f", row.values[i] * w);
    }
    CPrintfFormatter::Append(dash, "]%d", row.count);
    context.Printf("%d J %d j %-.4f w %d M %s d\n", 0, 0, w, 10, dash.c_str());
}

void WriteColorCMYK(CExportContext& context, COLORREF colour, const char* op)
{
    // The packed value holds percentages, cyan in the low byte and black in the high one. A low
    // byte of 50 followed by 100, 0 and 0 prints 0.5000 1.0000 0.0000 0.0000.
    const DWORD cmyk = CDrawUtils::RGBToCMYK(colour);
    context.Printf("%-.4f %-.4f %-.4f %-.4f %s\n", (cmyk & 0xFF) / 100.0, ((cmyk >> 8) & 0xFF) / 100.0,
                   ((cmyk >> 16) & 0xFF) / 100.0, ((cmyk >> 24) & 0xFF) / 100.0, op);
}

void WriteTextColorLine(CExportContext& context, COLORREF colour)
{
    // Colour 0 bypasses the conversion and goes out as black ink alone. The whole value is
    // compared, so one with a bit set in its high byte takes the other branch.
    if (colour == 0)
        context.Printf("%d %d %d %d k\n", 0, 0, 0, 1);
    else
        WriteColorCMYK(context, colour, "k");
}

bool IsSameRunFont(const LOGFONT& a, const LOGFONT& b)
{
    // Weight counts only as 700 or not, the same test for bold that GetPSFontNameOfLogFont makes,
    // so weights 400 and 600 need no new Tf.
    return std::strncmp(a.lfFaceName, b.lfFaceName, LF_FACESIZE) == 0 && a.lfHeight == b.lfHeight &&
           (a.lfWeight == 700) == (b.lfWeight == 700) && (a.lfItalic != 0) == (b.lfItalic != 0);
}

}  // namespace

void CExportWriter::WriteLineStyle(CExportContext& context, const OutlineRecord& outline)
{
    // A point is 20 twips, so a width of 10 becomes 0.5.
    const double w = outline.width * 72.0 / 1440.0;
    // A user pattern brings its own butt caps, miter joins and limit of 10; the outline's own
    // settings count only for the other kinds.
    if (outline.GetDashKind() == OutlineRecord::kDashUser) {
        // A pattern outside the table has no row to write.
        if (outline.dashPattern >= 0 && outline.dashPattern < kDashPatternCount)
            WriteDashedStyle(context, kDashTable[outline.dashPattern], w);
        return;
    }
    context.Printf("%d J %d j %-.4f w %d M []0 d\n", CapOf(outline.style), JoinOf(outline.style), w,
                   MiterLimitOf(outline.miterLimit));
}

void CExportWriter::WriteStrokeSetup(CExportContext& context, const OutlineRecord& outline)
{
    if (!IsOutlineVisible(outline))
        return;
    // The RGB value itself: a palette index on the way would shift the colour.
    WriteColorLine(context, outline.colour, true);
    WriteLineStyle(context, outline);
}

void CExportWriter::WriteGlyphFillLine(CExportContext& context, COLORREF colour)
{
    WriteTextColorLine(context, colour);
}

void CExportWriter::WriteColorLine(CExportContext& context, COLORREF colour, bool stroke)
{
    // Only the RGB bytes reach the conversion. Colour 0 has no shortcut here, unlike in
    // WriteTextColorLine.
    WriteColorCMYK(context, colour & 0xFFFFFF, stroke ? "K" : "k");
}

void CExportWriter::WriteCellPath(CExportContext& context, int left, int top, int right, int bottom)
{
    // The first corner is repeated at the end, which closes the outline without a closing
    // operator. PDF knows only the lowercase l, while Illustrator also takes L for a line to a
    // corner point.
    const POINT corners[5] = {{right, bottom}, {right, top}, {left, top}, {left, bottom}, {right, bottom}};
    const char* lineTo = context.m_nOutputKind == CExportContext::kPdf ? "%-.4f %-.4f l\n" : "%-.4f %-.4f L\n";
    for (int i = 0; i < 5; ++i) {
        const DoublePoint p = context.ToPage(corners[i]);
        if (i == 0)
            context.Printf("%-.4f %-.4f m\n", p.x, p.y);
        else
            context.Printf(lineTo, p.x, p.y);
    }
}

std::string CExportWriter::EscapeString(const std::string& text)
{
    return CExportEscapes::EscapeString(text);
}

void CExportWriter::WritePSString(CExportContext& context, const std::string& text, const char* suffix)
{
    // The literal goes out by length through WriteBytes and not through Printf, so a percent sign
    // in the text is not read as a format. The suffix is appended unescaped and must therefore be
    // operator text, not document text.
    std::string whole = "(";
    CExportEscapes::AppendEscapedString(whole, text.data(), text.size());
    whole += ')';
    whole += suffix;
    context.WriteBytes(whole.data(), whole.size());
}

void CExportWriter::WritePSChar(CExportContext& context, char character, const char* suffix)
{
    WritePSString(context, std::string(1, character), suffix);
}

void CExportWriter::WriteTextLinesPDF(CExportContext& context, const std::vector<DecorationLine>& lines,
                                      double angle, POINT centre)
{
    WriteDecorationLines(context, lines, false, [&](const DecorationLine&, POINT p) {
        return RotatePoint(p.x, p.y, centre.x, centre.y, angle);
    });
}

void CExportWriter::WriteTextLinesAI(CExportContext& context, const std::vector<DecorationLine>& lines, double angle,
                                     POINT centre)
{
    WriteDecorationLines(context, lines, true, [&](const DecorationLine&, POINT p) {
        return RotatePoint(p.x, p.y, centre.x, centre.y, angle);
    });
}

void CExportWriter::WriteTextLinesAIPage(CExportContext& context, const std::vector<DecorationLine>& lines)
{
    WriteDecorationLines(context, lines, true, [](const DecorationLine& line, POINT p) {
        return RotatePoint(p.x, p.y, line.centre.x, line.centre.y, line.angle);
    });
}

// The strokes of the lines; the colour and the width are written again only when they change.
void CExportWriter::WriteDecorationLines(CExportContext& context, const std::vector<DecorationLine>& lines,
                                         bool illustrator, const std::function<CPoint(const DecorationLine&, POINT)>& turn)
{
    if (lines.empty())
        return;
    // A, R and, further down, XR belong to Illustrator's format, so they are left out for PDF.
    if (illustrator) {
        context.Printf("%d A\n", 0);
        context.Printf("%d R\n", 0);
    }
    COLORREF lastColour = 0;
    LONG lastWidth = -1;
    for (size_t i = 0; i < lines.size(); ++i) {
        const DecorationLine& line = lines[i];
        // The test for the first line matters when its colour is 0, which equals the starting
        // value of lastColour and would otherwise never be written.
        if (i == 0 || line.colour != lastColour) {
            WriteColorLine(context, line.colour, true);
            lastColour = line.colour;
        }
        if (i == 0 || line.penWidth != lastWidth) {
            context.Printf("%d J %d j %-.4f w %d M []0 d\n", 0, 0, line.penWidth * 72.0 / 1440.0, 4);
            lastWidth = line.penWidth;
        }
        if (illustrator && i == 0)
            context.Printf("1 XR\n");
        const DoublePoint pa = context.ToPage(turn(line, line.start));
        const DoublePoint pb = context.ToPage(turn(line, line.end));
        context.Printf("%-.4f %-.4f m\n", pa.x, pa.y);
        context.Printf(illustrator ? "%-.4f %-.4f L\n" : "%-.4f %-.4f l\n", pb.x, pb.y);
        context.Printf("S\n");
    }
}

void CExportWriter::WriteTextRunsAI(CExportContext& context, const std::vector<ExportTextRun>& runs)
{
    WriteRunsAI(
        context, runs,
        [](const ExportTextRun& run) {
            return RotatePoint(run.origin.x, run.origin.y, run.centre.x, run.centre.y, run.angle);
        },
        [](const ExportTextRun& run) { return run.angle; });
}

void CExportWriter::WriteTextRunsAIRotated(CExportContext& context, const std::vector<ExportTextRun>& runs,
                                           double angle, POINT centre)
{
    WriteRunsAI(
        context, runs,
        [&](const ExportTextRun& run) { return RotatePoint(run.origin.x, run.origin.y, centre.x, centre.y, angle); },
        [&](const ExportTextRun&) { return angle; });
}

// The colour is written again only when it changes, the font when its face, size or style does.
void CExportWriter::WriteRunsAI(CExportContext& context, const std::vector<ExportTextRun>& runs,
                                const std::function<CPoint(const ExportTextRun&)>& turn,
                                const std::function<double(const ExportTextRun&)>& angleOf)
{
    COLORREF lastColour = 0;
    // Points into the runs, which stay unchanged during the loop. It is null until the first run
    // sets it; the test of first in front of IsSameRunFont keeps it from being dereferenced before
    // that.
    const LOGFONT* current = nullptr;
    for (size_t i = 0; i < runs.size(); ++i) {
        const ExportTextRun& run = runs[i];
        const double angle = angleOf(run);
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        const DoublePoint p = context.ToPage(turn(run));
        const bool first = i == 0;
        if (first)
            context.Printf("%d %s\n", 0, "A");
        context.Printf("%d %s\n", 0, "To");
        // The matrix turns the text itself, while p is the already turned origin. A quarter turn
        // gives 0 1 -1 0, so the baseline runs up the page.
        context.Printf("%-.4f %-.4f %-.4f %-.4f %-.4f %-.4f %d %s\n", c, s, -s, c, p.x, p.y, 0, "Tp");
        context.Printf("%d %s\n", 0, "Tv");
        context.Printf("TP\n");
        context.Printf("%d Tr\n", 0);
        if (first)
            context.Printf("%d O\n", 0);
        if (first || run.colour != lastColour) {
            WriteTextColorLine(context, run.colour);
            lastColour = run.colour;
        }
        if (first)
            context.Printf("%d J %d j %d w %d M []0 d\n0 XR\n", 0, 0, 1, 4);
        if (first || !IsSameRunFont(*current, run.font)) {
            const std::string name = "/_" + CExportFontNames::GetPSFontNameOfLogFont(run.font);
            // The height is negative twips, so -240 becomes a size of 12 points.
            const double z = -run.font.lfHeight / 20.0;
            context.Printf("%s %-.4f %-.4f %-.4f Tf\n", name.c_str(), z, z, -run.verticalValue / 20.0);
            current = &run.font;
        }
        if (first)
            WriteFixedTextState(context);
        WritePSString(context, run.text, " Tx\n");
        context.Printf("TO\n");
    }
}

// The text state Illustrator's point text starts from.
void CExportWriter::WriteFixedTextState(CExportContext& context)
{
    context.Printf("%-.4f Ts\n", 0.0);
    context.Printf("%d %d Tz\n", 100, 100);
    context.Printf("%-.4f Tt\n", 0.0);
    // The percent sign of this prefix is passed as an argument, because in the format string it
    // would start a conversion.
    context.Printf("%s%d %d %d %d Xu\n", "%_", 0, 0, 100, 100);
    context.Printf("%d TA\n", 1);
    context.Printf("%s %d XL\n", "%_", 0);
    context.Printf("%d TY\n", 0);
    context.Printf("%d TV\n", 0);
    context.Printf("%d %d Xb\n", 36, 0);
    context.Printf("%s\n", "XB");
    context.Printf("%d %d %d TC\n", 0, 0, 5);
    context.Printf("%d %d %d TW\n", 100, 100, 200);
    context.Printf("%d TG\n", 25);
    context.Printf("%d %d %d Ti\n", 0, 0, 0);
    context.Printf("%d Ta\n", 0);
    context.Printf("%d %d %d %d %d Th\n", 0, 0, 2, 2, 3);
    context.Printf("%d Tg\n", 0);
    context.Printf("%-.4f %-.4f Tl\n", 0.0, 0.0);
    context.Printf("%-.4f Tc\n", 0.0);
    context.Printf("%d Tw\n", 0);
}

void CExportWriter::WritePointTextPDF(CExportContext& context, const std::vector<ExportTextRun>& runs,
                                      double angle, POINT centre)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    COLORREF lastColour = 0;
    // An item can only be shown in a font the page names; without any there is nothing to name.
    if (context.m_written.fonts.empty())
        return;
    for (size_t i = 0; i < runs.size(); ++i) {
        const ExportTextRun& run = runs[i];
        const CPoint rotated = RotatePoint(run.origin.x, run.origin.y, centre.x, centre.y, angle);
        const DoublePoint p = context.ToPage(rotated);
        const double z = -run.font.lfHeight / 20.0;
        // Both branches open the same marked content; without a turn the matrix is simply the
        // identity plus the position.
        if (angle != 0.0)
            context.Printf("/PointText << /Matrix [%-.4f %-.4f %-.4f %-.4f %-.4f %-.4f] /Vertical false >> BDC\n",
                           c, s, -s, c, p.x, p.y);
        else
            context.Printf("/PointText << /Matrix [1 0 0 1 %-.4f %-.4f] /Vertical false >> BDC\n", p.x, p.y);
        // A second marked-content level inside PointText; the two EMC at the end of the loop close
        // this one and the outer one, and must stay balanced with them.
        context.Printf("/Pgf BMC\n");
        if (i == 0) {
            context.Printf("/PgfFormat << /Alignment %d >> DP\n", 1);
            context.Printf("/TabFormat << /AutoDistance %d /Count %d /Stops [] >> DP\n", 36, 0);
        }
        if (i == 0 || run.colour != lastColour) {
            WriteTextColorLine(context, run.colour);
            lastColour = run.colour;
        }
        if (i == 0)
            context.Printf("%d i\n", 0);
        // Every text object opens its own BT, however short its text.
        context.Printf("BT\n");
        const std::string font = CExportFontNames::GetFontResourceNameOfLogFont(run.font, context.m_written.fonts);
        context.Printf("%s %d Tf\n", font.c_str(), 1);
        // The font is set at size 1 and the matrix carries the real size together with the turn:
        // 12 points at angle 0 gives 12 0 0 12 and the position.
        context.Printf("%-.4f %-.4f %-.4f %-.4f %-.4f %-.4f Tm\n", z * c, z * s, -z * s, z * c, p.x, p.y);
        WritePSString(context, run.text, " Tj\n");
        context.Printf("ET\n");
        context.Printf("EMC\n");
        context.Printf("EMC\n");
    }
}

void CExportWriter::WriteCollectedTextAI(CExportContext& context)
{
    if (!context.m_decorationLines.empty())
        WriteTextLinesAIPage(context, context.m_decorationLines);
    if (!context.m_bulletItems.empty())
        WriteTextRunsAI(context, context.m_bulletItems);
    // Both lists are emptied after writing, so a second call writes nothing and the next text
    // object's lines and items do not repeat these.
    FreeLineArray(context.m_decorationLines);
    FreeRunArray(context.m_bulletItems);
}

void CExportWriter::FreeLineArray(std::vector<DecorationLine>& lines)
{
    // Swapping with a temporary also gives the memory back, which clear() need not do.
    std::vector<DecorationLine>().swap(lines);
}

void CExportWriter::FreeRunArray(std::vector<ExportTextRun>& runs)
{
    std::vector<ExportTextRun>().swap(runs);
}

// Turns anticlockwise as seen with y growing downwards: (110, 50) about (100, 50) by a quarter
// turn gives (100, 40). Offsets are truncated towards the centre, so a result can fall short by
// less than one twip per axis, and repeated turning adds up that loss. Angle 0 returns the point
// unchanged, which lets callers skip a test for it.
CPoint CExportWriter::RotatePoint(int x, int y, int centreX, int centreY, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double dx = x - centreX;
    const double dy = y - centreY;
    return CPoint(centreX + static_cast<int>(std::trunc(dx * c + dy * s)),
                  centreY - static_cast<int>(std::trunc(dx * s - dy * c)));
}
