// What the Bezier, freeform and polygon tools share: the selection clean-up before a press, the
// open end of the one selected curve under the press, the finishing record of a subpath, the
// "Create bezier" record of a new curve and whether the curve a tool holds is still drawn.
#pragma once

#include "platform/mfc/Afx.h"

class CCurveDrawing;
class CCurveSubpath;
class CDrawBezier;
class CInteractiveTool;
class CTelvaView;

class CCurveToolSteps {
public:
    // Empties a selection of several objects and the locked selection, repainting them.
    static void ClearSeveralAndLocked(CTelvaView* pView);
    // The one selected curve whose open end lies under the point (the end's subpath becomes
    // current and nHandle the end's node), else null; a single other object is deselected.
    static CDrawBezier* FindContinuedCurve(CTelvaView* pView, const CPoint& docPt, int& nHandle);
    // Takes a copy of the curve's current subpath for the curve to go on with and records the
    // one before the step for undo.
    static void RecordSubpathStep(CTelvaView* pView, CDrawBezier* pCurve);
    // Records the given version of the curve's current subpath, from before a step the curve
    // has made already; the record takes it.
    static void RecordHeldSubpath(CTelvaView* pView, CDrawBezier* pCurve, CCurveSubpath* pBefore);
    // A new curve at the point for the tool, on the page and selected alone.
    static CDrawBezier* AddNewCurve(CTelvaView* pView, const CPoint& docPt, int nTool);
    // The "Create bezier" record of the curve just added.
    static void RecordCreateBezier(CTelvaView* pView, CDrawBezier* pCurve);
    // The curve, when it is still on a page of the view's document; null once an undo or a
    // command took it away.
    static CDrawBezier* StillDrawn(CTelvaView* pView, CDrawBezier* pCurve);
    // The FitError setting of the options for the curve's fitting.
    static void TakeFitErrorSetting(CTelvaView* pView);
    // The tool's curve drawing in the view, or null without one.
    static CCurveDrawing* FindDrawing(const CInteractiveTool* pTool, const CTelvaView* pView);
    // The same, begun (handles still shown) when there is none.
    static CCurveDrawing& GetDrawing(CInteractiveTool* pTool, CTelvaView* pView);
};
