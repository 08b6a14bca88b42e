// A client DC of the view, prepared for drawing in document twips, that the editor of an artistic
// text paints through straight away instead of invalidating the view. In palette mode the
// application palette is selected and realised into it first and the old one put back at the end.
// Without a window (a view in a test) there is no DC and Get answers null.
#pragma once

#include "platform/mfc/Afx.h"

class CDC;
class CObjectView;
class CPalette;

class CArtViewDC {
public:
    explicit CArtViewDC(CObjectView* pView);
    ~CArtViewDC();
    CArtViewDC(const CArtViewDC&) = delete;
    CArtViewDC& operator=(const CArtViewDC&) = delete;

    CDC* Get() const { return m_pDC; }

private:
    CDC* m_pDC = nullptr;
    CPalette* m_pOldPalette = nullptr;   // what the application palette replaced, if it was selected
};
