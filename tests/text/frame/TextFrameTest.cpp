/*
 * Tests how a text frame is built, cloned and stored, with most of the weight on the exact bytes
 * of its record and on how loading ties it back to its story. StoryDocument supplies a document, a
 * story and a linked frame; Store writes the whole frame and StoreBase only the inherited part, so
 * a test can compare the frame's own bytes behind it. Before a load the story's places are
 * emptied, because the loaded frame claims one of them. Afterwards the entries are deleted and the
 * frame is detached from the document, since the frames loaded on their own live on the stack.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/BezierSegment.h"
#include "curves/ShapeCurve.h"
#include "model/Page.h"
#include "shapes/DrawRect.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/model/TestObjectView.h"
#include "tests/text/frame/StoryTestSupport.h"
#include "text/compose/FrameCurve.h"
#include "text/frame/TextFrame.h"

namespace text_frame_tests {

namespace {

// A document with one story on its first page whose frame list holds one place; the frame
// stored from it fills the place.
struct StoryDocument {
    // The story must be in the document before the frame is linked to it. The range 3 to 20 ends
    // on the last of the 21 characters and differs from the zeros of a frame that was never
    // linked.
    StoryDocument()
    {
        doc.OnNewDocument();
        story = new CStory(doc.GetNewStoryId());
        story->text = "Some text in a frame\r";
        story->FitDefaultFormats();
        doc.AddStory(story);
        frame = new CTextFrame(CRect(100, 200, 1540, 920));
        AddFrameOfStory(doc, *story, frame);
        frame->firstChar = 3;
        frame->lastChar = 20;
    }

    // The story as the document's record leaves it before its frames load: places, no frames.
    void EmptyPlaces(int count)
    {
        // The old entries are deleted first; SetSize then makes count null places. A load puts its
        // own entry into the place it names, so a place still filled would make it fail.
        story->DeleteFrameEntries();
        story->frames.SetSize(count);
    }

    Bytes Store(WORD version)
    {
        // The format is taken from the document while the frame is written, so the version is set
        // for this one call and put back to 200 for whatever follows.
        doc.m_nFormatVersion = version;
        const Bytes bytes = StoreForDocument(doc, [&](CArchive& ar) { frame->Serialize(ar); });
        doc.m_nFormatVersion = 200;
        return bytes;
    }

    Bytes StoreBase(WORD version)
    {
        doc.m_nFormatVersion = version;
        // The qualified call bypasses the frame's own Serialize and writes only the base part. The
        // tests use its bytes as the expected beginning and its size as the offset of the frame's
        // own fields.
        const Bytes bytes = StoreForDocument(doc, [&](CArchive& ar) { frame->CDrawPenBrush::Serialize(ar); });
        doc.m_nFormatVersion = 200;
        return bytes;
    }

    CTelvaDoc doc;
    CStory* story = nullptr;
    CTextFrame* frame = nullptr;
};

// The frame's own part for the frame (100, 200, 1540, 920) with default insets.
const char* const kInsetsAndCorners =
    "48 00 00 00 48 00 00 00 48 00 00 00 48 00 00 00 "
    "64 00 00 00 C8 00 00 00  04 06 00 00 C8 00 00 00  04 06 00 00 98 03 00 00  64 00 00 00 98 03 00 00";

// Overwrites two bytes, low byte first as the record stores them: 7 becomes 07 00. The vector must
// reach at least to at + 1.
void PutWord(Bytes& bytes, size_t at, WORD value)
{
    bytes[at] = BYTE(value);
    bytes[at + 1] = BYTE(value >> 8);
}

}  // namespace

TEST(TextFrame, NewFrameFromARectangle)
{
    CTextFrame frame(CRect(100, 200, 1540, 920));
    const CPoint expected[4] = {{100, 200}, {1540, 200}, {1540, 920}, {100, 920}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(frame.corners[i], expected[i]) << i;
    EXPECT_EQ(frame.textInsets, CRect(72, 72, 72, 72));
    ASSERT_EQ(frame.layout.lineX.GetSize(), 1);
    // The empty layout begins with one line at the inset corner: 100 + 72 = 172 across and 200 +
    // 72 = 272 down.
    EXPECT_EQ(frame.layout.lineX[0], 172);
    EXPECT_EQ(frame.layout.lineBottom[0], 272);
    EXPECT_EQ(frame.m_outline.GetDashKind(), OutlineRecord::kDashNone);
    EXPECT_EQ(frame.m_outline.style, CTextFrame::kNoOutlineStyle);
    EXPECT_EQ(frame.m_fill.kind, FillRecord::kSolid);
    EXPECT_EQ(frame.m_fill.colour, RGB(255, 255, 255));
    EXPECT_EQ(frame.redrawMode, 2);
    EXPECT_EQ(frame.minLineWidth, 180);
    EXPECT_EQ(frame.storyId, 0);
    EXPECT_EQ(frame.angle, 0.0);
    EXPECT_TRUE(frame.IsTextFrame() && frame.IsStoryFrame() && frame.CanWrapText() && frame.HasParagraphs());
}

TEST(TextFrame, CloneKeepsTheGeometryAndShapeButNotTheStory)
{
    StoryDocument d;
    d.frame->textInsets.SetRect(10, 20, 30, 40);
    // Turned about its centre, (100 + 1540) / 2 = 820 and (200 + 920) / 2 = 560, so the corners no
    // longer form an upright rectangle and a clone that rebuilt them from one would fail.
    d.frame->Rotate(0.8, 0.6, 820, 560);
    // Built after the turn, so the shape's first point is the turned corner that the clone is
    // compared with below.
    d.frame->SetFrameShape(new CFrameCurve(d.frame->corners, 4));
    std::unique_ptr<CTextFrame> clone(static_cast<CTextFrame*>(d.frame->Clone()));
    EXPECT_EQ(clone->storyId, 0);
    EXPECT_EQ(clone->story, nullptr);
    EXPECT_EQ(clone->textInsets, CRect(10, 20, 30, 40));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(clone->corners[i], d.frame->corners[i]) << i;
    ASSERT_NE(clone->frameShape, nullptr);
    // The clone needs a shape object of its own; with a shared one, two frames would hold the same
    // pointer.
    EXPECT_NE(clone->frameShape, d.frame->frameShape);
    EXPECT_STREQ(clone->frameShape->GetRuntimeClass()->m_lpszClassName, "CFrameCurve");
    EXPECT_EQ(clone->GetFrameShape()->GetSegmentCount(), 4);
    EXPECT_EQ(CPoint(clone->GetFrameShape()->GetSegment(0)->start), d.frame->corners[0]);
    // The clone is destroyed before the document, as it is declared later, and it is detached
    // first.
    clone->m_pDocument = nullptr;
}

// The record is the same in every version after the base part: insets, corners, no shape, then
// the story id, page index, frame index, first and last character.
TEST(TextFrame, RecordIsByteExactInEveryVersion)
{
    for (WORD version : {CTelvaDoc::kVersion150, CTelvaDoc::kVersion151, CTelvaDoc::kVersion200}) {
        SCOPED_TRACE(version);
        StoryDocument d;
        const Bytes bytes = d.Store(version);
        const Bytes own = MakeBytes(std::string(kInsetsAndCorners) +
                                    " 00 00  01 00  00 00  00 00  03 00 00 00  14 00 00 00");
        // The base part may differ between versions, so it is written afresh for each one; the
        // frame's own part is the same text in all of them.
        EXPECT_EQ(bytes, Concat({d.StoreBase(version), own}));

        // The original frame still fills the only place, and the load below would be refused if it
        // stayed.
        d.EmptyPlaces(1);
        CTextFrame back;
        d.doc.m_nFormatVersion = version;
        // LoadErrorCause gives -1 when no archive exception was thrown.
        ASSERT_EQ(LoadErrorCause(d.doc, bytes, [&](CArchive& ar) { back.Serialize(ar); }), -1);
        d.doc.m_nFormatVersion = 200;
        EXPECT_EQ(back.storyId, 1);
        EXPECT_EQ(back.story, d.story);
        EXPECT_EQ(back.firstChar, 3);
        EXPECT_EQ(back.lastChar, 20);
        EXPECT_EQ(back.corners[2], CPoint(1540, 920));
        EXPECT_EQ(back.textInsets, CRect(72, 72, 72, 72));
        // The link must run both ways: the frame knows its story, and the story's entry points at
        // this very object and at its page.
        EXPECT_EQ(d.story->GetFrameEntry(0)->frame, &back);
        EXPECT_EQ(d.story->GetFrameEntry(0)->page, d.doc.GetPage(0));
        EXPECT_EQ(d.doc.m_nFormatVersion, 200);
        // Stored again, the frame writes what it read.
        d.doc.m_nFormatVersion = version;
        EXPECT_EQ(StoreForDocument(d.doc, [&](CArchive& ar) { back.Serialize(ar); }), bytes);
        d.doc.m_nFormatVersion = 200;
        // The frame is on the stack and goes before the document does, so the story must not keep
        // an entry with its address.
        d.story->DeleteFrameEntries();
        back.m_pDocument = nullptr;
    }
}

TEST(TextFrame, FrameShapeIsStoredAsItsOwnObjectAndComesBack)
{
    StoryDocument d;
    // The shape is made from the frame's four corners, which gives the four straight sides
    // expected in the bytes.
    d.frame->SetFrameShape(new CFrameCurve(d.frame->corners, 4));
    const Bytes bytes = d.Store(200);
    // Flag, new class tag with schema 1, then the base curve's record: four straight sides.
    const Bytes own = MakeBytes(std::string(kInsetsAndCorners) +
                                " 01 00  FF FF 01 00 0B 00 43 46 72 61 6D 65 43 75 72 76 65  04 00"
                                " 01 00 64 00 00 00 C8 00 00 00 64 00 00 00 C8 00 00 00"
                                " 04 06 00 00 C8 00 00 00 04 06 00 00 C8 00 00 00"
                                " 01 00 04 06 00 00 C8 00 00 00 04 06 00 00 C8 00 00 00"
                                " 04 06 00 00 98 03 00 00 04 06 00 00 98 03 00 00"
                                " 01 00 04 06 00 00 98 03 00 00 04 06 00 00 98 03 00 00"
                                " 64 00 00 00 98 03 00 00 64 00 00 00 98 03 00 00"
                                " 01 00 64 00 00 00 98 03 00 00 64 00 00 00 98 03 00 00"
                                " 64 00 00 00 C8 00 00 00 64 00 00 00 C8 00 00 00"
                                "  01 00  00 00  00 00  03 00 00 00  14 00 00 00");
    // The story part follows the shape's object directly, so a shape that read or wrote one byte
    // too many would also spoil the fields after it.
    EXPECT_EQ(bytes, Concat({d.StoreBase(200), own}));

    d.EmptyPlaces(1);
    CTextFrame back;
    ASSERT_EQ(LoadErrorCause(d.doc, bytes, [&](CArchive& ar) { back.Serialize(ar); }), -1);
    ASSERT_NE(back.GetFrameShape(), nullptr);
    // The class must come back as the derived one; a plain base curve could have the same four
    // segments.
    EXPECT_STREQ(back.frameShape->GetRuntimeClass()->m_lpszClassName, "CFrameCurve");
    EXPECT_EQ(back.GetFrameShape()->GetSegmentCount(), 4);
    EXPECT_EQ(back.GetObjectKind(), 1);
    d.story->DeleteFrameEntries();
    back.m_pDocument = nullptr;
}

// A damaged place in the chain is refused with the archive's error and leaves the story's
// places as they were; a page index of 0xFFFF means the first page.
TEST(TextFrame, DamagedChainPlacesAreRefused)
{
    StoryDocument d;
    const Bytes good = d.Store(200);
    const size_t own = d.StoreBase(200).size();
    // Counts over the frame's own part: four insets of 4 bytes, eight corner coordinates of 4
    // bytes and the 2-byte shape flag. The story id, page index and frame index follow as 2-byte
    // words.
    const size_t storyAt = own + 16 + 32 + 2;
    const size_t pageAt = storyAt + 2, frameAt = storyAt + 4;
    struct Case {
        const char* name;
        size_t at;
        WORD value;
        int places;
        int cause;
    };
    // Each case changes one word of a good record. The places column decides the third and fifth
    // cases: index 1 is refused in a chain of one place and accepted in a chain of two. A cause of
    // -1 means that the load succeeds.
    const Case cases[] = {
        {"no such story", storyAt, 9, 1, CArchiveException::badIndex},
        {"page beyond the document", pageAt, 7, 1, CArchiveException::badIndex},
        {"place beyond the chain", frameAt, 1, 1, CArchiveException::badIndex},
        {"unknown page", pageAt, 0xFFFF, 1, -1},
        {"second place", frameAt, 1, 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from the good record every time, so the damage of one case does not carry over to
        // the next.
        Bytes bytes = good;
        PutWord(bytes, c.at, c.value);
        d.EmptyPlaces(c.places);
        CTextFrame back;
        EXPECT_EQ(LoadErrorCause(d.doc, bytes, [&](CArchive& ar) { back.Serialize(ar); }), c.cause);
        const int filled = c.cause == -1 ? 1 : 0;
        int found = 0;
        // Places that were not filled are null, so the entry is tested before its frame is read.
        // The count must be 0 after a refusal, which shows that the failed load left nothing
        // behind.
        for (int i = 0; i < d.story->GetFrameCount(); ++i)
            if (d.story->GetFrameEntry(i) && d.story->GetFrameEntry(i)->frame == &back) {
                ++found;
                EXPECT_EQ(d.story->GetFrameEntry(i)->page, d.doc.GetPage(0));
            }
        EXPECT_EQ(found, filled);
        // A refused frame must also be without a story on its own side, or it would name one that
        // does not know it.
        EXPECT_EQ(back.storyId, c.cause == -1 ? 1 : 0);
        d.story->DeleteFrameEntries();
        back.m_pDocument = nullptr;
    }

    // Two frames claiming one place: the first keeps it.
    d.EmptyPlaces(1);
    // Both load the same bytes and so name the same place. The second finds it taken and is
    // refused, and the entry still points at the first.
    CTextFrame first, second;
    ASSERT_EQ(LoadErrorCause(d.doc, good, [&](CArchive& ar) { first.Serialize(ar); }), -1);
    EXPECT_EQ(LoadErrorCause(d.doc, good, [&](CArchive& ar) { second.Serialize(ar); }), CArchiveException::badIndex);
    EXPECT_EQ(d.story->GetFrameEntry(0)->frame, &first);
    d.story->DeleteFrameEntries();
    first.m_pDocument = second.m_pDocument = nullptr;

    // A shape flag that promises a frame shape and holds another object, and a cut record.
    Bytes other = Concat({Bytes(good.begin(), good.begin() + static_cast<long>(storyAt - 2)), MakeBytes("01 00")});
    // The record is kept up to the shape flag, the flag is set, and a rectangle written as an
    // object follows. It can be read as an object but is no frame shape, so the load ends with
    // badClass and frameShape stays null.
    CDrawRect rect(CRect(0, 0, 10, 10));
    const Bytes rectObject = StoreForDocument(d.doc, [&](CArchive& ar) { ar << static_cast<CObject*>(&rect); });
    other.insert(other.end(), rectObject.begin(), rectObject.end());
    CTextFrame wrong;
    EXPECT_EQ(LoadErrorCause(d.doc, other, [&](CArchive& ar) { wrong.Serialize(ar); }), CArchiveException::badClass);
    EXPECT_EQ(wrong.frameShape, nullptr);
    // The last field takes 4 bytes, so with 3 of them gone the archive runs out in the middle of
    // it.
    const Bytes cut(good.begin(), good.end() - 3);
    CTextFrame shortened;
    EXPECT_EQ(LoadErrorCause(d.doc, cut, [&](CArchive& ar) { shortened.Serialize(ar); }), CArchiveException::endOfFile);
    wrong.m_pDocument = shortened.m_pDocument = nullptr;
}

// While the clipboard carries frames they travel without their link.
TEST(TextFrame, ClipboardRecordHasNoStoryPart)
{
    StoryDocument d;
    // The flag stays set for both the store and the load. The record then ends after the shape
    // flag, and a load that expected the story part would run past the end.
    d.doc.m_bClipboardTransfer = TRUE;
    const Bytes bytes = d.Store(200);
    EXPECT_EQ(bytes, Concat({d.StoreBase(200), MakeBytes(std::string(kInsetsAndCorners) + " 00 00")}));
    CTextFrame back;
    ASSERT_EQ(LoadErrorCause(d.doc, bytes, [&](CArchive& ar) { back.Serialize(ar); }), -1);
    // Zeros show that the frame comes back with no link at all, although the stored frame had a
    // story and the range 3 to 20.
    EXPECT_EQ(back.storyId, 0);
    EXPECT_EQ(back.firstChar, 0);
    EXPECT_EQ(back.lastChar, 0);
    d.doc.m_bClipboardTransfer = FALSE;
    back.m_pDocument = nullptr;
}

// A whole document with a chain over two pages reads back with every frame in its place and
// on its page, and saves to the same bytes.
TEST(TextFrame, DocumentWithAChainOverTwoPagesRoundTrips)
{
    StoryDocument d;
    // The second page copies the first one's rectangle, so the pages differ only in what stands on
    // them.
    CPage* second = new CPage(d.doc.GetPage(0)->GetRect().left, d.doc.GetPage(0)->GetRect().top,
                              d.doc.GetPage(0)->GetRect().right, d.doc.GetPage(0)->GetRect().bottom);
    d.doc.InsertPageAt(1, FALSE, second);
    auto* next = new CTextFrame(CRect(100, 2000, 1540, 2720));
    // This frame goes on the second page, so its document, page, chain entry and story are all set
    // by hand. The entry and the frame's own story fields have to name each other, or the saved
    // record would not fit the chain.
    next->m_pDocument = &d.doc;
    second->Add(next);
    auto* entry = new StoryFrameEntry;
    entry->page = second;
    entry->frame = next;
    d.story->AddFrame(entry);
    next->storyId = d.frame->storyId;
    next->story = d.story;
    for (WORD version : {CTelvaDoc::kVersion150, CTelvaDoc::kVersion151, CTelvaDoc::kVersion200}) {
        SCOPED_TRACE(version);
        d.doc.m_nFormatVersion = version;
        const Bytes saved = StoreForDocument(d.doc, [&](CArchive& ar) { d.doc.Serialize(ar); });
        d.doc.m_nFormatVersion = 200;
        // A new document for each version, so that nothing from the round before can fill a place
        // or add a page.
        CTelvaDoc loaded;
        ASSERT_EQ(LoadErrorCause(loaded, saved, [&](CArchive& ar) { loaded.Serialize(ar); }), -1);
        CStory* story = loaded.FindStory(d.story->storyId);
        ASSERT_NE(story, nullptr);
        ASSERT_EQ(story->GetFrameCount(), 2);
        for (int i = 0; i < 2; ++i) {
            CPage* page = loaded.GetPage(i);
            ASSERT_EQ(page->m_objects.GetCount(), 1);
            // The pointers are compared as CObject, the type the page's list holds. The chain and
            // the page must share one frame object and not hold two copies of it.
            EXPECT_EQ(static_cast<CObject*>(story->GetFrameEntry(i)->frame), page->m_objects.GetHead()) << i;
            EXPECT_EQ(story->GetFrameEntry(i)->page, page) << i;
        }
        // The loaded document is given the version it was saved in, since a save in another format
        // could not be compared byte for byte.
        loaded.m_nFormatVersion = version;
        EXPECT_EQ(StoreForDocument(loaded, [&](CArchive& ar) { loaded.Serialize(ar); }), saved);
    }
}

}  // namespace text_frame_tests
