// The ruler along the top of a document window: a scale in the current unit lined up with the
// view at its zoom and scroll position, and a dotted line where the mouse is. While one object's
// text is edited it shows the paragraph's indents and tab stops as markers, which the user drags
// to change them; otherwise a press on it pulls out a new guide.
#pragma once

#include "app/rulers/RulerAxis.h"
#include "app/rulers/RulerDrawing.h"
#include "app/rulers/RulerIndentMarker.h"
#include "app/rulers/RulerInfo.h"
#include "app/rulers/RulerMarker.h"
#include "app/rulers/RulerOriginButton.h"
#include "app/rulers/RulerTabMarker.h"
#include "app/rulers/RulerTabTypeButton.h"
#include "app/rulers/RulerUnit.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/Font.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/mfc/Point.h"
#include "platform/ui/ControlBar.h"

class CDC;
class CTelvaView;
struct ParaFormat;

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
    void UpdateFromRulerInfo(const RulerInfo& info, const RulerUnit& unit);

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
    BOOL IsEditing() const { return m_axis.GetInfo().editing != 0; }

    // ---- The markers ----
    static constexpr int kTabCount = 32;
    // Places the markers from the paragraph format of the edited text; nothing unless bEditing.
    void SetFromParaFormat(const ParaFormat& format, BOOL bEditing);
    // Writes the indents and the tab stops the markers show into format (its mask says which).
    void BuildParaFormat(ParaFormat& format);
    // Orders the tab markers in use by position; free ones before them move to the front.
    void SortTabs();
    // The ranges each marker may be dragged in, from where the others stand.
    void SetMarkerRanges();
    // The first tab marker at position 0, or -1 when all are in use.
    int FindFreeTab() const;
    // The first tab marker whose picture holds the ruler point, or -1.
    int HitTestTabs(CPoint point);
    // Gives a free tab marker the kind, picture and anchor the tab-kind button shows.
    void AssignTabKind(int nTab);
    void DrawTabs(CDC* pDC);

    CRulerIndentMarker& GetLeftIndentMarker() { return m_leftIndent; }
    CRulerMarker& GetFirstLineMarker() { return m_firstLine; }
    CRulerMarker& GetRightIndentMarker() { return m_rightIndent; }
    CRulerTabMarker& GetTabMarker(int nTab) { return m_tabs[nTab]; }
    CRulerTabTypeButton& GetTabTypeButton() { return m_tabButton; }
    CRulerOriginButton& GetOriginButton() { return m_originButton; }
    CRulerMarker* GetDraggedMarker() const { return m_pDragged; }

    // ---- What the markers ask of their ruler ----
    int TwipsToPixels(int twips) const { return m_axis.Px(twips); }
    // The client point of the ruler coordinates' origin.
    CPoint RulerOrigin() const;
    // Repaints a rectangle given in ruler coordinates.
    void InvalidateRulerRect(const CRect& rect);
    // The view client x of a ruler x.
    int RulerToViewX(int x);
    CPen* GetDragLinePen() { return &m_penDrag; }

    // The press, the drag and the release (client coordinates).
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);

protected:
    void DoPaint(CDC* pDC) override;
    void OnSysColorChange();
    void OnCaptureChanged(CWnd* pWnd);

    DECLARE_MESSAGE_MAP()

private:
    CRulerAxis m_axis;
    CRulerMarker* m_pDragged = nullptr;
    CFont m_labelFont;
    CRulerMarker m_firstLine;
    CRulerIndentMarker m_leftIndent;
    CRulerMarker m_rightIndent;
    CRulerMarker m_templateTab;
    CRulerTabTypeButton m_tabButton;
    CRulerOriginButton m_originButton;
    CRulerTabMarker m_tabs[kTabCount];

    BOOL m_bMouseLineShown = FALSE;
    CPen m_penDrag;
    CPen m_penFrame;
    CPen m_penTick;
    CBrush m_brushBand;
    CBrush m_brushCorner;

    void CreateDrawingObjects();
    void SetUpMarkers();
    void FollowViewEdge(CTelvaView* pView);
    RulerScaleLayout ScaleLayout() const;
    void DrawMarkers(CDC* pDC);
    void DrawCorner(CDC* pDC);
    // The marker under a ruler point, the tab-kind button aside; null for none.
    CRulerMarker* HitTestMarkers(CPoint point);
    // Moves the dragged marker to a client point, snapped to the unit.
    void DragTo(CPoint point);
    // Ends a drag without applying it.
    void StopDragging();
};
