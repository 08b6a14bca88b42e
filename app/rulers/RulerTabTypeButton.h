// The button in the top ruler's corner while text is edited: it shows, and a click on it
// changes, the kind of tab stop a click on the ruler adds (left, centre, right). It keeps the
// pictures of the three kinds, which the tab markers borrow.
#pragma once

#include "platform/mfc/Point.h"
#include "platform/mfc/Rect.h"
#include "platform/mfc/Size.h"
#include "platform/win/WinTypes.h"

class CBitmap;
class CDC;
class CHorzRulerBar;

class CRulerTabTypeButton {
public:
    static constexpr WORD kLeftTab = 0;
    static constexpr WORD kCentreTab = 1;
    static constexpr WORD kRightTab = 2;
    // The kinds a picture array holds; the decimal kind has none loaded.
    static constexpr int kPictureKinds = 4;

    CRulerTabTypeButton();
    virtual ~CRulerTabTypeButton();
    CRulerTabTypeButton(const CRulerTabTypeButton&) = delete;
    CRulerTabTypeButton& operator=(const CRulerTabTypeButton&) = delete;

    // point in the ruler's client coordinates.
    virtual BOOL HitTest(CPoint point);
    virtual void Draw(CDC* pDC);
    virtual void SetOwner(CHorzRulerBar* pOwner);

    // Left, centre, right, left again; repaints the button.
    void Cycle();
    WORD GetKind() const { return m_nKind; }
    int GetAnchorValue() const { return m_nAnchor; }
    // The picture a tab stop of that kind shows; kinds without their own show the right tab's.
    CBitmap* GetImage(WORD nKind) const;
    CBitmap* GetMask(WORD nKind) const;
    CSize GetBitmapSize() const { return m_size; }
    CRect GetRect() const { return m_rect; }

private:
    WORD m_nKind = kLeftTab;
    CBitmap* m_images[kPictureKinds] = {};
    CBitmap* m_masks[kPictureKinds] = {};
    int m_nAnchor = kLeftTab;
    CSize m_size{0, 0};
    CRect m_rect{0, 0, 0, 0};
    CHorzRulerBar* m_pOwner = nullptr;

    static int PictureIndex(WORD nKind);
};
