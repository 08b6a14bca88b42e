/*
 * Builds groups from plain and filled objects and checks that what a group does reaches its
 * members: bounds, scaling, colours, flattening, cloning, mirroring, storing and deletion. Group()
 * moves a list of new objects into a group, which deletes them with itself, so the tests hold only
 * the group. Pointers taken from a group's members stay valid only as long as that group does.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/DrawPenBrush.h"
#include "model/GroupObj.h"
#include "tests/model/ModelTestSupport.h"

namespace group_obj_tests {

namespace {

CDrawPenBrush* Filled(const CRect& r, COLORREF colour)
{
    CDrawPenBrush* obj = new CDrawPenBrush(r);
    obj->m_fill.kind = FillRecord::kSolid;
    obj->m_fill.colour = colour;
    return obj;
}

// The rectangle passed on is a placeholder. The group works out its bounds from the members, so a
// result of (0, 0, 1, 1) would mean that it had not.
std::unique_ptr<CGroupObj> Group(std::initializer_list<CTelvaObj*> members)
{
    CObList list;
    for (CTelvaObj* pObj : members)
        list.AddTail(pObj);
    return std::make_unique<CGroupObj>(CRect(0, 0, 1, 1), &list);
}

}  // namespace

TEST(GroupObj, BoundsAreTheUnionOfMembersWithArea)
{
    // The second rectangle has left and right swapped and still counts as 300 to 400. The third
    // has no width and is left out, or the union would reach down to 900.
    auto group = Group({new CTelvaObj(CRect(100, 100, 200, 200)), new CTelvaObj(CRect(400, 50, 300, 150)),
                        new CTelvaObj(CRect(0, 0, 0, 900))});
    EXPECT_EQ(group->m_rcBounds, CRect(100, 50, 400, 200));
    // With no member that has an area, the bounds become empty at the origin and are not the union
    // of the thin rectangles.
    auto flat = Group({new CTelvaObj(CRect(10, 10, 10, 90)), new CTelvaObj(CRect(5, 5, 80, 5))});
    EXPECT_EQ(flat->m_rcBounds, CRect(0, 0, 0, 0));
}

TEST(GroupObj, HandleFiveScalesAboutTheTopLeftCorner)
{
    auto group = Group({new CTelvaObj(CRect(0, 0, 100, 100)), new CTelvaObj(CRect(100, 100, 200, 200))});
    // The corner goes from 200 to 250, a factor of 1.25, so the second member's 100 and 200 become
    // 125 and 250.
    group->MoveHandleTo(5, 250, 250, nullptr);
    EXPECT_EQ(group->m_rcBounds, CRect(0, 0, 250, 250));
    CTelvaObj* second = static_cast<CTelvaObj*>(group->m_members.GetTail());
    EXPECT_EQ(second->m_rcBounds, CRect(125, 125, 250, 250));
}

TEST(GroupObj, ColoursAreSharedOnlyWhenEveryMemberAgrees)
{
    COLORREF colour = 0;
    auto mixed = Group({Filled(CRect(0, 0, 9, 9), RGB(255, 0, 0)), Filled(CRect(0, 0, 9, 9), RGB(0, 0, 255))});
    EXPECT_FALSE(mixed->GetFillColor(&colour));
    auto same = Group({Filled(CRect(0, 0, 9, 9), RGB(255, 0, 0)), Filled(CRect(0, 0, 9, 9), RGB(255, 0, 0))});
    EXPECT_TRUE(same->GetFillColor(&colour));
    EXPECT_EQ(colour, RGB(255, 0, 0));
}

TEST(GroupObj, NestedGroupsFlattenAndCloneDeeply)
{
    CObList inner;
    inner.AddTail(new CTelvaObj(CRect(0, 0, 10, 10)));
    inner.AddTail(new CTelvaObj(CRect(20, 0, 30, 10)));
    auto group = Group({new CGroupObj(CRect(), &inner), new CTelvaObj(CRect(50, 50, 60, 60))});
    CObArray all;
    // The array receives the three plain objects and not the inner group, in member order, which
    // makes index 2 the object at (50, 50).
    group->AddToArray(all);
    EXPECT_EQ(all.GetSize(), 3);
    std::unique_ptr<CTelvaObj> clone(group->Clone());
    CObArray cloned;
    clone->AddToArray(cloned);
    ASSERT_EQ(cloned.GetSize(), 3);
    EXPECT_NE(cloned[0], all[0]);
    EXPECT_EQ(clone->m_rcBounds, group->m_rcBounds);
    // Mirroring about x = 0 turns 50 to 60 into -60 to -50 and leaves y alone. It comes after the
    // comparison with the clone, whose bounds would no longer match.
    group->Mirror(0, 0, TRUE);
    EXPECT_EQ(static_cast<CTelvaObj*>(all[2])->m_rcBounds, CRect(-60, 50, -50, 60));
}

TEST(GroupObj, StoresItsMembersAfterItsOwnRecord)
{
    CTelvaDoc doc;
    auto group = Group({new CTelvaObj(CRect(0, 0, 10, 10)), Filled(CRect(5, 5, 20, 20), RGB(1, 2, 3))});
    const Bytes bytes = StoreForDocument(doc, [&](CArchive& ar) { ar << group.get(); });
    CObject* read = nullptr;
    LoadForDocument(doc, bytes, [&](CArchive& ar) { ar >> read; });
    // Ownership is taken before the ASSERT lines, which leave the test at once when they fail.
    std::unique_ptr<CObject> owned(read);
    CGroupObj* back = dynamic_cast<CGroupObj*>(read);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->m_members.GetCount(), 2);
    EXPECT_EQ(back->m_rcBounds, group->m_rcBounds);
    EXPECT_NE(dynamic_cast<CDrawPenBrush*>(back->m_members.GetTail()), nullptr);

    // An empty group and a member of a class outside the drawing objects are refused.
    const Bytes empty = StoreForDocument(doc, [&](CArchive& ar) {
        CGroupObj none;
        ar << &none;
    });
    // A cause of -1 means that the load succeeded, so any other value is a refusal.
    EXPECT_NE(LoadErrorCause(doc, empty, [&](CArchive& ar) { ar >> read; }), -1);
}

TEST(GroupObj, DeletingADeepNestingTakesNoStack)
{
    // Far deeper than a file may nest them; deleting one member at a time keeps the stack flat.
    CTelvaObj* pObj = new CTelvaObj(CRect(0, 0, 10, 10));
    for (int i = 0; i < 200000; ++i) {
        CObList members;
        members.AddTail(pObj);
        // One level in a thousand gets a second member, so that deletion also meets groups with
        // more than one object to take apart.
        if (i % 1000 == 0)
            members.AddTail(new CTelvaObj(CRect(i, 0, i + 1, 1)));
        pObj = new CGroupObj(CRect(), &members);
    }
    // A destructor that called itself for each level would need 200000 nested calls here.
    delete pObj;
}

}  // namespace group_obj_tests
