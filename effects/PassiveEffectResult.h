// A passive effect that owns a group of objects: the polygons it built from its owner's outline
// (the contour's rings, the shadow's copy) or the objects its owner clips. Drawing, hit tests,
// transformations and export go to that group; the first member of a built group is its largest
// polygon, so the hit tests ask it alone.
#pragma once

#include <vector>

#include "effects/PassiveEffectOnObject.h"
#include "platform/win/WinTypes.h"

class CPolyPolygon;

class CPassiveEffectResult : public CPassiveEffectOnObject {
    DECLARE_DYNAMIC(CPassiveEffectResult)
public:
    ~CPassiveEffectResult() override;

    // The group as it stands; SetResult replaces the pointer without deleting anything.
    CGroupObj* GetResult() const { return m_pResult; }
    void SetResult(CGroupObj* pResult) { m_pResult = pResult; }

    void DrawWireframe(CDC* pDC, CObjectView* pView) override;
    BOOL Intersects(const CRect& rect, CObjectView* pView, int nFlag) override;
    BOOL PtInEffect(int x, int y, int nFlag) override;

    // The points of closed rings joined into one array with one count per ring, as a
    // poly-polygon takes them.
    struct RingPoints {
        std::vector<POINT> points;
        std::vector<INT> counts;
    };
    // A poly-polygon of the rings with an empty position rectangle and up-to-date bounds.
    static CPolyPolygon* MakePolyPolygon(const RingPoints& rings);

protected:
    explicit CPassiveEffectResult(WORD wKind) : CPassiveEffectOnObject(wKind) {}
    CTelvaObj* GetResultObject() const override;

    void DeleteResult();
    // The group as the effect's record stores it: an object of class CGroupObj, or the null object.
    void StoreResult(CArchive& ar) const;
    void LoadResult(CArchive& ar);
    CGroupObj* CloneResult() const;
    CTelvaObj* GetFirstMember() const;

    CGroupObj* m_pResult = nullptr;   // owned
};
