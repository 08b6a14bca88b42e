// The GDI brush of an object's fill for the life of the scope: the fill colours of a hatch or
// pattern set first, the brush selected unless a fill renderer paints the fill, and the old
// brush and colours put back at the end, whatever the fill.
#pragma once

#include "platform/gdi/mfc/Brush.h"

class CDC;
class CDrawPenBrush;
class CGdiObject;
class CObjectView;

class CFillBrushScope {
public:
    CFillBrushScope(CDrawPenBrush* pObj, CDC* pDC, CObjectView* pView);
    ~CFillBrushScope();
    CFillBrushScope(const CFillBrushScope&) = delete;
    CFillBrushScope& operator=(const CFillBrushScope&) = delete;

private:
    CDC* m_pDC;
    CBrush m_brush;
    CGdiObject* m_pOldBrush = nullptr;
    BOOL m_bColours = FALSE;
    COLORREF m_oldText = 0;
    COLORREF m_oldBackground = 0;
};
