// Damaged document files: each is refused with the archive's bad-format error, frees what it
// had read, and leaves the document's settings as they were.
#include <gtest/gtest.h>

#include "core/StoredCoordinates.h"

#include <climits>
#include <memory>

#include "model/GroupObj.h"
#include "model/ObjectListStorage.h"
#include "model/Page.h"
#include "model/PageSizeLimits.h"
#include "model/Pasteboard.h"
#include "model/TelvaDoc.h"
#include "tests/model/DamagedDocuments.h"

namespace telva_doc_damaged_file_tests {

using namespace DamagedDocuments;

namespace {

int LoadError(CTelvaDoc& doc, const Bytes& bytes)
{
    return LoadErrorCause(doc, bytes, [&](CArchive& ar) { doc.Serialize(ar); });
}

}  // namespace

TEST(TelvaDocDamagedFile, EachDamageIsABadFormatAndTheDocumentKeepsItsSettings)
{
    const std::vector<NamedContents> cases = BadFormatCases();
    WriteCasesIfAsked("QUILLOMARK_WRITE_DAMAGED_DOCUMENTS", cases);
    for (const NamedContents& c : cases) {
        SCOPED_TRACE(c.name);
        CTelvaDoc doc;
        doc.m_crPaper = RGB(1, 2, 3);
        doc.m_sizePage = CSize(20000, 10000);
        doc.m_nColumns = 3;
        doc.m_userColors.Add(RGB(4, 5, 6));
        EXPECT_EQ(LoadError(doc, c.bytes), CArchiveException::badIndex);
        EXPECT_EQ(doc.m_pages.GetSize(), 0);
        EXPECT_EQ(doc.m_masters.GetSize(), 0);
        EXPECT_EQ(doc.m_pPasteboard, nullptr);
        EXPECT_EQ(doc.m_paragraphStyles.GetSize(), 0);
        EXPECT_EQ(doc.GetPaperColor(), RGB(1, 2, 3));
        EXPECT_EQ(doc.GetPageSize(), CSize(20000, 10000));
        EXPECT_EQ(doc.m_nColumns, 3);
        ASSERT_EQ(doc.m_userColors.GetSize(), 1);
        EXPECT_EQ(doc.GetFormatVersion(), CTelvaDoc::kVersion200);
        EXPECT_EQ(doc.GetSaveVersion(), CTelvaDoc::kVersion200);
    }
}

TEST(TelvaDocDamagedFile, GroupsNestUpToTheLimit)
{
    // The byte surgery gives what the writer gives.
    EXPECT_EQ(NestedGroups(3), NestedGroupsWritten(3));
    EXPECT_EQ(NestedGroups(7), NestedGroupsWritten(7));

    // The page, each group and the object inside take a level of the archive's nesting.
    const int allowed = kMaxOwnedRecordNesting - 2;
    CTelvaDoc deeper;
    EXPECT_EQ(LoadError(deeper, NestedGroups(allowed + 1)), CArchiveException::badIndex);
    CTelvaDoc deepest;
    ASSERT_EQ(LoadError(deepest, NestedGroups(allowed)), -1);
    CTelvaObj* pObj = static_cast<CTelvaObj*>(PageOf(deepest)->m_objects.GetHead());
    int depth = 0;
    for (; pObj->IsGroup(); ++depth)
        pObj = static_cast<CTelvaObj*>(static_cast<CGroupObj*>(pObj)->m_members.GetHead());
    EXPECT_EQ(depth, allowed);

    // Far beyond it, as a fuzzer found: refused without running out of stack.
    CTelvaDoc doc;
    EXPECT_EQ(LoadError(doc, NestedGroups(30000)), CArchiveException::badIndex);
    EXPECT_EQ(doc.m_pages.GetSize(), 0);
}

TEST(TelvaDocDamagedFile, OlderPageRectanglesWithinThePageLimitsLoad)
{
    struct Case {
        WORD version;
        CRect rect;
    } cases[] = {
        {CTelvaDoc::kVersion150, CRect(0, 0, kMinPageSide, kMaxPageSide)},
        {CTelvaDoc::kVersion151, CRect(-100, -100, kMaxPageSide - 100, kMinPageSide - 100)},
        {CTelvaDoc::kVersion150, CRect(INT_MAX - 12240, INT_MAX - 15840, INT_MAX, INT_MAX)},
    };
    for (const Case& c : cases) {
        CTelvaDoc doc;
        ASSERT_EQ(LoadError(doc, OlderPageRectangle(c.version, c.rect)), -1) << c.rect.left;
        EXPECT_EQ(doc.GetPageSize(), c.rect.Size());
        const CSize pasteboard = doc.m_sizePasteboard;
        EXPECT_EQ(doc.GetPageOriginMember(),
                  CPoint((pasteboard.cx - c.rect.Width()) / 2, (pasteboard.cy - c.rect.Height()) / 2));
        EXPECT_EQ(PageOf(doc)->m_objects.GetCount(), 1);
    }
}

TEST(TelvaDocDamagedFile, PageSizesOutsideTheLimitsAreRefusedInVersion200)
{
    for (const CSize& size : {CSize(INT_MAX, 15840), CSize(12240, 0), CSize(359, 15840), CSize(12240, 57601)}) {
        CTelvaDoc doc;
        EXPECT_NE(LoadError(doc, PageSetupSize(size)), -1) << size.cx << " x " << size.cy;
        EXPECT_EQ(doc.GetPageSize(), CSize(12240, 15840));
    }
    CTelvaDoc doc;
    ASSERT_EQ(LoadError(doc, PageSetupSize(CSize(kMaxPageSide, kMinPageSide))), -1);
    EXPECT_EQ(doc.GetPageSize(), CSize(kMaxPageSide, kMinPageSide));
}

TEST(TelvaDocDamagedFile, ColumnCountsBeyondDocumentSetupsAreRefused)
{
    // Each column's guides run down the whole page: 65,535 of them took seconds to draw.
    const struct Case {
        LONG columns;
        int error;
    } cases[] = {{kMaxPageColumns, -1}, {kMaxPageColumns + 1, CArchiveException::generic},
                 {0xFFFF, CArchiveException::generic}};
    for (const Case& c : cases) {
        CTelvaDoc written;
        written.OnNewDocument();
        written.m_nColumns = c.columns;
        CTelvaDoc doc;
        EXPECT_EQ(LoadError(doc, SaveContents(written)), c.error) << c.columns;
        EXPECT_EQ(doc.m_nColumns, c.error == -1 ? c.columns : 1) << c.columns;
    }
}

TEST(TelvaDocDamagedFile, PasteboardsBeyondTheStoredRangeAreRefused)
{
    CTelvaDoc fresh;
    fresh.OnNewDocument();
    const CSize size = fresh.m_sizePasteboard;
    const CPoint origin = fresh.GetPageOriginMember();
    const CRect rect = fresh.GetPasteboardRect();
    const LONG far = kMaxStoredCoordinate + 1;
    struct Case {
        CSize size;
        CPoint origin;
        CRect rect;
    } cases[] = {
        {CSize(far, size.cy), origin, rect},
        {size, CPoint(origin.x, -far), rect},
        {size, origin, CRect(rect.left, rect.top, 1701607796, rect.bottom)},
        {size, origin, CRect(-1358975376, rect.top, rect.right, rect.bottom)},
    };
    for (const Case& c : cases) {
        CTelvaDoc doc;
        EXPECT_EQ(LoadError(doc, PasteboardSetup(c.size, c.origin, c.rect)), CArchiveException::generic);
    }
    CTelvaDoc doc;
    ASSERT_EQ(LoadError(doc, PasteboardSetup(size, origin, rect)), -1);
    EXPECT_EQ(doc.GetPasteboardRect(), rect);
}

TEST(TelvaDocDamagedFile, TheSharedObjectsOfADamagedFileAreFreedOnce)
{
    // Every object the failed load made is deleted exactly once: under the sanitizers a second
    // owner shows as a double free, a missing one as a leak. Here the loads must also leave a
    // document that reads a good file afterwards.
    for (const NamedContents& c : BadFormatCases()) {
        CTelvaDoc doc;
        ASSERT_EQ(LoadError(doc, c.bytes), CArchiveException::badIndex) << c.name;
        CTelvaDoc source;
        source.OnNewDocument();
        source.Add(new CTelvaObj(CRect(0, 0, 10, 10)));
        ASSERT_EQ(LoadError(doc, SaveContents(source)), -1) << c.name;
        EXPECT_EQ(PageOf(doc)->m_objects.GetCount(), 1) << c.name;
    }
}

TEST(TelvaDocDamagedFile, AGroupRecordCutShortIsFreedWithTheMembersItHadRead)
{
    const NamedContents cut = TruncatedGroupRecord();
    WriteCasesIfAsked("QUILLOMARK_WRITE_DAMAGED_ARCHIVES", {cut});
    CTelvaDoc doc;
    CObject* read = nullptr;
    // Under the leak checker the group and its first member show as leaks unless freed.
    EXPECT_EQ(LoadErrorCause(doc, cut.bytes, [&](CArchive& ar) { ar >> read; }), CArchiveException::endOfFile);
    EXPECT_EQ(read, nullptr);
}

}  // namespace telva_doc_damaged_file_tests
