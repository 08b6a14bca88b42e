// A point of two doubles: exact intermediate geometry and PostScript page points.
#pragma once

struct DoublePoint {
    double x = 0.0;
    double y = 0.0;
};
