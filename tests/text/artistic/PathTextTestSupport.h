// Artistic texts and paths made by hand for the tests of transformations and of text on a path
// (BoxGlyphText.h), and a view of objects that says whether text is being edited.
#pragma once

#include "tests/model/TestObjectView.h"
#include "tests/text/artistic/BoxGlyphText.h"

namespace path_text_test_support {

using box_glyph_text::kAscent;
using box_glyph_text::kDescent;
using box_glyph_text::MakeBoxGlyph;
using box_glyph_text::MakeBoxText;
using box_glyph_text::MakeLine;
using box_glyph_text::MakePolyline;

// A view that says whether text is being edited, and whether it holds the mouse.
class PathTextView : public CTestObjectView {
public:
    using CTestObjectView::CTestObjectView;
    BOOL IsTextEditing() override { return editing; }
    BOOL HasMouseCapture() override { return capture; }
    // Zoomed out by the factor: sizes on the screen are that many times smaller.
    void DocToClientSize(CSize& size) override
    {
        size.cx /= zoomOut;
        size.cy /= zoomOut;
    }
    BOOL editing = FALSE;
    BOOL capture = FALSE;
    int zoomOut = 1;
};

inline CPoint GlyphOrigin(const CArtisticTextBlock& text, int i)
{
    return text.GetGlyph(i)->m_points[CGlyphOutline::kBaselineOrigin];
}

}  // namespace path_text_test_support
