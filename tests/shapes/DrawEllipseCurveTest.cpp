/*
 * Checks an ellipse shape that can be whole, a pie or an arc: the bytes it stores, the damaged
 * records it refuses, how it chooses its kind and how it is copied. MakeArc builds one known arc
 * and kArcTail holds the bytes that arc must store, so the two have to change together.
 * StoreObject, LoadObject and LoadCause run a single object through an archive tied to a
 * short-lived document, which supplies the file version. Storage tests join PenBrushPart and
 * kArcTail into a complete record, then compare, patch or shorten it. The last two tests send
 * ellipses through a whole document instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "model/PassiveEffects.h"
#include "model/DrawPenBrush.h"
#include "model/TelvaDoc.h"
#include "shapes/DrawEllipseCurve.h"
#include "tests/model/ModelTestSupport.h"

namespace draw_ellipse_curve_tests {

namespace {

// An arc over the right of the ellipse in the frame of the rectangle (0, 0)-(2000, 1000).
std::unique_ptr<CDrawEllipseCurve> MakeArc()
{
    auto e = std::make_unique<CDrawEllipseCurve>(CRect(0, 0, 2000, 1000));
    // For this frame the call gives the four points that kArcTail spells out: (0, 1000), (0, 0),
    // (2000, 0) and (2000, 1000).
    e->SetCornersFromBounds();
    e->m_kind = CDrawEllipseCurve::ELLIPSE_ARC;
    e->m_arcStart = ArcEnd{2, 0.5};
    e->m_arcEnd = ArcEnd{1, 0.25};
    e->m_outline = {0x10000, 30, RGB(0, 0, 255), 0, 10};
    // Without a fill, PenBrushPart has to carry over just the fill's kind to reproduce the same
    // bytes.
    e->m_fill.kind = FillRecord::kNone;
    return e;
}

Bytes StoreObject(CObject& obj, WORD version)
{
    // The version is a property of the document, so it must be set before the archive is opened on
    // it.
    CTelvaDoc doc;
    doc.m_nFormatVersion = version;
    return StoreForDocument(doc, [&](CArchive& ar) { obj.Serialize(ar); });
}

void LoadObject(CObject& obj, const Bytes& bytes, WORD version)
{
    CTelvaDoc doc;
    doc.m_nFormatVersion = version;
    LoadForDocument(doc, bytes, [&](CArchive& ar) { obj.Serialize(ar); });
}

// Returns the cause of the archive exception that loading raises, for tests that expect a record
// to be refused.
int LoadCause(CObject& obj, const Bytes& bytes, WORD version)
{
    CTelvaDoc doc;
    doc.m_nFormatVersion = version;
    return LoadErrorCause(doc, bytes, [&](CArchive& ar) { obj.Serialize(ar); });
}

// The filled and outlined part that every shape's record begins with, as that class writes it.
Bytes PenBrushPart(const CDrawEllipseCurve& e, WORD version)
{
    // A plain pen and brush object is given the same shared fields and stored by itself, so the
    // result ends exactly where the ellipse's own fields begin. A shared field that a test changes
    // must be copied here too, or the expected bytes will differ.
    CDrawPenBrush base(e.m_rcBounds);
    base.m_outline = e.m_outline;
    base.m_fill.kind = e.m_fill.kind;
    base.m_nWrapMode = e.m_nWrapMode;
    base.m_bLocked = e.m_bLocked;
    return StoreObject(base, version);
}

// The ellipse's own fields of MakeArc, written out by hand.
const char* const kArcTail =
    "0B 00"                       // kind 11
    " 00 00 00 00 E8 03 00 00"    // P0 (0, 1000)
    " 00 00 00 00 00 00 00 00"    // P1 (0, 0)
    " D0 07 00 00 00 00 00 00"    // P2 (2000, 0)
    " D0 07 00 00 E8 03 00 00"    // P3 (2000, 1000)
    " 02 00 88 13"                // start: quarter 2, 5000
    " 01 00 C4 09"                // end: quarter 1, 2500
    " 00 00";                     // no effects

}  // namespace

TEST(DrawEllipseCurve, NewEllipseTakesItsCornersFromTheBounds)
{
    CDrawEllipseCurve e(CRect(100, 200, 1540, 1640));
    EXPECT_EQ(e.m_kind, CDrawEllipseCurve::ELLIPSE_FULL);
    EXPECT_EQ(e.m_dragMode, 0u);
    EXPECT_EQ(e.m_pEffects, nullptr);
    e.SetCornersFromBounds();
    // The corners run from the bottom left over the top left and top right to the bottom right,
    // with y pointing down.
    EXPECT_EQ(e.m_corners[0], CPoint(100, 1640));
    EXPECT_EQ(e.m_corners[1], CPoint(100, 200));
    EXPECT_EQ(e.m_corners[2], CPoint(1540, 200));
    EXPECT_EQ(e.m_corners[3], CPoint(1540, 1640));
    // The default ends are the start of quarter 1 and the end of quarter 0, so going from start to
    // end passes through the whole ellipse.
    EXPECT_EQ(e.m_arcStart, (ArcEnd{1, 0.0}));
    EXPECT_EQ(e.m_arcEnd, (ArcEnd{0, 1.0}));
    CPoint centre;
    e.GetCenter(centre);
    EXPECT_EQ(centre, CPoint(820, 920));
    // Both default ends name the middle of the top edge.
    EXPECT_EQ(e.GetArcEndPoint(e.m_arcStart), e.GetArcEndPoint(e.m_arcEnd));

    // The corners are reset, the kind is not.
    e.m_kind = CDrawEllipseCurve::ELLIPSE_PIE;
    e.SetCornersFromBounds();
    EXPECT_EQ(e.m_kind, CDrawEllipseCurve::ELLIPSE_PIE);
}

TEST(DrawEllipseCurve, RecordIsTheSameInEveryFileVersion)
{
    for (WORD version : {WORD(150), WORD(151), WORD(200)}) {
        auto arc = MakeArc();
        // The ellipse's own bytes are the same constant for all three versions; the base part is
        // produced anew for each version and may differ.
        const Bytes expected = Concat({PenBrushPart(*arc, version), MakeBytes(kArcTail)});
        EXPECT_EQ(StoreObject(*arc, version), expected) << version;

        CDrawEllipseCurve loaded;
        LoadObject(loaded, expected, version);
        EXPECT_EQ(loaded.m_kind, CDrawEllipseCurve::ELLIPSE_ARC) << version;
        EXPECT_EQ(loaded.m_corners[2], CPoint(2000, 0));
        EXPECT_EQ(loaded.m_arcStart, (ArcEnd{2, 0.5}));
        EXPECT_EQ(loaded.m_arcEnd, (ArcEnd{1, 0.25}));
        EXPECT_EQ(loaded.m_pEffects, nullptr);
        // Storing the loaded object again also covers the fields that are not compared one by one
        // above.
        EXPECT_EQ(StoreObject(loaded, version), expected) << version;
    }
}

TEST(DrawEllipseCurve, ParametersKeepFourDecimals)
{
    auto arc = MakeArc();
    // The fifth decimal tells cutting off from rounding: 0.33337 times 10000 is 3333.7, stored as
    // 3333, while rounding would give 3334.
    arc->m_arcStart.t = 0.33337;
    const Bytes bytes = StoreObject(*arc, 200);
    // The start parameter is bytes 36 and 37 of the ellipse's own fields.
    const size_t tail = bytes.size() - MakeBytes(kArcTail).size();
    EXPECT_EQ(bytes[tail + 36], 0x05);   // 3333 = 0x0D05
    EXPECT_EQ(bytes[tail + 37], 0x0D);
    CDrawEllipseCurve loaded;
    LoadObject(loaded, bytes, 200);
    EXPECT_DOUBLE_EQ(loaded.m_arcStart.t, 0.3333);
}

TEST(DrawEllipseCurve, AnyNonZeroEffectsFlagReadsAContainer)
{
    auto arc = MakeArc();
    arc->m_pEffects = new CPassiveEffects;
    const Bytes stored = StoreObject(*arc, 200);
    const Bytes head = PenBrushPart(*arc, 200);
    // Cutting off as many bytes as the base part has leaves the ellipse's own fields and the
    // container behind them.
    Bytes tail(stored.begin() + static_cast<long>(head.size()), stored.end());
    // Flag 1, then the container as a new class: tag, schema, name, then its own record.
    const Bytes flagged = MakeBytes(std::string(kArcTail).substr(0, std::string(kArcTail).size() - 5));
    ASSERT_GE(tail.size(), flagged.size() + 2);
    EXPECT_EQ(Bytes(tail.begin(), tail.begin() + static_cast<long>(flagged.size())), flagged);
    EXPECT_EQ(tail[flagged.size()], 1);
    // The 2 skips the flag word, so the container can be put behind a different flag below.
    const Bytes container = Bytes(tail.begin() + static_cast<long>(flagged.size()) + 2, tail.end());
    // The 21 bytes compared next are the tag (2), the schema (2), the name's length (2) and the 15
    // letters of the name.
    ASSERT_GE(container.size(), 21u);
    EXPECT_EQ(Bytes(container.begin(), container.begin() + 2), MakeBytes("FF FF"));
    EXPECT_EQ(Bytes(container.begin() + 4, container.begin() + 21), MakeBytes("0F 00 'CPassiveEffects'"));

    // The last flag is 0x8000, whose low byte is zero: a reader that looked at one byte would miss
    // it.
    for (const char* flag : {"01 00", "02 00", "00 80"}) {
        CDrawEllipseCurve loaded;
        LoadObject(loaded, Concat({head, flagged, MakeBytes(flag), container}), 200);
        EXPECT_NE(loaded.m_pEffects, nullptr) << flag;
    }
}

TEST(DrawEllipseCurve, DamagedRecordsAreArchiveErrorsAndChangeNothing)
{
    // Each case overwrites a few bytes of a good record and names the cause the load must report.
    struct Case {
        size_t offset;      // into the ellipse's own fields
        const char* bytes;
        int cause;
    };
    // Parameters are stored in ten thousandths, so 10000 is the largest valid one (1.0); 0x2711 is
    // 10001, just above it. Quarters run from 0 to 3, and a bad quarter has a different cause from
    // a bad parameter.
    const Case cases[] = {
        {0, "0D 00", CArchiveException::generic},     // kind 13
        {0, "00 00", CArchiveException::generic},     // kind 0
        {34, "04 00", CArchiveException::badIndex},   // start quarter 4
        {38, "FF FF", CArchiveException::badIndex},   // end quarter 65535
        {36, "11 27", CArchiveException::generic},    // start parameter 10001
        {40, "FF FF", CArchiveException::generic},    // end parameter 6.5535
        {2, "00 00 00 40", CArchiveException::generic},  // P0.x far outside any page
    };
    auto arc = MakeArc();
    const Bytes head = PenBrushPart(*arc, 200);
    for (const Case& c : cases) {
        // Built afresh for each case, so that patches do not add up.
        Bytes tail = MakeBytes(kArcTail);
        const Bytes patch = MakeBytes(c.bytes);
        std::copy(patch.begin(), patch.end(), tail.begin() + static_cast<long>(c.offset));
        // The small frame makes a leak visible: corner 2 is (10, 0) here, while the damaged record
        // would bring (2000, 0).
        CDrawEllipseCurve loaded(CRect(0, 0, 10, 10));
        loaded.SetCornersFromBounds();
        EXPECT_EQ(LoadCause(loaded, Concat({head, tail}), 200), c.cause) << c.offset << " " << c.bytes;
        EXPECT_EQ(loaded.m_corners[2], CPoint(10, 0)) << c.offset;
        EXPECT_EQ(loaded.m_kind, CDrawEllipseCurve::ELLIPSE_FULL);
        EXPECT_EQ(loaded.m_arcEnd, (ArcEnd{0, 1.0}));
    }
    // A record cut short anywhere.
    const Bytes whole = Concat({head, MakeBytes(kArcTail)});
    // Starts with none of the ellipse's own bytes present and goes up in steps of three to 42 of
    // 44, where just the flag is lacking.
    for (size_t cut = head.size(); cut < whole.size(); cut += 3) {
        CDrawEllipseCurve loaded;
        EXPECT_EQ(LoadCause(loaded, Bytes(whole.begin(), whole.begin() + static_cast<long>(cut)), 200),
                  CArchiveException::endOfFile)
            << cut;
    }
    // A flag announcing effects followed by an object of another class.
    CDrawPenBrush stranger(CRect(0, 0, 5, 5));
    const Bytes other = StoreBytes([&](CArchive& ar) { ar << static_cast<CObject*>(&stranger); });
    Bytes tail = MakeBytes(kArcTail);
    // The flag is the last word of the record and is stored low byte first, so this turns it into
    // 1.
    tail[tail.size() - 2] = 1;
    CDrawEllipseCurve loaded;
    // The exact cause is left open here; what matters is that the load fails and the ellipse ends
    // up without effects.
    EXPECT_NE(LoadCause(loaded, Concat({head, tail, other}), 200), -1);
    EXPECT_EQ(loaded.m_pEffects, nullptr);
}

TEST(DrawEllipseCurve, KindFollowsTheDistanceOfTheEnds)
{
    // Along the top of a wide, flat frame the points of quarter 1 lie on one row of twips.
    CDrawEllipseCurve e(CRect(0, 0, 20000, 10000));
    e.SetCornersFromBounds();
    // The end of quarter 0 is the middle of the top edge, from which the distances are measured.
    const CPoint top = e.GetArcEndPoint(ArcEnd{0, 1.0});
    // Finds an end in quarter 1 whose point, rounded to whole twips, lies exactly the given
    // distance from the top. The steps of a millionth are small enough to meet each whole distance
    // on the way, and squares are compared to stay in integers.
    auto endAtDistance = [&](int distance) {
        for (int i = 1; i < 20000; ++i) {
            const ArcEnd end{1, i / 1000000.0};
            const CPoint p = e.GetArcEndPoint(end);
            const int dx = p.x - top.x, dy = p.y - top.y;
            if (dx * dx + dy * dy == distance * distance)
                return end;
        }
        // Reports the failure and still returns an end, as a fatal assertion cannot be used in a
        // function that returns a value.
        ADD_FAILURE() << "no end " << distance << " twips away";
        return ArcEnd{1, 0.0};
    };
    e.m_arcStart = ArcEnd{0, 1.0};
    // 59 and 60 twips lie on either side of the limit: closer ends make a whole ellipse, and from
    // 60 on the argument chooses between pie (TRUE) and arc (FALSE).
    e.m_arcEnd = endAtDistance(59);
    e.UpdateKind(TRUE);
    EXPECT_EQ(e.m_kind, CDrawEllipseCurve::ELLIPSE_FULL);
    e.m_arcEnd = endAtDistance(60);
    e.UpdateKind(TRUE);
    EXPECT_EQ(e.m_kind, CDrawEllipseCurve::ELLIPSE_PIE);
    e.UpdateKind(FALSE);
    EXPECT_EQ(e.m_kind, CDrawEllipseCurve::ELLIPSE_ARC);
    // Both ends kept whatever the kind.
    EXPECT_EQ(e.m_arcStart, (ArcEnd{0, 1.0}));
}

TEST(DrawEllipseCurve, ClonesAreIndependentCopies)
{
    auto arc = MakeArc();
    arc->m_bLocked = 1;
    arc->m_nWrapMode = 2;
    // The drag mode and the saved corners belong to a drag in progress, so they are set here to
    // show that the clone starts without them.
    arc->m_dragMode = 3;
    arc->m_pEffects = new CPassiveEffects;
    arc->SaveCoords(1000, 500);
    std::unique_ptr<CDrawEllipseCurve> copy(static_cast<CDrawEllipseCurve*>(arc->Clone()));
    ASSERT_TRUE(copy->IsKindOf(RUNTIME_CLASS(CDrawEllipseCurve)));
    EXPECT_EQ(copy->m_bLocked, 1);
    EXPECT_EQ(copy->m_nWrapMode, 2);
    EXPECT_EQ(copy->m_dragMode, 0u);
    EXPECT_EQ(copy->m_pSavedCorners, nullptr);
    EXPECT_EQ(copy->m_kind, arc->m_kind);
    EXPECT_EQ(copy->m_arcStart, arc->m_arcStart);
    EXPECT_EQ(copy->m_arcEnd, arc->m_arcEnd);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(copy->m_corners[i], arc->m_corners[i]);
    EXPECT_EQ(copy->m_rcBounds, arc->m_rcBounds);
    ASSERT_NE(copy->m_pEffects, nullptr);
    // The container must be a second object, since each ellipse deletes its own; a shared pointer
    // would be deleted twice.
    EXPECT_NE(copy->m_pEffects, arc->m_pEffects);
    // Each goes with its own container.
    arc.reset();
    EXPECT_EQ(copy->m_pEffects->GetCount(), 0);

    CTelvaDoc doc;
    CDrawEllipseCurve plain(CRect(0, 0, 100, 100));
    // A null document is accepted, and the new object then belongs to the caller, who deletes it.
    CTelvaObj* added = plain.CloneInto(nullptr);
    EXPECT_NE(added, nullptr);
    delete added;
}

TEST(DrawEllipseCurve, DocumentsWithEllipsesSaveAgainByteForByte)
{
    for (WORD version : {WORD(200), WORD(151), WORD(150)}) {
        CTelvaDoc doc;
        doc.OnNewDocument();
        // The document takes over the released ellipse; the same holds for the two added below.
        doc.Add(MakeArc().release());
        auto pie = MakeArc();
        pie->m_kind = CDrawEllipseCurve::ELLIPSE_PIE;
        pie->m_pEffects = new CPassiveEffects;
        doc.Add(pie.release());
        CDrawEllipseCurve* whole = new CDrawEllipseCurve(CRect(100, 200, 1540, 1640));
        whole->SetCornersFromBounds();
        doc.Add(whole);
        // Set after the objects are added and right before storing, since the version decides how
        // the document is written.
        doc.m_nFormatVersion = version;
        const Bytes bytes = StoreForDocument(doc, [&](CArchive& ar) { doc.Serialize(ar); });

        CTelvaDoc back;
        LoadForDocument(back, bytes, [&](CArchive& ar) { back.Serialize(ar); });
        CObList objects;
        back.GetPageObjectsAt(objects, 0);
        ASSERT_EQ(objects.GetCount(), 3) << version;
        const auto* first = dynamic_cast<CDrawEllipseCurve*>(objects.GetHead());
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->m_kind, CDrawEllipseCurve::ELLIPSE_ARC);
        const auto* second = dynamic_cast<CDrawEllipseCurve*>(objects.GetAt(objects.FindIndex(1)));
        ASSERT_NE(second, nullptr);
        EXPECT_NE(second->m_pEffects, nullptr);
        // The second save must use the same version as the first for the bytes to be comparable.
        back.m_nFormatVersion = version;
        EXPECT_EQ(StoreForDocument(back, [&](CArchive& ar) { back.Serialize(ar); }), bytes) << version;
    }
}

TEST(DrawEllipseCurve, DocumentWithADamagedEllipseIsRefusedWithTheCause)
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    doc.Add(MakeArc().release());
    doc.m_nFormatVersion = 200;
    Bytes bytes = StoreForDocument(doc, [&](CArchive& ar) { doc.Serialize(ar); });
    const Bytes tail = MakeBytes(kArcTail);
    // Looks for the arc's 44 own bytes within the document, so the test does not depend on what is
    // stored around them.
    const auto at = std::search(bytes.begin(), bytes.end(), tail.begin(), tail.end());
    ASSERT_NE(at, bytes.end());
    // Offset 34 is the low byte of the start quarter, as in the table of damaged records above,
    // and the same cause must come out through the document's own loading.
    at[34] = 7;   // start quarter 7
    CTelvaDoc back;
    EXPECT_EQ(LoadErrorCause(back, bytes, [&](CArchive& ar) { back.Serialize(ar); }), CArchiveException::badIndex);
}

}  // namespace draw_ellipse_curve_tests
