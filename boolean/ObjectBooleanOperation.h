// The boolean operations over whole objects: each object is a list of outlines that fill by the
// alternate rule, so an object's holes stay holes and all its parts act together, where the
// engine itself takes every outline for a filled shape of its own.
#pragma once

#include "platform/mfc/Afx.h"

class CCurveSubpath;
class CDrawBezier;

class CObjectBooleanOperation {
public:
    // Combines the source objects (each a CObArray* of CCurveSubpath outlines) with the target
    // object's outlines by the mode of CBooleanOperation, appending the result outlines to
    // pResult's subpaths. The caller's lists are read, never changed: it frees them.
    static void Execute(int nMode, const CPtrArray& sourceObjects, const CObArray& targets, CDrawBezier* pResult);

    // Whether the engine alone gives the objects' answer: every source is one outline, and for
    // a weld no object has a hole.
    static BOOL EngineSuffices(int nMode, const CPtrArray& sourceObjects, const CObArray& targets);

private:
    // Each appends new outlines to `out` and leaves its inputs as they were.
    static void RunEngine(int nMode, const CObArray& sources, const CObArray& targets, CObArray& out);
    static void IntersectWith(const CObArray& region, const CObArray& object, CObArray& out);
    static void TrimBy(const CObArray& region, const CObArray& object, CObArray& out);
    static void WeldWith(const CObArray& region, const CObArray& object, CObArray& out);

    // Sorts the outlines into those no other outline of the list holds and those one holds.
    static void SplitByNesting(const CObArray& paths, CObArray& outer, CObArray& inner);
    // The outlines of the list that lie inside `outer`.
    static void PathsInside(const CObArray& paths, const CCurveSubpath* pOuter, CObArray& inside);
    static BOOL HasNestedPaths(const CObArray& paths);
    static void CopyPaths(const CObArray& from, CObArray& to);
    static void MovePaths(CObArray& from, CObArray& to);
};
