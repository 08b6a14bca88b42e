#include "export/IllustratorPageWriter.h"

#include <algorithm>

#include "export/ExportContext.h"
#include "export/ExportWriter.h"
#include "model/Page.h"
#include "model/TelvaObj.h"

BOOL CIllustratorPageWriter::Meets(const CRect& bounds, const CRect& rect)
{
    CRect b = bounds;
    b.NormalizeRect();
    return std::max(b.left, rect.left) <= std::min(b.right, rect.right) &&
           std::max(b.top, rect.top) <= std::min(b.bottom, rect.bottom);
}

void CIllustratorPageWriter::WriteBody(CExportContext& context, CPage& page, CObjectView* pView, CDC* pDC,
                                       const CRect& pageRect)
{
    const bool eps = context.m_nOutputKind == CExportContext::kEps;
    for (POSITION pos = page.m_objects.GetHeadPosition(); pos != nullptr;) {
        CTelvaObj* obj = static_cast<CTelvaObj*>(page.m_objects.GetNext(pos));
        CRect bounds = obj->m_rcBounds;
        bounds.OffsetRect(-context.m_nPageOffsetX, 0);
        // An object wholly on the pasteboard is left out whatever the text setting, as the
        // picture exports leave it out.
        if (!Meets(bounds, pageRect))
            continue;
        if (eps)
            obj->WriteEPS(pView, pDC);
        else
            obj->WriteAI(pView, pDC);
        // The underlines and bullets a text object collected follow its text.
        CExportWriter::WriteCollectedTextAI(context);
    }
}
