/*
 * Delegates gradient fills to a temporary painter in its compositing variant.
 */
#include "fills/DibFillRenderer.h"

#include "fills/GradientPainter.h"

// The painted rectangle is ignored; the clipping set by BeginArea confines a band's output.
void CDibFillRenderer::FillGradient(CDC* pDC, CRect bounds, CRect /*painted*/, const FillRecord* pFill)
{
    CGradientPainter(CGradientPainter::Variant::Compositing).FillGradient(pDC, bounds, pFill);
}
