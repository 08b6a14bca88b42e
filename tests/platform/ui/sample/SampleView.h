// The sample's view: draws the document's rectangles and lets the mouse drag out new ones,
// with rubber-band feedback drawn in XOR on a client DC.
#pragma once

#include "platform/ui/ScrollView.h"

class CSampleDoc;

class CSampleView : public CScrollView {
    DECLARE_DYNCREATE(CSampleView)
public:
    CSampleView() = default;

    CSampleDoc* GetSampleDoc() const;
    BOOL IsDragging() const { return m_bDragging; }

    static const int kDocumentWidth = 1200;
    static const int kDocumentHeight = 900;

protected:
    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;

    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    CPoint ToLogical(CPoint client);
    void DrawBand();

    BOOL m_bDragging = FALSE;
    CPoint m_ptAnchor;
    CPoint m_ptCurrent;
};
