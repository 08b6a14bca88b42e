/*
 * Answers the frames' and rulers' questions about units, palette and printer from the application
 * object, with defaults when it is not the program's. It also fills the ruler record from a view
 * and its document, and carries out undo and redo. For those two, a record is taken off the end of
 * one of the document's arrays, run, and then handed to the other, so a record is in one array at
 * most.
 */
#include "app/ShellStandIns.h"

#include "app/RulerInfo.h"
#include "app/TelvaApp.h"
#include "app/UnitTable.h"
#include "app/UnitTableEntry.h"
#include "app/TelvaView.h"
#include "model/TelvaDoc.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/ui/WindowApi.h"
#include "undo/UndoAction.h"

RulerUnit GetCurrentRulerUnit()
{
    CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    // Entry 0 of the unit table stands in when there is no application.
    const CUnitTableEntry& entry = GetUnitEntry(pApp != nullptr ? pApp->GetCurrentUnit() : 0);
    RulerUnit unit;
    unit.twipsPerUnit = entry.twipsPerUnit;
    unit.minorStep = entry.minorStep;
    unit.middleStep = entry.middleStep;
    unit.labelStep = entry.labelStep;
    unit.snapStep = entry.snapStep;
    return unit;
}

BOOL IsPaletteDevice()
{
    // The application's stored flag wins; the screen is asked just when there is no application.
    if (CTelvaApp* pApp = CTelvaApp::GetProgramApp())
        return pApp->m_paletteDevice != 0;
    HDC screen = ::GetDC(nullptr);
    int bits = ::GetDeviceCaps(screen, BITSPIXEL);
    ::ReleaseDC(nullptr, screen);
    return bits <= 8;
}

const PALETTEENTRY* GetAppLogicalPalette()
{
    // Static, so the returned pointer stays valid after the call; all 256 entries are zero.
    static const PALETTEENTRY none[256] = {};
    CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    return pApp != nullptr ? pApp->m_logicalPalette : none;
}

void BroadcastPrinterChanged(BOOL bPrinterChanged)
{
    if (CTelvaApp* pApp = CTelvaApp::GetProgramApp())
        pApp->BroadcastPrinterChanged(bPrinterChanged);
}

void GetViewRulerInfo(CTelvaView* pView, RulerInfo& info)
{
    CTelvaDoc* pDoc = pView->GetDocument();
    info.editing = 0;
    // Without a document the page, margin and page-place fields keep what the caller had in them;
    // editing and zoom are set either way.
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
        // The record wants edges, not a size: an origin of 100, 200 and a page of 12240 by 15840
        // give right 12340 and bottom 16040.
        info.pageRect[2] = origin.x + page.cx;
        info.pageRect[3] = origin.y + page.cy;
    }
    info.zoom[0] = pView->m_nZoomNum;
    info.zoom[1] = pView->m_nZoomDen;
}

namespace {

// Takes the newest record off the array, or NULL when it is empty.
CUndoAction* TakeNewest(CObArray& records)
{
    INT_PTR count = records.GetSize();
    if (count == 0)
        return nullptr;
    // The newest record is the last one. Removing it does not delete it, so the caller then holds
    // the pointer and must pass it on.
    CUndoAction* pRecord = static_cast<CUndoAction*>(records[count - 1]);
    records.RemoveAt(count - 1);
    return pRecord;
}

}  // namespace

void UndoLastActionOf(CTelvaView* pView)
{
    CTelvaDoc* pDoc = pView->GetDocument();
    if (pDoc == nullptr)
        return;
    if (CUndoAction* pRecord = TakeNewest(pDoc->m_undoArray)) {
        // The record has already left the undo array when Undo runs, and joins the redo array
        // afterwards.
        pRecord->Undo(pDoc, pView);
        pDoc->AddRedo(pRecord);
    }
}

void RedoLastActionOf(CTelvaView* pView)
{
    CTelvaDoc* pDoc = pView->GetDocument();
    if (pDoc == nullptr)
        return;
    if (CUndoAction* pRecord = TakeNewest(pDoc->m_redoArray)) {
        pRecord->Redo(pDoc, pView);
        // Goes through AppendBounded on the undo array instead of a plain Add.
        CTelvaDoc::AppendBounded(pDoc->m_undoArray, pRecord);
    }
}
