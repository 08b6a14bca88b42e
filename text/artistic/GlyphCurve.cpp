#include "text/artistic/GlyphCurve.h"

#include <algorithm>

CGlyphCurve::~CGlyphCurve()
{
    Free();
}

void CGlyphCurve::Free()
{
    delete[] m_pPoints;
    delete[] m_pSaved;
    m_pPoints = nullptr;
    m_pSaved = nullptr;
    m_nPointCount = 0;
}

void CGlyphCurve::CopyFrom(const CGlyphCurve& source)
{
    Free();
    m_nKind = source.m_nKind;
    if (source.m_nPointCount == 0 || source.m_pPoints == nullptr)
        return;
    m_pPoints = new POINT[source.m_nPointCount];
    m_nPointCount = source.m_nPointCount;
    std::copy(source.m_pPoints, source.m_pPoints + m_nPointCount, m_pPoints);
}

void CGlyphCurve::CopyCoordsFrom(const CGlyphCurve& source)
{
    if (m_pPoints != nullptr && source.m_pPoints != nullptr)
        std::copy(source.m_pPoints, source.m_pPoints + std::min(m_nPointCount, source.m_nPointCount), m_pPoints);
}
