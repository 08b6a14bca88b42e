// The spacing a ruler draws in, twips: one unit, its ticks, labels and snap.
#pragma once

struct RulerUnit {
    int twipsPerUnit = 0;
    int minorStep = 0;
    int middleStep = 0;
    int labelStep = 0;
    int snapStep = 0;
};
