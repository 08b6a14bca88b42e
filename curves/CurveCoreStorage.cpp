// The curve's record in the document file: arrow styles, the effect count, the subpaths, the
// paths behind the distortion effects, the effect objects and the passive effects.
#include "core/BezierSegment.h"
#include "core/StoredCoordinates.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "curves/StoredSegment.h"

namespace {

// The smallest stored subpath: its closed flag and its segment count.
constexpr ULONGLONG kSubpathHeadBytes = 4;
constexpr DWORD kMaxStoredCount = 0xFFFF;

[[noreturn]] void ThrowDamaged(CArchive& ar)
{
    AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
}

// The paths behind distortion effects hold the same points as the current subpaths, moved:
// another shape would send the effects and transforms past the ends of one of them.
bool HaveSameShape(const CObArray& a, const CObArray& b)
{
    if (a.GetSize() != b.GetSize())
        return false;
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
        if (static_cast<const CCurveSubpath*>(a[i])->GetSegmentCount() !=
            static_cast<const CCurveSubpath*>(b[i])->GetSegmentCount())
            return false;
    return true;
}

WORD StoredCount(CArchive& ar, INT_PTR count)
{
    // The record keeps counts in 16 bits: a larger curve is refused rather than cut short.
    if (count < 0 || static_cast<ULONGLONG>(count) > kMaxStoredCount)
        ThrowDamaged(ar);
    return static_cast<WORD>(count);
}

}  // namespace

void CCurveCore::WriteSubpaths(CArchive& ar, const CObArray& array)
{
    for (INT_PTR i = 0; i < array.GetSize(); ++i) {
        const CCurveSubpath* pSubpath = static_cast<const CCurveSubpath*>(array[i]);
        ar << static_cast<WORD>(pSubpath->closed) << StoredCount(ar, pSubpath->segments.GetSize());
        for (int s = 0; s < pSubpath->GetSegmentCount(); ++s)
            pSubpath->GetSegment(s)->Write(ar);
    }
}

void CCurveCore::ReadSubpaths(CArchive& ar, CObArray& array, DWORD count)
{
    // Nothing is allocated for a count the bytes left cannot hold.
    ar.CheckAvailable(kSubpathHeadBytes * count);
    array.SetSize(0);
    for (DWORD i = 0; i < count; ++i) {
        CCurveSubpath* pSubpath = new CCurveSubpath;
        array.Add(pSubpath);
        WORD closed = 0;
        WORD segments = 0;
        ar >> closed >> segments;
        pSubpath->closed = closed;
        ar.CheckAvailable(static_cast<ULONGLONG>(CBezierSegment::kByteSize) * segments);
        for (WORD s = 0; s < segments; ++s) {
            CBezierSegment segment;
            segment.Read(ar);
            if (!IsStoredSegment(segment))
                ThrowDamaged(ar);
            pSubpath->AddSegmentCopy(segment);
        }
    }
}

void CCurveCore::Serialize(CArchive& ar)
{
    CDrawPenBrush::Serialize(ar);
    if (ar.IsStoring()) {
        const WORD effectCount = StoredCount(ar, GetDistortionCount());
        ar << static_cast<WORD>(beginArrow) << static_cast<WORD>(endArrow) << effectCount;
        ar << StoredCount(ar, subpaths.GetSize());
        WriteSubpaths(ar, subpaths);
        if (effectCount != 0) {
            ar << StoredCount(ar, subpaths.GetSize());
            WriteSubpaths(ar, *effectSourcePaths);
            if (effectCount >= 2)
                WriteSubpaths(ar, *lastEffectSourcePaths);
            WriteDistortionEffects(ar);
        }
        ar << static_cast<WORD>(passiveEffects ? 1 : 0);
        if (passiveEffects)
            WritePassiveEffects(ar);
        return;
    }

    // A record read over a curve replaces all of it; the parts read so far stay owned by the
    // curve, so a damaged record loses nothing to a leak when the reader deletes it.
    FreeSubpaths(&subpaths);
    FreeSubpathArray(effectSourcePaths);
    FreeSubpathArray(lastEffectSourcePaths);
    effectSourcePaths = nullptr;
    lastEffectSourcePaths = nullptr;
    DeleteEffectContainers();

    WORD begin = 0;
    WORD end = 0;
    WORD effectCount = 0;
    WORD count = 0;
    ar >> begin >> end >> effectCount >> count;
    beginArrow = begin;
    endArrow = end;
    ReadSubpaths(ar, subpaths, count);
    if (effectCount != 0) {
        WORD sourceCount = 0;
        ar >> sourceCount;
        effectSourcePaths = new CObArray;
        ReadSubpaths(ar, *effectSourcePaths, sourceCount);
        lastEffectSourcePaths = new CObArray;
        if (effectCount >= 2)
            ReadSubpaths(ar, *lastEffectSourcePaths, sourceCount);
        else
            CopySubpaths(lastEffectSourcePaths, effectSourcePaths);
        if (!HaveSameShape(subpaths, *effectSourcePaths) || !HaveSameShape(subpaths, *lastEffectSourcePaths))
            ThrowDamaged(ar);
        ReadDistortionEffects(ar, effectCount);
    }
    WORD passive = 0;
    ar >> passive;
    if (passive > 0)
        ReadPassiveEffects(ar);
    RecalcBounds();
}
