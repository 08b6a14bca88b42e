#include "text/artistic/GlyphContour.h"

#include "text/artistic/GlyphCurve.h"

CGlyphContour::~CGlyphContour()
{
    Free();
}

void CGlyphContour::Free()
{
    delete[] m_pCurves;
    delete[] m_pSaved;
    m_pCurves = nullptr;
    m_pSaved = nullptr;
    m_nCurveCount = 0;
}

void CGlyphContour::AllocateCurves(int nCount)
{
    Free();
    if (nCount <= 0)
        return;
    m_pCurves = new CGlyphCurve[nCount];
    m_nCurveCount = nCount;
}

void CGlyphContour::CopyFrom(const CGlyphContour& source)
{
    AllocateCurves(source.m_nCurveCount);
    m_ptStart = source.m_ptStart;
    for (LONG i = 0; i < m_nCurveCount; ++i)
        m_pCurves[i].CopyFrom(source.m_pCurves[i]);
}

BOOL CGlyphContour::HasSameShape(const CGlyphContour& other) const
{
    if (m_nCurveCount != other.m_nCurveCount)
        return FALSE;
    for (LONG i = 0; i < m_nCurveCount; ++i)
        if (m_pCurves[i].m_nPointCount != other.m_pCurves[i].m_nPointCount)
            return FALSE;
    return TRUE;
}

void CGlyphContour::CopyCoordsFrom(const CGlyphContour& source)
{
    m_ptStart = source.m_ptStart;
    for (LONG i = 0; i < m_nCurveCount && i < source.m_nCurveCount; ++i)
        m_pCurves[i].CopyCoordsFrom(source.m_pCurves[i]);
}
