#include "dialogs/PictureSampleWnd.h"

#include "model/SharedDib.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WindowMapEntries.h"

BEGIN_MESSAGE_MAP(CPictureSampleWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CPictureSampleWnd::DrawPreview(const CSharedDib& picture, CDC* pDC, const CRect& rect)
{
    if (picture.GetDIBHandle() == nullptr)
        return;
    const CRect r(rect.left + 2, rect.top + 2, rect.right - 2, rect.bottom - 2);
    CBrush face(::GetSysColor(COLOR_BTNFACE));
    pDC->FillRect(&r, &face);
    const CSize size = picture.GetDIBSize();
    if (size.cx <= 0 || size.cy <= 0 || r.Height() <= 0)
        return;
    const int width = static_cast<int>(static_cast<long long>(size.cx) * r.Height() / size.cy);
    const int x = r.left + (r.Width() - width) / 2;
    const int oldMode = pDC->SetStretchBltMode(COLORONCOLOR);
    picture.DrawStretched(pDC->GetSafeHdc(), x, r.top, width, r.Height(), 0, 0, size.cx, size.cy, SRCCOPY);
    pDC->SetStretchBltMode(oldMode);
}

void CPictureSampleWnd::OnPaint()
{
    CPaintDC dc(this);
    if (m_pPicture == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    DrawPreview(*m_pPicture, &dc, client);
}
