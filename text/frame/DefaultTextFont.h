// The application's default text font, as text without lines of its own measures it: the caret
// of an empty text and the height of its one empty line.
#pragma once

#include "platform/gdi/GdiTypes.h"
#include "platform/win/WinTypes.h"

class CObjectView;
struct CharFormat;

class CDefaultTextFont {
public:
    // The registered default character format, else one made from the default LOGFONT.
    static CharFormat GetFormat();
    // The font's metrics on a client DC of the view, prepared by the view; FALSE (and tm left
    // as it was) when the view gives no DC.
    static BOOL ReadMetrics(CObjectView* pView, TEXTMETRIC& tm);
};
