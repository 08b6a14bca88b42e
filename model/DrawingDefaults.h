// The program-wide default and current fill and outline that new objects take and that objects
// without records of their own report. The application object sets them at start-up.
#pragma once

struct FillRecord;
struct OutlineRecord;

class DrawingDefaults {
public:
    static FillRecord& CurrentFill();
    static OutlineRecord& CurrentOutline();
    static FillRecord& DefaultFill();
    static OutlineRecord& DefaultOutline();
    // The options "UseCurrentFill" and "UseCurrentOutline": new objects take the current records.
    static bool& UseCurrentFill();
    static bool& UseCurrentOutline();
    // Set while the screen shows a palette (8 bits per pixel or fewer).
    static bool& PaletteDevice();
    // The option "ShowTextFrameOutline": text frames with neither fill nor outline show a grey
    // guide on the screen.
    static bool& ShowTextFrameOutline();
};
