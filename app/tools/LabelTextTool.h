// The label text tool: a click puts down an empty label at the (snapped) point, selected, recorded
// for undo, and goes on to the Edit Text tool with the caret in it. No drag is needed.
#pragma once

#include "app/tools/ViewTool.h"

class CTelvaObj;

class CLabelTextTool : public CViewTool {
public:
    static constexpr int kLabelTextTool = 24;

    explicit CLabelTextTool(int nToolId = kLabelTextTool);

    void OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point) override;

    // The label the last click made; null before the first.
    CTelvaObj* m_newObject = nullptr;
};
