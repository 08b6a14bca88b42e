// A marker on the top ruler while text is edited: a small picture, drawn transparently from an
// image and a mask, standing at a position in twips from the scale's zero. It moves within a
// range while dragged and then draws a dotted line down the view at its place.
#pragma once

#include "platform/mfc/Point.h"
#include "platform/mfc/Rect.h"
#include "platform/mfc/Size.h"
#include "platform/ui/UiTypes.h"
#include "platform/win/WinTypes.h"

class CBitmap;
class CDC;
class CHorzRulerBar;

class CRulerMarker {
public:
    // Anchors: how the picture stands on the position. The indent markers centre it on 0 and
    // 1 and end it at 2; tab markers start it at 0, centre it on 1 and end it at 2.
    static constexpr int kAnchorStart = 0;
    static constexpr int kAnchorMiddle = 1;
    static constexpr int kAnchorEnd = 2;

    // Without pictures (tab markers borrow theirs), or with resource nBitmapId's image and the
    // mask under the next id.
    CRulerMarker();
    explicit CRulerMarker(UINT nBitmapId);
    virtual ~CRulerMarker();
    CRulerMarker(const CRulerMarker&) = delete;
    CRulerMarker& operator=(const CRulerMarker&) = delete;

    // point in ruler coordinates.
    virtual BOOL HitTest(CPoint point);
    virtual void Draw(CDC* pDC);
    // Moves the marker, repainting where it was and where it is, and its drag line with it.
    virtual void SetPosition(int nPosition);
    // The same, held inside the range; bInside tells whether the mouse is over the ruler.
    virtual void SetPositionClamped(int nPosition, BOOL bInside);
    virtual void SetTop(int nTop);
    virtual void SetAnchor(int nAnchor);
    virtual int GetAnchor();
    virtual void SetOwner(CHorzRulerBar* pOwner);
    virtual void SetRange(int nMinimum, int nMaximum);
    // The picture's rectangle in ruler coordinates.
    virtual CRect GetRect();

    // Starts or ends the dotted line down the view at the marker's place.
    void SetTracking(BOOL bOn);
    // Draws the line (XOR: drawing it again takes it away); nothing at position 0.
    void DrawTrackLine();
    // Loads resource nId's picture, mapped to the button colours, and its mask; FALSE when
    // either is missing.
    BOOL LoadImage(UINT nId);

    int GetPosition() const { return m_nPosition; }
    int GetTop() const { return m_nTop; }
    int GetMinimum() const { return m_nMinimum; }
    int GetMaximum() const { return m_nMaximum; }
    BOOL IsTracking() const { return m_bTracking; }
    CSize GetSize() const { return m_size; }
    CBitmap* GetImage() const { return m_pImage; }
    CBitmap* GetMask() const { return m_pMask; }
    // The ruler pixel of the position.
    int GetPixelPos() const;
    // Puts pictures the marker does not own (a tab marker's, lent by the ruler's button).
    void SetBorrowedBitmaps(CBitmap* pImage, CBitmap* pMask, CSize size);
    // Forgets borrowed pictures without deleting them.
    void ForgetBitmaps();

protected:
    CBitmap* m_pImage = nullptr;
    CBitmap* m_pMask = nullptr;
    CSize m_size{0, 0};
    int m_nAnchor = kAnchorStart;
    int m_nTop = 0;
    int m_nPosition = 0;
    BOOL m_bTracking = FALSE;
    CHorzRulerBar* m_pOwner = nullptr;
    CRect m_rcView{0, 0, 0, 0};   // the view's client rectangle while tracking
    CDC* m_pTrackDC = nullptr;
    HWND m_hTrackWnd = nullptr;   // the view the line is drawn in
    int m_nMinimum = 0;
    int m_nMaximum = 0;

    // Repaints the ruler under the marker's picture.
    void InvalidatePicture();
    // Keeps a position inside the range.
    int Clamp(int nPosition) const;

private:
    BOOL m_bOwnsBitmaps = TRUE;

    void DeleteBitmaps();
};
