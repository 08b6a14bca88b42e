// The span buffer of a polygon record: the record keeps its span count in `spare` and its spans
// in `thirdBuffer`, allocated as bytes so that CTelvaObj::DeletePolygons frees them with the rest.
#pragma once

#include <new>
#include <type_traits>

#include "boolean/polygons/PolySpan.h"
#include "model/PolygonRecord.h"

static_assert(std::is_trivially_destructible_v<CPolySpan>, "spans are freed as plain bytes");

inline int GetSpanCount(const PolygonRecord& polygon)
{
    return polygon.thirdBuffer ? static_cast<int>(polygon.spare) : 0;
}

inline CPolySpan* GetSpans(const PolygonRecord& polygon)
{
    return reinterpret_cast<CPolySpan*>(polygon.thirdBuffer);
}

// Replaces the record's spans by `count` fresh ones (none for a count of 0).
inline CPolySpan* AllocateSpans(PolygonRecord& polygon, int count)
{
    delete[] polygon.thirdBuffer;
    polygon.thirdBuffer = nullptr;
    polygon.spare = 0;
    if (count <= 0)
        return nullptr;
    polygon.thirdBuffer = new BYTE[sizeof(CPolySpan) * static_cast<size_t>(count)];
    polygon.spare = count;
    CPolySpan* spans = GetSpans(polygon);
    for (int i = 0; i < count; ++i)
        new (&spans[i]) CPolySpan;
    return spans;
}
