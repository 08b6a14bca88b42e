/*
 * Checks how a page keeps its objects, finds them by point, moves them and stores itself. The
 * object list runs from bottom to top, which is why hit tests prefer the later object and why
 * replacements must land in the exact place of what they replace. Record tests compare stored
 * bytes with images built by hand, then load them through a document, whose format version and
 * facing-pages setting change the result. The last tests feed damaged archives and expect a
 * particular exception cause for each.
 */
#include <gtest/gtest.h>

#include "commands/TelvaView.h"
#include "model/GuideLines.h"
#include "model/Page.h"
#include "model/Pasteboard.h"
#include "model/TelvaObj.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/model/ObjectListTestSupport.h"

namespace page_tests {

namespace {

// The page record's tail for version 200: rectangle, name, master name, kind, master flag.
Bytes PageTail(const CRect& r, const char* name, const char* master, DWORD kind, DWORD isMaster)
{
    return StoreBytes([&](CArchive& ar) { ar << r << CString(name) << CString(master) << kind << isMaster; });
}

}  // namespace

TEST(Page, NewPagesSitCentredOnTheDefaultPasteboard)
{
    CPage page;
    // The size is 12240 by 15840, and the middle is (22680 + 34920) / 2 = 28800 across and (20880
    // + 36720) / 2 = 28800 down.
    EXPECT_EQ(page.GetRect(), CRect(22680, 20880, 34920, 36720));
    EXPECT_EQ(page.m_strMasterName, "[None]");
    EXPECT_EQ(page.m_nKind, 1);
    EXPECT_EQ(page.m_bMaster, 0);
}

TEST(Page, ListOperationsKeepTheStackingOrder)
{
    CPage page;
    CTelvaObj *p = Obj(0, 0, 1, 1), *x = Obj(0, 0, 1, 1), *q = Obj(0, 0, 1, 1);
    page.Add(p);
    page.Add(x);
    page.Add(q);
    page.Add(q);   // kept once
    CTelvaObj *a = Obj(0, 0, 1, 1), *b = Obj(0, 0, 1, 1), *c = Obj(0, 0, 1, 1);
    CObList list;
    list.AddTail(a);
    list.AddTail(b);
    list.AddTail(c);
    // The three objects take over the place of x in list order, between p and q. The page lets go
    // of x without deleting it, so the caller frees it below.
    page.ReplaceWithList(x, &list, nullptr);
    EXPECT_EQ(Order(page.m_objects), (std::vector<CObject*>{p, a, b, c, q}));
    delete x;

    CTelvaObj* bottom = Obj(0, 0, 1, 1);
    // A null anchor means below everything, which is the head of the list.
    page.InsertAfter(nullptr, bottom);
    EXPECT_EQ(page.m_objects.GetHead(), bottom);
    CTelvaObj* replacement = Obj(0, 0, 1, 1);
    // The new object comes first and the one it replaces second. As with x, the replaced object
    // passes back to the caller.
    page.ReplaceObject(replacement, b);
    EXPECT_EQ(Order(page.m_objects), (std::vector<CObject*>{bottom, p, a, replacement, c, q}));
    delete b;
}

TEST(Page, HitTestsFindTheUpperObject)
{
    CPage page;
    CTelvaObj* lower = Obj(0, 0, 100, 100);
    CTelvaObj* upper = Obj(50, 50, 150, 150);
    page.Add(lower);
    page.Add(upper);
    // The point lies in both rectangles, so only the stacking order decides. (10, 10) lies in the
    // lower one alone.
    EXPECT_EQ(page.ObjectAt(CPoint(60, 60), nullptr), upper);
    EXPECT_EQ(page.ObjectAt(CPoint(10, 10), nullptr), lower);
    EXPECT_EQ(page.ObjectAt(CPoint(500, 500), nullptr), nullptr);
    EXPECT_EQ(page.ShapeAt(CPoint(60, 60), nullptr), nullptr);   // the base has no shape
    EXPECT_EQ(page.ObjectContaining(CPoint(149, 149)), upper);
}

TEST(Page, OffsetMovesObjectsAndGuides)
{
    CPage page;
    page.Add(Obj(0, 0, 10, 10));
    page.m_guideLines.AddGuide(1, 100);
    page.m_guideLines.AddGuide(0, 200);
    page.OffsetObjects(5, -7);
    EXPECT_EQ(static_cast<CTelvaObj*>(page.m_objects.GetHead())->m_rcBounds, CRect(5, -7, 15, 3));
    // A guide made with 1 follows the horizontal offset, 100 + 5 = 105, and one made with 0 the
    // vertical offset, 200 - 7 = 193.
    EXPECT_EQ(page.m_guideLines.GetGuide(0).position, 105);
    EXPECT_EQ(page.m_guideLines.GetGuide(1).position, 193);
}

TEST(Page, RecordBytesByVersion)
{
    CTelvaDoc doc;
    CPage page(1, 2, 3, 4);
    page.m_strName = "P1";
    page.m_strMasterName = "A-Master";
    page.m_guideLines.AddGuide(1, 300);
    // A 32-bit count of 1, then the guide's direction 1 and its position, 0x12C = 300. The 00 00
    // put in front of it below is the 16-bit object count.
    const Bytes guides = MakeBytes("01 00 00 00 01 00 00 00 2C 01 00 00");
    const Bytes v200 = StoreForDocument(doc, [&](CArchive& ar) { page.Serialize(ar); });
    EXPECT_EQ(v200, Concat({MakeBytes("00 00"), guides, PageTail(CRect(1, 2, 3, 4), "P1", "A-Master", 1, 0)}));

    // Version 151 ends after the rectangle, with no names, kind or master flag. The rectangle is a
    // fixed one, not the page's own (1, 2, 3, 4).
    doc.m_nFormatVersion = 151;
    const Bytes v151 = StoreForDocument(doc, [&](CArchive& ar) { page.Serialize(ar); });
    EXPECT_EQ(v151, Concat({MakeBytes("00 00"), guides, StoreBytes([](CArchive& ar) {
                                ar << CRect(31680, 31680, 31680 + 12240, 31680 + 15840);
                            })}));
    CPage old;
    // Set to something other than 1 beforehand, so that the check below shows that loading an old
    // record resets the kind.
    old.m_nKind = 2;
    LoadForDocument(doc, v151, [&](CArchive& ar) { old.Serialize(ar); });
    EXPECT_EQ(old.GetRect(), CRect(31680, 31680, 43920, 47520));
    EXPECT_EQ(old.m_nKind, 1);
    EXPECT_EQ(old.m_guideLines.GetCount(), 1);
}

TEST(Page, FacingDocumentsMakeEveryPageKindTwo)
{
    CTelvaDoc doc;
    doc.m_bFacingPages = TRUE;
    // Six zero bytes are an empty object list (two) and an empty guide list (four). The stored
    // kind is 1, so the 2 read back can only come from the document's setting.
    const Bytes bytes = Concat({MakeBytes("00 00 00 00 00 00"), PageTail(CRect(0, 0, 5, 5), "", "[None]", 1, 0)});
    CPage page;
    LoadForDocument(doc, bytes, [&](CArchive& ar) { page.Serialize(ar); });
    EXPECT_EQ(page.m_nKind, 2);

    CPage master;
    // The same facing document, but with the master flag set: the stored kind 1 stays.
    LoadForDocument(doc, Concat({MakeBytes("00 00 00 00 00 00"), PageTail(CRect(0, 0, 5, 5), "A", "", 1, 1)}),
                    [&](CArchive& ar) { master.Serialize(ar); });
    EXPECT_EQ(master.m_nKind, 1);
    EXPECT_EQ(master.m_bMaster, 1);
}

TEST(Page, DamagedRecordsAreRefused)
{
    CTelvaDoc doc;
    CPage source;
    source.Add(Obj(0, 0, 10, 10));
    const Bytes good = StoreForDocument(doc, [&](CArchive& ar) { ar << static_cast<CObject*>(&source); });

    // A new class in an archive starts with FF FF, then the schema (2 here), the name's length (5)
    // and the name. The object count follows, so 40 00 announces 64 objects with no data behind
    // them. The guide count 0x0FFFFFFF likewise has to fail as end of file.
    struct Case {
        const char* what;
        Bytes bytes;
        int cause;
    } cases[] = {
        {"truncated", Bytes(good.begin(), good.end() - 3), CArchiveException::endOfFile},
        {"guide count beyond the data",
         Concat({MakeBytes("FF FF 02 00 05 00 'CPage' 00 00 FF FF FF 0F")}), CArchiveException::endOfFile},
        {"object count beyond the data", MakeBytes("FF FF 02 00 05 00 'CPage' 40 00"), CArchiveException::endOfFile},
        {"wrong schema", MakeBytes("FF FF 01 00 05 00 'CPage' 00 00 00 00 00 00"), CArchiveException::badSchema},
        {"kind out of range",
         Concat({MakeBytes("FF FF 02 00 05 00 'CPage' 00 00 00 00 00 00"), PageTail(CRect(), "", "", 7, 0)}),
         CArchiveException::generic},
        {"a page where an object belongs",
         Concat({MakeBytes("FF FF 02 00 05 00 'CPage' 01 00 FF FF 02 00 05 00 'CPage'")}), CArchiveException::badClass},
        {"null object", MakeBytes("FF FF 02 00 05 00 'CPage' 01 00 00 00"), CArchiveException::badClass},
    };
    for (const Case& c : cases) {
        CObject* read = nullptr;
        EXPECT_EQ(LoadErrorCause(doc, c.bytes, [&](CArchive& ar) { ar >> read; }), c.cause) << c.what;
    }

    // The undamaged bytes do load, so the refusals above come from the damage and not from the way
    // the record was made.
    CObject* read = nullptr;
    LoadForDocument(doc, good, [&](CArchive& ar) { ar >> read; });
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(static_cast<CPage*>(read)->m_objects.GetCount(), 1);
    delete read;
}

TEST(Page, AnObjectListedTwiceIsRefused)
{
    CTelvaDoc doc;
    CTelvaObj obj(CRect(0, 0, 1, 1));
    const Bytes bytes = StoreForDocument(doc, [&](CArchive& ar) {
        // The count is written by hand because Add keeps an object once. The second insertion of
        // the same pointer stores only a reference to the first, and that reference is what
        // loading must refuse.
        ar.WriteCount(2);
        ar << static_cast<CObject*>(&obj) << static_cast<CObject*>(&obj);
    });
    CPasteboard pasteboard;
    EXPECT_EQ(LoadErrorCause(doc, bytes, [&](CArchive& ar) { pasteboard.Serialize(ar); }),
              CArchiveException::badIndex);
    EXPECT_EQ(pasteboard.m_objects.GetCount(), 1);   // owned once, freed once
}

}  // namespace page_tests
