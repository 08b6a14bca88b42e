// What the view tells its rulers, and the paragraph format the top ruler reads and changes.
#include "commands/TelvaView.h"

#include "app/rulers/RulerInfo.h"
#include "app/rulers/RulerUnit.h"
#include "app/UnitTable.h"
#include "app/UnitTableEntry.h"
#include "app/TelvaApp.h"
#include "core/ParaFormat.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"

namespace {

// The four LONGs are in left, top, right, bottom order, and readers of the RulerInfo arrays depend
// on that order.
void StoreRect(LONG fields[4], const CRect& rect)
{
    fields[0] = rect.left;
    fields[1] = rect.top;
    fields[2] = rect.right;
    fields[3] = rect.bottom;
}

}  // namespace

// Copies the current unit's table entry field by field. Without an application object, entry 0 is
// used.
void CTelvaView::GetRulerUnit(RulerUnit& unit) const
{
    const CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    const CUnitTableEntry& entry = GetUnitEntry(pApp != nullptr ? pApp->GetCurrentUnit() : 0);
    unit.twipsPerUnit = entry.twipsPerUnit;
    unit.minorStep = entry.minorStep;
    unit.middleStep = entry.middleStep;
    unit.labelStep = entry.labelStep;
    unit.snapStep = entry.snapStep;
}

// The editing flag is cleared first, so both early returns leave it 0, with textInsets and
// textRect as the caller passed them. Read those two only when editing is 1. Without a document
// the page fields are likewise left untouched, but the zoom is still written.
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
        StoreRect(info.margins, margins);
        // Built from a corner and a size: origin (100, 200) and page 500 by 700 are stored as 100,
        // 200, 600, 900.
        StoreRect(info.pageRect, CRect(origin, page));
    }
    info.zoom[0] = m_nZoomNum;
    info.zoom[1] = m_nZoomDen;
    if (!IsTextEditing())
        return;
    // Artistic text and text on a path have no column for the ruler to show.
    CTelvaObj* pObj = static_cast<CTelvaObj*>(m_selection.GetHead());
    if (pObj->IsSingleLineText())
        return;
    info.editing = 1;
    CRect insets;
    pObj->GetTextOffset(insets);
    CRect text;
    pObj->GetTextRect(text);
    StoreRect(info.textInsets, insets);
    StoreRect(info.textRect, text);
}

// The format is overwritten with the defaults first, so it is filled even when the answer is
// FALSE; the edited object then writes over it.
BOOL CTelvaView::GetSelParaFormat(ParaFormat& format)
{
    const CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    format = pApp != nullptr ? pApp->m_defaultParaFormat : ParaFormat();
    if (!IsTextEditing())
        return FALSE;
    CTelvaObj* pObj = static_cast<CTelvaObj*>(m_selection.GetHead());
    BOOL valid[12] = {};
    pObj->GetParaFormat(&format, valid, 0);
    // The object may have ended its editing while it answered.
    return IsTextEditing();
}

void CTelvaView::SetSelParaFormat(ParaFormat& format)
{
    // GetHead needs a non-empty list, so the editing test must stay ahead of it. Without editing,
    // the call changes nothing.
    if (!IsTextEditing())
        return;
    SetObjectParaFormat(static_cast<CTelvaObj*>(m_selection.GetHead()), format);
}
