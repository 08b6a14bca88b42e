// The application's fill painters, which the object base hands its gradient, hatch, pattern,
// texture and picture fills to. The application registers them when it starts; without them
// (the object model alone) special fills paint nothing.
#pragma once

#include "platform/mfc/Afx.h"

class CDC;
class CObjectView;
class CSharedDib;
struct FillPointList;
struct FillRecord;

class CFillEntries {
public:
    virtual ~CFillEntries() = default;

    static void Register(CFillEntries* pEntries);
    // Null until registered.
    static CFillEntries* Find();

    // FALSE while the painters have nothing to paint with (no program application runs).
    virtual BOOL CanPaint() = 0;
    virtual int DrawFillPolyPolygon(CObjectView* pView, CDC* pDC, const FillPointList* pPoints, const INT* pCounts,
                                    int nPolygons, const FillRecord* pFill, int nFillMode, int dx, int dy,
                                    CRect bounds, CSharedDib* pPicture) = 0;
    virtual int DrawFillPolyPolygonDC(CObjectView* pView, CDC* pDC, CDC* pRefDC, const FillPointList* pPoints,
                                      const INT* pCounts, int nPolygons, const FillRecord* pFill, int nFillMode,
                                      int dx, int dy, CRect bounds, CSharedDib* pPicture) = 0;
};
