/*
 * Sends text blocks through an archive and back, compares the stored bytes and the rebuilt fields,
 * and then covers how a block is created and cloned. FillTwoParagraphs sets the fields to follow,
 * StoreBlock turns the block into bytes, and LoadBlock reads them into a second block, answering
 * -1 or the cause of the refusal. Storing lets inconsistent contents through and loading refuses
 * them, so bad input is made by patching bytes or by storing a badly filled block. Patches are
 * placed by counting back from the end, because the text and lists ahead of the tail vary in
 * length.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "model/Page.h"
#include "model/TextBlockDefaults.h"
#include "platform/mfc/ArchiveException.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/text/blocks/TextBlockFixture.h"
#include "text/frame/TextEditState.h"

namespace text_block_record_tests {

using namespace text_block_fixture;

namespace {

// The bytes after the text and format lists: insets, tab spacing, insets, alignment, embedded
// flag, colour.
constexpr size_t kTailBytes = 16 + 2 + 16 + 2 + 2 + 4;

// The twelve characters are split into runs of 5 and 7, so the second run begins at the first
// paragraph end, and one paragraph record stands for both paragraphs. The layout width is not set
// here; the tests expect loading to work it out.
void FillTwoParagraphs(COTTextBlock& block)
{
    block.m_rcBounds.SetRect(1000, 2000, 6000, 5000);
    FillBlock(block, "Hello\rWorld\r", {5, 7}, {2});
    BlockRun(block, 1).effects = CharFormat::kItalic;
    BlockRun(block, 1).colour = RGB(10, 20, 30);
    BlockPara(block, 0).leftIndent = 360;
    block.m_rcInsets = {10, 20, 30, 40};
    block.m_nTabWidth = 900;
    block.m_nVertAlign = 2;
    block.m_bEmbedded = 1;
    block.m_crBack = RGB(1, 2, 3);
}

// Calls Serialize directly, so the block's class name is not put ahead of it and the tail stays at
// the very end, which the offsets counted from there depend on.
Bytes StoreBlock(CTelvaDoc& doc, COTTextBlock& block)
{
    return StoreForDocument(doc, [&](CArchive& ar) { block.Serialize(ar); });
}

// Gives -1 when the block was read through, else the cause held by the archive exception. Each
// attempt gets a fresh block, and the tests do not look into one that was refused.
int LoadBlock(CTelvaDoc& doc, const Bytes& bytes, COTTextBlock& block)
{
    return LoadErrorCause(doc, bytes, [&](CArchive& ar) { block.Serialize(ar); });
}

// Overwrites four bytes, lowest first: 999 (0x3E7) becomes E7 03 00 00. The cast to DWORD makes
// the shifts work on the bit pattern of a negative value. The caller has to keep at + 4 within the
// bytes.
void PutLong(Bytes& bytes, size_t at, LONG value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<BYTE>(static_cast<DWORD>(value) >> (8 * i));
}

}  // namespace

// Equal bytes alone would not reveal a field that is neither written nor read, so the loaded
// fields are also compared one by one.
TEST(TextBlockRecord, StoresLoadsAndStoresAgainTheSameBytes)
{
    CTelvaDoc doc;
    COTTextBlock block;
    FillTwoParagraphs(block);
    const Bytes first = StoreBlock(doc, block);

    COTTextBlock loaded;
    ASSERT_EQ(LoadBlock(doc, first, loaded), -1);
    EXPECT_EQ(StoreBlock(doc, loaded), first);

    EXPECT_EQ(loaded.m_rcBounds, block.m_rcBounds);
    EXPECT_STREQ(loaded.m_strText, "Hello\rWorld\r");
    ASSERT_EQ(loaded.m_charRuns.GetSize(), 2);
    EXPECT_EQ(BlockRun(loaded, 1).length, 7);
    EXPECT_EQ(BlockRun(loaded, 1).colour, RGB(10, 20, 30));
    ASSERT_EQ(loaded.m_paraFormats.GetSize(), 1);
    EXPECT_EQ(BlockPara(loaded, 0).leftIndent, 360);
    EXPECT_EQ(CRect(loaded.m_rcInsets), CRect(10, 20, 30, 40));
    EXPECT_EQ(loaded.m_nTabWidth, 900);
    EXPECT_EQ(loaded.m_nVertAlign, 2);
    EXPECT_EQ(loaded.m_bEmbedded, 1);
    EXPECT_EQ(loaded.m_crBack, RGB(1, 2, 3));
    // Bounds 5000 wide less the left and right insets.
    EXPECT_EQ(loaded.m_nLayoutWidth, 5000 - 10 - 30);
}

TEST(TextBlockRecord, TailHoldsTheInsetsTwiceAndSixteenBitWords)
{
    CTelvaDoc doc;
    COTTextBlock block;
    FillTwoParagraphs(block);
    // Only the low words of these are stored.
    block.m_nTabWidth = 0x10000 + 900;
    // As with the tab spacing, the upper half is lost: 0x10001 is stored as 01 00 and comes back
    // as 1, and 66436 comes back as 900.
    block.m_bEmbedded = 0x10001;
    const Bytes bytes = StoreBlock(doc, block);
    ASSERT_GT(bytes.size(), kTailBytes);
    // Counted within the tail: insets at 0, tab spacing at 16, insets again at 18, alignment at
    // 34, embedded flag at 36 and colour at 38, 42 bytes in all.
    const Bytes tail(bytes.end() - kTailBytes, bytes.end());
    const Bytes insets = MakeBytes("0A 00 00 00 14 00 00 00 1E 00 00 00 28 00 00 00");
    EXPECT_EQ(Bytes(tail.begin(), tail.begin() + 16), insets);
    EXPECT_EQ(Bytes(tail.begin() + 16, tail.begin() + 18), MakeBytes("84 03"));
    EXPECT_EQ(Bytes(tail.begin() + 18, tail.begin() + 34), insets);
    EXPECT_EQ(Bytes(tail.begin() + 34, tail.end()), MakeBytes("02 00 01 00 01 02 03 00"));

    COTTextBlock loaded;
    ASSERT_EQ(LoadBlock(doc, bytes, loaded), -1);
    EXPECT_EQ(loaded.m_nTabWidth, 900);
    EXPECT_EQ(loaded.m_bEmbedded, 1);
}

// Both copies of the insets are stored alike, so they must be made to differ before it can be seen
// which one counts. With 999 left and right the layout width would be 3002 instead of 4960. The
// words read back as 65535 and 65534, where a signed reading would give -1 and -2.
TEST(TextBlockRecord, LoadingTakesTheSecondInsetsAndWidensWordsWithoutSign)
{
    CTelvaDoc doc;
    COTTextBlock block;
    FillTwoParagraphs(block);
    Bytes bytes = StoreBlock(doc, block);
    const size_t firstInsets = bytes.size() - kTailBytes;
    PutLong(bytes, firstInsets, 999);
    PutLong(bytes, firstInsets + 8, 999);
    bytes[firstInsets + 16] = 0xFF;   // tab spacing 0xFFFF
    bytes[firstInsets + 17] = 0xFF;
    bytes[firstInsets + 36] = 0xFE;   // embedded flag 0xFFFE
    bytes[firstInsets + 37] = 0xFF;

    COTTextBlock loaded;
    ASSERT_EQ(LoadBlock(doc, bytes, loaded), -1);
    EXPECT_EQ(CRect(loaded.m_rcInsets), CRect(10, 20, 30, 40));
    EXPECT_EQ(loaded.m_nLayoutWidth, 5000 - 10 - 30);
    EXPECT_EQ(loaded.m_nTabWidth, 0xFFFF);
    EXPECT_EQ(loaded.m_bEmbedded, 0xFFFE);
}

TEST(TextBlockRecord, InsetsOrBoundsBeyondAnyPageAreRefused)
{
    CTelvaDoc doc;
    COTTextBlock block;
    FillTwoParagraphs(block);
    const Bytes bytes = StoreBlock(doc, block);
    // Skips the first insets and the tab spacing, 16 + 2 bytes; the patch 8 bytes further on hits
    // the right inset.
    const size_t secondInsets = bytes.size() - kTailBytes + 18;
    // Both signs matter, as a limit on large values alone would let the negative one through, and
    // 5000 - 10 + 0x7FFFFFFF no longer fits a LONG.
    for (LONG inset : {0x7FFFFFFF, -0x7FFFFFFF}) {
        Bytes damaged = bytes;
        PutLong(damaged, secondInsets + 8, inset);
        COTTextBlock loaded;
        EXPECT_EQ(LoadBlock(doc, damaged, loaded), CArchiveException::generic);
    }
    block.m_rcBounds.right = 0x7FFFFFF0;
    COTTextBlock loaded;
    EXPECT_EQ(LoadBlock(doc, StoreBlock(doc, block), loaded), CArchiveException::generic);
}

// An empty paragraph list is the one mismatch that loading repairs instead of refusing. The new
// record is the default format with its count set to the three paragraph ends in the text, and the
// byte comparison covers the whole record.
TEST(TextBlockRecord, BlockStoredWithoutParagraphRecordsGetsOneCountingItsParagraphs)
{
    CTelvaDoc doc;
    COTTextBlock block;
    FillTwoParagraphs(block);
    FillBlock(block, "One\rTwo\rThree\r", {14}, {});
    const Bytes bytes = StoreBlock(doc, block);

    COTTextBlock loaded;
    ASSERT_EQ(LoadBlock(doc, bytes, loaded), -1);
    ASSERT_EQ(loaded.m_paraFormats.GetSize(), 1);
    ParaFormat expected = CTextBlockDefaults::Get().GetDefaultBlockParaFormat();
    expected.paragraphCount = 3;
    EXPECT_EQ(std::memcmp(&BlockPara(loaded, 0), &expected, sizeof(ParaFormat)), 0);
}

// The text has 12 characters and 2 paragraphs. Sums alone are not enough: 12 + 0 and 13 - 1 both
// give 12, and 3 - 1 gives 2, so each record's own count has to be positive as well.
TEST(TextBlockRecord, RecordsThatDoNotCoverTheTextAreRefused)
{
    struct Case {
        const char* what;
        // An initializer_list only points at its numbers. They last as long as the array below
        // because it is brace-initialised in place; a Case assigned later would point at numbers
        // already gone.
        std::initializer_list<LONG> runs;
        std::initializer_list<LONG> paragraphs;
    };
    const Case cases[] = {
        {"runs short of the text", {5, 6}, {2}},
        {"runs past the text", {5, 8}, {2}},
        {"an empty run", {12, 0}, {2}},
        {"a negative run", {13, -1}, {2}},
        {"too few paragraphs", {12}, {1}},
        {"too many paragraphs", {12}, {2, 1}},
        {"a negative paragraph count", {12}, {3, -1}},
    };
    CTelvaDoc doc;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        COTTextBlock block;
        FillTwoParagraphs(block);
        FillBlock(block, "Hello\rWorld\r", c.runs, c.paragraphs);
        const Bytes bytes = StoreBlock(doc, block);
        COTTextBlock loaded;
        EXPECT_EQ(LoadBlock(doc, bytes, loaded), CArchiveException::generic);
    }
}

// Stored through a CObject pointer, the block is preceded by its class name, and reading has to
// create the object from that name, since no expected class is passed. The caller owns the object
// that comes back.
TEST(TextBlockRecord, BlockLoadsThroughItsStoredClassName)
{
    CTelvaDoc doc;
    COTTextBlock block(CRect(0, 0, 2000, 1000));
    block.m_strText = "A\r";
    // The rectangle constructor made a run of length 1 for the lone paragraph end. With a letter
    // added the run must cover 2 characters, or loading would refuse the block.
    BlockRun(block, 0).length = 2;
    const Bytes bytes = StoreForDocument(doc, [&](CArchive& ar) { ar << static_cast<const CObject*>(&block); });
    ASSERT_NE(std::search(bytes.begin(), bytes.end(), std::begin("COTTextBlock"), std::end("COTTextBlock") - 1),
              bytes.end());
    CObject* pLoaded = nullptr;
    LoadForDocument(doc, bytes, [&](CArchive& ar) { pLoaded = ar.ReadObject(nullptr); });
    ASSERT_NE(pLoaded, nullptr);
    ASSERT_TRUE(pLoaded->IsKindOf(RUNTIME_CLASS(COTTextBlock)));
    EXPECT_STREQ(static_cast<COTTextBlock*>(pLoaded)->m_strText, "A\r");
    delete pLoaded;
}

TEST(TextBlockRecord, DocumentsHoldingBlocksLoadAndSaveAgainByteForByteInEveryFileVersion)
{
    for (WORD version : {150, 151, 200}) {
        SCOPED_TRACE(version);
        CTelvaDoc doc;
        doc.OnNewDocument();
        auto* pBlock = new COTTextBlock(CRect(1000, 1000, 4000, 3000));
        // One paragraph record per paragraph here, so both lists hold two entries and a dropped
        // record shows in the counts below.
        FillBlock(*pBlock, "Hello\rWorld\r", {5, 7}, {1, 1});
        pBlock->m_crBack = RGB(9, 8, 7);
        doc.Add(pBlock);
        doc.m_nFormatVersion = version;
        const Bytes bytes = StoreForDocument(doc, [&](CArchive& ar) { doc.Serialize(ar); });

        CTelvaDoc back;
        ASSERT_EQ(LoadErrorCause(back, bytes, [&](CArchive& ar) { back.Serialize(ar); }), -1);
        const CObList& objects = back.GetCurrentPage()->m_objects;
        ASSERT_EQ(objects.GetCount(), 1);
        CObject* pLoaded = objects.GetHead();
        ASSERT_TRUE(pLoaded->IsKindOf(RUNTIME_CLASS(COTTextBlock)));
        COTTextBlock& loaded = *static_cast<COTTextBlock*>(pLoaded);
        EXPECT_STREQ(loaded.m_strText, "Hello\rWorld\r");
        EXPECT_EQ(loaded.m_charRuns.GetSize(), 2);
        EXPECT_EQ(loaded.m_paraFormats.GetSize(), 2);
        EXPECT_EQ(loaded.m_crBack, RGB(9, 8, 7));
        // The owner must be the document that was loaded into, not the one the block was stored
        // from.
        EXPECT_EQ(loaded.m_pDocument, &back);
        // Saved again in the version it came in, the document gives back the same bytes.
        back.m_nFormatVersion = version;
        EXPECT_EQ(StoreForDocument(back, [&](CArchive& ar) { back.Serialize(ar); }), bytes);
    }
}

// The rectangle constructor gives a block that is complete at once: one character, covered by one
// run, one paragraph record and one line. With zero insets the line starts at the left bound, 100,
// and the width is 3100 - 100 = 3000. Dynamic creation leaves the text and runs empty.
TEST(TextBlockObject, BlockFromARectangleHoldsOneEmptyParagraphOnOneLine)
{
    const CTextBlockDefaults& defaults = CTextBlockDefaults::Get();
    COTTextBlock block(CRect(100, 200, 3100, 900));
    EXPECT_STREQ(block.m_strText, "\r");
    EXPECT_EQ(CRect(block.m_rcInsets), CRect(0, 0, 0, 0));
    EXPECT_EQ(block.m_nTabWidth, defaults.GetDefaultTabSpacing());
    EXPECT_EQ(block.m_nLayoutWidth, 3000);
    EXPECT_EQ(block.m_nRedrawMode, 2);
    EXPECT_EQ(block.m_nVertAlign, 1);
    EXPECT_EQ(block.m_crBack, RGB(255, 255, 255));
    ASSERT_EQ(block.m_charRuns.GetSize(), 1);
    EXPECT_EQ(BlockRun(block, 0).length, 1);
    EXPECT_EQ(BlockRun(block, 0).size, defaults.GetDefaultCharFormat().size);
    ASSERT_EQ(block.m_paraFormats.GetSize(), 1);
    EXPECT_EQ(BlockPara(block, 0).paragraphCount, 1);
    ASSERT_EQ(block.m_layout.GetLineCount(), 1);
    EXPECT_EQ(block.m_layout.lineCharCount[0], 1u);
    EXPECT_EQ(static_cast<LONG>(block.m_layout.lineEmptyHeight[0]), defaults.GetDefaultFirstLineHeight());
    EXPECT_EQ(block.m_layout.lineX[0], 100);
    EXPECT_EQ(block.m_layout.justifyWidth[0], 0u);

    // Dynamic creation gives the default insets and no text.
    COTTextBlock made;
    EXPECT_EQ(CRect(made.m_rcInsets), CRect(defaults.GetDefaultTextInsets()));
    EXPECT_TRUE(made.m_strText.IsEmpty());
    EXPECT_EQ(made.m_charRuns.GetSize(), 0);
}

// Lock, line arrays, character positions and edit state are filled first, so finding them empty in
// the clone shows that they were left behind. The cell index and document pointer do carry over.
TEST(TextBlockObject, CloneCopiesTheContentWithoutLockLayoutOrEditState)
{
    CTelvaDoc doc;
    COTTextBlock block;
    FillTwoParagraphs(block);
    block.m_pDocument = &doc;
    block.m_bLocked = 1;
    block.m_nCellIndex = 7;
    block.m_layout.SetLineCount(2);
    block.m_charPos.SetSize(12);
    block.m_nLayoutWidth = 4000;
    block.m_pTEP = new CTextEditState;

    std::unique_ptr<CTelvaObj> pObj(block.Clone());
    ASSERT_TRUE(pObj->IsKindOf(RUNTIME_CLASS(COTTextBlock)));
    COTTextBlock& clone = static_cast<COTTextBlock&>(*pObj);
    EXPECT_EQ(clone.m_pDocument, &doc);
    EXPECT_EQ(clone.m_rcBounds, block.m_rcBounds);
    EXPECT_EQ(clone.m_bLocked, 0);
    EXPECT_EQ(clone.m_nCellIndex, 7);
    EXPECT_STREQ(clone.m_strText, block.m_strText);
    ASSERT_EQ(clone.m_charRuns.GetSize(), 2);
    ASSERT_EQ(clone.m_paraFormats.GetSize(), 1);
    for (int i = 0; i < 2; ++i) {
        // The records must be equal in content but separate objects; with shared pointers, a
        // change to the clone's formats would alter the original too.
        EXPECT_NE(clone.m_charRuns[i], block.m_charRuns[i]);
        EXPECT_EQ(std::memcmp(clone.m_charRuns[i], block.m_charRuns[i], sizeof(CharFormat)), 0);
    }
    EXPECT_NE(clone.m_paraFormats[0], block.m_paraFormats[0]);
    EXPECT_EQ(std::memcmp(clone.m_paraFormats[0], block.m_paraFormats[0], sizeof(ParaFormat)), 0);
    EXPECT_EQ(CRect(clone.m_rcInsets), CRect(block.m_rcInsets));
    EXPECT_EQ(clone.m_nTabWidth, 900);
    EXPECT_EQ(clone.m_nVertAlign, 2);
    EXPECT_EQ(clone.m_bEmbedded, 1);
    EXPECT_EQ(clone.m_crBack, RGB(1, 2, 3));
    EXPECT_EQ(clone.m_layout.GetLineCount(), 0);
    EXPECT_EQ(clone.m_charPos.GetSize(), 0);
    EXPECT_EQ(clone.m_pTEP, nullptr);
}

}  // namespace text_block_record_tests
