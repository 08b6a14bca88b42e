// The process-wide current mouse tool, and the ids of the tools the document and its objects
// name. The view switches tools; the document only asks which one is current.
#pragma once

class CCurrentTool {
public:
    static constexpr int kSelectTool = 0;
    static constexpr int kShapeTool = 1;
    static constexpr int kZoomTool = 2;
    static constexpr int kEditTextTool = 3;
    static constexpr int kLinkTool = 4;
    static constexpr int kPictureTool = 14;
    static constexpr int kBezierTool = 16;
    static constexpr int kPolygonTool = 18;
    static constexpr int kRotateTool = 55;

    static int Get() { return s_nTool; }
    static void Set(int nTool) { s_nTool = nTool; }

private:
    static int s_nTool;
};
