/*
 * Brings a fill's stop block into a form that can be drawn, changing it in place: numbers are
 * clamped, the stops sorted, the slots past the count reset, and a list shorter than two stops
 * filled up to two.
 */
#include "core/GradientStopList.h"

#include <algorithm>
#include <cmath>

#include "core/FillRecord.h"
#include "core/GradientStopBlock.h"

namespace {

double ClampedPercent(double value, double ifNaN)
{
    // Tested first, since the max below would turn a NaN into 0, also for a midpoint, whose
    // fallback is 50.
    if (std::isnan(value))
        return ifNaN;
    return std::min(100.0, std::max(0.0, value));
}

GradientStop RgbStop(double position, COLORREF colour)
{
    GradientStop stop;
    stop.position = position;
    stop.midpoint = 50.0;
    stop.colourModel = 2;
    stop.colour[0] = GetRValue(colour);
    stop.colour[1] = GetGValue(colour);
    stop.colour[2] = GetBValue(colour);
    return stop;
}

}  // namespace

void CGradientStopList::Normalize(FillRecord& fill)
{
    GradientStopBlock* block = fill.stopBlock;
    if (block == nullptr)
        return;
    const int count = block->GetValidStopCount();
    for (int i = 0; i < count; ++i) {
        block->stops[i].position = ClampedPercent(block->stops[i].position, 0.0);
        block->stops[i].midpoint = ClampedPercent(block->stops[i].midpoint, 50.0);
    }
    // Clamping has to come before this: a NaN position would leave the comparison without a
    // consistent order.
    std::stable_sort(block->stops, block->stops + count,
                     [](const GradientStop& a, const GradientStop& b) { return a.position < b.position; });
    // What lies past the count is no stop.
    for (int i = count; i < GradientStopBlock::kMaxStops; ++i)
        block->stops[i] = GradientStop();
    block->stopCount = count;
    if (count == 0) {
        // A two-colour gradient runs from its second colour to its first.
        block->stops[0] = RgbStop(0.0, fill.secondColour);
        block->stops[1] = RgbStop(100.0, fill.colour);
        block->stopCount = 2;
    } else if (count == 1) {
        block->stops[0].position = 0.0;
        block->stops[1] = block->stops[0];
        block->stops[1].position = 100.0;
        block->stopCount = 2;
    }
}
