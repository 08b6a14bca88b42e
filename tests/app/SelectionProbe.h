// A drawing object whose answers to the selection's questions a test sets: its kind, whether it
// is a line, slow to draw, a text frame, and what its own hit test, centre and size are.
#pragma once

#include <ostream>

#include "model/TelvaObj.h"

// Rectangles and points read as numbers in failure messages.
inline void PrintTo(const CRect& r, std::ostream* os)
{
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
inline void PrintTo(const CPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
inline void PrintTo(const CSize& s, std::ostream* os) { *os << "[" << s.cx << " x " << s.cy << "]"; }

class SelectionProbe : public CTelvaObj {
public:
    explicit SelectionProbe(const CRect& bounds, int kind = 1) : CTelvaObj(bounds), m_kind(kind) {}

    int GetObjectKind() override { return m_kind; }
    BOOL IsLine() override { return m_bLine; }
    BOOL IsComplex() override { return m_bComplex; }
    BOOL HasSpecialFill() override { return m_bSpecialFill; }
    BOOL CanExportSelected() override { return m_bExportable; }
    BOOL IsStoryFrame() override { return m_bStoryFrame; }
    BOOL IsWrapTarget() override { return m_bStoryFrame; }
    BOOL HasLinkedFrames(CObjectView*) override { return m_bLinked; }
    BOOL IsBlendObject() override { return m_bBlend; }
    int GetMinimumSize() override { return m_minSize; }
    void GetCenter(CPoint& centre) override { centre = m_centre; }
    void GetSize(CSize& size) override { size = m_size; }
    void ResetActivePart() override { ++m_resets; }
    // The view's handles alone are drawn: the base's own tracker would cover them.
    void DrawTracker(CDC*, int, CObjectView*) override {}
    int HitTest(int x, int y, CObjectView*, BOOL bSelected, CPoint* pHandlePoint) override
    {
        m_lastHit = CPoint(x, y);
        m_lastHitHandles = bSelected;
        if (pHandlePoint)
            *pHandlePoint = CPoint(-1, -1);
        return m_hitAnswer;
    }

    int m_kind;
    BOOL m_bLine = FALSE;
    BOOL m_bComplex = FALSE;
    BOOL m_bSpecialFill = FALSE;
    BOOL m_bExportable = FALSE;
    BOOL m_bStoryFrame = FALSE;
    BOOL m_bLinked = FALSE;
    BOOL m_bBlend = FALSE;
    int m_minSize = 20;
    CPoint m_centre{0, 0};
    CSize m_size{0, 0};
    int m_resets = 0;
    int m_hitAnswer = 0;
    CPoint m_lastHit{0, 0};
    BOOL m_lastHitHandles = FALSE;
};
