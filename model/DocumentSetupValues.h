// What the Document Setup dialog shows and returns: the page set-up in inches.
#pragma once

struct DocumentSetupValues {
    double width = 0;
    double height = 0;
    double top = 0;
    double bottom = 0;
    double left = 0;
    double right = 0;
    double gutter = 0;
    int columns = 1;
    int facing = 0;
    int landscape = 0;
};
