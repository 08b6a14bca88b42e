// A tab stop on the top ruler. Position 0 means the marker is free: it is neither drawn nor hit.
// Its pictures are lent by the ruler's tab-kind button and never deleted here.
#pragma once

#include "app/rulers/RulerMarker.h"

class CRulerTabMarker : public CRulerMarker {
public:
    CRulerTabMarker();
    ~CRulerTabMarker() override;

    BOOL HitTest(CPoint point) override;
    void Draw(CDC* pDC) override;
    // Off the ruler strip the tab stop is dropped (position 0).
    void SetPositionClamped(int nPosition, BOOL bInside) override;
    // Left tabs start at the position, centred ones straddle it, the others end at it.
    CRect GetRect() override;

    void SetKind(WORD nKind) { m_nKind = nKind; }
    WORD GetKind() const { return m_nKind; }
    BOOL IsFree() const { return m_nPosition == 0; }

private:
    WORD m_nKind = 0;
};
