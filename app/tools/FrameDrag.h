// The frame tool's drag in progress: the corner the press put down (document twips, on the grid
// when Snap To Grid is on), the last corner tracked, and whether the XOR outline of the
// rectangle between them is on the screen. Nothing is on the page until the release makes the
// object, so the selection's handles stay hidden meanwhile.
#pragma once

#include "commands/ToolInteraction.h"

class CDC;

class CFrameDrag : public CToolInteraction {
public:
    CFrameDrag(const CTelvaView* pView, const CPoint& startPoint);

    // Esc: the outline comes off the screen and the tracking ends; nothing was made.
    void Cancel(CTelvaView* pView) override;

    // The rectangle from the start to the last corner, normalised.
    CRect GetFrameRect() const;
    CPoint GetStartPoint() const { return m_startPoint; }
    CPoint GetLastDocPoint() const { return m_lastDocPoint; }
    void SetLastDocPoint(const CPoint& docPt) { m_lastDocPoint = docPt; }

    // The outline of the rectangle to the last corner is drawn (in XOR) into the view's tracking
    // DC, or taken off again; each does nothing when the outline already is as asked or the
    // view has no tracking DC.
    void ShowOutline(CTelvaView* pView);
    void HideOutline(CTelvaView* pView);
    // The tracking DC went away (a scroll, a repaint): what it showed is gone with it.
    void ForgetOutline() { m_bOutlineShown = FALSE; }

    // The six points of a frame outline: the top centre, the corners clockwise from the top
    // right, and the top centre again.
    static void GetOutlinePoints(const CRect& rect, POINT points[6]);
    static void DrawOutline(CDC* pDC, const CRect& rect);

private:
    CPoint m_startPoint;
    CPoint m_lastDocPoint;
    BOOL m_bOutlineShown = FALSE;
};
