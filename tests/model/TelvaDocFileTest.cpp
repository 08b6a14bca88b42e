/*
 * Saves documents to bytes through an archive and loads the bytes into fresh documents, checking
 * the record layout, the round trip in versions 200, 151 and 150, and the refusal of broken input.
 * Save and Load both run the document's own Serialize, so a test compares either raw bytes or the
 * two document models. Save steers the layout through m_nFormatVersion, and Populate supplies the
 * content whose counts the later expectations rely on.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/ParagraphStyle.h"
#include "model/DrawPenBrush.h"
#include "model/GroupObj.h"
#include "model/Page.h"
#include "model/Pasteboard.h"
#include "model/TelvaDoc.h"
#include "tests/model/ModelTestSupport.h"

namespace telva_doc_file_tests {

namespace {

// The "Contents" archive of a save in that version.
Bytes Save(CTelvaDoc& doc, WORD version)
{
    // Serialize writes the layout this member names, so it is set just for the save. Afterwards it
    // becomes 200, not whatever value it held before the call.
    doc.m_nFormatVersion = version;
    const Bytes bytes = StoreForDocument(doc, [&](CArchive& ar) { doc.Serialize(ar); });
    doc.m_nFormatVersion = 200;
    return bytes;
}

// Callers pass documents that never went through OnNewDocument, so the pages and masters found
// afterwards came from the bytes.
void Load(CTelvaDoc& doc, const Bytes& bytes)
{
    LoadForDocument(doc, bytes, [&](CArchive& ar) { doc.Serialize(ar); });
}

// Leaves two top-level objects on the page, a group of two and a plain one, plus a third user
// colour and one guide. The round-trip tests count on these numbers.
void Populate(CTelvaDoc& doc)
{
    doc.OnNewDocument();
    CObList members;
    members.AddTail(new CTelvaObj(CRect(0, 0, 100, 100)));
    CDrawPenBrush* filled = new CDrawPenBrush(CRect(50, 50, 300, 300));
    filled->m_fill.kind = FillRecord::kSolid;
    filled->m_fill.colour = RGB(9, 8, 7);
    members.AddTail(filled);
    // CObList does not delete what it points to, so the local list may go out of scope while its
    // two objects live on in the group.
    doc.Add(new CGroupObj(CRect(), &members));
    doc.Add(new CTelvaObj(CRect(400, 400, 500, 500)));
    doc.AddUserColor(RGB(1, 2, 3));
    doc.GetCurrentPage()->m_guideLines.AddGuide(TRUE, 720);
}

}  // namespace

TEST(TelvaDoc, NewDocumentsHaveOneMasterAndOnePage)
{
    CTelvaDoc single;
    single.OnNewDocument();
    ASSERT_EQ(single.m_masters.GetSize(), 1);
    ASSERT_EQ(single.m_pages.GetSize(), 1);
    const CPage* master = static_cast<CPage*>(single.m_masters[0]);
    EXPECT_EQ(master->m_strName, "A-Master");
    // The page is centred on a pasteboard 57600 square: (57600 - 12240) / 2 = 22680 across and
    // (57600 - 15840) / 2 = 20880 down.
    EXPECT_EQ(master->GetRect(), CRect(22680, 20880, 34920, 36720));
    EXPECT_EQ(static_cast<CPage*>(single.m_pages[0])->m_strMasterName, "A-Master");
    EXPECT_EQ(single.m_userColors.GetSize(), 2);
    ASSERT_EQ(single.m_paragraphStyles.GetSize(), 1);
    EXPECT_STREQ(static_cast<ParagraphStyle*>(single.m_paragraphStyles[0])->name, "Normal");

    CTelvaDoc facing;
    facing.m_bFacingPages = TRUE;
    facing.OnNewDocument();
    ASSERT_EQ(facing.m_masters.GetSize(), 2);
    // Two facing pages are centred as one block: (57600 - 2 * 12240) / 2 = 16560, so they meet at
    // 16560 + 12240 = 28800.
    EXPECT_EQ(static_cast<CPage*>(facing.m_masters[0])->GetRect(), CRect(16560, 20880, 28800, 36720));
    EXPECT_EQ(static_cast<CPage*>(facing.m_masters[1])->GetRect(), CRect(28800, 20880, 41040, 36720));
    // The first page of a facing document has no left partner and takes the right half.
    EXPECT_EQ(static_cast<CPage*>(facing.m_pages[0])->GetRect(), CRect(28800, 20880, 41040, 36720));
    EXPECT_EQ(static_cast<CPage*>(facing.m_pages[0])->m_nKind, 2);
}

TEST(TelvaDoc, Version200RecordBeginsWithTheDocumentSettings)
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    const Bytes bytes = Save(doc, 200);
    const Bytes head = MakeBytes("AE 0D C8 00 00 00 FF FF FF 00 02 00 FF FF FF 00 00 00 00 00 01 00 00 00");
    // The slices below use iterator arithmetic, which must not run past the end of a short save.
    ASSERT_GT(bytes.size(), head.size() + ParagraphStyle::kByteSize);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + head.size()), head);
    // A new document has a single paragraph style of fixed size, so the page setup starts one
    // style record after the head.
    const size_t setup = head.size() + ParagraphStyle::kByteSize;
    const Bytes expected = StoreBytes([](CArchive& ar) {
        // The casts choose the stored width: a WORD takes two bytes, where a bare int would take
        // four. The last rectangle is the pasteboard seen from the page origin: its right edge is
        // 57600 - 22680 = 34920.
        ar << CRect(720, 720, 720, 720) << CSize(12240, 15840) << WORD(1) << WORD(1) << LONG(180)
           << CSize(57600, 57600) << CPoint(22680, 20880) << CRect(-22680, -20880, 34920, 36720) << LONG(1440)
           << WORD(0) << WORD(0);   // no pictures, no stories
    });
    EXPECT_EQ(Bytes(bytes.begin() + setup, bytes.begin() + setup + expected.size()), expected);
    // The tail: no pasteboard objects, no page numbering, no OLE items.
    EXPECT_EQ(Bytes(bytes.end() - 10, bytes.end()), MakeBytes("00 00 00 00 00 00 00 00 00 00"));
}

TEST(TelvaDoc, DocumentsRoundTripInEveryVersion)
{
    for (WORD version : {200, 151, 150}) {
        CTelvaDoc doc;
        Populate(doc);
        doc.m_bPageNumbering = TRUE;
        doc.m_pageNumbering.start = 4;
        const Bytes bytes = Save(doc, version);

        CTelvaDoc back;
        Load(back, bytes);
        // The document remembers which version it was read from for saving, while in memory it
        // always works as version 200.
        EXPECT_EQ(back.GetSaveVersion(), version);
        EXPECT_EQ(back.GetFormatVersion(), 200);
        ASSERT_EQ(back.m_pages.GetSize(), 1);
        // Masters survive only in version 200; the older versions come back with none.
        EXPECT_EQ(back.m_masters.GetSize(), version == 200 ? 1 : 0);
        const CPage* page = static_cast<CPage*>(back.m_pages[0]);
        ASSERT_EQ(page->m_objects.GetCount(), 2);
        EXPECT_TRUE(static_cast<CTelvaObj*>(page->m_objects.GetHead())->IsGroup());
        // Two colours come with every new document and Populate adds the third.
        EXPECT_EQ(back.m_userColors.GetSize(), 3);
        EXPECT_EQ(back.m_pageNumbering.start, 4);
        EXPECT_EQ(page->m_guideLines.GetCount(), 1);
        EXPECT_EQ(back.GetPageSize(), CSize(12240, 15840));
        EXPECT_EQ(back.m_nGutter, 180);
        // Saving again writes the same bytes.
        EXPECT_EQ(Save(back, version), bytes) << version;
    }
}

TEST(TelvaDoc, PasteboardObjectsAndTheOlderPasteboardRules)
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    CTelvaDoc v150;
    Load(v150, Save(doc, 150));
    // An empty pasteboard leaves no pasteboard object after a version 150 load, so m_pPasteboard
    // can be null in a loaded document. Version 151 yields one even when empty.
    EXPECT_EQ(v150.m_pPasteboard, nullptr);
    CTelvaDoc v151;
    Load(v151, Save(doc, 151));
    ASSERT_NE(v151.m_pPasteboard, nullptr);

    doc.m_pPasteboard->m_objects.AddTail(new CTelvaObj(CRect(-900, 0, -800, 100)));
    CTelvaDoc back;
    Load(back, Save(doc, 200));
    EXPECT_EQ(back.m_pPasteboard->m_objects.GetCount(), 1);
    // The objects change owner here: the pasteboard's list must end up empty, or two lists would
    // hold the same object.
    back.MovePasteboardToCurrentPage();
    EXPECT_EQ(static_cast<CPage*>(back.m_pages[0])->m_objects.GetCount(), 1);
    EXPECT_TRUE(back.m_pPasteboard->m_objects.IsEmpty());
}

namespace {

// Loaded objects are new allocations, so pointers cannot be compared across documents. Bounds in
// list order also show that the stacking order was kept.
std::vector<CRect> BoundsOf(const CObList& objects)
{
    std::vector<CRect> bounds;
    for (POSITION pos = objects.GetHeadPosition(); pos;)
        bounds.push_back(static_cast<CTelvaObj*>(objects.GetNext(pos))->m_rcBounds);
    return bounds;
}

// Returns the page's own list, not a copy, so a later call sees changes made since.
const CObList& FirstPageObjects(const CTelvaDoc& doc)
{
    return static_cast<const CPage*>(doc.m_pages[0])->m_objects;
}

}  // namespace

TEST(TelvaDoc, PasteboardObjectsReopenOnThePasteboardInEveryVersion)
{
    for (WORD version : {150, 151, 200}) {
        CTelvaDoc doc;
        Populate(doc);
        doc.m_pPasteboard->m_objects.AddTail(new CTelvaObj(CRect(-20000, 0, -19000, 1000)));
        doc.m_pPasteboard->m_objects.AddTail(new CTelvaObj(CRect(-30000, -30000, -29000, -29000)));
        const Bytes bytes = Save(doc, version);
        CTelvaDoc back;
        Load(back, bytes);
        ASSERT_NE(back.m_pPasteboard, nullptr) << version;
        EXPECT_EQ(BoundsOf(back.m_pPasteboard->m_objects), BoundsOf(doc.m_pPasteboard->m_objects)) << version;
        EXPECT_EQ(BoundsOf(FirstPageObjects(back)), BoundsOf(FirstPageObjects(doc))) << version;

        // Opened, they join the page shown so that they can be edited; a save writes them back
        // to the pasteboard and leaves the document being edited as it was.
        back.MovePasteboardToCurrentPage();
        const std::vector<CRect> shown = BoundsOf(FirstPageObjects(back));
        // The page's own objects plus the two from the pasteboard.
        EXPECT_EQ(shown.size(), static_cast<size_t>(FirstPageObjects(doc).GetCount() + 2)) << version;
        EXPECT_EQ(Save(back, version), bytes) << version;
        EXPECT_EQ(BoundsOf(FirstPageObjects(back)), shown) << version;
        EXPECT_TRUE(back.m_pPasteboard->m_objects.IsEmpty()) << version;

        // One moved onto the page since stays a page object.
        CTelvaObj* moved = static_cast<CTelvaObj*>(FirstPageObjects(back).GetTail());
        // The tail is the pasteboard object added last, the one at -30000. Shrinking the page
        // frame by 100 on each side puts it wholly inside the page.
        moved->m_rcBounds = back.GetPageFrameAt(0);
        moved->m_rcBounds.DeflateRect(100, 100);
        CTelvaDoc again;
        Load(again, Save(back, version));
        EXPECT_EQ(BoundsOf(again.m_pPasteboard->m_objects), std::vector<CRect>{CRect(-20000, 0, -19000, 1000)})
            << version;
        EXPECT_EQ(FirstPageObjects(again).GetCount(), FirstPageObjects(doc).GetCount() + 1) << version;
    }
}

TEST(TelvaDoc, UnicodeStylesReadBackAsTheSameRecords)
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    ParagraphStyle* style = new ParagraphStyle;
    strcpy(style->name, "Heading");
    style->character.size = -240;
    doc.AddParagraphStyle(style);
    // The form affects how styles are stored, so the check compares the records in memory through
    // ToBytes and not the archive's bytes.
    doc.m_nStyleForm = 1;
    CTelvaDoc back;
    Load(back, Save(doc, 200));
    // "Normal" from OnNewDocument comes first, so the added style is at index 1.
    ASSERT_EQ(back.m_paragraphStyles.GetSize(), 2);
    BYTE a[ParagraphStyle::kByteSize], b[ParagraphStyle::kByteSize];
    style->ToBytes(a);
    static_cast<ParagraphStyle*>(back.m_paragraphStyles[1])->ToBytes(b);
    EXPECT_EQ(memcmp(a, b, sizeof a), 0);
}

TEST(TelvaDoc, DamagedFilesAreArchiveErrors)
{
    CTelvaDoc doc;
    Populate(doc);
    const Bytes good = Save(doc, 200);
    std::vector<Bytes> bad;
    bad.push_back(MakeBytes("AD 0D C8 00"));                                // unknown magic
    // The cuts range from inside the opening bytes to a loss of just the final byte, so even the
    // tail has to be read in full. The size_t casts give the braced list one element type.
    for (size_t cut : {size_t(3), size_t(40), good.size() / 2, good.size() - 1})
        bad.push_back(Bytes(good.begin(), good.begin() + cut));             // truncated
    Bytes styles = good;
    // This offset fits the document Populate builds; changing what it stores ahead of the styles
    // would move the count.
    styles[24] = 0xFF;                                                      // style count beyond the data
    styles[25] = 0xFF;
    bad.push_back(styles);
    Bytes form = good;
    form[4] = 7;                                                            // style form out of range
    bad.push_back(form);
    // LoadErrorCause gives -1 when nothing was thrown. Any other cause passes here, and each case
    // gets a fresh document so that one failure cannot affect the next.
    for (const Bytes& bytes : bad) {
        CTelvaDoc back;
        EXPECT_NE(LoadErrorCause(back, bytes, [&](CArchive& ar) { back.Serialize(ar); }), -1);
    }
}

TEST(TelvaDoc, FileTypes)
{
    // Case is ignored and the whole extension must match: "b.QMV" passes, while "a.qmkx" fails
    // although it starts with a known one.
    for (const char* path : {"a.qmk", "b.QMV", "/x/y.Qmt"})
        EXPECT_TRUE(CTelvaDoc::CheckFileType(path)) << path;
    for (const char* path : {"a.qmkx", "noext", "a.png", "a."})
        EXPECT_FALSE(CTelvaDoc::CheckFileType(path)) << path;
}

}  // namespace telva_doc_file_tests
