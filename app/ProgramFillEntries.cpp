/*
 * Forwards the painting of special fills to the application object, passing the arguments on
 * unchanged. The application is looked up again on each call, since registration can come before
 * it exists. Both painters return 0 without it.
 */
#include "app/ProgramFillEntries.h"

#include "app/TelvaApp.h"

namespace {

// Registered while static objects are made, before any document exists. Without the program's
// application object (a test of the objects alone) the entries paint nothing.
CProgramFillEntries s_entries;
const bool s_registered = (CFillEntries::Register(&s_entries), true);

}  // namespace

// Tells a caller beforehand whether painting can happen at all; the 0 from the painters does not
// by itself say that the application was absent.
BOOL CProgramFillEntries::CanPaint() { return CTelvaApp::GetProgramApp() != nullptr; }

int CProgramFillEntries::DrawFillPolyPolygon(CObjectView* pView, CDC* pDC, const FillPointList* pPoints,
                                             const INT* pCounts, int nPolygons, const FillRecord* pFill,
                                             int nFillMode, int dx, int dy, CRect bounds, CSharedDib* pPicture)
{
    // Tested here too, so a caller that skipped CanPaint() gets 0 and not a null dereference.
    CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    return pApp ? pApp->DrawFillPolyPolygon(pView, pDC, pPoints, pCounts, nPolygons, pFill, nFillMode, dx, dy, bounds,
                                            pPicture)
                : 0;
}

// Differs from DrawFillPolyPolygon() in the extra pRefDC, handed on right after the target
// context.
int CProgramFillEntries::DrawFillPolyPolygonDC(CObjectView* pView, CDC* pDC, CDC* pRefDC, const FillPointList* pPoints,
                                               const INT* pCounts, int nPolygons, const FillRecord* pFill,
                                               int nFillMode, int dx, int dy, CRect bounds, CSharedDib* pPicture)
{
    CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    return pApp ? pApp->DrawFillPolyPolygonDC(pView, pDC, pRefDC, pPoints, pCounts, nPolygons, pFill, nFillMode, dx,
                                              dy, bounds, pPicture)
                : 0;
}
