#include "text/artistic/GlyphOutline.h"

#include <algorithm>

CGlyphOutline::~CGlyphOutline()
{
    FreeContours();
}

void CGlyphOutline::FreeContours()
{
    delete[] m_pContours;
    delete[] m_pSaved;
    m_pContours = nullptr;
    m_pSaved = nullptr;
    m_nContourCount = 0;
}

void CGlyphOutline::AllocateContours(int nCount)
{
    FreeContours();
    if (nCount <= 0)
        return;
    m_pContours = new CGlyphContour[nCount];
    m_nContourCount = nCount;
}

void CGlyphOutline::CopyFrom(const CGlyphOutline& source)
{
    AllocateContours(source.m_nContourCount);
    std::copy(source.m_points, source.m_points + kPointCount, m_points);
    for (LONG i = 0; i < m_nContourCount; ++i)
        m_pContours[i].CopyFrom(source.m_pContours[i]);
}

BOOL CGlyphOutline::HasSameShape(const CGlyphOutline& other) const
{
    if (m_nContourCount != other.m_nContourCount)
        return FALSE;
    for (LONG i = 0; i < m_nContourCount; ++i)
        if (!m_pContours[i].HasSameShape(other.m_pContours[i]))
            return FALSE;
    return TRUE;
}

BOOL CGlyphOutline::CopyCoordsFrom(const CGlyphOutline& source)
{
    if (!HasSameShape(source))
        return FALSE;
    std::copy(source.m_points, source.m_points + kPointCount, m_points);
    for (LONG i = 0; i < m_nContourCount; ++i)
        m_pContours[i].CopyCoordsFrom(source.m_pContours[i]);
    return TRUE;
}

void CGlyphOutline::Offset(int dx, int dy)
{
    ForEachPoint([dx, dy](POINT& p) {
        p.x += dx;
        p.y += dy;
    });
}
