#include "dialogs/GradientSampleWnd.h"

#include "core/DrawUtils.h"
#include "dialogs/PickerServices.h"
#include "model/FillPointList.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WindowMapEntries.h"

BEGIN_MESSAGE_MAP(CGradientSampleWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CGradientSampleWnd::~CGradientSampleWnd()
{
    if (m_fill.IsMultiColorGradient() && m_fill.stopBlock != nullptr)
        m_fill.FreeStopBlock();
}

void CGradientSampleWnd::SetFill(FillRecord fill) { CDrawUtils::CopyFill(m_fill, fill); }

void CGradientSampleWnd::PaintFill(CDC* pDC, const CRect& rect, const FillRecord* pFill)
{
    POINT corners[5] = {{rect.left, rect.top},
                        {rect.right, rect.top},
                        {rect.right, rect.bottom},
                        {rect.left, rect.bottom},
                        {rect.left, rect.top}};
    FillPointList polygon;
    polygon.count = 5;
    polygon.points = corners;
    CPickerServices::Get().DrawFillPolygon(pDC, &polygon, pFill, rect);
}

void CGradientSampleWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    PaintFill(&dc, client, &m_fill);
    POINT corners[5] = {{client.left, client.top},
                        {client.right, client.top},
                        {client.right, client.bottom},
                        {client.left, client.bottom},
                        {client.left, client.top}};
    CGdiObject* pOldPen = dc.SelectStockObject(BLACK_PEN);
    dc.Polyline(corners, 5);
    dc.LineTo(corners[0]);
    dc.SelectObject(pOldPen);
}
