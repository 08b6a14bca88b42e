// The program settings the Options dialog edits, as the application keeps them (profile section
// "Options", plus the print-grid flag that lasts for the run).
#pragma once

#include "platform/win/WinTypes.h"

struct OptionSettings {
    int fitError = 80;              // twips
    int nudge = 4;                  // pixels
    int gridSize = 360;             // twips
    int gridLineType = 1;           // 0 dot, 1 dash, 2 solid line
    int shadowOffset = 72;          // twips
    int extrudeStep = 5;            // degrees
    int useCurrentOutline = 0;
    int useCurrentFill = 0;
    int bitmapPad = 80;             // twips
    int showFrameOutline = 1;
    int unit = 0;                   // 0 inches, 1 centimetres
    int undoLevels = 100;
    int printGrid = 0;
};
