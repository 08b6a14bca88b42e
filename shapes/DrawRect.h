// The axis-aligned rectangle, rounded rectangle or ellipse of stored documents, drawn straight
// into its bounds with the GDI primitives. No tool makes one; documents and copies do.
#pragma once

#include "model/DrawPenBrush.h"

class CDrawRect : public CDrawPenBrush {
    DECLARE_SERIAL(CDrawRect)
public:
    enum Kind : LONG { kRectangle = 0, kRoundRect = 1, kEllipse = 2 };

    CDrawRect();
    explicit CDrawRect(const CRect& bounds);
    ~CDrawRect() override;

    // The corner roundness a new rectangle takes; the application sets it at start-up.
    static CPoint& DefaultRoundness();

    LONG m_rectKind;
    CPoint m_roundness;   // width and height of the corner ellipse, twips

    void Serialize(CArchive& ar) override;
    HCURSOR GetHandleCursor(int nHandle, CObjectView* pView) override;
    void Draw(CDC* pDC, CObjectView* pView) override;
    void DrawShape(CDC* pDC, CObjectView* pView) override;
    void DrawWireframe(CDC* pDC, CObjectView* pView) override;
    void DrawTracker(CDC* pDC, int nState, CObjectView* pView) override;
    BOOL Intersects(const CRect& rect, CObjectView* pView, int nFlag) override;
    void MoveHandleTo(int nHandle, int x, int y, CObjectView* pView) override;
    CTelvaObj* CloneInto(CTelvaDoc* pDoc) override;
    CTelvaObj* Clone() override;
    void OnEditProperties(CObjectView* pView) override;
    void Mirror(int ax, int ay, BOOL bHorizontal) override;
    void OnContextMenu(CObjectView* pView, CPoint point) override;
};
