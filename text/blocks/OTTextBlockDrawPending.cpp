// Stand-ins for the line drawing, so that the class links before its drawing is there; the
// drawing's own definitions replace them at link time.
#include "text/blocks/OTTextBlock.h"

__attribute__((weak)) void COTTextBlock::DrawTextLines(CDC* /*pDC*/, CObjectView* /*pView*/) {}

__attribute__((weak)) void COTTextBlock::DrawTextLinesEx(CDC* /*pDC*/, CObjectView* /*pView*/) {}
