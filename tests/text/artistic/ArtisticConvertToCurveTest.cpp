// Commands of a real view on artistic text: Arrange > Convert To Curve makes it a curve whose
// subpaths are its glyphs' contours, with its outline and fill, and Undo gives back the text;
// File > Export as plain text writes its characters, a line feed after every return.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "core/BezierSegment.h"
#include "curves/CurveSubpath.h"
#include "curves/DrawBezier.h"
#include "tests/app/DrawingView.h"
#include "tests/text/artistic/ArtisticGlyphFixture.h"
#include "undo/UndoConvertToCurve.h"

namespace artistic_convert_to_curve_tests {

namespace {

using artistic_glyph_fixture::FillText;
using artistic_glyph_fixture::MakeGlyph;
using artistic_glyph_fixture::Square;

// Both tests build artistic text by hand, put it in the document and run a view command on it, so
// no font is needed. The conversion test compares the curve with the text's own glyph contours and
// then undoes it. The export test writes one file twice, first for the selection and then for
// everything, and compares its bytes.
class ArtisticConvertToCurve : public DrawingView {};

}  // namespace

TEST_F(ArtisticConvertToCurve, TheTextBecomesACurveOfItsContoursAndUndoGivesItBack)
{
    const CPoint c = doc.GetCurrentPageRect().TopLeft() + CPoint(1440, 1440);
    auto* pText = new CArtisticTextBlock(CRect(c, c));
    // Only the first glyph has contours, an outer square of 400 and an inner one inset by 100; the
    // space and the return have none, so two subpaths are expected from three characters.
    FillText(*pText, "o \r",
             {MakeGlyph(c + CPoint(0, 400), 400, {Square(c.x, c.y, 400), Square(c.x + 100, c.y + 100, 200)}),
              MakeGlyph(c + CPoint(400, 400), 100, {}), MakeGlyph(c + CPoint(500, 400), 0, {})});
    pText->m_rcBounds = CRect(c, c + CPoint(400, 400));
    pText->m_fill.kind = FillRecord::kSolid;
    pText->m_fill.colour = RGB(0, 120, 0);
    doc.Add(pText);
    view.Select(pText, FALSE);
    // Counted after the setup, so that the difference below belongs to the conversion alone.
    const INT_PTR records = UndoCount();

    view.OnConvertToCurve();
    ASSERT_EQ(UndoCount(), records + 1);
    EXPECT_EQ(LastUndoCode(), CUndoConvertToCurve::kAction);
    auto* pCurve = dynamic_cast<CDrawBezier*>(Last());
    ASSERT_NE(pCurve, nullptr);
    // The text leaves the object list but must stay alive: its glyphs are read below, and Undo
    // puts the same pointer back.
    EXPECT_EQ(Objects().Find(pText), nullptr);
    EXPECT_EQ(pCurve->m_fill.colour, RGB(0, 120, 0));
    ASSERT_EQ(pCurve->GetSubpathCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const CCurveSubpath& subpath = *pCurve->GetSubpath(i);
        EXPECT_EQ(subpath.closed, 1);
        // Each square stores a start and three points; the fourth segment is the closing side back
        // to the start.
        ASSERT_EQ(subpath.GetSegmentCount(), 4);
        const CGlyphContour& contour = pText->GetGlyph(0)->m_pContours[i];
        EXPECT_EQ(subpath.GetFirstSegment()->start.x, contour.m_ptStart.x);
        // Segment 1 ends at the run's second point, for the outer square (c.x + 400, c.y + 400).
        EXPECT_EQ(subpath.GetSegment(1)->end.y, contour.m_pCurves[0].m_pPoints[1].y);
    }
    EXPECT_EQ(pCurve->m_rcBounds, CRect(c, c + CPoint(400, 400)));

    view.Undo();
    EXPECT_NE(Objects().Find(pText), nullptr);
    EXPECT_EQ(Objects().Find(pCurve), nullptr);
}

TEST_F(ArtisticConvertToCurve, PlainTextExportWritesTheCharactersOfTheSelectionOrOfEveryPage)
{
    const CPoint c = doc.GetCurrentPageRect().TopLeft() + CPoint(1440, 1440);
    auto* pFirst = new CArtisticTextBlock(CRect(c, c));
    FillText(*pFirst, "Two\rlines\r", {});
    auto* pSecond = new CArtisticTextBlock(CRect(c, c));
    FillText(*pSecond, "more\r", {});
    doc.Add(pFirst);
    doc.Add(pSecond);
    const std::string path = ::testing::TempDir() + "artistic-plain.txt";
    // Opened as binary so that the "\r\n" pairs reach the comparison untranslated.
    const auto read = [&path]() {
        std::ifstream in(path, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    };
    view.Select(pSecond, FALSE);
    ASSERT_TRUE(view.WriteTextFile(path.c_str(), TRUE));
    EXPECT_EQ(read(), "more\r\n");
    ASSERT_TRUE(view.WriteTextFile(path.c_str(), FALSE));
    // The second export replaces the first one's content, and the texts follow in the order they
    // were added.
    EXPECT_EQ(read(), "Two\r\nlines\r\nmore\r\n");
    std::remove(path.c_str());
}

}  // namespace artistic_convert_to_curve_tests
