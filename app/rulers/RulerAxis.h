// One ruler's scale along its axis, as both rulers share it: the view's record and scroll
// position it follows, the zoomed mapping from document twips to the ruler's pixels, and the
// ticks and labels of the current unit. "Along" is the ruler's length (x on the top ruler, y on
// the left one), "across" its thickness.
#pragma once

#include "app/rulers/RulerInfo.h"
#include "app/rulers/RulerUnit.h"
#include "platform/mfc/Point.h"
#include "platform/win/WinTypes.h"

class CDC;
class CFont;
class CPen;
class CTelvaView;

// Where one ruler draws the parts of its scale, across the ruler.
struct RulerScaleLayout {
    int tickBase = 0;            // ordinary ticks grow from here towards 0 ...
    BOOL ticksCentred = FALSE;   // ... or are centred on it
    int majorFrom = 0;           // the ticks at every label step
    int majorTo = 0;
    BOOL edgeLine = FALSE;       // a line where the pasteboard ends before the zero point
    int edgeShift = 0;           // along, pixels
    int edgeFrom = 0;
    int edgeTo = 0;
    BOOL labelsCentred = FALSE;  // labels centred on tickBase, else at labelAcross
    int labelAcross = 0;
    BOOL doubleCrowdedLabels = FALSE;   // every other label when two digits do not fit a step
};

class CRulerAxis {
public:
    // bHorz: the top ruler's x axis, else the left ruler's y axis.
    explicit CRulerAxis(BOOL bHorz);

    // The view's record, the current unit and the view's scroll position along this axis;
    // TRUE when the scale has to be drawn again.
    BOOL Follow(CTelvaView* pView);
    // Copies the record when it differs from the stored one, and the unit when its size differs
    // (units of equal size draw the same scale); TRUE when either changed.
    BOOL TakeRulerInfo(const RulerInfo& info, const RulerUnit& current);
    BOOL TakeScrollPosition(int scroll);

    const RulerInfo& GetInfo() const { return m_info; }
    const RulerUnit& GetUnit() const { return m_unit; }
    BOOL HasUnit() const { return m_unit.twipsPerUnit != 0; }
    int GetScrollPosition() const { return m_nScrollPos; }

    // Pixels per inch at the record's zoom; 0 until the view has told its zoom.
    double PixelsPerInch() const;
    int Px(int twips) const;
    // The scale's 0 in pasteboard twips: the page's edge, or the edited text column's.
    int GetZeroPoint() const;
    // The edited text column's width or height, twips.
    int GetColumnLength() const;
    // The scale runs from above this (twips, negative) ...
    int GetNegativeExtent() const;
    // ... to below this.
    int GetPositiveExtent() const;
    // The client coordinate along the axis of the scale's 0, border being the ruler's border
    // before the scale.
    int OriginAlong(int border) const;
    int ClientToTwips(int client, int border) const;
    // A ruler point from its coordinates along and across.
    CPoint Point(int along, int across) const;

    // Ticks and labels with the ruler's tick pen and label font, in the window text colour.
    void DrawScale(CDC* pDC, const RulerScaleLayout& layout, CPen* pTickPen, CFont* pLabelFont) const;

private:
    BOOL m_bHorz;
    int m_nResolution;
    RulerInfo m_info;
    RulerUnit m_unit;
    int m_nScrollPos = 0;

    void DrawTicksAndLabels(CDC* pDC, const RulerScaleLayout& layout) const;
    void Line(CDC* pDC, int along, int from, int to) const;
    void DrawTick(CDC* pDC, int twips, int length, const RulerScaleLayout& layout) const;
    void DrawTicks(CDC* pDC, int step, int length, const RulerScaleLayout& layout) const;
    void DrawMajorTicks(CDC* pDC, const RulerScaleLayout& layout) const;
    void DrawLabels(CDC* pDC, const RulerScaleLayout& layout) const;
    // Draws the label ending one pixel before the tick unless its start is not past limit.
    BOOL DrawLabel(CDC* pDC, int twips, int value, int across, BOOL centred, int limit) const;
};
