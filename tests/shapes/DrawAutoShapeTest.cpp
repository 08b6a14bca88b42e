// The auto-shape object: its kinds, the stored record of each kind, damaged records and copies.
#include <gtest/gtest.h>

#include <memory>

#include "model/PassiveEffects.h"
#include "model/DrawPenBrush.h"
#include "model/TelvaDoc.h"
#include "shapes/DrawAutoShape.h"
#include "tests/shapes/AutoShapeTestSupport.h"
#include "model/Page.h"
#include "tests/model/DamagedDocuments.h"
#include "tests/model/ModelTestSupport.h"

namespace draw_auto_shape_tests {

namespace {

// Serializes the object through an archive tied to a scratch document. The object takes the format
// version from that document, so the same shape can be stored as several versions.
Bytes StoreObject(CObject& obj, WORD version = 200)
{
    CTelvaDoc doc;
    doc.m_nFormatVersion = version;
    return StoreForDocument(doc, [&](CArchive& ar) { obj.Serialize(ar); });
}

void LoadObject(CObject& obj, const Bytes& bytes, WORD version = 200)
{
    CTelvaDoc doc;
    doc.m_nFormatVersion = version;
    LoadForDocument(doc, bytes, [&](CArchive& ar) { obj.Serialize(ar); });
}

// Loads the record and hands back the cause of the archive exception. The damaged-record test
// treats -1 as a load that raised none.
int LoadCause(CObject& obj, const Bytes& bytes)
{
    CTelvaDoc doc;
    doc.m_nFormatVersion = 200;
    return LoadErrorCause(doc, bytes, [&](CArchive& ar) { obj.Serialize(ar); });
}

// Gives the bytes that precede the shape's own fields, by storing a plain base object with the
// same state. Only the kind of the fill is copied, so a test that changes another fill field on
// the shape must copy it here too, or the expected bytes will differ.
Bytes PenBrushPart(const CDrawAutoShape& shape, WORD version = 200)
{
    CDrawPenBrush base(shape.m_rcBounds);
    base.m_outline = shape.m_outline;
    base.m_fill.kind = shape.m_fill.kind;
    base.m_nWrapMode = shape.m_nWrapMode;
    base.m_bLocked = shape.m_bLocked;
    return StoreObject(base, version);
}

// Low byte first: 300 is 0x012C and becomes 2C 01.
void AppendWord(Bytes& bytes, int value)
{
    bytes.push_back(static_cast<unsigned char>(value & 0xFF));
    bytes.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

// Eight bytes a point, x before y, each low byte first. The cast to unsigned before the shift
// gives negative coordinates their two's complement bytes, so -1 becomes FF FF FF FF.
void AppendPoint(Bytes& bytes, const CPoint& p)
{
    for (LONG v : {p.x, p.y})
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<unsigned char>((static_cast<unsigned long>(v) >> (8 * i)) & 0xFF));
}

// The shape's own fields written out by hand: kind, adjustment count and points, corners, and
// the two words of no effects and no text.
Bytes OwnFields(int kind, int count, const CPoint* adjust, const CPoint* corners)
{
    Bytes bytes;
    AppendWord(bytes, kind);
    AppendWord(bytes, count);
    // With a count of zero the loop never touches the array, so callers may pass a null pointer
    // for it.
    for (int i = 0; i < count; ++i)
        AppendPoint(bytes, adjust[i]);
    for (int i = 0; i < 4; ++i)
        AppendPoint(bytes, corners[i]);
    AppendWord(bytes, 0);
    AppendWord(bytes, 0);
    return bytes;
}

}  // namespace

TEST(DrawAutoShape, KindsHaveTheirCountsAndNoKindOutsideTheRangeHasAny)
{
    // The last two columns are the outline's point counts, plain and typed. The typed count is
    // never below the plain one: kind 31 has 4 and 6, kind 43 has 134 and 135, and kind 32 has 260
    // for both.
    struct Row {
        int kind, adjust, plain, typed;
    };
    // Kinds 31 to 54 are the valid range; the rows for 30 and 55 probe the first value beyond each
    // end and expect zero throughout.
    const Row rows[] = {{31, 0, 4, 6},    {32, 0, 260, 260}, {33, 1, 4, 6},    {34, 1, 4, 6},   {35, 0, 4, 6},
                        {36, 1, 133, 133}, {37, 1, 8, 10},    {38, 1, 12, 14},  {39, 1, 133, 133}, {40, 0, 5, 7},
                        {41, 0, 4, 6},    {42, 1, 7, 9},     {43, 1, 134, 135}, {44, 1, 5, 7},   {45, 1, 6, 8},
                        {46, 1, 3, 5},    {47, 0, 3, 5},     {48, 0, 10, 12},  {49, 1, 32, 34},  {50, 1, 64, 66},
                        {51, 1, 7, 9},    {52, 1, 7, 9},     {53, 1, 7, 9},    {54, 1, 7, 9},   {30, 0, 0, 0},
                        {55, 0, 0, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        EXPECT_EQ(CDrawAutoShape::AdjustCountOf(row.kind), row.adjust);
        EXPECT_EQ(CDrawAutoShape::OutlinePointCountOf(row.kind), row.plain);
        EXPECT_EQ(CDrawAutoShape::TypedPointCountOf(row.kind), row.typed);
    }
    // A kind outside the range draws nothing and offers only the frame handles.
    auto odd = MakeAutoShape(60);
    EXPECT_EQ(odd->GetShapeHandleCount(nullptr), 8);
    EXPECT_TRUE(odd->GetDocOutline(nullptr).empty());
}

TEST(DrawAutoShape, EveryKindsRecordRoundTripsByteForByte)
{
    for (int kind = CDrawAutoShape::kFirstKind; kind <= CDrawAutoShape::kLastKind; ++kind) {
        SCOPED_TRACE(kind);
        auto shape = MakeAutoShape(kind, CRect(100, 200, 2100, 1200));
        shape->m_outline.width = 30;
        const int n = shape->GetAdjustCount();
        // The shape's own fields are expected to be the same in all three versions. Only the base
        // part is built per version.
        for (WORD version : {WORD(150), WORD(151), WORD(200)}) {
            const Bytes expected =
                Concat({PenBrushPart(*shape, version), OwnFields(kind, n, shape->m_adjust, shape->m_corners)});
            EXPECT_EQ(StoreObject(*shape, version), expected) << version;
            CDrawAutoShape loaded;
            // Loads the handwritten bytes and not the ones just stored, so a mistake made alike in
            // the writer and the reader cannot cancel itself out.
            LoadObject(loaded, expected, version);
            EXPECT_EQ(loaded.m_kind, kind);
            EXPECT_EQ(loaded.m_corners[2], CPoint(2100, 1200));
            if (n) {
                EXPECT_EQ(loaded.m_adjust[0], shape->m_adjust[0]);
            }
            EXPECT_EQ(loaded.m_pEffects, nullptr);
            EXPECT_EQ(loaded.m_pTextBlock, nullptr);
            // Storing the loaded shape again also covers the fields that have no check of their
            // own above, such as the outline and the remaining corners.
            EXPECT_EQ(StoreObject(loaded, version), expected) << version;
        }
    }
}

TEST(DrawAutoShape, ShapesWithoutAdjustmentWriteACountOfZeroAndNoPoint)
{
    // These are the kinds with an adjustment count of 0 in the table of the first test.
    for (int kind : {31, 32, 35, 40, 41, 47, 48}) {
        SCOPED_TRACE(kind);
        auto shape = MakeAutoShape(kind);
        const Bytes own = OwnFields(kind, 0, nullptr, shape->m_corners);
        // Kind word, count word, four corners of eight bytes, then the effects and text words: 40
        // bytes in all.
        EXPECT_EQ(own.size(), 2u + 2u + 32u + 4u);
        EXPECT_EQ(StoreObject(*shape), Concat({PenBrushPart(*shape), own}));
    }
}

TEST(DrawAutoShape, DamagedRecordsAreRefusedAndLeaveTheShapeAsItWas)
{
    auto shape = MakeAutoShape(33);
    const CPoint adjust[3] = {CPoint(1, 2), CPoint(3, 4), CPoint(5, 6)};
    struct Case {
        const char* what;
        Bytes record;
        int cause;
    };
    Bytes noTextObject = Concat({PenBrushPart(*shape), OwnFields(33, 1, adjust, shape->m_corners)});
    // The text word is the last one in the record, so its low byte sits two from the end. Setting
    // it to 1 leaves the reader looking for an object where the bytes stop.
    noTextObject[noTextObject.size() - 2] = 1;   // a text block promised, then nothing
    const Case cases[] = {
        // More adjustment points than the two the shape has room for.
        {"three points", Concat({PenBrushPart(*shape), OwnFields(33, 3, adjust, shape->m_corners)}),
         CArchiveException::badIndex},
        {"text promised", noTextObject, CArchiveException::endOfFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The target differs from the records in kind and frame, so a field taken over before the
        // load fails would show in the checks below.
        auto target = MakeAutoShape(44, CRect(0, 0, 500, 500));
        const CPoint before = target->m_adjust[0];
        const int cause = LoadCause(*target, c.record);
        EXPECT_NE(cause, -1);
        // Only the count error is held to its exact cause. For the promised text block, an
        // exception of whatever cause is enough.
        if (c.cause == CArchiveException::badIndex) {
            EXPECT_EQ(cause, c.cause);
        }
        EXPECT_EQ(target->m_kind, 44);
        EXPECT_EQ(target->m_adjust[0], before);
        EXPECT_EQ(target->m_corners[2], CPoint(500, 500));
    }
    // Two points, more than the kind uses, still read: the file decides how many.
    const Bytes two = Concat({PenBrushPart(*shape), OwnFields(33, 2, adjust, shape->m_corners)});
    // Kind 33 uses one adjustment point, yet a count of 2 fits the array and loads, while the 3
    // above is refused. The limit is the room in the shape, not the kind's own count.
    CDrawAutoShape loaded;
    LoadObject(loaded, two);
    EXPECT_EQ(loaded.m_adjust[1], CPoint(3, 4));
}

TEST(DrawAutoShape, CloneKeepsLockWrapGeometryAndOwnsItsEffects)
{
    auto shape = MakeAutoShape(42);
    shape->m_bLocked = 1;
    shape->m_nWrapMode = 3;
    shape->m_pEffects = new CPassiveEffects;
    // Clone returns a base pointer to a new object that the caller must delete, hence the cast and
    // the smart pointer.
    std::unique_ptr<CDrawAutoShape> copy(static_cast<CDrawAutoShape*>(shape->Clone()));
    EXPECT_EQ(copy->m_bLocked, 1);
    EXPECT_EQ(copy->m_nWrapMode, 3);
    EXPECT_EQ(copy->m_kind, 42);
    EXPECT_EQ(copy->m_adjust[0], shape->m_adjust[0]);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(copy->m_corners[i], shape->m_corners[i]);
    ASSERT_NE(copy->m_pEffects, nullptr);
    // Each shape owns its effects, so a shared pointer would be deleted twice when both shapes go.
    EXPECT_NE(copy->m_pEffects, shape->m_pEffects);
    EXPECT_EQ(copy->m_pSavedCorners, nullptr);
}

TEST(DrawAutoShape, ADocumentOfEveryKindReopensByteIdentically)
{
    for (WORD version : {CTelvaDoc::kVersion150, CTelvaDoc::kVersion200}) {
        CTelvaDoc doc;
        doc.OnNewDocument();
        for (int kind = CDrawAutoShape::kFirstKind; kind <= CDrawAutoShape::kLastKind; ++kind) {
            // Each kind gets a frame of its own: kind 31 starts at x = 3100 and ends at 4600.
            auto shape = MakeAutoShape(kind, CRect(kind * 100, 500, kind * 100 + 1500, 1400));
            // Turned a little, so that the frame and the adjustment are not axis-aligned.
            const CPoint c = shape->GetFrameCentre();
            // The cosine and sine of 30 degrees, about the centre of the frame.
            shape->Rotate(0.8660254, 0.5, c.x, c.y);
            // The document takes over ownership, so the smart pointer has to let go.
            doc.Add(shape.release());
        }
        const Bytes saved = DamagedDocuments::SaveContents(doc, version);
        CTelvaDoc reopened;
        LoadForDocument(reopened, saved, [&](CArchive& ar) { reopened.Serialize(ar); });
        CObList& objects = DamagedDocuments::PageOf(reopened)->m_objects;
        // Kinds 31 to 54 make 24 objects. This must hold before the tail is fetched, since an
        // empty list has none.
        ASSERT_EQ(objects.GetCount(), 24) << version;
        auto* last = dynamic_cast<CDrawAutoShape*>(objects.GetTail());
        ASSERT_NE(last, nullptr);
        // Being the last one added, the highest kind must come back at the tail, which shows that
        // the order survives.
        EXPECT_EQ(last->m_kind, CDrawAutoShape::kDownArrow);
        EXPECT_EQ(DamagedDocuments::SaveContents(reopened, version), saved) << version;
    }
}

}  // namespace draw_auto_shape_tests
