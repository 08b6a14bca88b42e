// "Contents" streams of damaged documents, made by the document's own writer from documents
// whose lists share objects (which no command builds), or by changing a few bytes of a good one.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "model/GroupObj.h"
#include "model/ObjectListStorage.h"
#include "model/Page.h"
#include "model/Pasteboard.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "tests/model/ModelTestSupport.h"

namespace DamagedDocuments {

inline Bytes SaveContents(CTelvaDoc& doc, WORD version = CTelvaDoc::kVersion200)
{
    doc.m_nFormatVersion = version;
    const Bytes bytes = StoreForDocument(doc, [&](CArchive& ar) { doc.Serialize(ar); });
    doc.m_nFormatVersion = CTelvaDoc::kVersion200;
    return bytes;
}

inline CPage* PageOf(CTelvaDoc& doc)
{
    return static_cast<CPage*>(doc.m_pages[0]);
}

inline CPage* MasterOf(CTelvaDoc& doc)
{
    return static_cast<CPage*>(doc.m_masters[0]);
}

inline CGroupObj* GroupOf(std::initializer_list<CTelvaObj*> members)
{
    CObList list;
    for (CTelvaObj* pObj : members)
        list.AddTail(pObj);
    return new CGroupObj(CRect(), &list);
}

// The file of a document in which `extra` also holds an object of another list; the extra
// reference is taken out again before the document goes.
inline Bytes SharedObject(CTelvaObj* pShared, CObList& extra, CTelvaDoc& doc)
{
    extra.AddTail(pShared);
    const Bytes bytes = SaveContents(doc);
    extra.RemoveAt(extra.Find(pShared));
    return bytes;
}

// An object in a group on page 0, listed on the page as well.
inline Bytes PageAndGroup()
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    CTelvaObj* pInner = new CTelvaObj(CRect(0, 0, 100, 100));
    doc.Add(GroupOf({pInner, new CTelvaObj(CRect(50, 50, 200, 200))}));
    return SharedObject(pInner, PageOf(doc)->m_objects, doc);
}

// An object on page 0 that another list of the document holds too.
inline Bytes PageObjectAlsoIn(CObList& (*listOf)(CTelvaDoc&))
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    CTelvaObj* pObj = new CTelvaObj(CRect(0, 0, 100, 100));
    doc.Add(pObj);
    return SharedObject(pObj, listOf(doc), doc);
}

inline Bytes PageAndMaster()
{
    return PageObjectAlsoIn([](CTelvaDoc& doc) -> CObList& { return MasterOf(doc)->m_objects; });
}

inline Bytes PasteboardAndPage()
{
    return PageObjectAlsoIn([](CTelvaDoc& doc) -> CObList& { return doc.m_pPasteboard->m_objects; });
}

// A group that lists itself among its members.
inline Bytes SelfContainingGroup()
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    CGroupObj* pGroup = GroupOf({new CTelvaObj(CRect(0, 0, 100, 100))});
    doc.Add(pGroup);
    return SharedObject(pGroup, pGroup->m_members, doc);
}

// A group inside a group that lists the outer group among its members.
inline Bytes GroupContainingItsAncestor()
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    CGroupObj* pInner = GroupOf({new CTelvaObj(CRect(0, 0, 100, 100))});
    CGroupObj* pOuter = GroupOf({pInner});
    doc.Add(pOuter);
    return SharedObject(pOuter, pInner->m_members, doc);
}

// A document whose page holds one object inside `depth` nested groups.
inline Bytes NestedGroupsWritten(int depth)
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    CTelvaObj* pObj = new CTelvaObj(CRect(0, 0, 100, 100));
    for (int i = 0; i < depth; ++i)
        pObj = GroupOf({pObj});
    doc.Add(pObj);
    return SaveContents(doc);
}

// The same for any depth (2 or more) without writing it: a group's record ends with its
// member list, so every inner group is one repeated run of bytes between the outermost group
// and the object. Deep nestings would take the writer as much stack as the reader.
inline Bytes NestedGroups(int depth)
{
    const Bytes two = NestedGroupsWritten(2);
    const Bytes three = NestedGroupsWritten(3);
    const size_t step = three.size() - two.size();
    const size_t common =
        static_cast<size_t>(std::mismatch(two.begin(), two.end(), three.begin()).first - two.begin());
    const Bytes level(two.begin() + static_cast<std::ptrdiff_t>(common - step),
                      two.begin() + static_cast<std::ptrdiff_t>(common));
    Bytes bytes(two.begin(), two.begin() + static_cast<std::ptrdiff_t>(common - step));
    for (int i = 1; i < depth; ++i)
        bytes.insert(bytes.end(), level.begin(), level.end());
    bytes.insert(bytes.end(), two.begin() + static_cast<std::ptrdiff_t>(common), two.end());
    return bytes;
}

// A version 150 or 151 file whose page rectangle is replaced by `rect`.
inline Bytes OlderPageRectangle(WORD version, const CRect& rect)
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    doc.Add(new CTelvaObj(CRect(0, 0, 100, 100)));
    Bytes bytes = SaveContents(doc, version);
    const CSize size = doc.GetPageSize();
    const int corner = CPage::kOldPageCorner;
    const Bytes stored =
        StoreBytes([&](CArchive& ar) { ar << CRect(corner, corner, corner + size.cx, corner + size.cy); });
    const Bytes damaged = StoreBytes([&](CArchive& ar) { ar << rect; });
    const auto at = std::search(bytes.begin(), bytes.end(), stored.begin(), stored.end());
    if (at != bytes.end())
        std::copy(damaged.begin(), damaged.end(), at);
    return bytes;
}

// A version 200 file whose page size is replaced by `size`.
inline Bytes PageSetupSize(const CSize& size)
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    Bytes bytes = SaveContents(doc);
    const Bytes stored = StoreBytes([&](CArchive& ar) { ar << CRect(doc.GetMargins()) << doc.GetPageSize(); });
    const Bytes damaged = StoreBytes([&](CArchive& ar) { ar << CRect(doc.GetMargins()) << size; });
    const auto at = std::search(bytes.begin(), bytes.end(), stored.begin(), stored.end());
    if (at != bytes.end())
        std::copy(damaged.begin(), damaged.end(), at);
    return bytes;
}

// A new document whose stored pasteboard size, page origin and pasteboard rectangle are these.
inline Bytes PasteboardSetup(const CSize& size, const CPoint& origin, const CRect& rect)
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    Bytes bytes = SaveContents(doc);
    const Bytes stored = StoreBytes([&](CArchive& ar) {
        ar << doc.m_sizePasteboard << doc.GetPageOriginMember() << doc.GetPasteboardRect();
    });
    const Bytes damaged = StoreBytes([&](CArchive& ar) { ar << size << origin << rect; });
    const auto at = std::search(bytes.begin(), bytes.end(), stored.begin(), stored.end());
    if (at != bytes.end())
        std::copy(damaged.begin(), damaged.end(), at);
    return bytes;
}

struct NamedContents {
    std::string name;
    Bytes bytes;
};

// One of each damage the document reader refuses with the archive's bad-format error.
inline std::vector<NamedContents> BadFormatCases()
{
    return {
        {"object-on-page-and-in-group", PageAndGroup()},
        {"object-on-page-and-master", PageAndMaster()},
        {"object-on-pasteboard-and-page", PasteboardAndPage()},
        {"group-containing-itself", SelfContainingGroup()},
        {"group-containing-its-ancestor", GroupContainingItsAncestor()},
        {"groups-nested-beyond-the-limit", NestedGroups(kMaxOwnedRecordNesting + 1)},
        {"v150-page-width-overflows", OlderPageRectangle(CTelvaDoc::kVersion150, CRect(INT_MIN, 0, INT_MAX, 15840))},
        {"v151-page-height-overflows", OlderPageRectangle(CTelvaDoc::kVersion151, CRect(0, INT_MIN, 12240, INT_MAX))},
        {"v150-page-inside-out", OlderPageRectangle(CTelvaDoc::kVersion150, CRect(12240, 0, 0, 15840))},
        {"v151-page-too-small", OlderPageRectangle(CTelvaDoc::kVersion151, CRect(0, 0, 359, 15840))},
        {"v150-page-too-large", OlderPageRectangle(CTelvaDoc::kVersion150, CRect(0, 0, 12240, 57601))},
    };
}

// A group record on its own, as an object archive holds it, cut short inside its last member:
// the group and the member it had read must go with the failed load.
inline NamedContents TruncatedGroupRecord()
{
    CTelvaDoc doc;
    std::unique_ptr<CGroupObj> group(
        GroupOf({new CTelvaObj(CRect(0, 0, 100, 100)), new CTelvaObj(CRect(50, 50, 200, 200))}));
    const Bytes bytes = StoreForDocument(doc, [&](CArchive& ar) { ar << static_cast<CObject*>(group.get()); });
    return {"group-record-cut-in-its-last-member", Bytes(bytes.begin(), bytes.end() - 3)};
}

// With the variable naming a folder, each case is also written there as a file of its own (the
// fuzzers' corpus keeps them): QUILLOMARK_WRITE_DAMAGED_DOCUMENTS for "Contents" streams,
// QUILLOMARK_WRITE_DAMAGED_ARCHIVES for single object records.
inline void WriteCasesIfAsked(const char* variable, const std::vector<NamedContents>& cases)
{
    const char* folder = std::getenv(variable);
    if (folder == nullptr || *folder == '\0')
        return;
    for (const NamedContents& c : cases) {
        std::ofstream out(std::string(folder) + "/" + c.name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
    }
}

}  // namespace DamagedDocuments
