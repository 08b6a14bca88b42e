/*
 * Keeps the state one ruler's scale depends on and converts document twips to pixels and back.
 * Follow copies the view's record, unit and scroll position and tells whether a repaint is due;
 * mapping and drawing then read only these copies, so they show the view as it was when last
 * followed. DrawScale selects the pen and font, then draws ticks before labels. Drawing
 * coordinates count from the scale's 0, so the device context's origin must already stand there,
 * which along the axis is where OriginAlong puts it.
 */
#include "app/rulers/RulerAxis.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "app/rulers/RulerDrawing.h"
#include "commands/TelvaView.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"
#include "platform/gdi/mfc/Pen.h"

namespace {

// Below this many pixels per inch only the middle ticks are drawn.
const int kDenseTicksResolution = 40;

}  // namespace

CRulerAxis::CRulerAxis(BOOL bHorz)
    : m_bHorz(bHorz), m_nResolution(RulerScreenResolution(bHorz ? LOGPIXELSX : LOGPIXELSY))
{
}

BOOL CRulerAxis::Follow(CTelvaView* pView)
{
    // Starting from the stored record lets a field that the view leaves alone compare as
    // unchanged.
    RulerInfo info = m_info;
    pView->GetRulerInfo(info);
    RulerUnit unit;
    pView->GetRulerUnit(unit);
    const BOOL infoChanged = TakeRulerInfo(info, unit);
    const CPoint scroll = pView->GetDeviceScrollPosition();
    // A statement of its own, since joining both calls with || would skip this one after a changed
    // record and leave the old scroll position in place.
    const BOOL scrolled = TakeScrollPosition(m_bHorz ? scroll.x : scroll.y);
    return infoChanged || scrolled;
}

BOOL CRulerAxis::TakeRulerInfo(const RulerInfo& info, const RulerUnit& current)
{
    BOOL changed = FALSE;
    if (std::memcmp(&info, &m_info, sizeof info) != 0) {
        m_info = info;
        changed = TRUE;
    }
    if (current.twipsPerUnit != m_unit.twipsPerUnit) {
        m_unit = current;
        changed = TRUE;
    }
    return changed;
}

BOOL CRulerAxis::TakeScrollPosition(int scroll)
{
    if (scroll == m_nScrollPos)
        return FALSE;
    m_nScrollPos = scroll;
    return TRUE;
}

// ---- Mapping ---------------------------------------------------------------------------------

double CRulerAxis::PixelsPerInch() const
{
    if (m_info.zoom[1] == 0)
        return 0;
    // Working in double keeps the fraction: 96 pixels per inch at a zoom of 1/7 gives 13.71, not
    // 13.
    return static_cast<double>(m_nResolution) * m_info.zoom[0] / m_info.zoom[1];
}

int CRulerAxis::Px(int twips) const { return RulerTwipsToPixels(twips, PixelsPerInch()); }

int CRulerAxis::GetZeroPoint() const
{
    const int axis = m_bHorz ? 0 : 1;
    // The offsets add up: a page at 1000, text at 500 and an inset of 100 put the 0 at 1600 while
    // text is edited, and at 1000 otherwise.
    int zero = m_info.pageRect[axis];
    if (m_info.editing)
        zero += m_info.textRect[axis] + m_info.textInsets[axis];
    return zero;
}

int CRulerAxis::GetColumnLength() const
{
    const int low = m_bHorz ? 0 : 1;
    // The far side stands two entries after the near one. Text from 500 to 4500 with insets of 100
    // leaves a column of 3800.
    const int high = low + 2;
    return m_info.textRect[high] - m_info.textRect[low] - m_info.textInsets[low] - m_info.textInsets[high];
}

int CRulerAxis::GetNegativeExtent() const
{
    // Leftwards the scale reaches the pasteboard's edge; upwards, while text is edited, only
    // as far as the column's distance from the page's top.
    if (m_bHorz)
        return -GetZeroPoint();
    if (m_info.editing)
        return -(m_info.textRect[1] + m_info.textInsets[1]);
    return -m_info.pageRect[1];
}

int CRulerAxis::GetPositiveExtent() const { return m_bHorz ? kRulerExtent : kRulerExtent + m_info.pageRect[3]; }

int CRulerAxis::OriginAlong(int border) const { return border + Px(GetZeroPoint()) - m_nScrollPos; }

int CRulerAxis::ClientToTwips(int client, int border) const
{
    const double pixelsPerInch = PixelsPerInch();
    if (pixelsPerInch == 0)
        return 0;
    // Undoes OriginAlong, then converts at 1440 twips an inch: at 96 pixels per inch, 48 pixels
    // past the scale's 0 gives 720. The cast cuts towards 0 on either side.
    return static_cast<int>((client - border - Px(GetZeroPoint()) + m_nScrollPos) * 1440 / pixelsPerInch);
}

CPoint CRulerAxis::Point(int along, int across) const
{
    return m_bHorz ? CPoint(along, across) : CPoint(across, along);
}

// ---- Drawing ---------------------------------------------------------------------------------

void CRulerAxis::Line(CDC* pDC, int along, int from, int to) const
{
    pDC->MoveTo(Point(along, from));
    pDC->LineTo(Point(along, to));
}

void CRulerAxis::DrawScale(CDC* pDC, const RulerScaleLayout& layout, CPen* pTickPen, CFont* pLabelFont) const
{
    CPen* pOldPen = pDC->SelectObject(pTickPen);
    CFont* pOldFont = pDC->SelectObject(pLabelFont);
    pDC->SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
    pDC->SetBkMode(TRANSPARENT);
    DrawTicksAndLabels(pDC, layout);
    pDC->SelectObject(pOldFont);
    pDC->SelectObject(pOldPen);
}

void CRulerAxis::DrawTicksAndLabels(CDC* pDC, const RulerScaleLayout& layout) const
{
    // The cast drops the fraction, so 39.9 pixels per inch counts as 39 and gets the sparse scale,
    // where the middle ticks also shrink from 10 to 5.
    if (static_cast<int>(PixelsPerInch()) >= kDenseTicksResolution) {
        DrawTicks(pDC, m_unit.minorStep, 5, layout);
        DrawTicks(pDC, m_unit.middleStep, 10, layout);
    } else {
        DrawTicks(pDC, m_unit.middleStep, 5, layout);
    }
    DrawMajorTicks(pDC, layout);
    DrawLabels(pDC, layout);
}

void CRulerAxis::DrawTick(CDC* pDC, int twips, int length, const RulerScaleLayout& layout) const
{
    // LineTo leaves out its end pixel, so a centred tick of length 10 on base 12 covers 17 down to
    // 8.
    if (layout.ticksCentred)
        Line(pDC, Px(twips), layout.tickBase + length / 2, layout.tickBase - length / 2);
    else
        Line(pDC, Px(twips), layout.tickBase, layout.tickBase - length);
}

void CRulerAxis::DrawTicks(CDC* pDC, int step, int length, const RulerScaleLayout& layout) const
{
    const int label = m_unit.labelStep;
    // A step of 0 would keep the loops below from advancing, and a label step of 0 would divide by
    // zero.
    if (step <= 0 || label <= 0)
        return;
    for (int t = step; t < GetPositiveExtent(); t += step)
        if (t % label != 0)
            DrawTick(pDC, t, length, layout);
    for (int t = -step; t > GetNegativeExtent(); t -= step)
        if (t % label != 0)
            DrawTick(pDC, t, length, layout);
}

void CRulerAxis::DrawMajorTicks(CDC* pDC, const RulerScaleLayout& layout) const
{
    const int step = m_unit.labelStep;
    if (step <= 0)
        return;
    for (int t = 0; t < GetPositiveExtent(); t += step)
        Line(pDC, Px(t), layout.majorFrom, layout.majorTo);
    // Starts one step before 0, because the loop above has already drawn the tick at 0.
    for (int t = -step; t > GetNegativeExtent(); t -= step)
        Line(pDC, Px(t), layout.majorFrom, layout.majorTo);
    if (layout.edgeLine)
        Line(pDC, Px(GetNegativeExtent()) + layout.edgeShift, layout.edgeFrom, layout.edgeTo);
}

BOOL CRulerAxis::DrawLabel(CDC* pDC, int twips, int value, int across, BOOL centred, int limit) const
{
    char text[16];
    const int length = std::snprintf(text, sizeof text, "%d", value);
    const CSize extent = pDC->GetTextExtent(text, length);
    // With its tick at pixel 96, a label 12 pixels wide starts at 83 and ends at 94, which leaves
    // one pixel free. On the left ruler the text height takes the place of the width.
    const int start = Px(twips) - (m_bHorz ? extent.cx : extent.cy) - 1;
    if (start <= limit)
        return FALSE;
    const int placedAcross = centred ? across - extent.cy / 2 : across;
    const CPoint at = Point(start, placedAcross);
    pDC->TextOut(at.x, at.y, text, length);
    return TRUE;
}

void CRulerAxis::DrawLabels(CDC* pDC, const RulerScaleLayout& layout) const
{
    int step = m_unit.labelStep;
    if (step <= 0)
        return;
    // If two digits take 12 pixels, a step of 24 keeps its labels, while one of 23 is doubled.
    if (layout.doubleCrowdedLabels && 2 * pDC->GetTextExtent("48", 2).cx > Px(step))
        step *= 2;
    const int across = layout.labelsCentred ? layout.tickBase : layout.labelAcross;
    for (int t = step; t < GetPositiveExtent(); t += step)
        DrawLabel(pDC, t, t / m_unit.twipsPerUnit, across, layout.labelsCentred, INT_MIN);
    // Before the zero point the labels count the distance from it, up to where the scale ends.
    const int limit = Px(GetNegativeExtent());
    // The body is empty because DrawLabel does the work and its FALSE ends the loop at the first
    // label that reaches the limit. Starting at 0 adds the zero label, which the loop above leaves
    // out.
    for (int t = 0; DrawLabel(pDC, t, -t / m_unit.twipsPerUnit, across, layout.labelsCentred, limit); t -= step) {
    }
}
