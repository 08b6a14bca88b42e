// Stand-ins for the drawing passes, so that the class links before the line layout they compose
// with is there; the passes' own definitions replace them at link time.
#include "text/blocks/OTTextBlock.h"

__attribute__((weak)) void COTTextBlock::DrawTextLines(CDC* /*pDC*/, CObjectView* /*pView*/) {}

__attribute__((weak)) void COTTextBlock::DrawTextLinesEx(CDC* /*pDC*/, CObjectView* /*pView*/) {}

__attribute__((weak)) void COTTextBlock::DrawTypedInsert(CDC* /*pDC*/, CObjectView* /*pView*/) {}

__attribute__((weak)) void COTTextBlock::DrawTextContent(CDC* /*pDC*/, CObjectView* /*pView*/) {}

__attribute__((weak)) void COTTextBlock::ExportLine(CObjectView* /*pView*/, CDC* /*pDC*/,
                                                    CTextLayoutContext* /*pRun*/, CComposedLine* /*pLine*/,
                                                    BOOL /*tabbed*/)
{
}
