// The glyph writer of a vector export: one artistic text object, made for the export the view
// runs, that writes each character of text exported as curves as its glyph outline. The
// artistic text layer registers its maker with the exporters at start-up.
#pragma once

#include <memory>

#include "export/GlyphRunWriter.h"

class CArtisticTextBlock;

class CArtisticGlyphRunWriter : public CGlyphRunWriter {
public:
    // An artistic text at (0, 0) with the glyph of its closing carriage return, so that its
    // frame is the unit frame and adds no scale or skew of its own.
    explicit CArtisticGlyphRunWriter(CObjectView* pView);
    ~CArtisticGlyphRunWriter() override;
    CArtisticGlyphRunWriter(const CArtisticGlyphRunWriter&) = delete;
    CArtisticGlyphRunWriter& operator=(const CArtisticGlyphRunWriter&) = delete;

    void WriteGlyphRun(CObjectView* pView, CDC* pDC, UINT nChar, int x, int y, const CharFormat& format, int cx,
                       int cy, double angle) override;

    static std::unique_ptr<CGlyphRunWriter> Make(CObjectView* pView);

private:
    std::unique_ptr<CArtisticTextBlock> m_pText;
};
