// The tool objects, constructed once in the order the tool list keeps them. Each tool's
// constructor appends itself; a tool id without an object here (7, 30 and 23 until
// their objects exist) makes every mouse and key event of the view do nothing while it is
// current.
#include "app/tools/ArtisticTextTool.h"
#include "app/tools/AutoShapeTool.h"
#include "app/tools/BezierTool.h"
#include "app/tools/EditTextTool.h"
#include "app/tools/EllipseTool.h"
#include "app/tools/FreeRotateTool.h"
#include "app/tools/FrameTool.h"
#include "app/tools/FreeformTool.h"
#include "app/tools/LabelTextTool.h"
#include "app/tools/LineTool.h"
#include "app/tools/TextLinkTool.h"
#include "app/tools/PictureTool.h"
#include "app/tools/PolygonTool.h"
#include "app/tools/RectTool.h"
#include "app/tools/SelectTool.h"
#include "app/tools/ShapeTool.h"
#include "app/tools/ViewTool.h"
#include "app/tools/ZoomTool.h"

void CViewTool::ConstructTools()
{
    static CSelectTool selectTool;           // 0
    static CFreeRotateTool freeRotateTool;   // 55
    static CEditTextTool editTextTool;       // 3
    static CShapeTool shapeTool;             // 1
    static CZoomTool zoomTool;               // 2
    static CLineTool lineTool;               // 5
    static CRectTool rectTool;               // 8
    static CEllipseTool ellipseTool;         // 9
    static CBezierTool bezierTool;           // 16
    static CFreeformTool freeformTool;       // 17
    static CPolygonTool polygonTool;         // 18
    // The 23 frame tool comes with its object.
    static CFrameTool textBlockTool(CFrameTool::kTextBlockTool);       // 20
    static CFrameTool linkedFrameTool(CFrameTool::kLinkedFrameTool);   // 22
    static CFrameTool textFrameTool(CFrameTool::kTextFrameTool);       // 21
    static CFrameTool tableTool(CFrameTool::kTableTool);               // 26
    static CTextLinkTool linkTool;               // 4, linking text frames and picking a blend's path
    static CLabelTextTool labelTextTool;         // 24
    static CArtisticTextTool artisticTextTool;   // 25
    static CPictureTool pictureTool;         // 14
    // The auto-shape tools, the ellipse (32) after the cube (42).
    static CAutoShapeTool autoShapeTools[] = {
        CAutoShapeTool(31), CAutoShapeTool(33), CAutoShapeTool(34), CAutoShapeTool(35), CAutoShapeTool(36),
        CAutoShapeTool(37), CAutoShapeTool(38), CAutoShapeTool(39), CAutoShapeTool(40), CAutoShapeTool(41),
        CAutoShapeTool(42), CAutoShapeTool(32), CAutoShapeTool(43), CAutoShapeTool(44), CAutoShapeTool(45),
        CAutoShapeTool(46), CAutoShapeTool(47), CAutoShapeTool(48), CAutoShapeTool(49), CAutoShapeTool(50),
        CAutoShapeTool(51), CAutoShapeTool(52), CAutoShapeTool(53), CAutoShapeTool(54)};
    (void)autoShapeTools;
}
