// The ruler along the top of a document window: a scale in the current unit lined up with the
// view at its zoom and scroll position, and a dotted line where the mouse is.
#pragma once

#include "app/RulerDrawing.h"
#include "app/RulerInfo.h"
#include "app/RulerUnit.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/Font.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/mfc/Point.h"
#include "platform/ui/ControlBar.h"

class CDC;
class CTelvaView;

class CHorzRulerBar : public CControlBar {
    DECLARE_DYNAMIC(CHorzRulerBar)
public:
    CHorzRulerBar();
    ~CHorzRulerBar() override;

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID);
    using CControlBar::Create;

    // Moves the mouse line from the previous document x to the new one.
    void ShowMousePosition(CPoint previous, CPoint point);
    // Takes over the view's record, and the current unit; repaints when either changed.
    void UpdateFromRulerInfo(const RulerInfo& info);

    int GetZeroPoint() const;
    int ClientToTwips(int x) const;
    int GetColumnWidth() const;
    int GetTextWidth() const { return GetColumnWidth(); }
    static int GetExtent() { return kRulerExtent; }
    const RulerInfo& GetRulerInfo() const { return m_info; }
    const RulerUnit& GetUnit() const { return m_unit; }
    BOOL IsMouseLineShown() const { return m_bMouseLineShown; }

protected:
    void DoPaint(CDC* pDC) override;
    void OnSysColorChange();

    DECLARE_MESSAGE_MAP()

private:
    RulerUnit m_unit;
    CFont m_labelFont;
    RulerInfo m_info;
    int m_nResolution;
    int m_nScrollPos = 0;
    BOOL m_bMouseLineShown = FALSE;
    CPen m_penDrag;
    CPen m_penFrame;
    CPen m_penTick;
    CBrush m_brushBand;
    CBrush m_brushCorner;

    void CreateDrawingObjects();
    double PixelsPerInch() const;
    int Px(int twips) const;
    CPoint RulerOrigin() const;
    void FollowViewEdge(CTelvaView* pView);
    void FollowScroll(CTelvaView* pView);

    void DrawScale(CDC* pDC);
    void DrawTicks(CDC* pDC, int step, int height);
    void DrawTick(CDC* pDC, int twips, int height);
    void DrawMajorTicks(CDC* pDC);
    void DrawLabels(CDC* pDC);
    // Draws the label right-aligned left of the tick unless its left end is not past leftLimit.
    BOOL DrawLabel(CDC* pDC, int twips, int value, int y, int leftLimit);
};
