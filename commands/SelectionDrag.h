// A move or handle drag of the selection by the select tools (ids 0 and 55): where the drag
// began, what its tracking last accepted, the corners an outline turn or skew tracks and how the
// release must end it. The view's tracking and finishing steps read and write it; the tool that
// made it at the press owns it until the release or Esc, and Esc gives back what it moved. Its
// kinds are the move (CSelectionMoveDrag), the resize by a handle (CSelectionResizeDrag) and
// the turn, skew or rotation-centre move of rotate and skew mode (CSelectionTurnDrag).
#pragma once

#include "commands/ToolInteraction.h"

class CSelectionDrag : public CToolInteraction {
public:
    // What the drag does: the selection moves, or one of its handles moves (a resize under the
    // select tool; a turn, a skew or the rotation centre's move under rotate and skew).
    static constexpr int kMove = 2;
    static constexpr int kHandle = 3;

    // The objects go back to where the press found them, once the tracking has begun.
    void Cancel(CTelvaView* pView) override;
    // Esc's part that differs by kind: what a live drag (not an outline) moved goes back.
    virtual void GiveBack(CTelvaView* pView) = 0;

    BOOL IsMove() const { return m_nDragMode == kMove; }
    BOOL IsHandleDrag() const { return m_nDragMode == kHandle; }

    const int m_nDragMode;
    CPoint m_ptDown{0, 0};           // client pixels: the press, where a drag out of the view holds
    CPoint m_ptHandleStart{0, 0};    // the grabbed handle's point at the press
    CPoint m_ptAccepted{0, 0};       // the last handle point a tracking step accepted
    CPoint m_ptCenterAtStart{0, 0};  // the rotation centre when the tracking began
    CPoint m_ptFixedPoint{0, 0};     // the anchor a skew keeps in place
    CRect m_rcDragStart{0, 0, 0, 0};   // the stored selection rectangle when the tracking began
    CPoint m_trackPoints[4];           // an outline turn's or skew's corners, clockwise
    double m_cornerOffsets[4][2] = {};  // those corners relative to the centre or anchor, y up
    BOOL m_bDragOutline = FALSE;       // only an outline follows the pointer (complex selections)
    BOOL m_bRightButtonInDrag = FALSE;   // the right button went down: the drop makes copies
    BOOL m_bHitIsBlend = FALSE;        // the press took a blend's part

protected:
    CSelectionDrag(const CTelvaView* pView, int nDragMode);
};
