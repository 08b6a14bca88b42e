// What the Paragraph Styles panel asks the view about the selected text: the view sets answered
// when it filled the rest in.
#pragma once

#include "core/ParagraphStyle.h"

struct ParaStyleQuery {
    LONG answered = 0;
    LONG sameStyle = 0;     // every paragraph of the selected text carries the style
    LONG overridden = 0;    // some paragraph or run has formatting of its own beyond its style
    ParagraphStyle style;
};
