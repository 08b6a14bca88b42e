// The left-indent marker: a triangle that moves the left indent alone and, under it, a box that
// moves the left and first-line indents together.
#pragma once

#include "app/rulers/RulerMarker.h"

class CRulerIndentMarker : public CRulerMarker {
public:
    // pLinked: the first-line marker, which the box moves along.
    explicit CRulerIndentMarker(CRulerMarker* pLinked);

    // Tells, and remembers for the drag, whether the box or the triangle was hit.
    BOOL HitTest(CPoint point) override;
    void Draw(CDC* pDC) override;
    void SetPosition(int nPosition) override;
    void SetPositionClamped(int nPosition, BOOL bInside) override;
    // The triangle's top; the box stands right below it.
    void SetTop(int nTop) override;
    void SetAnchor(int nAnchor) override;
    void SetOwner(CHorzRulerBar* pOwner) override;
    void SetRange(int nMinimum, int nMaximum) override;

    BOOL IsBoxGrabbed() const { return m_bBoxGrabbed; }
    CRulerMarker& GetTriangle() { return m_triangle; }

private:
    CRulerMarker m_triangle;
    CRulerMarker* m_pLinked;
    BOOL m_bBoxGrabbed = TRUE;
};
