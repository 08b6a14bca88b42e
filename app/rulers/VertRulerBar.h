// The ruler along the left of a document window: the vertical scale in the current unit and a
// dotted line at the mouse's height.
#pragma once

#include "app/rulers/RulerAxis.h"
#include "app/rulers/RulerDrawing.h"
#include "app/rulers/RulerInfo.h"
#include "app/rulers/RulerUnit.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/Font.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/mfc/Point.h"
#include "platform/ui/ControlBar.h"

class CDC;
class CTelvaView;

class CVertRulerBar : public CControlBar {
    DECLARE_DYNAMIC(CVertRulerBar)
public:
    CVertRulerBar();
    ~CVertRulerBar() override;

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID);
    using CControlBar::Create;

    // Moves the mouse line from the previous document y to the new one.
    void ShowMousePosition(CPoint previous, CPoint point);
    void UpdateFromRulerInfo(const RulerInfo& info, const RulerUnit& unit);

    int GetZeroPoint() const { return m_axis.GetZeroPoint(); }
    int GetTextHeight() const { return m_axis.GetColumnLength(); }
    // The client y of the scale's 0.
    int GetZeroClientY() const { return m_axis.OriginAlong(m_cyTopBorder); }
    static int GetExtent() { return kRulerExtent; }
    const RulerInfo& GetRulerInfo() const { return m_axis.GetInfo(); }
    BOOL IsMouseLineShown() const { return m_bMouseLineShown; }

    // A press pulls out a new vertical guide, unless text is edited.
    void OnLButtonDown(UINT nFlags, CPoint point);

protected:
    void DoPaint(CDC* pDC) override;
    void OnSysColorChange();

    DECLARE_MESSAGE_MAP()

private:
    CRulerAxis m_axis;
    CFont m_labelFont;
    BOOL m_bMouseLineShown = FALSE;
    CPen m_penTick;
    CBrush m_brushBand;

    void CreateDrawingObjects();
    CPoint RulerOrigin() const;
    static RulerScaleLayout ScaleLayout();
};
