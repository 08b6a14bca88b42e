// The symbol in the top ruler's corner while no text is edited. It is only drawn.
#pragma once

#include "platform/mfc/Point.h"
#include "platform/mfc/Rect.h"
#include "platform/mfc/Size.h"
#include "platform/win/WinTypes.h"

class CDC;
class CHorzRulerBar;
class CBitmap;

class CRulerOriginButton {
public:
    CRulerOriginButton();
    virtual ~CRulerOriginButton();
    CRulerOriginButton(const CRulerOriginButton&) = delete;
    CRulerOriginButton& operator=(const CRulerOriginButton&) = delete;

    // point in the ruler's client coordinates.
    virtual BOOL HitTest(CPoint point);
    virtual void Draw(CDC* pDC);
    virtual void SetOwner(CHorzRulerBar* pOwner);

    CRect GetRect() const { return m_rect; }

private:
    CBitmap* m_pImage;
    CBitmap* m_pMask;
    CSize m_size{0, 0};
    CRect m_rect{0, 0, 0, 0};
    CHorzRulerBar* m_pOwner = nullptr;
};
