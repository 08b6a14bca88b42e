// One colour-stop marker of the gradient stop bar: where it stands on the bar, its colour and
// the range a drag may move it in.
#pragma once

#include "platform/mfc/Rect.h"
#include "platform/win/WinTypes.h"

class CBitmap;
class CDC;
class CGradientStopBar;

class CGradientStop {
public:
    // The y of a stop that is not in use; every other y is a marker on the bar.
    static constexpr int kUnusedY = -99999;
    // Anchor modes: x is the marker's centre, its left edge, or (any other value) its right edge.
    static constexpr int kAnchorCentre = 1;
    static constexpr int kAnchorLeft = 0;

    CGradientStop() = default;
    virtual ~CGradientStop() = default;
    CGradientStop(const CGradientStop&) = default;
    CGradientStop& operator=(const CGradientStop&) = default;

    virtual BOOL HitTest(int x, int y) const;
    // The mask with AND, the image with XOR, then the stop's colour in the marker's window.
    virtual void Draw(CDC* pDC, CBitmap* pImage, CBitmap* pMask) const;
    // Visible: the stop stands at x (taking the owner's marker row when it was out of use);
    // otherwise it leaves use. The owner repaints.
    virtual void SetPosition(int x, BOOL bVisible);
    // As SetPosition, with x kept within the stop's range.
    virtual void MoveTo(int x, BOOL bVisible);
    virtual void SetY(int y);
    virtual void SetAnchor(int nMode);
    virtual void SetOwner(CGradientStopBar* pBar);
    virtual void SetRange(int nMinX, int nMaxX);

    CRect GetRect() const;
    BOOL IsInUse() const { return m_y != kUnusedY; }

    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_y = kUnusedY;
    int m_x = 0;
    COLORREF m_color = 0;
    int m_nMinX = 0;
    int m_nMaxX = 0;
    CGradientStopBar* m_pOwner = nullptr;
    int m_nAnchor = kAnchorCentre;

private:
    void InvalidateOwner() const;
};
