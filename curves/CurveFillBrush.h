// The GDI brush of an object's plain fill selected into a DC while it lives, with the text and
// background colours a hatch or pattern takes; everything is put back when it goes.
#pragma once

#include "platform/gdi/mfc/Brush.h"

class CDC;
class CDrawPenBrush;
class CGdiObject;
class CTelvaView;

class CCurveFillBrush {
public:
    CCurveFillBrush(CDrawPenBrush& object, CDC* pDC, CTelvaView* pView);
    ~CCurveFillBrush();
    CCurveFillBrush(const CCurveFillBrush&) = delete;
    CCurveFillBrush& operator=(const CCurveFillBrush&) = delete;

    // FALSE when no brush could be made: then nothing should be filled.
    BOOL IsSelected() const { return m_pOldBrush != nullptr; }

private:
    CDC* m_pDC;
    CBrush m_brush;
    CGdiObject* m_pOldBrush = nullptr;
    BOOL m_bColours = FALSE;
    COLORREF m_oldText = 0;
    COLORREF m_oldBackground = 0;
};
