// An object's outlines fill by the alternate rule: its region is the exclusive-or of the shapes
// its outlines enclose. Intersecting with such a region, or cutting it away, is done outline by
// outline on that rule: K ∩ (O − H) is (K ∩ O) with (K ∩ H) inside it as a hole, and K − (O − H)
// is (K − O) beside (K ∩ H). Welding keeps holes the other object does not fill:
// A ∪ B = (outer A ∪ outer B) less (holes of A − B) and (holes of B − outer A), two parts that
// never overlap. The engine itself is only ever given outlines whose nesting it handles.
#include "boolean/ObjectBooleanOperation.h"

#include "boolean/BooleanOperation.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "curves/DrawBezier.h"

namespace {

const CCurveSubpath* ReadPathAt(const CObArray& list, INT_PTR i)
{
    return static_cast<const CCurveSubpath*>(list[i]);
}

const CObArray& ObjectAt(const CPtrArray& objects, INT_PTR i)
{
    return *static_cast<const CObArray*>(objects[i]);
}

}  // namespace

void CObjectBooleanOperation::Execute(int nMode, const CPtrArray& sourceObjects, const CObArray& targets,
                                      CDrawBezier* pResult)
{
    if (!pResult)
        return;
    CObArray region;
    if (EngineSuffices(nMode, sourceObjects, targets)) {
        CObArray sources;
        for (INT_PTR o = 0; o < sourceObjects.GetSize(); ++o)
            CopyPaths(ObjectAt(sourceObjects, o), sources);
        RunEngine(nMode, sources, targets, region);
        CCurveCore::FreeSubpaths(&sources);
    } else {
        CopyPaths(targets, region);
        for (INT_PTR o = 0; o < sourceObjects.GetSize() && !region.IsEmpty(); ++o) {
            const CObArray& object = ObjectAt(sourceObjects, o);
            if (object.IsEmpty())
                continue;
            CObArray next;
            switch (nMode) {
            case CBooleanOperation::kIntersect: IntersectWith(region, object, next); break;
            case CBooleanOperation::kTrim: TrimBy(region, object, next); break;
            case CBooleanOperation::kWeld: WeldWith(region, object, next); break;
            default: CopyPaths(region, next); break;
            }
            CCurveCore::FreeSubpaths(&region);
            MovePaths(next, region);
        }
    }
    MovePaths(region, pResult->subpaths);
    if (pResult->GetSubpathCount() > 0)
        pResult->RecalcBounds();
}

BOOL CObjectBooleanOperation::EngineSuffices(int nMode, const CPtrArray& sourceObjects, const CObArray& targets)
{
    switch (nMode) {
    case CBooleanOperation::kIntersect:
    case CBooleanOperation::kTrim:
        for (INT_PTR o = 0; o < sourceObjects.GetSize(); ++o) {
            if (ObjectAt(sourceObjects, o).GetSize() > 1)
                return FALSE;
        }
        return TRUE;
    case CBooleanOperation::kWeld:
        if (HasNestedPaths(targets))
            return FALSE;
        for (INT_PTR o = 0; o < sourceObjects.GetSize(); ++o) {
            if (HasNestedPaths(ObjectAt(sourceObjects, o)))
                return FALSE;
        }
        return TRUE;
    default:
        // Crop keeps each source's own loops: the engine's outline-by-outline answer is already
        // the exclusive-or that the alternate rule fills.
        return TRUE;
    }
}

void CObjectBooleanOperation::RunEngine(int nMode, const CObArray& sources, const CObArray& targets, CObArray& out)
{
    CObArray sourceCopies, targetCopies;
    CopyPaths(sources, sourceCopies);
    CopyPaths(targets, targetCopies);
    CDrawBezier result(CRect(0, 0, 0, 0));
    CBooleanOperation engine;
    engine.SetMode(nMode);
    engine.Execute(sourceCopies, targetCopies, &result);
    MovePaths(result.subpaths, out);
    CCurveCore::FreeSubpaths(&sourceCopies);
    CCurveCore::FreeSubpaths(&targetCopies);
}

void CObjectBooleanOperation::IntersectWith(const CObArray& region, const CObArray& object, CObArray& out)
{
    for (INT_PTR i = 0; i < object.GetSize(); ++i) {
        CObArray one;
        one.Add(object[i]);
        RunEngine(CBooleanOperation::kIntersect, one, region, out);
    }
}

void CObjectBooleanOperation::TrimBy(const CObArray& region, const CObArray& object, CObArray& out)
{
    CObArray current;
    CopyPaths(region, current);
    CObArray outer, inner;
    SplitByNesting(object, outer, inner);
    for (INT_PTR i = 0; i < outer.GetSize() && !current.IsEmpty(); ++i) {
        CObArray one, next, holes;
        one.Add(outer[i]);
        RunEngine(CBooleanOperation::kTrim, one, current, next);
        // What lies in the cutter's holes was never cut.
        PathsInside(inner, ReadPathAt(outer, i), holes);
        IntersectWith(current, holes, next);
        CCurveCore::FreeSubpaths(&current);
        MovePaths(next, current);
    }
    MovePaths(current, out);
}

void CObjectBooleanOperation::WeldWith(const CObArray& region, const CObArray& object, CObArray& out)
{
    CObArray outerA, innerA, outerB, innerB;
    SplitByNesting(region, outerA, innerA);
    SplitByNesting(object, outerB, innerB);
    RunEngine(CBooleanOperation::kWeld, outerB, outerA, out);
    if (!innerA.IsEmpty())
        TrimBy(innerA, object, out);
    if (!innerB.IsEmpty())
        TrimBy(innerB, outerA, out);
}

void CObjectBooleanOperation::SplitByNesting(const CObArray& paths, CObArray& outer, CObArray& inner)
{
    for (INT_PTR i = 0; i < paths.GetSize(); ++i) {
        BOOL bHeld = FALSE;
        for (INT_PTR k = 0; k < paths.GetSize() && !bHeld; ++k)
            bHeld = k != i && CBooleanOperation::IsInside(ReadPathAt(paths, i), ReadPathAt(paths, k));
        (bHeld ? inner : outer).Add(paths[i]);
    }
}

void CObjectBooleanOperation::PathsInside(const CObArray& paths, const CCurveSubpath* pOuter, CObArray& inside)
{
    for (INT_PTR i = 0; i < paths.GetSize(); ++i) {
        if (CBooleanOperation::IsInside(ReadPathAt(paths, i), pOuter))
            inside.Add(paths[i]);
    }
}

BOOL CObjectBooleanOperation::HasNestedPaths(const CObArray& paths)
{
    CObArray outer, inner;
    SplitByNesting(paths, outer, inner);
    return !inner.IsEmpty();
}

void CObjectBooleanOperation::CopyPaths(const CObArray& from, CObArray& to)
{
    for (INT_PTR i = 0; i < from.GetSize(); ++i) {
        auto* pCopy = new CCurveSubpath;
        CCurveCore::CopySubpath(pCopy, ReadPathAt(from, i));
        to.Add(pCopy);
    }
}

void CObjectBooleanOperation::MovePaths(CObArray& from, CObArray& to)
{
    to.Append(from);
    from.RemoveAll();
}
