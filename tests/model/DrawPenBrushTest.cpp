/*
 * Drives CDrawPenBrush through its archive format, its pen and fill settings and its polygon
 * painting, and compares the results with literal bytes, field values and pixels. The archive
 * tests meet in StoredTail and LoadTail: one cuts off the object head, the other puts an empty one
 * in front, so a test deals with just the outline and fill bytes. Painting tests use a fixture
 * that holds an application object and read pixels back from a test surface. DrawingDefaults
 * outlives a single test, so a test that changes it must put the values back at its end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "app/MainFrame.h"
#include "app/TelvaApp.h"
#include "core/DrawUtils.h"
#include "model/DrawPenBrush.h"
#include "model/DrawingDefaults.h"
#include "core/GradientStopBlock.h"
#include "model/PolyPolygonRecord.h"
#include "model/SharedDib.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/Brush.h"
#include "tests/fills/FillTestSupport.h"
#include "tests/model/ModelTestSupport.h"

namespace draw_pen_brush_tests {

namespace {

// The bytes after the object head of a pen brush stored for a version.
Bytes StoredTail(CDrawPenBrush& obj, WORD version, WORD styleForm = 0)
{
    CTelvaDoc doc;
    doc.m_nFormatVersion = version;
    doc.m_nStyleForm = styleForm;
    const Bytes all = StoreForDocument(doc, [&](CArchive& ar) { obj.Serialize(ar); });
    // The head is a rectangle of 16 bytes, a WORD and a LONG, 22 in all, and two bytes more from
    // version 200 on. LoadTail builds the same layout, so both must change together.
    const size_t head = version >= 200 ? 24 : 22;
    return Bytes(all.begin() + head, all.end());
}

// Reads a tail behind a made-up head, so literal bytes can start at the outline. Version and style
// form reach the reader through the document, so they must be those the tail was stored with.
void LoadTail(CDrawPenBrush& obj, const Bytes& tail, WORD version, WORD styleForm = 0)
{
    CTelvaDoc doc;
    doc.m_nFormatVersion = version;
    doc.m_nStyleForm = styleForm;
    Bytes head = StoreBytes([&](CArchive& ar) { ar << CRect(0, 0, 100, 100) << WORD(0) << LONG(0); });
    if (version >= 200)
        head.insert(head.end(), {0, 0});
    LoadForDocument(doc, Concat({head, tail}), [&](CArchive& ar) { obj.Serialize(ar); });
    // The document is a local of this function while the object belongs to the caller, so the
    // pointer is cleared before it would dangle.
    obj.m_pDocument = nullptr;
}

// Returns an object the caller must delete, with a red and a blue stop. Its hidden outline is
// stored as the style alone, which puts the fill at byte 4 of a version 200 tail.
CDrawPenBrush* MultiColour()
{
    CDrawPenBrush* obj = new CDrawPenBrush(CRect(0, 0, 100, 100));
    obj->m_outline.style = OutlineRecord::kGeometric | OutlineRecord::kDashNone;
    obj->m_fill.kind = FillRecord::kGradient;
    obj->m_fill.subKind = FillRecord::kMultiColor;
    obj->m_fill.stopBlock = new GradientStopBlock;
    GradientStopBlock& block = *obj->m_fill.stopBlock;
    block.shape = 1;
    strcpy(block.presetName, "Sunset");
    block.stopCount = 2;
    block.stops[0].colour[0] = 255;               // red
    block.stops[1].position = 100;
    block.stops[1].colour[2] = 255;               // blue
    return obj;
}

}  // namespace

// With both options off the object has no fill, although DefaultFill is solid and CurrentFill is
// hatch, and its outline is 2 wide despite the current width of 77. The current records count once
// their options are on.
TEST(DrawPenBrush, NewObjectsTakeDefaultsUnlessTheOptionsAskForCurrent)
{
    DrawingDefaults::DefaultFill().kind = FillRecord::kSolid;
    DrawingDefaults::CurrentFill().kind = FillRecord::kHatch;
    DrawingDefaults::CurrentOutline().width = 77;
    CDrawPenBrush plain(CRect(0, 0, 10, 10));
    EXPECT_EQ(plain.m_fill.kind, FillRecord::kNone);
    EXPECT_EQ(plain.m_outline.width, 2);
    EXPECT_EQ(plain.m_outline.style, OutlineRecord::kGeometric);

    DrawingDefaults::UseCurrentFill() = true;
    DrawingDefaults::UseCurrentOutline() = true;
    CDrawPenBrush current(CRect(0, 0, 10, 10));
    EXPECT_EQ(current.m_fill.kind, FillRecord::kHatch);
    EXPECT_EQ(current.m_outline.width, 77);

    DrawingDefaults::UseCurrentFill() = false;
    DrawingDefaults::UseCurrentOutline() = false;
    DrawingDefaults::DefaultFill().kind = FillRecord::kNone;
    DrawingDefaults::CurrentFill().kind = FillRecord::kNone;
    DrawingDefaults::CurrentOutline().width = 2;
}

// Each expected tail is the outline record followed by 01 00, the kind of an object without fill.
// Numbers are little-endian: width 30 is 1E 00 00 00 in version 200 and 1E 00 in the older
// layouts, while the colour takes four bytes in both.
TEST(DrawPenBrush, OutlineRecordsByVersion)
{
    struct Case {
        DWORD style;
        LONG width;
        WORD version;
        const char* bytes;
    };
    const Case cases[] = {
        // Hidden outline in version 200: the style alone.
        {0x10005, 30, 200, "05 00 01 00"},
        // Solid: style, width, colour, dash pattern.
        {0x10000, 30, 200, "00 00 01 00 1E 00 00 00 FF 00 00 00 03 00"},
        // User dash adds the miter limit.
        {0x10007, 30, 200, "07 00 01 00 1E 00 00 00 FF 00 00 00 03 00 0A 00"},
        // Older layouts: the dash kind as a WORD, a WORD width.
        {0x10000, 30, 151, "00 00 1E 00 FF 00 00 00"},
        {0x10007, 30, 150, "07 00 1E 00 FF 00 00 00 03 00"},
        {0x10005, 30, 151, "05 00"},
    };
    for (const Case& c : cases) {
        CDrawPenBrush obj(CRect(0, 0, 100, 100));
        obj.m_outline = {c.style, c.width, 0xFF, 3, 10};
        obj.m_fill.kind = FillRecord::kNone;
        EXPECT_EQ(StoredTail(obj, c.version), Concat({MakeBytes(c.bytes), MakeBytes("01 00")}))
            << "style " << c.style << " version " << c.version;
    }
}

// 65,535 is the last width that fits a WORD, and -1 is refused like 65,536. Version 200 stores the
// width in four bytes, so it takes 65,536.
TEST(DrawPenBrush, OutlinesWiderThanAWordAreNotWrittenInTheOlderLayouts)
{
    // The older layouts keep the width in 16 bits: 65,536 twips would open as a hairline.
    const struct Case {
        LONG width;
        WORD version;
        bool written;
    } cases[] = {{0xFFFF, 151, true}, {0x10000, 151, false}, {0x10000, 150, false}, {-1, 150, false},
                 {0x10000, 200, true}};
    for (const Case& c : cases) {
        CDrawPenBrush obj(CRect(0, 0, 100, 100));
        obj.m_outline = {0x10000, c.width, 0xFF, 3, 10};
        bool written = true;
        try {
            StoredTail(obj, c.version);
        } catch (CArchiveException* e) {
            EXPECT_EQ(e->m_cause, CArchiveException::generic);
            e->Delete();
            written = false;
        }
        EXPECT_EQ(written, c.written) << c.width << " in " << c.version;
    }
}

// In the hidden record the fill kind follows the style directly, so width 20, colour 0 and pattern
// 0 must be set by the reader. The older layouts hold just the dash kind: 0 comes back as style
// 0x10200 and 7 as 0x12207, with the other style bits added on load.
TEST(DrawPenBrush, ReadingOutlinesFillsWhatTheRecordLeavesOut)
{
    CDrawPenBrush hidden;
    LoadTail(hidden, MakeBytes("05 00 00 00 01 00"), 200);
    EXPECT_EQ(hidden.m_outline.width, 20);
    EXPECT_EQ(hidden.m_outline.colour, 0u);
    EXPECT_EQ(hidden.m_outline.dashPattern, 0);

    CDrawPenBrush thick;
    LoadTail(thick, MakeBytes("00 00 28 00 FF 00 00 00 01 00"), 151);
    EXPECT_EQ(thick.m_outline.style, 0x10200u);
    EXPECT_EQ(thick.m_outline.width, 40);
    EXPECT_EQ(thick.m_outline.miterLimit, 10);

    CDrawPenBrush thickDash;
    LoadTail(thickDash, MakeBytes("07 00 28 00 FF 00 00 00 02 00 01 00"), 150);
    EXPECT_EQ(thickDash.m_outline.style, 0x12207u);
    EXPECT_EQ(thickDash.m_outline.dashPattern, 2);
}

// All kinds get the same field values, whether or not a kind stores them. Beyond the kind itself,
// the comparison is made on a second store, so a value that the kind leaves out may differ in the
// object read back.
TEST(DrawPenBrush, FillsRoundTripInEveryKind)
{
    for (LONG kind : {FillRecord::kSolid, FillRecord::kNone, FillRecord::kHatch, FillRecord::kPattern,
                      FillRecord::kBitmap, FillRecord::kGradient, FillRecord::kTexture, FillRecord::kPicture}) {
        CDrawPenBrush obj(CRect(0, 0, 100, 100));
        obj.m_fill.kind = kind;
        obj.m_fill.colour = 0x123456;
        obj.m_fill.secondColour = 0x654321;
        // 3 has to pass as a hatch style, a pattern number and a gradient kind alike, because
        // loading rejects values out of range.
        obj.m_fill.subKind = 3;
        obj.m_fill.gradientSteps = 50;
        obj.m_fill.gradientAngle = -45;
        obj.m_fill.centerOffsetX = -10;
        strcpy(obj.m_fill.picturePath, "/tmp/picture.png");
        CDrawPenBrush back;
        LoadTail(back, StoredTail(obj, 200), 200);
        EXPECT_EQ(back.m_fill.kind, kind);
        EXPECT_EQ(StoredTail(back, 200), StoredTail(obj, 200)) << kind;
    }
}

TEST(DrawPenBrush, MulticolourGradientsStoreTheirStops)
{
    std::unique_ptr<CDrawPenBrush> obj(MultiColour());
    // The style form changes how the preset name is stored: the length field holds 6 for Sunset in
    // form 0 and 12 in form 1, twice its characters. Both forms must read back as the same text.
    for (WORD styleForm : {0, 1}) {
        // The name length is at byte 30: outline 4, kind 2, two colours 8, five WORDs 10, the
        // stops flag 2 and the shape 4.
        const Bytes tail = StoredTail(*obj, 200, styleForm);
        // outline hidden (4), kind, colours, five WORDs, stops present, shape, then the name length
        const size_t nameLength = tail[30] | tail[31] << 8;
        EXPECT_EQ(nameLength, styleForm ? 12u : 6u);
        CDrawPenBrush back;
        LoadTail(back, tail, 200, styleForm);
        ASSERT_NE(back.m_fill.stopBlock, nullptr);
        EXPECT_STREQ(back.m_fill.stopBlock->presetName, "Sunset");
        EXPECT_EQ(back.m_fill.stopBlock->stopCount, 2);
        EXPECT_EQ(back.m_fill.stopBlock->stops[1].position, 100);
        EXPECT_EQ(back.m_fill.stopBlock->shape, 1);
    }
}

// Each case sets a stop list as it stands and states what the object read back must hold.
// Positions end up ascending and within 0 to 100, equal positions keep their stored order, and
// there are at least two stops: a single stop at 30 becomes two of its colour, at 0 and 100.
TEST(DrawPenBrush, StoredStopListsReadBackNormalised)
{
    struct Stop {
        double position;
        BYTE red;
    };
    struct Case {
        const char* name;
        std::vector<Stop> stored;
        std::vector<Stop> read;
    };
    // NaN is neither below 0 nor above 100, so it needs care in clamping and sorting. It must
    // become 0 and stay behind the stop clamped from -20.
    const double nan = std::nan("");
    const Case cases[] = {
        {"normal", {{0, 1}, {40, 2}, {100, 3}}, {{0, 1}, {40, 2}, {100, 3}}},
        {"out of order", {{90, 1}, {10, 2}, {40, 3}}, {{10, 2}, {40, 3}, {90, 1}}},
        {"one position keeps its order", {{60, 1}, {50, 2}, {50, 3}}, {{50, 2}, {50, 3}, {60, 1}}},
        {"clamped", {{-20, 1}, {nan, 2}, {130, 3}}, {{0, 1}, {0, 2}, {100, 3}}},
        {"one stop", {{30, 7}}, {{0, 7}, {100, 7}}},
        // The record's own colours: its second at the start, its first at the end.
        {"no stop", {}, {{0, 20}, {100, 10}}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CDrawPenBrush> obj(MultiColour());
        obj->m_fill.colour = RGB(10, 0, 0);
        obj->m_fill.secondColour = RGB(20, 0, 0);
        GradientStopBlock& block = *obj->m_fill.stopBlock;
        block.stopCount = static_cast<LONG>(c.stored.size());
        for (size_t i = 0; i < c.stored.size(); ++i) {
            // Clears what MultiColour put into the first stops, so the colours compared below come
            // from the case alone.
            block.stops[i] = GradientStop();
            block.stops[i].position = c.stored[i].position;
            block.stops[i].midpoint = 50;
            block.stops[i].colour[0] = c.stored[i].red;
        }
        block.stops[0].midpoint = c.stored.empty() ? 0 : 250;   // clamped to 100
        CDrawPenBrush back;
        LoadTail(back, StoredTail(*obj, 200), 200);
        ASSERT_NE(back.m_fill.stopBlock, nullptr) << c.name;
        const GradientStopBlock& read = *back.m_fill.stopBlock;
        ASSERT_EQ(read.stopCount, static_cast<LONG>(c.read.size())) << c.name;
        for (size_t i = 0; i < c.read.size(); ++i) {
            EXPECT_EQ(read.stops[i].position, c.read[i].position) << c.name << " " << i;
            EXPECT_EQ(read.stops[i].colour[0], c.read[i].red) << c.name << " " << i;
            EXPECT_GE(read.stops[i].midpoint, 0) << c.name << " " << i;
            EXPECT_LE(read.stops[i].midpoint, 100) << c.name << " " << i;
        }
    }
}

// Version 151 keeps no stop list, so the gradient comes back as a radial one between two colours:
// red from the first stop in secondColour, blue from the last in colour.
TEST(DrawPenBrush, MulticolourGradientsBecomeTwoColourInOlderFiles)
{
    std::unique_ptr<CDrawPenBrush> obj(MultiColour());
    CDrawPenBrush back;
    LoadTail(back, StoredTail(*obj, 151), 151);
    EXPECT_EQ(back.m_fill.kind, FillRecord::kGradient);
    EXPECT_EQ(back.m_fill.subKind, FillRecord::kRadial);
    // The first stop, at the centre, is the From colour a radial gradient paints there.
    EXPECT_EQ(back.m_fill.secondColour, RGB(255, 0, 0));
    EXPECT_EQ(back.m_fill.colour, RGB(0, 0, 255));
    EXPECT_EQ(back.m_fill.stopBlock, nullptr);
}

// A complete hidden outline leads each case, so the error has to come from the fill. Pattern 35 is
// one past Zig Zag at 34. The fourth fill has an empty name and announces 255 stops with no byte
// behind them, so the count must not be taken at its word.
TEST(DrawPenBrush, DamagedFillsAreArchiveErrors)
{
    const Bytes outline = MakeBytes("05 00 00 00");
    const char* fills[] = {
        "02 00 00 00 00 00 00 00 00 00 09 00",           // hatch style 9
        "03 00 00 00 00 00 00 00 00 00 23 00 00 00",     // pattern 35
        "14 00 00 00 00 00 00 00 00 00 06 00 00 00 00 00 00 00 00 00 00 00",   // gradient kind 6
        // stops present, a stop count beyond the data
        "14 00 00 00 00 00 00 00 00 00 05 00 00 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 FF 00",
        "00 00 FF",                                       // truncated colour
    };
    for (const char* fill : fills) {
        CDrawPenBrush obj;
        EXPECT_THROW(LoadTail(obj, Concat({outline, MakeBytes(fill)}), 200), CArchiveException*) << fill;
    }
}

// Here the excess is present in the data, so the object loads and the surplus is dropped: a name
// of 120 characters keeps 99, and 34 stops become 32. A count without the stops behind it is an
// error instead.
TEST(DrawPenBrush, LongNamesAndStopListsAreCut)
{
    Bytes fill = MakeBytes("14 00 00 00 00 00 00 00 00 00 05 00 00 00 00 00 00 00 00 00 01 00 00 00 00 00 78 00");
    fill.insert(fill.end(), 120, 'n');
    fill.insert(fill.end(), {34, 0});
    fill.insert(fill.end(), 34 * GradientStop::kByteSize, 0);
    CDrawPenBrush obj;
    LoadTail(obj, Concat({MakeBytes("05 00 00 00"), fill}), 200);
    ASSERT_NE(obj.m_fill.stopBlock, nullptr);
    EXPECT_EQ(strlen(obj.m_fill.stopBlock->presetName), 99u);
    EXPECT_EQ(obj.m_fill.stopBlock->stopCount, 32);
}

// The first argument picks what the call is about: 1 the colour, 2 the width, 3 the style with its
// dash pattern. Giving a colour to a hidden outline must also show it, so the dash-none style goes
// and the width of 0 is replaced by the current outline's.
TEST(DrawPenBrush, ModifyPenSwitchesAHiddenOutlineOn)
{
    CDrawPenBrush obj(CRect(0, 0, 10, 10));
    obj.m_outline = {OutlineRecord::kGeometric | OutlineRecord::kDashNone, 0, 0, 0, 10};
    COLORREF colour = 0;
    EXPECT_FALSE(obj.GetOutlineColor(&colour));
    obj.ModifyPen(1, 0, 0, RGB(1, 2, 3), 0, 0);
    EXPECT_EQ(obj.m_outline.style, OutlineRecord::kGeometric);
    EXPECT_EQ(obj.m_outline.width, DrawingDefaults::CurrentOutline().width);
    EXPECT_TRUE(obj.GetOutlineColor(&colour));
    EXPECT_EQ(colour, RGB(1, 2, 3));
    obj.ModifyPen(2, 0, 55, 0, 0, 0);
    EXPECT_EQ(obj.m_outline.width, 55);
    obj.ModifyPen(3, 0x10001, 0, 0, 4, 0);
    EXPECT_EQ(obj.m_outline.style, 0x10001u);
    EXPECT_EQ(obj.m_outline.dashPattern, 4);
}

// Two entries precede the object's own: red from the fill lands at index 2 and green from the
// outline at 3. The fill's second colour of 0 adds no entry after them, hence a size of 4.
TEST(DrawPenBrush, UserColoursComeFromFillAndOutline)
{
    CTelvaDoc doc;
    doc.ResetUserColors();
    CDrawPenBrush obj(CRect(0, 0, 10, 10));
    obj.m_pDocument = &doc;
    obj.m_fill.kind = FillRecord::kHatch;
    obj.m_fill.colour = RGB(255, 0, 0);
    obj.m_fill.secondColour = 0;
    obj.m_outline.colour = RGB(0, 255, 0);
    obj.AddUserColors();
    ASSERT_EQ(doc.m_userColors.GetSize(), 4);
    EXPECT_EQ(doc.m_userColors[2], RGB(255, 0, 0));
    EXPECT_EQ(doc.m_userColors[3], RGB(0, 255, 0));
}

// The count is 1 while the document alone holds the picture, 2 once the fill has loaded it and 3
// with the clone. The inner block ends while the document still exists, and object and clone each
// give their reference back.
TEST(DrawPenBrush, FillPicturesAreCountedInTheirOwnDocumentOnly)
{
    CTelvaDoc doc;
    CSharedDib* picture = new CSharedDib;
    picture->SetPath("pic.png");
    doc.AddPicture(picture);
    {
        CDrawPenBrush obj(CRect(0, 0, 10, 10));
        obj.m_pDocument = &doc;
        obj.m_fill.kind = FillRecord::kPicture;
        strcpy(obj.m_fill.picturePath, "pic.png");
        obj.LoadPictureFill(&doc);
        EXPECT_EQ(picture->GetRefCount(), 2);
        std::unique_ptr<CTelvaObj> clone(obj.Clone());
        EXPECT_EQ(picture->GetRefCount(), 3);
    }
    EXPECT_EQ(picture->GetRefCount(), 1);

    // Without a document nothing is released, whichever document a view shows.
    CDrawPenBrush* orphan = new CDrawPenBrush(CRect(0, 0, 10, 10));
    // The path matches a picture the document does hold, so a release through the wrong document
    // would show in the count.
    orphan->m_fill.kind = FillRecord::kPicture;
    strcpy(orphan->m_fill.picturePath, "pic.png");
    delete orphan;
    EXPECT_EQ(doc.FindPicture("pic.png"), picture);
    EXPECT_EQ(picture->GetRefCount(), 1);
}

// Kind 20, the gradient, is special without being a picture fill; 5, 21 and 22 are both. Pattern
// names are matched with their case, and an unknown name gives -1.
TEST(DrawPenBrush, SpecialFillsByKind)
{
    CDrawPenBrush obj(CRect(0, 0, 10, 10));
    struct Case {
        LONG kind;
        BOOL special;
        BOOL picture;
    };
    const Case cases[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {5, 1, 1}, {20, 1, 0}, {21, 1, 1}, {22, 1, 1}};
    for (const Case& c : cases) {
        obj.m_fill.kind = c.kind;
        EXPECT_EQ(obj.HasSpecialFill(), c.special) << c.kind;
        EXPECT_EQ(obj.HasPictureFill(), c.picture) << c.kind;
        EXPECT_EQ(obj.NeedsSpecialFill(nullptr, nullptr), c.special) << c.kind;
    }
    EXPECT_EQ(CDrawPenBrush::FindPatternByName("Zig Zag"), 34);
    EXPECT_EQ(CDrawPenBrush::FindPatternByName("zig zag"), -1);
}

// ---- Filling polygons ------------------------------------------------------------------------

namespace {

// A rectangle as a one-polygon record whose points the test keeps.
struct SquareRecord {
    // The record points into this object's own arrays, so it is valid only while the object lives,
    // and the record in a copy would still point at the original's arrays.
    explicit SquareRecord(const CRect& r) : points{{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}}
    {
        record.pointCount = 4;
        record.points = points;
        record.polyCounts = counts;
        record.polygonCount = 1;
    }
    POINT points[4];
    INT counts[1] = {4};
    PolyPolygonRecord record;
};

class PenBrushFilling : public ::testing::Test {
protected:
    CTelvaApp app;
};

}  // namespace

// Each channel is multiplied by the shade, cut to a whole number and held at 255. At 0.333 the
// products are 66.6, 33.3 and 16.65, giving 66, 33 and 16; at 1.5 the red product of 300 becomes
// 255.
TEST_F(PenBrushFilling, SolidFillsTakeTheShadeFactor)
{
    struct Case {
        double shade;
        COLORREF expected;
    };
    const Case cases[] = {{1.0, RGB(200, 100, 50)}, {0.5, RGB(100, 50, 25)}, {0.333, RGB(66, 33, 16)},
                          {1.5, RGB(255, 150, 75)}, {0.0, RGB(0, 0, 0)}};
    CDrawPenBrush obj(CRect(0, 0, 10, 10));
    obj.m_fill = fill_test::Solid(RGB(200, 100, 50));
    for (const Case& c : cases) {
        fill_test::Surface surface(30, 30);
        SquareRecord square(CRect(5, 5, 25, 25));
        obj.FillPolygon(surface.dc(), nullptr, &square.record, c.shade, nullptr);
        EXPECT_EQ(surface.Pixel(10, 10), c.expected) << c.shade;
        EXPECT_EQ(surface.Pixel(2, 2), fill_test::kBackground);
        // The outline is not drawn: the polygon's own pixels only.
        EXPECT_EQ(surface.Pixel(26, 26), fill_test::kBackground);
    }
}

// The mapping makes 1440 logical units 96 pixels, so (50, 50) lies inside the square and (100, 50)
// outside it. The points stay in device pixels after the call, so a caller must not use them as
// logical coordinates again.
TEST_F(PenBrushFilling, SpecialFillsGoToTheRendererInDevicePixels)
{
    CDrawPenBrush obj(CRect(0, 0, 1440, 1440));
    obj.m_fill = fill_test::LinearGradient(RGB(255, 0, 0), RGB(0, 0, 255));
    fill_test::Surface surface(120, 120);
    CDC* pDC = surface.dc();
    pDC->SetMapMode(MM_ANISOTROPIC);
    pDC->SetWindowExt(1440, 1440);
    pDC->SetViewportExt(96, 96);
    SquareRecord square(CRect(0, 0, 1440, 1440));
    obj.FillPolygon(pDC, nullptr, &square.record, 1.0, nullptr);
    EXPECT_EQ(square.points[2].x, 96);   // converted in place
    EXPECT_EQ(square.points[2].y, 96);
    EXPECT_NE(surface.Pixel(50, 50), fill_test::kBackground);
    EXPECT_EQ(surface.Pixel(100, 50), fill_test::kBackground);
    // The DC's mapping is back.
    EXPECT_EQ(pDC->GetMapMode(), MM_ANISOTROPIC);
    EXPECT_EQ(pDC->GetViewportExt(), CSize(96, 96));
}

// Colours pass through unchanged until the palette device flag is on; then the result is a palette
// index. The last check has the palette still in place but the flag off, and gets the plain colour
// again.
TEST_F(PenBrushFilling, PaletteScreensGetTheNearestEntryOfTheFramePalette)
{
    EXPECT_EQ(CDrawPenBrush::GetPaletteColor(RGB(250, 251, 252)), RGB(250, 251, 252));
    app.InitPalettes();
    CMainFrame frame;
    app.m_pMainWnd = &frame;
    DrawingDefaults::PaletteDevice() = true;
    EXPECT_EQ(CDrawPenBrush::GetPaletteColor(RGB(250, 251, 252)), PALETTEINDEX(215));
    EXPECT_EQ(CDrawPenBrush::GetPaletteColor(RGB(0, 0, 130)), PALETTEINDEX(216));
    DrawingDefaults::PaletteDevice() = false;
    EXPECT_EQ(CDrawPenBrush::GetPaletteColor(RGB(0, 0, 130)), RGB(0, 0, 130));
    // The frame is a local and is destroyed before the fixture's application object, so the
    // pointer must not outlast it.
    app.m_pMainWnd = nullptr;
}

TEST_F(PenBrushFilling, PatternsAreColouredByTheirBits)
{
    // CreateBitmap expects each row padded to 16 bits, so 8 monochrome pixels take two bytes, and
    // the second byte of each pair stays 0.
    BYTE rows[16] = {};
    for (int y = 0; y < 8; ++y)
        rows[2 * y] = static_cast<BYTE>(y % 2 ? 0x0F : 0xF0);   // set bits are white in the bitmap
    CBitmap pattern;
    ASSERT_TRUE(pattern.CreateBitmap(8, 8, 1, 1, rows));
    CDrawPenBrush obj(CRect(0, 0, 10, 10));
    obj.m_fill.colour = RGB(255, 0, 0);
    obj.m_fill.secondColour = RGB(0, 0, 255);
    CBitmap colour;
    ASSERT_TRUE(obj.ColorizePattern(&pattern, &colour));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* pOld = dc.SelectObject(&colour);
    // Set bits take the fill's first colour and clear bits the second. Row 0 is 0xF0, so x = 0 is
    // red and x = 7 blue; row 1 is 0x0F and turns this round.
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(7, 0), RGB(0, 0, 255));
    EXPECT_EQ(dc.GetPixel(0, 1), RGB(0, 0, 255));
    EXPECT_EQ(dc.GetPixel(7, 1), RGB(255, 0, 0));
    dc.SelectObject(pOld);
}

TEST_F(PenBrushFilling, EveryPatternBitmapHoldsTheRowsOfItsName)
{
    // Top row first, bit 7 the leftmost pixel; a clear bit is the pattern's foreground.
    struct Rows {
        const char* name;
        BYTE rows[8];
    };
    // The names are lookup keys, so spelling and capitals must agree with PatternTable, as in
    // confeti or small grid. The order here does not matter, since each entry looks up its own
    // index.
    static const Rows kRows[CDrawPenBrush::kPatternCount] = {
        {"5%", {0xFF, 0xFF, 0x9F, 0xFF, 0xFF, 0xFF, 0xF9, 0xFF}},
        {"25%", {0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD}},
        {"50%", {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}},
        {"75%", {0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22}},
        {"Dashed downward diagonal", {0xFF, 0xFF, 0xEE, 0x77, 0xBB, 0xDD, 0xFF, 0xFF}},
        {"Dashed horizontal", {0xFF, 0xFF, 0x0F, 0xFF, 0xFF, 0xFF, 0xF0, 0xFF}},
        {"Dashed upward diagonal", {0xFF, 0xFF, 0xDD, 0xBB, 0x77, 0xEE, 0xFF, 0xFF}},
        {"Dashed vertical", {0xFD, 0xFD, 0xDF, 0xDF, 0xDF, 0xDF, 0xFD, 0xFD}},
        {"Dark downward diagonal", {0x99, 0xCC, 0x66, 0x33, 0x99, 0xCC, 0x66, 0x33}},
        {"Dark horizontal", {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00}},
        {"Diagonal brick", {0xBB, 0x7D, 0xFE, 0xFD, 0xFB, 0xF7, 0xEF, 0xD7}},
        {"Dotted diamond", {0xFD, 0xFF, 0x77, 0xFF, 0xDF, 0xFF, 0x77, 0xFF}},
        {"Dotted grid", {0xFF, 0xF7, 0xFF, 0xF7, 0xFF, 0x55, 0xFF, 0xF7}},
        {"Dark upward diagonal", {0x99, 0x33, 0x66, 0xCC, 0x99, 0x33, 0x66, 0xCC}},
        {"Dark vertical", {0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99}},
        {"Horizontal brick", {0xEF, 0xEF, 0x00, 0xFE, 0xFE, 0xFE, 0x00, 0xEF}},
        {"Large checker board", {0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F, 0xF0, 0xF0}},
        {"Large confeti", {0xFF, 0xF3, 0x72, 0x4E, 0xCF, 0xFF, 0xFF, 0xFF}},
        {"Light downward diagonal", {0x77, 0xBB, 0xDD, 0xEE, 0x77, 0xBB, 0xDD, 0xEE}},
        {"Large Grid", {0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0x00}},
        {"Light horizontal", {0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF}},
        {"Light upward diagonal", {0xEE, 0xDD, 0xBB, 0x77, 0xEE, 0xDD, 0xBB, 0x77}},
        {"Light vertical", {0xBB, 0xBB, 0xBB, 0xBB, 0xBB, 0xBB, 0xBB, 0xBB}},
        {"Narrow horizontal", {0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00}},
        {"Narrow vertical", {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}},
        {"Outlined diamond", {0xFD, 0xFA, 0x77, 0xAF, 0xDF, 0xAF, 0x77, 0xFA}},
        {"Small checker board", {0xDD, 0xAA, 0x77, 0xAA, 0xDD, 0xAA, 0x77, 0xAA}},
        {"Small confeti", {0xFF, 0xBB, 0xFF, 0xEE, 0xFF, 0xBB, 0xFF, 0xEE}},
        {"small grid", {0xDD, 0xDD, 0x00, 0xDD, 0xDD, 0xDD, 0x00, 0xDD}},
        {"Solid diamond", {0xC1, 0xE3, 0xF7, 0xFF, 0xF7, 0xE3, 0xC1, 0x80}},
        {"Wave", {0xD3, 0xBC, 0x7F, 0xEF, 0xD3, 0xBC, 0x7F, 0xEF}},
        {"Wide downward diagonal", {0x8F, 0xC7, 0xE3, 0xF1, 0xF8, 0x7C, 0x3E, 0x1F}},
        {"weave", {0xDD, 0xAE, 0x77, 0xAB, 0xDD, 0xBA, 0x77, 0xEB}},
        {"Wide upward diagonal", {0xF1, 0xE3, 0xC7, 0x8F, 0x1F, 0x3E, 0x7C, 0xF8}},
        {"Zig Zag", {0xBB, 0xD7, 0xEE, 0x7D, 0xBB, 0xD7, 0xEE, 0x7D}},
    };
    for (const Rows& expected : kRows) {
        SCOPED_TRACE(expected.name);
        const int pattern = CDrawPenBrush::FindPatternByName(expected.name);
        ASSERT_GE(pattern, 0);
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadBitmap(CDrawPenBrush::PatternTable[pattern].bitmapId));
        BITMAP info;
        ASSERT_NE(bitmap.GetBitmap(&info), 0);
        ASSERT_EQ(info.bmWidth, 8);
        ASSERT_EQ(info.bmHeight, 8);
        ASSERT_EQ(info.bmBitsPixel, 1);
        // bmWidthBytes is the distance between rows and includes their padding, so it sizes the
        // buffer and gives the start of each row.
        std::vector<BYTE> bits(size_t(info.bmWidthBytes) * 8);
        ASSERT_EQ(bitmap.GetBitmapBits(DWORD(bits.size()), bits.data()), DWORD(bits.size()));
        for (int y = 0; y < 8; ++y)
            EXPECT_EQ(int(bits[size_t(y) * size_t(info.bmWidthBytes)]), int(expected.rows[y])) << "row " << y;
    }
}

// Paints 16 by 16 pixels, two repeats of the 8 pixel pattern each way. The sum of 256 shows that
// no third colour appears, and the two counts that both colours are used.
TEST_F(PenBrushFilling, EveryPatternOfTheTableDrawsInTheFillsTwoColours)
{
    CDrawPenBrush obj(CRect(0, 0, 10, 10));
    obj.m_fill.kind = FillRecord::kPattern;
    obj.m_fill.colour = RGB(255, 0, 0);
    obj.m_fill.secondColour = RGB(0, 0, 255);
    for (int pattern = 0; pattern < CDrawPenBrush::kPatternCount; ++pattern) {
        SCOPED_TRACE(CDrawPenBrush::PatternTable[pattern].name);
        obj.m_fill.subKind = pattern;
        fill_test::Surface surface(16, 16);
        CDC* pDC = surface.dc();
        CBrush brush;
        CGdiObject* pOld = nullptr;
        obj.SelectFillBrush(nullptr, pDC, brush, pOld);
        ASSERT_NE(pOld, nullptr);
        COLORREF oldText = 0, oldBack = 0;
        // GDI paints a monochrome pattern brush in the DC's text and background colours, so they
        // have to be set before PatBlt.
        obj.SetFillColors(pDC, oldText, oldBack);
        pDC->PatBlt(0, 0, 16, 16, PATCOPY);
        int fill = 0, second = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                fill += surface.Pixel(x, y) == RGB(255, 0, 0);
                second += surface.Pixel(x, y) == RGB(0, 0, 255);
            }
        EXPECT_EQ(fill + second, 256);
        EXPECT_GT(fill, 0);
        EXPECT_GT(second, 0);
        // The brush is destroyed at the end of each pass, before the surface, so it must leave the
        // DC first.
        pDC->SelectObject(pOld);
    }
    // 50% is a checker board of single pixels.
    obj.m_fill.subKind = CDrawPenBrush::FindPatternByName("50%");
    fill_test::Surface surface(8, 8);
    CBrush brush;
    CGdiObject* pOld = nullptr;
    obj.SelectFillBrush(nullptr, surface.dc(), brush, pOld);
    COLORREF oldText = 0, oldBack = 0;
    obj.SetFillColors(surface.dc(), oldText, oldBack);
    surface.dc()->PatBlt(0, 0, 8, 8, PATCOPY);
    EXPECT_NE(surface.Pixel(0, 0), surface.Pixel(1, 0));
    EXPECT_EQ(surface.Pixel(0, 0), surface.Pixel(1, 1));
    surface.dc()->SelectObject(pOld);
}

// Square means an upright rectangle here, as the accepted box is 20 by 10. The crossed, slanted
// and missing-corner cases have that same bounding box, so the answer must come from the corners
// and their order. In the bow tie the step from (0, 0) to (20, 10) changes both coordinates at
// once.
TEST(PenBrushSquareBox, OnlyCornersInTurnAroundAnUprightBoxMakeOne)
{
    struct Case {
        CPoint corners[4];
        BOOL square;
    };
    const Case cases[] = {
        {{{0, 10}, {0, 0}, {20, 0}, {20, 10}}, TRUE},     // as a new shape sets them
        {{{20, 0}, {20, 10}, {0, 10}, {0, 0}}, TRUE},     // starting elsewhere
        {{{0, 0}, {0, 10}, {20, 10}, {20, 0}}, TRUE},     // the other way round
        {{{0, 0}, {20, 10}, {20, 0}, {0, 10}}, FALSE},    // crossed: a bow tie
        {{{4, 10}, {0, 0}, {16, 0}, {20, 10}}, FALSE},    // slanted
        {{{0, 0}, {0, 0}, {20, 0}, {20, 0}}, FALSE},      // folded onto a line
        {{{0, 10}, {0, 0}, {20, 0}, {0, 10}}, FALSE},     // a corner twice, one missing
    };
    for (const Case& c : cases) {
        CRect box;
        EXPECT_EQ(CDrawPenBrush::GetSquareBox(c.corners, box), c.square)
            << c.corners[0].x << "," << c.corners[0].y << " " << c.corners[1].x << "," << c.corners[1].y;
        if (c.square) {
            EXPECT_EQ(box, CRect(0, 0, 20, 10));
        }
    }
}

}  // namespace draw_pen_brush_tests
