/*
 * Writes one gradient as a run of consecutively numbered objects: the pattern at n, its shading at
 * n + 1, the stitching function at n + 2, that function's three arrays at n + 3 to n + 5, and the
 * interval functions from n + 6 up. GetGradientStepCount settles how many interval functions there
 * are, and Write sizes the Encode and Functions arrays by the same count. The references go out
 * before the objects they name, so the entry must already hold a number range with room for all of
 * them.
 */
#include "export/PdfPatternWriter.h"

#include "core/DoublePoint.h"
#include "core/DrawUtils.h"
#include "core/FillRecord.h"
#include "core/GradientStopBlock.h"
#include "export/ExportContext.h"

namespace {

// A gradient is radial by its subKind, or, for a multicolour one, by a non-zero shape in its stop
// block. The answer also decides how Write reads axisEnd: as a radius here, as a point otherwise.
bool IsRadialFill(const FillRecord& fill)
{
    if (fill.subKind == FillRecord::kRadial)
        return true;
    return fill.IsMultiColorGradient() && fill.stopBlock && fill.stopBlock->shape != 0;
}

// A block comes back only when it has at least one valid stop, so a caller may read stops[0] after
// a null test. Null sends the caller to the fill's two plain colours.
const GradientStopBlock* StopsOf(const FillRecord& fill)
{
    return fill.IsMultiColorGradient() && fill.stopBlock && fill.stopBlock->GetValidStopCount() > 0 ? fill.stopBlock
                                                                                                     : nullptr;
}

struct Cmyk {
    double v[4];
};

Cmyk ColourOf(COLORREF colour)
{
    Cmyk c;
    CDrawUtils::RGBToCMYKD(c.v, colour);
    return c;
}

Cmyk StopColour(const GradientStop& stop)
{
    Cmyk c;
    CDrawUtils::FillColorToCMYKD(c.v, stop);
    return c;
}

// With an exponent of 1 the colour changes evenly from c0 at 0 to c1 at 1; passing the same colour
// twice gives a flat run.
void WriteFunction(CExportContext& context, int number, const Cmyk& c0, const Cmyk& c1)
{
    context.BeginNumberedObject(number, "Function 2");
    context.Printf("%d %d obj\n", number, context.m_nGeneration);
    context.Printf("<<\n");
    context.Printf("/FunctionType 2\n");
    context.Printf("/Domain [0 1]\n");
    context.Printf("/N 1\n");
    context.Printf("/C0 [%-.4f %-.4f %-.4f %-.4f ]\n", c0.v[0], c0.v[1], c0.v[2], c0.v[3]);
    context.Printf("/C1 [%-.4f %-.4f %-.4f %-.4f ]\n", c1.v[0], c1.v[1], c1.v[2], c1.v[3]);
    context.Printf(">>\n");
    context.Printf("endobj\n");
}

}  // namespace

int CPdfPatternWriter::GetGradientStepCount(const FillRecord& fill)
{
    if (const GradientStopBlock* stops = StopsOf(fill)) {
        const int c = stops->GetValidStopCount();
        if (c == 1)
            return 1;   // one flat colour
        // c stops enclose c - 1 intervals, and a first stop above 0 or a last stop below 100 adds
        // a flat run at that end. Stops at 20, 60 and 100 give 2 + 1 = 3.
        int k = c - 1;
        if (stops->stops[0].position > 0)
            ++k;
        if (stops->stops[c - 1].position < 100)
            ++k;
        return k > 0 ? k : 1;
    }
    // A centred gradient changes colour twice, towards its peak and back, so it needs two
    // functions.
    return fill.subKind == FillRecord::kCenterLinear ? 2 : 1;
}

void CPdfPatternWriter::Write(CExportContext& context, const PdfPatternEntry& entry)
{
    const FillRecord& fill = entry.pattern.fill.Get();
    const int n = entry.objectNumber;
    const int g = context.m_nGeneration;
    // The entry must have 6 + k numbers reserved. With n = 10 and k = 3 the interval functions are
    // objects 16, 17 and 18.
    const int k = GetGradientStepCount(fill);

    context.BeginNumberedObject(n, "Pattern");
    context.Printf("%d %d obj\n", n, g);
    context.Printf("<<\n");
    context.Printf("/Type /Pattern\n");
    context.Printf("/PatternType 2\n");
    context.Printf("/Shading %d 0 R\n", n + 1);
    context.Printf("/Matrix [1 0 0 1 0 0]\n");
    context.Printf(">>\n");
    context.Printf("endobj\n");

    context.BeginNumberedObject(n + 1, "/Shading");
    context.Printf("%d %d obj\n", n + 1, g);
    context.Printf("<<\n");
    const DoublePoint p = context.ToPage(entry.pattern.axisStart);
    if (IsRadialFill(fill)) {
        // For a radial fill axisEnd.x is the radius in twips. It becomes points and loses its
        // fraction: 1450 twips are 72.5 points, written as 72.
        const int r = static_cast<int>(entry.pattern.axisEnd.x * 72 / 1440);
        context.Printf("/ShadingType 3\n");
        context.Printf("/ColorSpace /DeviceCMYK\n");
        // Both circles share the centre p and the first has radius 0, so the colours run outwards
        // from the centre.
        context.Printf("/Coords [%-.4f %-.4f %-.4f %-.4f %-.4f %-.4f]\n", p.x, p.y, 0.0, p.x, p.y,
                       static_cast<double>(r));
    } else {
        const DoublePoint q = context.ToPage(entry.pattern.axisEnd);
        context.Printf("/ShadingType 2\n");
        context.Printf("/ColorSpace /DeviceCMYK\n");
        context.Printf("/Coords [%-.4f %-.4f %-.4f %-.4f]\n", p.x, p.y, q.x, q.y);
    }
    // Beyond the ends of the axis, or outside the circle, the end colours carry on; without this
    // the rest of the filled shape would stay unpainted.
    context.Printf("/Extend [true true]\n");
    context.Printf("/Function %d 0 R\n", n + 2);
    context.Printf(">>\n");
    context.Printf("endobj\n");

    context.BeginNumberedObject(n + 2, "Function");
    context.Printf("%d %d obj\n", n + 2, g);
    context.Printf("<<\n");
    context.Printf("/FunctionType 3\n");
    context.Printf("/Domain [0 1]\n");
    context.Printf("/Encode %d 0 R\n", n + 3);
    context.Printf("/Functions %d 0 R\n", n + 4);
    context.Printf("/Bounds %d 0 R\n", n + 5);
    context.Printf(">>\n");
    context.Printf("endobj\n");

    context.BeginNumberedObject(n + 3, "Encode");
    context.Printf("%d %d obj\n", n + 3, g);
    context.Printf("[\n");
    // The stitching function needs one pair for each of its k functions, so this loop and the one
    // for Functions must run equally often.
    for (int i = 0; i < k; ++i)
        context.Printf("1 0 ");
    context.Printf("\n");
    context.Printf("]\n");
    context.Printf("endobj\n");

    context.BeginNumberedObject(n + 4, "Functions");
    context.Printf("%d %d obj\n", n + 4, g);
    context.Printf("[\n");
    for (int i = 0; i < k; ++i)
        context.Printf("%d 0 R ", n + 6 + i);
    context.Printf("\n");
    context.Printf("]\n");
    context.Printf("endobj\n");

    const GradientStopBlock* stops = StopsOf(fill);
    context.BeginNumberedObject(n + 5, "Bounds");
    context.Printf("%d %d obj\n", n + 5, g);
    context.Printf("[\n");
    if (stops && stops->GetValidStopCount() > 1) {
        // One bound between each two functions: the first stop's when a flat run leads, every
        // inner stop's (two at one position give an empty interval, a hard edge) and the last
        // stop's when a flat run ends the gradient.
        const int c = stops->GetValidStopCount();
        // k functions take k - 1 bounds, in rising order. Stops at 20, 60 and 100 have k = 3 and
        // give 0.2 here and 0.6 from the loop; the last stop adds none, since it ends the domain.
        if (stops->stops[0].position > 0)
            context.Printf("%-.4f ", stops->stops[0].position / 100.0);
        for (int i = 1; i + 1 < c; ++i)
            context.Printf("%-.4f ", stops->stops[i].position / 100.0);
        if (stops->stops[c - 1].position < 100)
            context.Printf("%-.4f \n", stops->stops[c - 1].position / 100.0);
        else
            context.Printf("\n");
    } else if (fill.subKind == FillRecord::kCenterLinear) {
        // The peak sits where the screen puts it: the centre parameter is the vertical offset.
        context.Printf("%-.4f \n", 0.5 - fill.centerOffsetY / 200.0);
    } else {
        // A single function covers the whole domain, so there is nothing to bound.
        context.Printf("\n");
    }
    context.Printf("]\n");
    context.Printf("endobj\n");

    // The Encode runs each function from 1 to 0, so C1 is an interval's start colour.
    int number = n + 6;
    if (stops && stops->GetValidStopCount() > 1) {
        const int c = stops->GetValidStopCount();
        // The functions must come in the order of the bounds: leading flat run, stop intervals,
        // closing flat run.
        if (stops->stops[0].position > 0) {
            const Cmyk first = StopColour(stops->stops[0]);
            WriteFunction(context, number++, first, first);
        }
        // The later stop is passed first, as C0, because the interval is run backwards.
        for (int i = 0; i + 1 < c; ++i)
            WriteFunction(context, number++, StopColour(stops->stops[i + 1]), StopColour(stops->stops[i]));
        if (stops->stops[c - 1].position < 100) {
            const Cmyk last = StopColour(stops->stops[c - 1]);
            WriteFunction(context, number++, last, last);
        }
    } else if (fill.subKind == FillRecord::kCenterLinear) {
        // Read backwards, the first half goes from secondColour to colour and the second half
        // returns, so the two meet in colour at the bound.
        WriteFunction(context, number++, ColourOf(fill.colour), ColourOf(fill.secondColour));
        WriteFunction(context, number++, ColourOf(fill.secondColour), ColourOf(fill.colour));
    } else {
        WriteFunction(context, number++, ColourOf(fill.colour), ColourOf(fill.secondColour));
    }
    // A block of one stop has no interval of its own: the count reserved one, so it is flat.
    while (number < n + 6 + k) {
        const Cmyk only = stops ? StopColour(stops->stops[0]) : ColourOf(fill.colour);
        WriteFunction(context, number++, only, only);
    }
}
