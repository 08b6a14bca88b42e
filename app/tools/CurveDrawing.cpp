/*
 * Binds a curve drawing to one view and, on cancel, resets capture, hidden handles and scroll
 * flag.
 */
#include "app/tools/CurveDrawing.h"

#include "commands/TelvaView.h"

CCurveDrawing::CCurveDrawing(const CTelvaView* pView) : CToolInteraction(pView) {}

void CCurveDrawing::Cancel(CTelvaView* pView)
{
    if (pView->HasCapture())
        pView->ReleaseCapture();
    SetHandlesHidden(FALSE);
    SetScrolled(FALSE);
}
