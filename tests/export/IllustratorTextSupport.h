// What the tests of exported frame text share: the current page exported to Illustrator or EPS,
// Ghostscript's picture of such a file on a Letter page, the view's own picture of the page, and
// the loose comparison of text ink between them.
#pragma once

#include <string>

#include "tests/export/RenderCompare.h"

class CTelvaDoc;
class CTelvaView;

namespace IllustratorTextTest {

enum class Kind { kIllustrator, kEps };

// Whether Ghostscript can be run.
bool HasGhostscript();
// The file the document writer makes of the current page, text as curves or as text.
std::string Export(CTelvaDoc& doc, CTelvaView* view, Kind kind, bool textAsCurves);
// The page body: between the layer's opening lines and "LB".
std::string Body(const std::string& file);
// Ghostscript's picture of the file on a Letter page at the resolution; what Ghostscript said
// goes to log (empty when it said nothing).
RenderTest::Picture RenderWithGhostscript(const std::string& file, const std::string& name, int dpi, std::string& log);
// The view's own picture of the current page, as File > Export draws it, at the resolution.
RenderTest::Picture RenderPage(CTelvaDoc& doc, CTelvaView* view, int dpi);

// How much ink of one picture has no ink of the other within a pixel's reach: the share of the
// first picture's inked pixels, and of the second's, that the other misses.
struct InkMismatch {
    double missedInSecond = 1.0;
    double missedInFirst = 1.0;
    int inkedFirst = 0;
    int inkedSecond = 0;
};
InkMismatch CompareInk(const RenderTest::Picture& first, const RenderTest::Picture& second, int reach);
// Ghostscript's page of the file holds the view's ink and no other: glyph outlines within a
// point, text Ghostscript sets itself within two; Ghostscript says nothing.
void ExpectGhostscriptShowsView(const RenderTest::Picture& view, const std::string& file, const std::string& name,
                                int dpi, bool curves);
// The view's page at the resolution, then the same of the Illustrator and the EPS file of it,
// each with text as text and as curves; the files are named after the stem.
void ExpectEveryKindShowsView(CTelvaDoc& doc, CTelvaView* view, const std::string& stem, int dpi);

}  // namespace IllustratorTextTest
