/*
 * Pins down the bytes a curve writes to an archive and how it reads them back, including damaged
 * input. Expected records are joined from two parts: a head, made by serializing just the
 * pen-brush base for a given version, and a tail of words and segments spelled out by hand. Store,
 * Load and LoadError each run the curve's Serialize against a local document whose version is set
 * first. A change to the stored layout therefore has to be repeated in the handwritten tails.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/DrawPenBrush.h"
#include "tests/curves/CurveTestSupport.h"
#include "tests/model/ModelTestSupport.h"

namespace curve_core_storage_tests {

using namespace curve_test;

namespace {

Bytes Word(WORD v)
{
    return WordBytes(v);
}


// The outline-and-fill part every pen-brush object stores first, for a version.
Bytes PenBrushHead(const CDrawPenBrush& like, WORD version)
{
    // Only the bounds, the outline and the fill's kind and colour are taken over. A sample curve
    // that sets other stored base fields would no longer match these bytes.
    CDrawPenBrush head(like.m_rcBounds);
    head.m_outline = like.m_outline;
    head.m_fill.FreeStopBlock();
    head.m_fill.kind = like.m_fill.kind;
    head.m_fill.colour = like.m_fill.colour;
    CTelvaDoc doc;
    // The version reaches Serialize only through the document, so it has to be set before the
    // archive is run.
    doc.m_nFormatVersion = version;
    return StoreForDocument(doc, [&](CArchive& ar) { head.CDrawPenBrush::Serialize(ar); });
}

Bytes Store(CCurveCore& curve, WORD version)
{
    CTelvaDoc doc;
    doc.m_nFormatVersion = version;
    return StoreForDocument(doc, [&](CArchive& ar) { curve.Serialize(ar); });
}

void Load(CCurveCore& curve, const Bytes& bytes, WORD version)
{
    CTelvaDoc doc;
    doc.m_nFormatVersion = version;
    LoadForDocument(doc, bytes, [&](CArchive& ar) { curve.Serialize(ar); });
    // The document is a local that dies on return, so the curve must not keep pointing at it.
    curve.m_pDocument = nullptr;
}

// Gives the cause of the archive exception, or -1 when the record loads. The curve is destroyed
// here even after a failed read, so a half-read curve must be destructible.
int LoadError(const Bytes& bytes, WORD version = 200)
{
    CTelvaDoc doc;
    doc.m_nFormatVersion = version;
    CCurveCore curve;
    return LoadErrorCause(doc, bytes, [&](CArchive& ar) { curve.Serialize(ar); });
}

// An open curve (begin arrow 2) of a line and a curve, and a closed empty subpath.
void MakeSample(CCurveCore& curve)
{
    MakePlain(curve);
    // This rectangle deliberately disagrees with the geometry, whose points run from 10 to 80, so
    // that a reader can be seen to recompute the bounds.
    curve.m_rcBounds = CRect(1, 2, 3, 4);
    curve.beginArrow = 2;
    // The selected node is editing state; it is set so that the tests can show it does not reach
    // the file.
    AddPath(curve, FALSE, {Line({10, 20}, {30, 40}), Curve({30, 40}, {50, 40}, {70, 60}, {70, 80}, SEG_CURVE_SMOOTH)})
        ->selectedNodes.Add(2);
    curve.AddSubpath(TRUE);
}

Bytes SampleTail()
{
    // Each segment is its kind followed by start, control 1, control 2 and end. A line is stored
    // with all four points too: its first control repeats the start and its second the end.
    return Concat({Word(2), Word(0), Word(0),             // arrows, no distortion effects
                   Word(2),                               // two subpaths
                   Word(0), Word(2),                      // open, two segments
                   SegmentBytes(1, {10, 20, 10, 20, 30, 40, 30, 40}),
                   SegmentBytes(16, {30, 40, 50, 40, 70, 60, 70, 80}),
                   Word(1), Word(0),                      // closed, no segment
                   Word(0)});                             // no passive effects
}

}  // namespace

TEST(CurveCoreStorage, RecordIsTheSameInEveryFileVersion)
{
    for (WORD version : {WORD(150), WORD(151), WORD(200)}) {
        SCOPED_TRACE(version);
        CCurveCore curve;
        MakeSample(curve);
        // Only the head is built for the version; the same tail is expected after it for all
        // three.
        const Bytes head = PenBrushHead(curve, version);
        const Bytes expected = Concat({head, SampleTail()});
        EXPECT_EQ(Store(curve, version), expected);

        CCurveCore read;
        Load(read, expected, version);
        EXPECT_EQ(read.beginArrow, 2);
        EXPECT_EQ(read.endArrow, 0);
        ASSERT_EQ(read.GetSubpathCount(), 2);
        EXPECT_EQ(read.GetSubpath(0)->closed, 0);
        EXPECT_EQ(read.GetSubpath(1)->closed, 1);
        EXPECT_EQ(read.GetSegmentCount(1), 0);
        const CBezierSegment& curveSegment = *read.GetSubpath(0)->GetSegment(1);
        EXPECT_EQ(curveSegment.kind, SEG_CURVE_SMOOTH);
        EXPECT_EQ(curveSegment.control2.x, 70);
        EXPECT_EQ(curveSegment.control2.y, 60);
        // Nothing of the editing state is stored.
        EXPECT_TRUE(read.GetSubpath(0)->selectedNodes.IsEmpty());
        EXPECT_EQ(read.GetSubpath(0)->savedCoords, nullptr);
        // The stored rectangle gives way to the control-point box of the subpaths, with the
        // begin arrowhead.
        EXPECT_EQ(read.m_rcBounds, read.CalcBounds());
        // The arrowhead sits at the start, (10, 20), and may push the left side further out, hence
        // the inequality. Right and bottom come from the curve's end point (70, 80) and are exact.
        EXPECT_LE(read.m_rcBounds.left, 10);
        EXPECT_EQ(read.m_rcBounds.right, 70);
        EXPECT_EQ(read.m_rcBounds.bottom, 80);
        // Only the part after the head is compared, because the head now holds the recomputed
        // rectangle instead of (1, 2, 3, 4). The size check keeps the iterator arithmetic within
        // the buffer.
        const Bytes again = Store(read, version);
        ASSERT_GT(again.size(), head.size());
        EXPECT_EQ(Bytes(again.begin() + static_cast<long>(head.size()), again.end()), SampleTail());
    }
}

TEST(CurveCoreStorage, DamagedRecordsRaiseTheArchiveError)
{
    CCurveCore like;
    MakePlain(like);
    like.m_rcBounds = CRect(1, 2, 3, 4);
    const Bytes head = PenBrushHead(like, 200);
    const Bytes line = SegmentBytes(1, {0, 0, 0, 0, 9, 9, 9, 9});
    struct Case {
        const char* what;
        Bytes tail;
        int cause;
    };
    // The tails begin with two arrows, a distortion count of 0 and the subpath count; a subpath is
    // its closed flag, its segment count and its segments. Impossible values must give generic,
    // while counts larger than the data must end in endOfFile. In the end-point case the width
    // would be 2130706432 + 150994827 = 2281701259, above the LONG maximum of 2147483647.
    const Case cases[] = {
        {"a segment kind outside the five", Concat({Word(0), Word(0), Word(0), Word(1), Word(0), Word(1),
                                                    SegmentBytes(3, {0, 0, 0, 0, 9, 9, 9, 9}), Word(0)}),
         CArchiveException::generic},
        {"kind 0", Concat({Word(0), Word(0), Word(0), Word(1), Word(0), Word(1),
                           SegmentBytes(0, {0, 0, 0, 0, 9, 9, 9, 9}), Word(0)}),
         CArchiveException::generic},
        {"more segments than bytes", Concat({Word(0), Word(0), Word(0), Word(1), Word(0), Word(0xFFFF), line}),
         CArchiveException::endOfFile},
        {"more subpaths than bytes", Concat({Word(0), Word(0), Word(0), Word(0xFFFF), Word(0), Word(0)}),
         CArchiveException::endOfFile},
        {"cut inside a segment", Concat({Word(0), Word(0), Word(0), Word(1), Word(0), Word(1),
                                         Bytes(line.begin(), line.begin() + 20)}),
         CArchiveException::endOfFile},
        {"no passive flag", Concat({Word(0), Word(0), Word(0), Word(1), Word(0), Word(1), line}),
         CArchiveException::endOfFile},
        // Widths of such a curve would leave the 32-bit range.
        {"an end point beyond the coordinate range",
         Concat({Word(0), Word(0), Word(0), Word(1), Word(0), Word(1),
                 SegmentBytes(1, {-150994827, 0, 0, 0, 9, 9, 2130706432, 9}), Word(0)}),
         CArchiveException::generic},
        {"a control point beyond the coordinate range",
         Concat({Word(0), Word(0), Word(0), Word(1), Word(0), Word(1),
                 SegmentBytes(16, {0, 0, 0, 0x10000001, 9, 9, 9, 9}), Word(0)}),
         CArchiveException::generic},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadError(Concat({head, c.tail})), c.cause) << c.what;

    // The same record with its last word is read.
    EXPECT_EQ(LoadError(Concat({head, Word(0), Word(0), Word(0), Word(1), Word(0), Word(1), line, Word(0)})), -1);
}

TEST(CurveCoreStorage, ReadingReplacesWhatTheCurveHeld)
{
    CCurveCore curve;
    MakeSample(curve);
    const Bytes bytes = Store(curve, 200);
    // The target starts with three subpaths, so a reader that appended would end with five instead
    // of two.
    CCurveCore target;
    AddPath(target, TRUE, {Line({0, 0}, {5, 5})});
    AddPath(target, TRUE, {Line({0, 0}, {5, 5})});
    AddPath(target, TRUE, {Line({0, 0}, {5, 5})});
    Load(target, bytes, 200);
    EXPECT_EQ(target.GetSubpathCount(), 2);
    EXPECT_EQ(target.GetSegmentCount(0), 2);
}

TEST(CurveCoreStorage, EffectSourcePathsMustMatchTheCurrentSubpaths)
{
    CCurveCore like;
    MakePlain(like);
    like.m_rcBounds = CRect(1, 2, 3, 4);
    const Bytes head = PenBrushHead(like, 200);
    const Bytes line = SegmentBytes(1, {0, 0, 0, 0, 9, 9, 9, 9});
    // One distortion effect: the current subpath has one segment, its source two.
    const Bytes tail = Concat({Word(0), Word(0), Word(1), Word(1), Word(1), Word(1), line,
                               Word(1), Word(1), Word(2), line, line});
    // Nothing follows the source path in these bytes. The cause generic, not endOfFile, thus shows
    // that the mismatch is noticed before anything more is read.
    EXPECT_EQ(LoadError(Concat({head, tail})), CArchiveException::generic);
    // A source of another subpath count.
    const Bytes fewer = Concat({Word(0), Word(0), Word(1), Word(1), Word(1), Word(1), line, Word(0)});
    // The last word is the source's subpath count, 0 against one current subpath.
    EXPECT_EQ(LoadError(Concat({head, fewer})), CArchiveException::generic);
}

}  // namespace curve_core_storage_tests
