// The fill painters of the program's application object, for the objects' special fills.
#pragma once

#include "model/FillEntries.h"

// Lets objects reach the application's fill painters through the CFillEntries interface, without
// depending on the application class. CanPaint() says whether the painters have an application to
// work with.
class CProgramFillEntries : public CFillEntries {
public:
    BOOL CanPaint() override;
    int DrawFillPolyPolygon(CObjectView* pView, CDC* pDC, const FillPointList* pPoints, const INT* pCounts,
                            int nPolygons, const FillRecord* pFill, int nFillMode, int dx, int dy, CRect bounds,
                            CSharedDib* pPicture) override;
    // Takes a second device context besides the one painted on.
    int DrawFillPolyPolygonDC(CObjectView* pView, CDC* pDC, CDC* pRefDC, const FillPointList* pPoints,
                              const INT* pCounts, int nPolygons, const FillRecord* pFill, int nFillMode, int dx,
                              int dy, CRect bounds, CSharedDib* pPicture) override;
};
