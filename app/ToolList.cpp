// The tool objects, constructed once in the order the tool list keeps them. Each tool's
// constructor appends itself; a tool id without an object here (7, 30) makes every mouse and
// key event of the view do nothing while it is current.
#include "app/FreeRotateTool.h"
#include "app/SelectTool.h"
#include "app/ViewTool.h"

void CViewTool::ConstructTools()
{
    static CSelectTool selectTool;           // 0
    static CFreeRotateTool freeRotateTool;   // 55
    // 3 CEditTextTool
    // 1 CShapeTool
    // 2 CZoomTool
    // 5 CLineTool
    // 8 CRectTool
    // 9 CEllipseTool
    // 16 CBezierTool
    // 17 CFreeformTool
    // 18 CPolygonTool
    // 22, 20, 21, 26, 23 CFrameTool
    // 4 CTextLinkTool
    // 24 CLabelTextTool
    // 25 CArtisticTextTool
    // 14 CPictureTool
    // 31, 33 to 42, 32, 43 to 54 CAutoShapeTool
}
