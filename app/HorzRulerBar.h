// The ruler along the top of a document window: a scale in the current unit lined up with the
// view at its zoom and scroll position, and a dotted line where the mouse is.
#pragma once

#include "app/RulerAxis.h"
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

    int GetZeroPoint() const { return m_axis.GetZeroPoint(); }
    int ClientToTwips(int x) const { return m_axis.ClientToTwips(x, m_cxLeftBorder); }
    int GetColumnWidth() const { return m_axis.GetColumnLength(); }
    int GetTextWidth() const { return GetColumnWidth(); }
    // The client x of the scale's 0.
    int GetZeroClientX() const { return m_axis.OriginAlong(m_cxLeftBorder); }
    static int GetExtent() { return kRulerExtent; }
    const RulerInfo& GetRulerInfo() const { return m_axis.GetInfo(); }
    const RulerUnit& GetUnit() const { return m_axis.GetUnit(); }
    BOOL IsMouseLineShown() const { return m_bMouseLineShown; }

protected:
    void DoPaint(CDC* pDC) override;
    void OnSysColorChange();

    DECLARE_MESSAGE_MAP()

private:
    CRulerAxis m_axis;
    CFont m_labelFont;
    BOOL m_bMouseLineShown = FALSE;
    CPen m_penDrag;
    CPen m_penFrame;
    CPen m_penTick;
    CBrush m_brushBand;
    CBrush m_brushCorner;

    void CreateDrawingObjects();
    CPoint RulerOrigin() const;
    void FollowViewEdge(CTelvaView* pView);
    RulerScaleLayout ScaleLayout() const;
};
