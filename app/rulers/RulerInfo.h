// What the view tells its rulers: the page, the text being edited and the zoom, in twips.
#pragma once

#include "platform/win/WinTypes.h"

struct RulerInfo {
    LONG editing = 0;            // one multi-line text object is being edited
    LONG pageSize[2] = {};
    LONG margins[4] = {};       // left, top, right, bottom
    LONG pageRect[4] = {};      // pasteboard twips from its top-left corner
    LONG textInsets[4] = {};
    LONG textRect[4] = {};      // document twips
    LONG zoom[2] = {};          // numerator, denominator
};
