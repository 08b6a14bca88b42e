#include "text/variants/RoTextBlock.h"

// EPS takes the Illustrator form of the block.
void CRoTextBlock::WriteEPS(CObjectView* pView, CDC* pDC)
{
    WriteAI(pView, pDC);
}
