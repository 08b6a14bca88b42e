// The texts that name a colour in the current colour model: the panels' readouts and the
// colour lists' captions.
#pragma once

#include "platform/mfc/String.h"
#include "platform/win/WinTypes.h"

class CColorText {
public:
    static constexpr int kRgb = 0;
    static constexpr int kCmyk = 1;

    // "(r, g, b)" or "(c, m, y, k)" in percent.
    static CString Readout(COLORREF colour, int nModel);
    // "%dr %dg %db" or "%dc %dm %dy %dk".
    static CString Caption(COLORREF colour, int nModel);
    // The host's colour model, RGB without one.
    static int CurrentModel();
};
