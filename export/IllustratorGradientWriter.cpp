/*
 * Writes the gradient definitions that an Illustrator file carries in its setup section.
 * WriteDefinitions first gathers the usable gradient fills into the context's list under numbered
 * names, then prints the count and one definition for each. A definition holds a header, the
 * colour ramps between neighbouring stops, and the stops themselves. Colours are converted to four
 * ink values, which ramps scale to bytes and stops print as decimals.
 */
#include "export/IllustratorGradientWriter.h"

#include <string>
#include <vector>

#include "core/DrawUtils.h"
#include "core/FillRecord.h"
#include "core/GradientStopBlock.h"
#include "export/ExportContext.h"
#include "export/ExportResourceTable.h"

namespace {

// Counts hex digits, two to a value, so a full line holds 40 values. It must stay even, because
// the line length grows by two and is compared for equality.
constexpr int kDigitsPerLine = 80;

struct Ink {
    double v[4];
};

Ink InkOf(COLORREF colour)
{
    Ink ink;
    CDrawUtils::RGBToCMYKD(ink.v, colour);
    return ink;
}

Ink InkOf(const GradientStop& stop)
{
    Ink ink;
    CDrawUtils::FillColorToCMYKD(ink.v, stop);
    return ink;
}

// Scales to 0..255 and cuts the fraction, so 0.5 gives 127. The clamp matters because the result
// indexes the hex table in WriteRamp.
int RampValue(double v)
{
    const int n = static_cast<int>(v * 255);
    return n < 0 ? 0 : (n > 255 ? 255 : n);
}

void WriteRampGroup(CExportContext& context, const Ink& from, const Ink& to, bool multicolour)
{
    // One ramp for each ink, then the operator that closes the group. Its name contains a percent
    // sign, so it is passed as an argument and not put in the format.
    for (int i = 0; i < 4; ++i)
        CIllustratorGradientWriter::WriteRamp(context, RampValue(from.v[i]), RampValue(to.v[i]), multicolour);
    context.Printf("%d %s\n", 1, "%_Br");
}

// Two-colour kinds write whole ramp points after a tab; the others two decimals after a space.
void WriteStop(CExportContext& context, const Ink& ink, double point, bool wholePoint)
{
    if (wholePoint)
        context.Printf("%-.4f %-.4f %-.4f %-.4f %d %d %d\t%s\n", ink.v[0], ink.v[1], ink.v[2], ink.v[3], 1, 50,
                       static_cast<int>(point), "%_Bs");
    else
        context.Printf("%-.4f %-.4f %-.4f %-.4f %d %d %3.2f %s\n", ink.v[0], ink.v[1], ink.v[2], ink.v[3], 1, 50,
                       point, "%_Bs");
}

// An offset of 0 puts the middle colour at 50, 20 puts it at 40 and -20 at 60.
int CentreStopOf(const FillRecord& fill)
{
    return fill.centerOffsetY == 0 ? 50 : 50 - fill.centerOffsetY / 2;
}

void WriteDefinition(CExportContext& context, const FillRecord& fill, const std::string& name)
{
    const GradientStopBlock* block = fill.IsMultiColorGradient() ? fill.stopBlock : nullptr;
    const int stops = block ? block->GetValidStopCount() : 0;
    // Type 0 is linear and 1 is radial. The colour count has to match the stops written below:
    // two, three, or the block's valid stops.
    int type = 0, colours = 2;
    if (fill.subKind == FillRecord::kRadial)
        type = 1;
    else if (fill.subKind == FillRecord::kCenterLinear)
        colours = 3;
    else if (fill.IsMultiColorGradient())
        type = block && block->shape == 1 ? 1 : 0, colours = stops;
    context.Printf("%s %s\n", "%AI5_BeginGradient:", name.c_str());
    context.Printf("%s %d %d Bd\n", name.c_str(), type, colours);
    context.Printf("[\n");
    // The fill's main colour belongs to position 100 in the linear and radial kinds and to the
    // middle in the centred kind; the second colour takes the other ends.
    const Ink to = InkOf(fill.colour);
    const Ink from = InkOf(fill.secondColour);
    switch (fill.subKind) {
    case FillRecord::kLinear:
    case FillRecord::kRadial:
        WriteRampGroup(context, from, to, false);
        break;
    case FillRecord::kCenterLinear:
        // Groups run from the top position down: first the span from the centre to 100, then the
        // one from 0 to the centre.
        WriteRampGroup(context, to, from, false);
        WriteRampGroup(context, from, to, false);
        break;
    default:
        // Goes downwards too, each group leading from the lower stop to the higher. Four stops
        // give three groups, and a single stop gives none.
        for (int i = stops - 1; i >= 1; --i)
            WriteRampGroup(context, InkOf(block->stops[i - 1]), InkOf(block->stops[i]), true);
        break;
    }
    context.Printf("[\n");
    switch (fill.subKind) {
    case FillRecord::kLinear:
        WriteStop(context, to, 100, true);
        WriteStop(context, from, 0, true);
        break;
    case FillRecord::kRadial:
        WriteStop(context, from, 0, true);
        WriteStop(context, to, 100, true);
        break;
    case FillRecord::kCenterLinear:
        WriteStop(context, from, 100, false);
        WriteStop(context, to, CentreStopOf(fill), false);
        WriteStop(context, from, 0, false);
        break;
    default:
        if (block && block->shape == 0) {
            // Listed from the last position to the first; a reader sorts the list by position,
            // keeping stops at one position in the order listed, so those are listed in their own
            // order and a hard edge keeps its sides.
            for (int last = stops - 1; last >= 0;) {
                // Stops at 0, 50, 50 and 100, numbered 0 to 3, are listed as 3, 1, 2, 0.
                int first = last;
                while (first > 0 && block->stops[first - 1].position == block->stops[last].position)
                    --first;
                for (int i = first; i <= last; ++i)
                    WriteStop(context, InkOf(block->stops[i]), block->stops[i].position, false);
                last = first - 1;
            }
        } else {
            // Other shapes keep the stored order. Without a block the stop count is 0, so the null
            // pointer is not read.
            for (int i = 0; i < stops; ++i)
                WriteStop(context, InkOf(block->stops[i]), block->stops[i].position, false);
        }
        break;
    }
    context.Printf("BD\n");
    context.Printf("%%AI5_EndGradient\n");
}

bool IsDefinedGradient(const FillRecord& fill)
{
    if (!CDrawUtils::IsSmoothGradient(fill))
        return false;
    // A multicolour gradient needs its stops; without them there is nothing to define.
    return !fill.IsMultiColorGradient() || (fill.stopBlock && fill.stopBlock->GetValidStopCount() > 0);
}

}  // namespace

void CIllustratorGradientWriter::WriteRamp(CExportContext& context, int s, int e, bool multicolour)
{
    if (s == e) {
        context.Printf("%d\n", multicolour && s > 0 ? 1 : 0);
        return;
    }
    CDrawUtils hex;
    const int step = s < e ? 1 : -1;
    std::string line;
    context.Printf("<\n");
    // The end test comes after the append, so both ends are written: 10 to 12 gives three values.
    // Both must lie in 0..255, since they index the table.
    for (int v = s;; v += step) {
        line.append(hex.m_hexTable[v], 2);
        if (line.size() == kDigitsPerLine) {
            line += '\n';
            context.WriteBytes(line.data(), line.size());
            line.clear();
        }
        if (v == e)
            break;
    }
    // A full ramp of 256 values makes six lines of 80 digits and a last one of 32. When the last
    // line was just filled, only a newline goes out here, which a PostScript hex string ignores.
    line += '\n';
    context.WriteBytes(line.data(), line.size());
    context.Printf(">\n");
}

void CIllustratorGradientWriter::WriteDefinitions(CExportContext& context, const ExportResourceTable& table)
{
    // Cleared before the bitmap test, so with gradients as bitmaps the list is left empty and not
    // stale.
    context.m_aiGradients.clear();
    if (context.m_bGradientAsBitmap)
        return;
    for (const ExportImageRecord& image : table.images) {
        const FillRecord& fill = image.fill.Get();
        if (fill.kind != FillRecord::kGradient || !IsDefinedGradient(fill))
            continue;
        AIGradientRecord record;
        record.fill = CExportFill(fill);
        // Numbered by place in the list, so skipped fills leave no gaps.
        record.name = "(Unnamed gradient " + std::to_string(context.m_aiGradients.size() + 1) + ")";
        context.m_aiGradients.push_back(record);
    }
    if (context.m_aiGradients.empty())
        return;
    // The count comes before the definitions, which is why the list is completed first.
    context.Printf("%d Bn\n", static_cast<int>(context.m_aiGradients.size()));
    for (const AIGradientRecord& record : context.m_aiGradients)
        WriteDefinition(context, record.fill.Get(), record.name);
}
