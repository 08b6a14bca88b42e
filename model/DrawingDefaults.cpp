/*
 * Holds the program-wide records and option flags as function-local statics. Each is built on the
 * first call of its accessor and handed out by reference, so a value written through one call is
 * what every later call sees.
 */
#include "model/DrawingDefaults.h"

#include "core/FillRecord.h"
#include "core/OutlineRecord.h"

namespace {

FillRecord MakeDefaultFill()
{
    FillRecord fill;
    fill.kind = FillRecord::kNone;
    fill.colour = 0xFFFFFF;
    fill.gradientSteps = 100;
    return fill;
}

OutlineRecord MakeDefaultOutline()
{
    OutlineRecord outline;
    outline.style = OutlineRecord::kGeometric;
    outline.width = 2;
    return outline;
}

}  // namespace

FillRecord& DrawingDefaults::CurrentFill()
{
    // Built on first use, so a caller that runs during static initialisation still gets a finished
    // record.
    static FillRecord fill = MakeDefaultFill();
    return fill;
}

OutlineRecord& DrawingDefaults::CurrentOutline()
{
    static OutlineRecord outline = MakeDefaultOutline();
    return outline;
}

FillRecord& DrawingDefaults::DefaultFill()
{
    // Starts with the same values as CurrentFill but is a separate object; changing one leaves the
    // other alone.
    static FillRecord fill = MakeDefaultFill();
    return fill;
}

OutlineRecord& DrawingDefaults::DefaultOutline()
{
    static OutlineRecord outline = MakeDefaultOutline();
    return outline;
}

bool& DrawingDefaults::UseCurrentFill()
{
    static bool use = false;
    return use;
}

bool& DrawingDefaults::UseCurrentOutline()
{
    static bool use = false;
    return use;
}

bool& DrawingDefaults::PaletteDevice()
{
    static bool palette = false;
    return palette;
}

bool& DrawingDefaults::ShowTextFrameOutline()
{
    static bool show = true;
    return show;
}
