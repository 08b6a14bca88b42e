// What a vector export asks of the object that writes characters as their glyph outlines when
// text is exported as curves. The writer lives in a layer above the exporters (it is an
// artistic text object), so that layer registers a maker at start-up; each export makes one
// writer for its whole run. Without a registered maker no outline is written.
#pragma once

#include <memory>

#include "platform/mfc/Afx.h"

class CDC;
class CObjectView;
struct CharFormat;

class CGlyphRunWriter {
public:
    using Maker = std::unique_ptr<CGlyphRunWriter> (*)(CObjectView* pView);

    virtual ~CGlyphRunWriter() = default;

    // The character's glyph with its baseline origin at (x, y) twips, filled in the format's
    // colour, turned by the angle (radians) about (cx, cy) when the angle is not 0.
    virtual void WriteGlyphRun(CObjectView* pView, CDC* pDC, UINT nChar, int x, int y, const CharFormat& format,
                               int cx, int cy, double angle) = 0;

    static void RegisterMaker(Maker maker);
    // A new writer for an export the view runs, or null when no maker is registered.
    static std::unique_ptr<CGlyphRunWriter> Make(CObjectView* pView);
};
