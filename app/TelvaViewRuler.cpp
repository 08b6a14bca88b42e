// What the view tells its rulers.
#include "app/TelvaView.h"

#include "app/RulerInfo.h"
#include "model/TelvaDoc.h"

void CTelvaView::GetRulerInfo(RulerInfo& info)
{
    CTelvaDoc* pDoc = GetDocument();
    info.editing = 0;
    if (pDoc != nullptr) {
        CSize page = pDoc->GetPageSize();
        CRect margins = pDoc->GetMargins();
        CPoint origin = pDoc->GetStoredPageOrigin();
        info.pageSize[0] = page.cx;
        info.pageSize[1] = page.cy;
        info.margins[0] = margins.left;
        info.margins[1] = margins.top;
        info.margins[2] = margins.right;
        info.margins[3] = margins.bottom;
        info.pageRect[0] = origin.x;
        info.pageRect[1] = origin.y;
        info.pageRect[2] = origin.x + page.cx;
        info.pageRect[3] = origin.y + page.cy;
    }
    info.zoom[0] = m_nZoomNum;
    info.zoom[1] = m_nZoomDen;
}
