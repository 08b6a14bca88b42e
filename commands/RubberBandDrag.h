// The select tools' rubber band: a dotted focus rectangle drawn in XOR from the press to the
// pointer (client pixels); the release selects what lies wholly inside it, Esc only erases it.
#pragma once

#include "commands/ToolInteraction.h"

class CRubberBandDrag : public CToolInteraction {
public:
    // Draws the band of the press point alone.
    CRubberBandDrag(CTelvaView* pView, const CPoint& ptDown);

    void Cancel(CTelvaView* pView) override;

    // The band follows the pointer: the old one is drawn again (erased), then the new one.
    void MoveTo(CTelvaView* pView, const CPoint& corner);
    // Erases the band; what it covered, from the press to the last corner.
    CRect Erase(CTelvaView* pView) const;
    CPoint GetDownPoint() const { return m_ptDown; }
    CPoint GetLastPoint() const { return m_ptLast; }

private:
    void Draw(CTelvaView* pView, const CPoint& corner) const;

    CPoint m_ptDown;
    CPoint m_ptLast;
};
