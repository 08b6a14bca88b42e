#include "text/artistic/GlyphPathPlacement.h"

#include "model/TelvaObj.h"

double CGlyphPathPlacement::GetWidth() const
{
    return CTelvaObj::PointDistance(point.x, point.y, secondPoint.x, secondPoint.y);
}
