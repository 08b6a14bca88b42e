/*
 * Builds small artistic texts, stores them through an archive, reads them back and compares
 * objects and bytes. Several round trips store the loaded text once more and expect identical
 * bytes, so a field lost or changed on either side shows up. StoreRecordOnly and LoadRecord handle
 * the text's own record alone, at whose computed offsets tests read or plant values, while
 * StoreText and LoadText go through the whole of Serialize. The document supplies the format
 * version and style form that decide the record's layout. The last tests leave the archive aside
 * and look at a new text, a clone and the word count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "effects/EffectPerspective.h"
#include "effects/PassiveEffectShadow.h"
#include "model/DrawingDefaults.h"
#include "model/Effects.h"
#include "model/Page.h"
#include "model/PassiveEffects.h"
#include "model/TextBlockDefaults.h"
#include "platform/mfc/ArchiveException.h"
#include "tests/effects/EffectTestSupport.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/text/artistic/ArtisticTextFixture.h"
#include "text/artistic/ArtTextEditState.h"

namespace artistic_text_record_tests {

using namespace artistic_text_fixture;

namespace {

// Tests that read or patch at a computed offset use StoreRecordOnly instead, because those offsets
// count from the start of the bare record.
Bytes StoreText(CTelvaDoc& doc, CArtisticTextBlock& text)
{
    return StoreForDocument(doc, [&](CArchive& ar) { text.Serialize(ar); });
}

// Callers take -1 as a load without an error and any other value as a refusal.
int LoadText(CTelvaDoc& doc, const Bytes& bytes, CArtisticTextBlock& text)
{
    return LoadErrorCause(doc, bytes, [&](CArchive& ar) { text.Serialize(ar); });
}

// Hands StoreRecord the document's version and style form. LoadRecord must be given a matching
// pair, since the width of the run count and of each run depends on them.
Bytes StoreRecordOnly(CTelvaDoc& doc, CArtisticTextBlock& text)
{
    return StoreForDocument(doc, [&](CArchive& ar) {
        text.StoreRecord(ar, doc.GetFormatVersion(), doc.GetStyleForm());
    });
}

// The stored bytes of the text's string alone, which open the record.
size_t StringBytes(CTelvaDoc& doc, const CString& string)
{
    // Measured by storing the string rather than worked out from its length, because the archive
    // writes a length prefix before the characters.
    return StoreForDocument(doc, [&](CArchive& ar) { ar << string; }).size();
}

// Two effects of the real kinds, so that the record's effect object reads back.
CEffects* MakeTwoPerspectives()
{
    auto* pEffects = new CEffects;
    pEffects->AddEffect(new CEffectPerspective(0, 0, 1000, 1000));
    pEffects->AddEffect(new CEffectPerspective(0, 0, 2000, 1000));
    return pEffects;
}

// Distortion effects with the glyph sets that come with them, each moved a little from the
// glyphs as typed.
void Distort(CArtisticTextBlock& text, int nEffects)
{
    text.m_pDistortion = MakeTwoPerspectives();
    // Only 1 shortens the list. A count of 0 would leave both effects in place, so the callers
    // distort for 1 or 2 and skip the call for an undistorted text.
    if (nEffects == 1)
        text.m_pDistortion->DeleteLastEffect();
    text.m_pUndistortedGlyphs = new CPtrArray;
    // Both copies must be taken before the loop below moves the glyphs, or they would hold the
    // distorted positions too.
    CArtisticTextBlock::CopyGlyphArray(*text.m_pUndistortedGlyphs, text.m_glyphs);
    text.m_pGlyphsBeforeLast = new CPtrArray;
    CArtisticTextBlock::CopyGlyphArray(*text.m_pGlyphsBeforeLast, text.m_glyphs);
    // With two effects the three sets end up different: undistorted at (0,0), before the last
    // effect at (5,0) and shown at (7,3). A reader that mixed up two sets would therefore fail the
    // comparison. With one effect the set before the last stays equal to the undistorted one.
    for (INT_PTR i = 0; i < text.m_glyphs.GetSize(); ++i) {
        TextGlyph(text, static_cast<int>(i)).Offset(7, 3);
        if (nEffects > 1)
            static_cast<CGlyphOutline*>((*text.m_pGlyphsBeforeLast)[i])->Offset(5, 0);
    }
}

// Compares two glyph arrays by content, not by pointer. A failed ASSERT here leaves only this
// helper, so the calling test still runs on.
void ExpectSameGlyphs(const CPtrArray& a, const CPtrArray& b)
{
    ASSERT_EQ(a.GetSize(), b.GetSize());
    for (INT_PTR i = 0; i < a.GetSize(); ++i) {
        const auto* pA = static_cast<const CGlyphOutline*>(a[i]);
        const auto* pB = static_cast<const CGlyphOutline*>(b[i]);
        // Must come before the loops: they index the contours and curves of b by the counts of a,
        // which is valid only when both have the same shape.
        ASSERT_TRUE(pA->HasSameShape(*pB)) << i;
        EXPECT_EQ(0, std::memcmp(pA->m_points, pB->m_points, sizeof pA->m_points)) << i;
        for (LONG c = 0; c < pA->m_nContourCount; ++c) {
            EXPECT_EQ(CPoint(pA->m_pContours[c].m_ptStart), CPoint(pB->m_pContours[c].m_ptStart));
            for (LONG k = 0; k < pA->m_pContours[c].m_nCurveCount; ++k) {
                const CGlyphCurve& ca = pA->m_pContours[c].m_pCurves[k];
                const CGlyphCurve& cb = pB->m_pContours[c].m_pCurves[k];
                EXPECT_EQ(ca.m_nKind, cb.m_nKind);
                EXPECT_EQ(0, std::memcmp(ca.m_pPoints, cb.m_pPoints, sizeof(POINT) * ca.m_nPointCount));
            }
        }
    }
}

// Reads four bytes with the lowest first, going from the highest down so that each step shifts the
// earlier ones up: 10 27 00 00 in hex gives 10000. The value is gathered unsigned, so a set top
// bit shifts without signed overflow and becomes the sign only in the final cast.
LONG ReadLong(const Bytes& bytes, size_t at)
{
    DWORD value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | bytes[at + i];
    return static_cast<LONG>(value);
}

// The lowest byte comes first here too: 3E 01 in hex is 62 + 256 = 318.
WORD ReadWord(const Bytes& bytes, size_t at)
{
    return static_cast<WORD>(bytes[at] | (bytes[at + 1] << 8));
}

}  // namespace

// Walks the stored record field by field for each pair of version and style form, then loads it
// and stores it again. Only the run count and the runs change size between the cases; from the
// alignment on, the same distances hold for all of them.
TEST(ArtisticTextRecord, RunsTakeTheFormOfTheFileVersionAndStyleForm)
{
    // One row per layout: countBytes is the width of the run count and runBytes the size of one
    // stored run. In version 150 the style form makes no difference to either; in 151 and 200 form
    // 1 has the longer run.
    struct Case {
        WORD version;
        WORD styleForm;
        size_t countBytes;
        size_t runBytes;
    };
    const Case cases[] = {
        {150, 0, 2, 62}, {150, 1, 2, 62}, {151, 0, 4, 62}, {151, 1, 4, 94}, {200, 0, 4, 184}, {200, 1, 4, 316},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.version << " form " << c.styleForm);
        CTelvaDoc doc;
        doc.m_nFormatVersion = c.version;
        doc.m_nStyleForm = c.styleForm;
        CArtisticTextBlock text;
        FillArtisticText(text, "Ab\rC\r", {2, 3});
        text.m_nAlignment = CArtisticTextBlock::kAlignRight;
        const Bytes bytes = StoreRecordOnly(doc, text);
        const size_t runsAt = StringBytes(doc, text.m_strText);
        const size_t count = c.countBytes == 2 ? ReadWord(bytes, runsAt) : static_cast<size_t>(ReadLong(bytes, runsAt));
        EXPECT_EQ(count, 2u);
        // Two runs lie between the count and the alignment. For version 200 with form 1 that is 4
        // + 2 * 316 = 636 bytes after the string; for version 150 it is 2 + 2 * 62 = 126.
        const size_t alignmentAt = runsAt + c.countBytes + 2 * c.runBytes;
        EXPECT_EQ(ReadWord(bytes, alignmentAt), 4);
        // The frame, no distortion effect, then the glyph count.
        const size_t frameAt = alignmentAt + 2;
        // A stored point takes eight bytes, so the second frame point starts at 8, and six points
        // fill the 48 bytes before the effect word.
        EXPECT_EQ(ReadLong(bytes, frameAt + 8), text.m_framePoints[1].x);
        EXPECT_EQ(ReadWord(bytes, frameAt + 48), 0);
        // One glyph for each of the five characters of the text, the two returns included.
        EXPECT_EQ(ReadLong(bytes, frameAt + 50), 5);
        // A glyph: its contour count, its ten points, then each contour.
        const size_t glyphAt = frameAt + 54;
        EXPECT_EQ(ReadWord(bytes, glyphAt), 1);
        EXPECT_EQ(ReadLong(bytes, glyphAt + 2), TextGlyph(text, 0).m_points[0].x);
        // Two bytes of contour count and ten points of eight bytes come before the first contour.
        const size_t contourAt = glyphAt + 2 + 80;
        EXPECT_EQ(ReadLong(bytes, contourAt), TextGlyph(text, 0).m_pContours[0].m_ptStart.x);
        // The contour opens with its start point, eight bytes, then its curve count. Each curve
        // follows as a kind word, a point count word and its points.
        EXPECT_EQ(ReadWord(bytes, contourAt + 8), 2);
        EXPECT_EQ(ReadWord(bytes, contourAt + 10), CGlyphCurve::kLine);
        EXPECT_EQ(ReadWord(bytes, contourAt + 12), 1);

        CArtisticTextBlock back;
        ASSERT_EQ(LoadErrorCause(doc, bytes, [&](CArchive& ar) {
                      back.LoadRecord(ar, doc.GetFormatVersion(), doc.GetStyleForm());
                  }),
                  -1);
        EXPECT_STREQ(back.m_strText, "Ab\rC\r");
        ASSERT_EQ(back.m_styleRuns.GetSize(), 2);
        EXPECT_EQ(TextRun(back, 1).length, 3);
        EXPECT_EQ(back.m_nAlignment, CArtisticTextBlock::kAlignRight);
        EXPECT_EQ(back.m_framePoints[5], text.m_framePoints[5]);
        ExpectSameGlyphs(back.m_glyphs, text.m_glyphs);
        EXPECT_EQ(back.m_pDistortion, nullptr);
        EXPECT_EQ(back.m_pEditState, nullptr);
        // Storing the loaded text again catches run fields that the checks above do not look at.
        EXPECT_EQ(StoreRecordOnly(doc, back), bytes);
    }
}

// Without effects only the shown glyphs are needed; one effect adds the undistorted set, and a
// second adds the set before the last effect. Each case is read back and stored again to the same
// bytes.
TEST(ArtisticTextRecord, DistortedTextStoresOneGlyphSetPerEffectUpToThree)
{
    for (int nEffects : {0, 1, 2}) {
        SCOPED_TRACE(nEffects);
        CTelvaDoc doc;
        CArtisticTextBlock text(CRect(1000, 1000, 1000, 1000));
        FillArtisticText(text, "ab\r", {3});
        if (nEffects > 0)
            Distort(text, nEffects);
        const Bytes bytes = StoreText(doc, text);

        CArtisticTextBlock back;
        ASSERT_EQ(LoadText(doc, bytes, back), -1);
        ExpectSameGlyphs(back.m_glyphs, text.m_glyphs);
        if (nEffects == 0) {
            EXPECT_EQ(back.m_pDistortion, nullptr);
            EXPECT_EQ(back.m_pUndistortedGlyphs, nullptr);
            EXPECT_EQ(back.m_pGlyphsBeforeLast, nullptr);
        } else {
            ASSERT_NE(back.m_pDistortion, nullptr);
            EXPECT_EQ(back.m_pDistortion->GetCount(), nEffects);
            ASSERT_NE(back.m_pUndistortedGlyphs, nullptr);
            ASSERT_NE(back.m_pGlyphsBeforeLast, nullptr);
            ExpectSameGlyphs(*back.m_pUndistortedGlyphs, *text.m_pUndistortedGlyphs);
            // With one effect the glyphs before it are the undistorted ones, rebuilt on reading.
            ExpectSameGlyphs(*back.m_pGlyphsBeforeLast,
                             nEffects == 1 ? *text.m_pUndistortedGlyphs : *text.m_pGlyphsBeforeLast);
        }
        EXPECT_EQ(StoreText(doc, back), bytes);
    }
}

// The text has an effect list with nothing in it and a set of undistorted glyphs. Both pointers
// come back null, so a list without effects loads as no distortion, and its spare glyph set goes
// with it.
TEST(ArtisticTextRecord, AnEmptyEffectListIsNotStored)
{
    CTelvaDoc doc;
    CArtisticTextBlock text(CRect(0, 0, 0, 0));
    FillArtisticText(text, "a\r", {2});
    text.m_pDistortion = new CEffects;
    text.m_pUndistortedGlyphs = new CPtrArray;
    CArtisticTextBlock::CopyGlyphArray(*text.m_pUndistortedGlyphs, text.m_glyphs);
    CArtisticTextBlock back;
    ASSERT_EQ(LoadText(doc, StoreText(doc, text), back), -1);
    EXPECT_EQ(back.m_pDistortion, nullptr);
    EXPECT_EQ(back.m_pUndistortedGlyphs, nullptr);
}

TEST(ArtisticTextRecord, PassiveEffectsTravelWithTheText)
{
    CTelvaDoc doc;
    CArtisticTextBlock text(CRect(0, 0, 0, 0));
    FillArtisticText(text, "a\r", {2});
    text.m_pPassiveEffects = new CPassiveEffects;
    text.m_pPassiveEffects->AddEffect(new CPassiveEffectShadow);
    CArtisticTextBlock back;
    ASSERT_EQ(LoadText(doc, StoreText(doc, text), back), -1);
    ASSERT_NE(back.m_pPassiveEffects, nullptr);
    EXPECT_EQ(back.m_pPassiveEffects->GetCount(), 1);
    // A newly made text answers TRUE here, as a later test expects; this one, loaded with its
    // shadow, does not.
    EXPECT_FALSE(back.IsTextObject());
    EXPECT_FALSE(back.CanCombine());
}

// A damaged record is the archive's error; the object stays whole and deletes cleanly.
TEST(ArtisticTextRecord, DamagedRecordsAreRefused)
{
    CTelvaDoc doc;
    CArtisticTextBlock text;
    FillArtisticText(text, "ab\r", {3});
    const Bytes good = StoreRecordOnly(doc, text);
    const size_t runsAt = StringBytes(doc, text.m_strText);
    // The offsets follow the layout for version 200 and form 0: a four-byte count, one run of 184
    // bytes and the alignment word. The loads below pass 200 and 0 to match.
    const size_t frameAt = runsAt + 4 + 184 + 2;
    const size_t glyphAt = frameAt + 54;
    // Skips the glyph's contour count, its ten points, and the contour's start point and curve
    // count, to land on the kind word of the first curve.
    const size_t curveAt = glyphAt + 2 + 80 + 10;
    // Each row overwrites width bytes at one offset with value. The text has three characters, so
    // a run length of 4 or a glyph count of 2 or 4 contradicts it.
    struct Case {
        const char* name;
        size_t at;
        int width;
        LONG value;
    };
    const Case cases[] = {
        {"run covering more than the text", runsAt + 4, 4, 4},
        {"run covering nothing", runsAt + 4, 4, 0},
        {"one glyph too few", frameAt + 50, 4, 2},
        {"one glyph too many", frameAt + 50, 4, 4},
        {"a cubic curve", curveAt, 2, 3},
        {"a line without points", curveAt + 2, 2, 0},
        {"a point far off the pasteboard", glyphAt + 2, 4, 0x7FFFFFFF},
        {"effects without their glyph sets", frameAt + 48, 2, 1},
    };
    for (const Case& c : cases) {
        // Every case starts from a new copy of the good record, so exactly one field is wrong at a
        // time and a refusal can be put down to that field.
        Bytes bytes = good;
        for (int i = 0; i < c.width; ++i)
            bytes[c.at + i] = static_cast<BYTE>(static_cast<DWORD>(c.value) >> (8 * i));
        CArtisticTextBlock back;
        EXPECT_NE(LoadErrorCause(doc, bytes, [&](CArchive& ar) { back.LoadRecord(ar, 200, 0); }), -1) << c.name;
    }
    // A spline of one point is refused: flattening takes its pieces two points at a time.
    Bytes bytes = good;
    // The first curve is a line with one point: two words and eight bytes, which puts the second
    // curve 12 bytes further on. The assertion after this confirms the offset before the point
    // count is changed.
    const size_t splineAt = curveAt + 4 + 8;
    ASSERT_EQ(ReadWord(bytes, splineAt), CGlyphCurve::kQSpline);
    bytes[splineAt + 2] = 1;
    CArtisticTextBlock back;
    EXPECT_NE(LoadErrorCause(doc, bytes, [&](CArchive& ar) { back.LoadRecord(ar, 200, 0); }), -1);
    // Cutting off the last three bytes makes the reader run out of data inside the record. It
    // loads into the same object that was refused just before, so a failed load must leave it fit
    // for another.
    EXPECT_NE(LoadErrorCause(doc, Bytes(good.begin(), good.end() - 3), [&](CArchive& ar) {
                  back.LoadRecord(ar, 200, 0);
              }),
              -1);
}

// A text whose runs or glyphs no longer match its characters is still stored so that it reads
// back: one glyph per byte, runs covering the text.
TEST(ArtisticTextRecord, MismatchedRunsAndGlyphsAreStoredSoThatTheyReadBack)
{
    CTelvaDoc doc;
    CArtisticTextBlock text(CRect(0, 0, 0, 0));
    FillArtisticText(text, "abc\r", {1, 9, 2});
    // The last glyph gone, the second a slot without glyph.
    CArtisticTextBlock::FreeGlyph(static_cast<CGlyphOutline*>(text.m_glyphs[3]));
    text.m_glyphs.SetSize(3);
    text.FreeGlyphAt(1);
    CArtisticTextBlock back;
    ASSERT_EQ(LoadText(doc, StoreText(doc, text), back), -1);
    // The store fills the gaps with glyphs of no contours: slot 1, which was empty, and slot 3,
    // which was past the end of the array.
    ASSERT_EQ(back.m_glyphs.GetSize(), 4);
    EXPECT_EQ(TextGlyph(back, 1).m_nContourCount, 0);
    EXPECT_EQ(TextGlyph(back, 3).m_nContourCount, 0);
    // The lengths 1, 9 and 2 are fitted to four characters: the first run keeps 1, the second is
    // cut from 9 to the remaining 3, and nothing is left for the third.
    ASSERT_EQ(back.m_styleRuns.GetSize(), 2);
    EXPECT_EQ(TextRun(back, 0).length, 1);
    EXPECT_EQ(TextRun(back, 1).length, 3);

    FillArtisticText(text, "ab\r", {1});
    // The opposite mismatch: a single run of 1 is stretched to cover all three characters. The
    // load goes into an object that already holds a text, whose runs must be replaced and not
    // added to.
    ASSERT_EQ(LoadText(doc, StoreText(doc, text), back), -1);
    ASSERT_EQ(back.m_styleRuns.GetSize(), 1);
    EXPECT_EQ(TextRun(back, 0).length, 3);
}

// The same round trip through a whole document, for three versions times two style forms. The run
// colour is checked as well because it has to survive each run layout.
TEST(ArtisticTextRecord, DocumentsHoldingArtisticTextSaveAgainByteForByteInEveryFileVersion)
{
    for (WORD version : {150, 151, 200}) {
        for (WORD styleForm : {0, 1}) {
            SCOPED_TRACE(testing::Message() << version << " form " << styleForm);
            CTelvaDoc doc;
            doc.OnNewDocument();
            auto* pText = new CArtisticTextBlock(CRect(1000, 1000, 1000, 1000));
            FillArtisticText(*pText, "Hi \rthere\r", {3, 7});
            TextRun(*pText, 1).colour = RGB(200, 10, 10);
            pText->m_rcBounds.SetRect(1000, 1800, 2800, 2400);
            doc.Add(pText);
            doc.m_nFormatVersion = version;
            doc.m_nStyleForm = styleForm;
            const Bytes bytes = StoreForDocument(doc, [&](CArchive& ar) { doc.Serialize(ar); });

            CTelvaDoc back;
            ASSERT_EQ(LoadErrorCause(back, bytes, [&](CArchive& ar) { back.Serialize(ar); }), -1);
            const CObList& objects = back.GetCurrentPage()->m_objects;
            ASSERT_EQ(objects.GetCount(), 1);
            ASSERT_TRUE(objects.GetHead()->IsKindOf(RUNTIME_CLASS(CArtisticTextBlock)));
            auto& loaded = *static_cast<CArtisticTextBlock*>(objects.GetHead());
            EXPECT_STREQ(loaded.m_strText, "Hi \rthere\r");
            EXPECT_EQ(TextRun(loaded, 1).colour, RGB(200, 10, 10));
            ExpectSameGlyphs(loaded.m_glyphs, pText->m_glyphs);
            // The loaded document is given the version and form of the first store again, as these
            // choose the run layout and the bytes could not match under another one.
            back.m_nFormatVersion = version;
            back.m_nStyleForm = styleForm;
            EXPECT_EQ(StoreForDocument(back, [&](CArchive& ar) { back.Serialize(ar); }), bytes);
        }
    }
}

TEST(ArtisticTextObject, NewTextHoldsOneReturnInOneRunOfTheDefaultFormat)
{
    // These two settings are shared by the whole program and are reached by reference, so they are
    // saved, switched off while the text is constructed, and put back. Restoring them before the
    // first check matters: a failed ASSERT returns at once and would leave them changed for later
    // tests.
    const bool outline = DrawingDefaults::UseCurrentOutline();
    const bool fill = DrawingDefaults::UseCurrentFill();
    DrawingDefaults::UseCurrentOutline() = false;
    DrawingDefaults::UseCurrentFill() = false;
    CArtisticTextBlock text(CRect(300, 400, 300, 400));
    DrawingDefaults::UseCurrentOutline() = outline;
    DrawingDefaults::UseCurrentFill() = fill;

    EXPECT_STREQ(text.m_strText, "\r");
    ASSERT_EQ(text.m_styleRuns.GetSize(), 1);
    EXPECT_EQ(TextRun(text, 0).length, 1);
    EXPECT_EQ(TextRun(text, 0).size, CTextBlockDefaults::Get().GetDefaultCharFormat().size);
    // The return in the string has no glyph yet, so code that indexes glyphs by character must not
    // assume one on a new text.
    EXPECT_EQ(text.m_glyphs.GetSize(), 0);
    EXPECT_EQ(text.m_nAlignment, CArtisticTextBlock::kAlignLeft);
    EXPECT_EQ(text.m_nLayoutMode, CArtisticTextBlock::kLayoutAll);
    EXPECT_EQ(text.m_nGlyphScale, 10);
    EXPECT_EQ(text.m_outline.style, OutlineRecord::kDashNone);
    EXPECT_EQ(text.m_fill.kind, FillRecord::kSolid);
    EXPECT_EQ(text.m_fill.colour, 0u);
    EXPECT_TRUE(text.IsTextObject());
    EXPECT_FALSE(text.IsComplex());
    EXPECT_EQ(text.GetObjectKind(), 1);
    EXPECT_FALSE(text.CanMirror());
}

// The clone takes the glyphs as they are shown, already distorted, but neither the effects nor the
// undistorted set. The distortion can therefore not be taken off the copy.
TEST(ArtisticTextObject, CloneCopiesTheGlyphsDeeplyAndShowsDistortedGlyphsAsPlainOnes)
{
    CTelvaDoc doc;
    CArtisticTextBlock text(CRect(0, 0, 0, 0));
    FillArtisticText(text, "ab\r", {1, 2});
    text.m_nAlignment = CArtisticTextBlock::kAlignCentre;
    Distort(text, 2);
    text.m_pPassiveEffects = new CPassiveEffects;
    text.m_pPassiveEffects->AddEffect(new effect_test::LoggingPassiveEffect(CPassiveEffectBase::kShadow));
    text.m_pDocument = &doc;

    std::unique_ptr<CTelvaObj> pCopy(text.Clone());
    auto& copy = static_cast<CArtisticTextBlock&>(*pCopy);
    EXPECT_STREQ(copy.m_strText, "ab\r");
    ASSERT_EQ(copy.m_styleRuns.GetSize(), 2);
    EXPECT_NE(copy.m_styleRuns[0], text.m_styleRuns[0]);
    EXPECT_EQ(copy.m_nAlignment, CArtisticTextBlock::kAlignCentre);
    EXPECT_EQ(copy.m_framePoints[3], text.m_framePoints[3]);
    EXPECT_EQ(copy.m_pDocument, &doc);
    ExpectSameGlyphs(copy.m_glyphs, text.m_glyphs);
    // Equal content at different addresses, for the glyph and for its contour array, shows that a
    // change to the copy cannot reach the original. The document pointer, by contrast, is meant to
    // be the same.
    EXPECT_NE(copy.m_glyphs[0], text.m_glyphs[0]);
    EXPECT_NE(TextGlyph(copy, 0).m_pContours, TextGlyph(text, 0).m_pContours);
    EXPECT_EQ(copy.m_pDistortion, nullptr);
    EXPECT_EQ(copy.m_pUndistortedGlyphs, nullptr);
    ASSERT_NE(copy.m_pPassiveEffects, nullptr);
    EXPECT_NE(copy.m_pPassiveEffects, text.m_pPassiveEffects);
    EXPECT_EQ(copy.m_pPathBinding, nullptr);
    EXPECT_EQ(copy.m_pEditState, nullptr);
}

TEST(ArtisticTextObject, WordCountCountsTheWordsOfTheText)
{
    CArtisticTextBlock text(CRect(0, 0, 0, 0));
    FillArtisticText(text, "two words\rand three\r", {20});
    CString label;
    int count = 0;
    text.GetWordCount(label, &count);
    EXPECT_STREQ(label, "Words in the artistic text:");
    // The return between "words" and "and" separates words as a blank does; otherwise the count
    // would be 3.
    EXPECT_EQ(count, 4);
    // What Tools > Word Count asks of any object.
    CTelvaObj& object = text;
    label.Empty();
    object.GetWordCountLabel(label);
    EXPECT_STREQ(label, "Words in the artistic text:");
}

}  // namespace artistic_text_record_tests
