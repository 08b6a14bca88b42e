/*
 * Draws the printer's marks as PDF operators in the content stream of the current page. Write
 * converts the settings to points once, and the bars, crop and bleed marks, targets and captions
 * then take their places from that one geometry through the shape helpers of MarksOut. The order
 * of the calls matters because graphics state is carried between them: WriteBars turns the y axis
 * downwards and leaves its q open, the next two functions draw inside that state, and Write turns
 * the axis back for the text before it closes everything.
 */
#include "export/PdfMarksWriter.h"

#include "export/ExportContext.h"
#include "export/ExportWriter.h"

namespace {

// Lengths are in points, and positions run right and down from the media's top left corner, so
// they fit only while the flipped axis is in force.
struct MarksGeometry {
    double Wm, Hm;          // media size
    double L, T, R, B;      // trim edges from the media's left and top
    double Wt;
    double Xc, Yc;
    double o, w;
    // Bleeds are distances outwards from the trim edges, not positions.
    double bl, bt, br, bb;
};

MarksGeometry GeometryOf(const PdfExportSettings& s)
{
    MarksGeometry g;
    const RECT& media = s.mediaBox;
    const RECT& trim = s.trimBox;
    // A point is 20 twips, so a media width of 12240 becomes 612.
    g.Wm = (media.right - media.left) / 20.0;
    g.Hm = (media.bottom - media.top) / 20.0;
    g.L = (trim.left - media.left) / 20.0;
    g.T = (trim.top - media.top) / 20.0;
    g.R = (trim.right - media.left) / 20.0;
    g.B = (trim.bottom - media.top) / 20.0;
    g.Wt = (trim.right - trim.left) / 20.0;
    // The halving is integer division in twips: edges of 1440 and 9361 give 5400, half a twip
    // short of the true centre.
    g.Xc = ((trim.left + trim.right) / 2 - media.left) / 20.0;
    g.Yc = ((trim.top + trim.bottom) / 2 - media.top) / 20.0;
    g.o = s.MarkOffset() / 20.0;
    g.w = s.MarkWeight() / 20.0;
    g.bl = s.bleed.left / 20.0;
    g.bt = s.bleed.top / 20.0;
    g.br = s.bleed.right / 20.0;
    g.bb = s.bleed.bottom / 20.0;
    return g;
}

// The helpers emit coordinates in whatever system is in force and leave the balancing of q and Q
// to their callers.
class MarksOut {
public:
    explicit MarksOut(CExportContext& context) : c(context) {}
    void M(double x, double y) { c.Printf("%-.4f %-.4f m\n", x, y); }
    void Lto(double x, double y) { c.Printf("%-.4f %-.4f l\n", x, y); }
    void C(double x1, double y1, double x2, double y2, double x3, double y3)
    {
        c.Printf("%-.4f %-.4f %-.4f %-.4f %-.4f %-.4f c\n", x1, y1, x2, y2, x3, y3);
    }
    // W n sets the clip without painting the path. Only the Q that matches an earlier q lifts it
    // again, which is why each caller issues q first.
    void MediaClip(const MarksGeometry& g)
    {
        c.Printf("%d %d m\n", 0, 0);
        c.Printf("%-.4f %d l\n", g.Wm, 0);
        Lto(g.Wm, g.Hm);
        c.Printf("%d %-.4f l\n", 0, g.Hm);
        c.Printf("h\n");
        c.Printf("W n\n");
    }
    // Maps y to Hm - y and so undoes itself when applied twice: with a height of 800, 20 becomes
    // 780, and a nested second flip brings it back to 20.
    void Flip(const MarksGeometry& g) { c.Printf("%d %d %d %d %d %-.4f cm\n", 1, 0, 0, -1, 0, g.Hm); }
    void Square(double x, double y)
    {
        M(x, y);
        Lto(x + 12, y);
        Lto(x + 12, y + 12);
        Lto(x, y + 12);
        c.Printf("h\n");
        c.Printf("f\n");
    }
    void Circle(double cx, double cy, double r)
    {
        // This factor makes one Bezier curve follow a quarter circle closely; a radius of 4.5
        // gives a control distance of about 2.485. The path is left unpainted so that the caller
        // may stroke or fill it.
        const double k = 0.5522847498 * r;
        M(cx - r, cy);
        C(cx - r, cy - k, cx - k, cy - r, cx, cy - r);
        C(cx + k, cy - r, cx + r, cy - k, cx + r, cy);
        C(cx + r, cy + k, cx + k, cy + r, cx, cy + r);
        C(cx - k, cy + r, cx - r, cy + k, cx - r, cy);
        c.Printf("h\n");
    }
    void Rect(double x0, double y0, double x1, double y1)
    {
        M(x0, y0);
        Lto(x1, y0);
        Lto(x1, y1);
        Lto(x0, y1);
        c.Printf("h\n");
        c.Printf("f\n");
    }
    void Line(double x0, double y0, double x1, double y1)
    {
        M(x0, y0);
        Lto(x1, y1);
        c.Printf("h\n");
        c.Printf("S\n");
    }
    // The path stays open, because closing it would draw the third side of a triangle.
    void Corner(double x0, double y0, double x1, double y1, double x2, double y2)
    {
        M(x0, y0);
        Lto(x1, y1);
        Lto(x2, y2);
        c.Printf("S\n");
    }
    CExportContext& c;
};

// The q opened here outlives the function: the crop marks and targets depend on its flipped axis,
// and the last Q in Write closes it.
void WriteBars(MarksOut& out, const MarksGeometry& g)
{
    CExportContext& c = out.c;
    c.Printf("q\n");
    out.MediaClip(g);
    out.Flip(g);
    c.Printf("%-.4f %-.4f %-.4f %-.4f k\n", 0.85, 0.85, 0.85, 0.85);
    c.Printf("0 i\n");
    c.Printf("/GS0 gs\n");
    // Eleven squares of 12 points at a pitch of 14 fill the 154-point strip, with one point of
    // grey around each outer edge.
    out.Rect(g.L + g.o, g.T - g.o - 14, g.L + g.o + 154, g.T - g.o);
    for (int i = 0; i <= 10; ++i) {
        // The tints fall from full to none in steps of a tenth; i = 3 gives 0.7 of all four inks.
        const double v = 1 - 0.1 * i;
        c.Printf("%-.4f %-.4f %-.4f %-.4f k\n", v, v, v, v);
        out.Square(g.L + g.o + 1 + 14 * i, g.T - g.o - 13);
    }
    c.Printf("%-.4f %-.4f %-.4f %-.4f k\n", 0.85, 0.85, 0.85, 0.85);
    out.M(g.R - g.o - 154, g.T - g.o - 14);
    out.Lto(g.R - g.o, g.T - g.o - 14);
    out.Lto(g.R - g.o, g.T - g.o);
    out.Lto(g.R - g.o - 154, g.T - g.o);
    c.Printf("h\n");
    c.Printf("f\n");
    // Yellow, magenta and cyan come first, then their three pairs, black, and the half tints of
    // the four inks. The loop below draws exactly eleven.
    static const char* const kPatches[11] = {
        "0 0 1 0 k\n", "0 1 0 0 k\n", "1 0 0 0 k\n", "1 1 0 0 k\n", "1 0 1 0 k\n", "0 1 1 0 k\n",
        "0 0 0 1 k\n", "0 0 0.5 0 k\n", "0 0.5 0 0 k\n", "0.5 0 0 0 k\n", "0 0 0 0.5 k\n",
    };
    for (int j = 0; j <= 10; ++j) {
        c.Printf("%s", kPatches[j]);
        out.Square(g.R - g.o - 153 + 14 * j, g.T - g.o - 13);
    }
}

void WriteCropAndBleedMarks(MarksOut& out, const MarksGeometry& g)
{
    CExportContext& c = out.c;
    c.Printf("q\n");
    out.MediaClip(g);
    c.Printf("/CS0 CS 1 SCN\n");
    c.Printf("%d J %d j %-.4f w %d M []0 d\n", 0, 0, g.w, 10);
    c.Printf("/GS2 gs\n");
    // Each crop line starts at the offset outside the trim edge and runs to the edge of the media,
    // leaving the trimmed page untouched. Here y = 0 is the top of the sheet.
    out.Line(g.L, g.T - g.o, g.L, 0);
    out.Line(g.L - g.o, g.T, 0, g.T);
    out.Line(g.R, g.T - g.o, g.R, 0);
    out.Line(g.R + g.o, g.T, g.Wm, g.T);
    out.Line(g.L, g.B + g.o, g.L, g.Hm);
    out.Line(g.L - g.o, g.B, 0, g.B);
    out.Line(g.R, g.B + g.o, g.R, g.Hm);
    out.Line(g.R + g.o, g.B, g.Wm, g.B);
    // The vertex sits on the bleed corner and both 18-point arms point away from the page: a trim
    // edge at 50 with a bleed of 9 puts it at x = 41, with the arm ending at 23.
    out.Corner(g.L - g.bl, g.T - g.bt - 18, g.L - g.bl, g.T - g.bt, g.L - g.bl - 18, g.T - g.bt);
    out.Corner(g.R + g.br, g.T - g.bt - 18, g.R + g.br, g.T - g.bt, g.R + g.br + 18, g.T - g.bt);
    out.Corner(g.L - g.bl, g.B + g.bb + 18, g.L - g.bl, g.B + g.bb, g.L - g.bl - 18, g.B + g.bb);
    out.Corner(g.R + g.br, g.B + g.bb + 18, g.R + g.br, g.B + g.bb, g.R + g.br + 18, g.B + g.bb);
    c.Printf("Q\n");
}

void WriteTargets(MarksOut& out, const MarksGeometry& g)
{
    CExportContext& c = out.c;
    c.Printf("q\n");
    out.MediaClip(g);
    c.Printf("%d J %d j %-.4f w %d M []0 d\n", 0, 0, g.w, 10);
    // Six is half the length of the cross hairs, so a target reaches inwards exactly as far as the
    // mark offset.
    const double centres[4][2] = {
        {g.Xc, g.T - g.o - 6}, {g.R + g.o + 6, g.Yc}, {g.Xc, g.B + g.o + 6}, {g.L - g.o - 6, g.Yc}};
    for (const auto& centre : centres) {
        const double cx = centre[0], cy = centre[1];
        c.Printf("/CS0 CS 1 SCN\n");
        c.Printf("/GS2 gs\n");
        out.Circle(cx, cy, 4.5);
        c.Printf("S\n");
        out.M(cx - 6, cy);
        out.Lto(cx + 6, cy);
        out.M(cx, cy - 6);
        out.Lto(cx, cy + 6);
        c.Printf("h\n");
        c.Printf("S\n");
        c.Printf("/CS0 cs 1 scn\n");
        out.Circle(cx, cy, 3);
        c.Printf("f\n");
        // The inner cross is stroked at tint 0 so that it stands out against the solid disc just
        // filled.
        c.Printf("0 SCN\n");
        out.M(cx - 3, cy);
        out.Lto(cx + 3, cy);
        out.M(cx, cy - 3);
        out.Lto(cx, cy + 3);
        c.Printf("h\n");
        c.Printf("S\n");
    }
    c.Printf("/Artifact <</O /Layout >> BDC\n");
    c.Printf("Q\n");
}

// Each call ends with EMC, so exactly one marked content sequence must be open before it.
void WriteTextLine(CExportContext& c, const std::string& font, double x, const std::string& text)
{
    c.Printf("BT\n");
    c.Printf("%s %d Tf\n", font.c_str(), 1);
    // The font is selected at size 1 and the matrix scales it to 6 points, on a baseline 12 points
    // above the bottom of the sheet.
    c.Printf("%d %d %d %d %-.4f %-.4f Tm\n", 6, 0, 0, 6, x, 12.0);
    CExportWriter::WritePSString(c, text, " Tj\n");
    c.Printf("ET\n");
    c.Printf("EMC\n");
}

}  // namespace

void CPdfMarksWriter::Write(CExportContext& context, const std::string& fontName, const std::string& title,
                            int pageNumber, const std::string& dateText)
{
    const MarksGeometry g = GeometryOf(context.m_pdfSettings);
    MarksOut out(context);
    WriteBars(out, g);
    WriteCropAndBleedMarks(out, g);
    WriteTargets(out, g);
    context.Printf("q\n");
    out.MediaClip(g);
    // This second flip cancels the one still active from WriteBars; without it the captions would
    // be mirrored.
    out.Flip(g);
    context.Printf("/CS0 cs 1 scn\n");
    context.Printf("/GS2 gs\n");
    // The Artifact opened with the targets is closed by the first line's EMC.
    WriteTextLine(context, fontName, g.L + g.o, title);
    context.Printf("/Artifact <</O /Layout >> BDC\n");
    WriteTextLine(context, fontName, g.L + g.o + g.Wt / 4, std::to_string(pageNumber));
    context.Printf("/Artifact <</O /Layout >> BDC\n");
    // With a trim width of 600 the page number starts 150 points and the date 372 points to the
    // right of the title.
    WriteTextLine(context, fontName, g.L + g.o + g.Wt / 2 + 72, dateText);
    context.Printf("Q\n");
    context.Printf("Q\n");
}
