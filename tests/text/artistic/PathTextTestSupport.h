// Artistic texts and paths made by hand for the tests of transformations and of text on a path
// (BoxGlyphText.h), and a view of objects that says whether text is being edited.
#pragma once

#include "model/TelvaDoc.h"
#include "platform/ui/CmdUI.h"
#include "tests/model/TestObjectView.h"
#include "tests/text/artistic/BoxGlyphText.h"
#include "text/artistic/TextOnCurve.h"

namespace path_text_test_support {

// What an update handler enables, -1 until it says.
class EnableProbe : public CCmdUI {
public:
    void Enable(BOOL bOn) override { enabled = bOn; }
    BOOL enabled = -1;
};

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

// The box text "ab" bound to a polyline of two segments (along, then down), in the document
// and placed on the path.
inline CTextOnCurve* AddBoxTextOnPath(CTelvaDoc& doc, CObjectView& view, CArtisticTextBlock*& pText)
{
    pText = MakeBoxText("ab", CPoint(500, 500));
    auto* pCombined = new CTextOnCurve(CRect(0, 0, 0, 0), pText,
                                       MakePolyline({CPoint(1000, 3000), CPoint(4000, 3000), CPoint(4000, 6000)}));
    pCombined->m_pDocument = &doc;
    doc.Add(pCombined);
    pCombined->PlaceTextOnPath(&view);
    return pCombined;
}

inline CPoint GlyphOrigin(const CArtisticTextBlock& text, int i)
{
    return text.GetGlyph(i)->m_points[CGlyphOutline::kBaselineOrigin];
}

}  // namespace path_text_test_support
