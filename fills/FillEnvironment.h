// What the fill renderers ask of the running program: the size limit of their memory bitmaps,
// the screen's resolution measured at start-up, the platform and the main frame's palette.
// Without the program's application object (fill samples in tests) the defaults of a Windows
// 95-family screen of 96 dots per inch answer.
#pragma once

#include "platform/win/WinTypes.h"

class CPalette;

// The largest memory bitmap in bytes (CTelvaApp::GetMaxBitmapBytes).
int GetFillBitmapLimit();
// LOGPIXELSX stored at start-up, and LOGPIXELSY of the application's screen DC.
int GetScreenResolutionX();
int GetScreenResolutionY();
BOOL IsWindowsNTPlatform();
// The main frame's palette, or null.
CPalette* GetMainFramePalette();
