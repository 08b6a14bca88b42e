// The drawing passes over a frame's composed lines: the whole text, and the lines from the edit
// line on after an edit.
#include "text/frame/TextFrame.h"

void CTextFrame::DrawText(CDC* /*pDC*/, CObjectView* /*pView*/) {}

void CTextFrame::DrawTextLines(CDC* /*pDC*/, CObjectView* /*pView*/) {}
