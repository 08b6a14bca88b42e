// What the frames and rulers ask of the application object (the current measurement unit, the
// screen's palette mode, the logical palette, the printer notice; defaults when the running
// application is not the program's) and of the view before it provides it (the ruler record,
// undo and redo).
#pragma once

#include "platform/win/WinTypes.h"

class CTelvaView;
struct PALETTEENTRY;
struct RulerInfo;

// The spacing a ruler draws in, twips: one unit, its ticks, labels and snap.
struct RulerUnit {
    int twipsPerUnit = 0;
    int minorStep = 0;
    int middleStep = 0;
    int labelStep = 0;
    int snapStep = 0;
};

// The current measurement unit's spacing.
RulerUnit GetCurrentRulerUnit();
// TRUE when the screen has 8 bits per pixel or fewer, so palettes must be realised.
BOOL IsPaletteDevice();
// The program's 256 logical palette entries.
const PALETTEENTRY* GetAppLogicalPalette();
// Tells the program that the printer settings changed.
void BroadcastPrinterChanged(BOOL bPrinterChanged);
// The view's ruler record: page, margins, page place and zoom; no text editing yet.
void GetViewRulerInfo(CTelvaView* pView, RulerInfo& info);
// Edit > Undo and Edit > Redo in the view: the newest record of one array moves to the other.
void UndoLastActionOf(CTelvaView* pView);
void RedoLastActionOf(CTelvaView* pView);
