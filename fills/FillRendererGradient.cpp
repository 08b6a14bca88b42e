#include "fills/FillRenderer.h"

#include "fills/GradientPainter.h"

void CFillRenderer::FillGradient(CDC* pDC, CRect bounds, CRect /*painted*/, const FillRecord* pFill)
{
    // The whole bounds are painted, so that a partly visible gradient keeps its geometry.
    CGradientPainter(CGradientPainter::Variant::Screen).FillGradient(pDC, bounds, pFill);
}
