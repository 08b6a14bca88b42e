// Stand-ins for the text block's Illustrator and PDF text until the composition they walk is
// there; the walk's own definitions replace them at link time.
#include "text/blocks/OTTextBlock.h"

__attribute__((weak)) void COTTextBlock::WriteAI(CObjectView* /*pView*/, CDC* /*pDC*/) {}

__attribute__((weak)) void COTTextBlock::WritePDF(CObjectView* /*pView*/, CDC* /*pDC*/) {}

__attribute__((weak)) void COTTextBlock::WriteAITextObject(CObjectView* /*pView*/, CDC* /*pDC*/,
                                                          const CPoint* /*pCorners*/, double /*angle*/)
{
}

