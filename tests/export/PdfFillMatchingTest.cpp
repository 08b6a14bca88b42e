// Which written PDF resources a fill may share: the fill rule, patterns found by their box (the
// same box first, then a near one), fill images and picture files.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "core/DrawUtils.h"
#include "core/GradientStopBlock.h"
#include "export/PdfWrittenResources.h"
#include "tests/export/PdfTestSupport.h"

namespace pdf_fill_matching_tests {

namespace {

// The angle is 30 and not 0, so that a fill differing by a single degree can be set against it.
FillRecord TwoColour(LONG kind = FillRecord::kLinear)
{
    FillRecord fill = PdfTest::Gradient(kind, RGB(255, 0, 0), RGB(0, 0, 255));
    fill.gradientAngle = 30;
    return fill;
}

// Stops at 0, 40 and 100 of the block's shape, and the fill's angle.
FillRecord MultiColour(LONG shape, SHORT angle)
{
    // A shape of 0 is a linear gradient and 1 a radial one, as the shading types at the end show.
    // The stop block is on the heap, and the caller has to free it.
    FillRecord fill = PdfTest::Gradient(FillRecord::kMultiColor, 0, 0);
    fill.gradientAngle = angle;
    fill.stopBlock = new GradientStopBlock();
    fill.stopBlock->shape = shape;
    fill.stopBlock->stopCount = 3;
    const double positions[3] = {0, 40, 100};
    for (int i = 0; i < 3; ++i) {
        fill.stopBlock->stops[i].position = positions[i];
        fill.stopBlock->stops[i].midpoint = 50;
        // The index picks the channel as well as the stop: the first stop gets full red, the
        // second full green and the third full blue.
        fill.stopBlock->stops[i].colour[i] = 255;
    }
    return fill;
}

// A written pattern of the fill whose axis points read as the box.
PdfPatternEntry PatternOver(const FillRecord& fill, const CRect& box, const char* name)
{
    // The box is stored as two opposite corners in the axis points, and PatternBox reads it back
    // from there. Both must agree on which corner is the start, or the lookups would compare the
    // wrong sides.
    PdfPatternEntry entry;
    entry.name = name;
    entry.pattern.fill = CExportFill(fill);
    entry.pattern.axisStart = CPoint(box.left, box.top);
    entry.pattern.axisEnd = CPoint(box.right, box.bottom);
    return entry;
}

}  // namespace

TEST(PdfFillMatching, TheFillRuleComparesWhatTheShadingShows)
{
    struct Case {
        const char* name;
        FillRecord a, b;
        bool same;
    };
    FillRecord angled = TwoColour();
    angled.gradientAngle = 31;
    FillRecord stepped = TwoColour();
    stepped.gradientSteps = 12;
    FillRecord offCentre = TwoColour();
    offCentre.centerOffsetX = 10;
    FillRecord otherColour = TwoColour();
    otherColour.secondColour = RGB(0, 255, 0);
    FillRecord otherMidpoint = MultiColour(0, 0);
    otherMidpoint.stopBlock->stops[1].midpoint = 60;
    FillRecord otherCount = MultiColour(1, 0);
    // Only the count changes while the stop data stays in place, so a comparison that overlooks
    // the count would find the two fills equal.
    otherCount.stopBlock->stopCount = 2;
    // Two differences are meant to be ignored. The step count does not show in a smooth shading,
    // and a radial gradient looks the same at any angle. With linear stops the angle does show, so
    // that pair must differ.
    const Case cases[] = {
        {"equal", TwoColour(), TwoColour(), true},
        {"only the angle differs", TwoColour(), angled, false},
        {"only the steps differ", TwoColour(), stepped, true},
        {"the centre differs", TwoColour(), offCentre, false},
        {"a colour differs", TwoColour(), otherColour, false},
        {"the gradient kind differs", TwoColour(), TwoColour(FillRecord::kRadial), false},
        {"radial stops at two angles", MultiColour(1, 0), MultiColour(1, 90), true},
        {"linear stops at two angles", MultiColour(0, 0), MultiColour(0, 90), false},
        {"a stop's midpoint differs", MultiColour(0, 0), otherMidpoint, false},
        {"the stop counts differ", MultiColour(1, 0), otherCount, false},
        {"the shapes differ", MultiColour(0, 0), MultiColour(1, 0), false},
        {"stops against two colours", MultiColour(0, 30), TwoColour(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CPdfWrittenResources::IsSameFill(c.a, c.b), c.same);
        // Asked the other way round as well: the answer must not depend on which fill was written
        // first.
        EXPECT_EQ(CPdfWrittenResources::IsSameFill(c.b, c.a), c.same);
    }
    // A drawn gradient shows its steps: its image is not shared with another step count.
    EXPECT_FALSE(CPdfWrittenResources::IsSameImageFill(TwoColour(), stepped));
    // The cases are const, so the blocks are freed through copies of the records. Each block is
    // used by just one case, and so is freed once; the two-colour fills have none. This comes last
    // because the comparisons above still read the stops.
    for (const Case& c : cases) {
        FillRecord a = c.a, b = c.b;
        a.FreeStopBlock();
        b.FreeStopBlock();
    }
}

TEST(PdfFillMatching, APatternIsFoundOverItsBoxOrABoxLessThanFortyTwipsAway)
{
    const CRect box(1000, 2000, 5000, 6000);
    CPdfWrittenResources written;
    written.patterns.push_back(PatternOver(TwoColour(), box, "/P0"));
    struct Case {
        const char* name;
        CRect asked;
        bool found;
        bool exact;
    };
    // Each side is compared by itself and must differ by less than 40 twips, so 39 is near and 40
    // is not. The shifted box has the right size, yet its left and right sides are 100 away. At
    // the extreme values a plain int subtraction would overflow and might look like a small
    // distance.
    const Case cases[] = {
        {"the same box", box, true, true},
        {"every side 39 out", CRect(961, 1961, 5039, 6039), true, false},
        {"every side 39 in", CRect(1039, 2039, 4961, 5961), true, false},
        {"one side 40 away", CRect(1000, 2000, 5040, 6000), false, false},
        {"one side 41 away", CRect(1000, 1959, 5000, 6000), false, false},
        {"moved 100 along", CRect(1100, 2000, 5100, 6000), false, false},
        {"at the far ends of the range", CRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PdfPatternEntry& entry = written.patterns[0];
        EXPECT_EQ(CPdfWrittenResources::IsSameFillPattern(entry, c.asked, TwoColour()), c.exact);
        // The near test includes the exact one: the same box passes both, while a box 39 away
        // passes only this one.
        EXPECT_EQ(CPdfWrittenResources::IsNearFillPattern(entry, c.asked, TwoColour()), c.found);
        EXPECT_EQ(written.FindFillPattern(TwoColour(), c.asked) != nullptr, c.found);
        // Another fill over the same box is never the pattern.
        FillRecord other = TwoColour();
        other.colour = RGB(1, 2, 3);
        EXPECT_EQ(written.FindFillPattern(other, c.asked), nullptr);
    }
}

TEST(PdfFillMatching, TheExactBoxWinsOverAnEarlierNearOne)
{
    const CRect box(0, 0, 2880, 1440);
    CPdfWrittenResources written;
    // Every side of this box is 10 twips from the one asked for, so it is near enough to be
    // accepted. As it was written first, a search that stopped at the first acceptable entry would
    // return it and miss the exact match after it.
    written.patterns.push_back(PatternOver(TwoColour(), CRect(10, 10, 2890, 1450), "/P0"));
    written.patterns.push_back(PatternOver(TwoColour(), box, "/P1"));
    ASSERT_NE(written.FindFillPattern(TwoColour(), box), nullptr);
    EXPECT_EQ(written.FindFillPattern(TwoColour(), box)->name, "/P1");
    // Without an exact one the first near pattern is taken.
    EXPECT_EQ(written.FindFillPattern(TwoColour(), CRect(5, 5, 2885, 1445))->name, "/P0");
    EXPECT_EQ(CPdfWrittenResources::PatternBox(written.patterns[1]), box);
}

TEST(PdfFillMatching, FillImagesAndPictureFilesAreFoundByTheirKind)
{
    FillRecord hatch;
    hatch.kind = FillRecord::kHatch;
    hatch.colour = RGB(0, 0, 0);
    hatch.subKind = 3;
    // The hatch carries a picture path too, so the two image entries below have the same fill and
    // the same path. Only the image kind, 0 for a picture file and 1 for a drawn fill, can tell
    // them apart.
    std::strcpy(hatch.picturePath, "/pictures/a.png");
    CPdfWrittenResources written;
    PdfImageEntry picture;
    picture.name = "/Im0";
    picture.image.kind = 0;
    picture.image.path = "/pictures/a.png";
    picture.image.fill = CExportFill(hatch);
    written.images.push_back(picture);
    // A picture file's entry is not a drawn fill's, even with the same fill record.
    EXPECT_EQ(written.FindFillImage(hatch), nullptr);
    ASSERT_NE(written.FindPicture("/pictures/a.png"), nullptr);
    EXPECT_EQ(written.FindPicture("/pictures/b.png"), nullptr);

    // A copy of the picture's entry with only the name and kind changed. It still holds the path,
    // so FindPicture has to check the kind as well to keep returning the first entry.
    PdfImageEntry drawn = picture;
    drawn.name = "/Im1";
    drawn.image.kind = 1;
    written.images.push_back(drawn);
    ASSERT_NE(written.FindFillImage(hatch), nullptr);
    EXPECT_EQ(written.FindFillImage(hatch)->name, "/Im1");
    EXPECT_EQ(written.FindPicture("/pictures/a.png")->name, "/Im0");
    FillRecord otherStyle = hatch;
    // The style is part of the match: a hatch in the same colours with another style needs an
    // image of its own.
    otherStyle.subKind = 4;
    EXPECT_EQ(written.FindFillImage(otherStyle), nullptr);
}

TEST(PdfFillMatching, AColourSpaceIsNamedByItsFamily)
{
    CPdfWrittenResources written;
    // A family that has not been written gives an empty name and not an error, so a caller can
    // tell from it that the colour space is still to be written.
    EXPECT_EQ(written.GetColorSpaceResourceName("/Separation"), "");
    PdfColorSpaceEntry space;
    space.name = "/CS0";
    // The first element is the family and the second the name of the colorant. The lookup uses the
    // first only, which is why asking for the second finds nothing.
    space.space = {"/Separation", "/All"};
    written.colorSpaces.push_back(space);
    EXPECT_EQ(written.GetColorSpaceResourceName("/Separation"), "/CS0");
    EXPECT_EQ(written.GetColorSpaceResourceName("/All"), "");
}

TEST(PdfFillMatching, RadialGradientsAndRadialStopsAreRadialShadings)
{
    // In PDF, shading type 2 is axial and type 3 radial. For a fill with stops the block's shape
    // decides; the fill kind is the same in both of these.
    FillRecord linearStops = MultiColour(0, 0), radialStops = MultiColour(1, 0);
    EXPECT_EQ(CPdfWrittenResources::GetShadingType(TwoColour(FillRecord::kRadial)), 3);
    EXPECT_EQ(CPdfWrittenResources::GetShadingType(TwoColour(FillRecord::kLinear)), 2);
    EXPECT_EQ(CPdfWrittenResources::GetShadingType(TwoColour(FillRecord::kCenterLinear)), 2);
    EXPECT_EQ(CPdfWrittenResources::GetShadingType(radialStops), 3);
    EXPECT_EQ(CPdfWrittenResources::GetShadingType(linearStops), 2);
    linearStops.FreeStopBlock();
    radialStops.FreeStopBlock();
}

}  // namespace pdf_fill_matching_tests
