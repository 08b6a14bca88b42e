// The link tool (id 4) while it picks the path of a blend (link mode 3): over an object that can
// be a path the cursor says so, a click on it gives the blend its path and returns to the select
// tool; a click elsewhere asks for a path and the tool stays. The pick lasts from entering the
// tool until a click or Esc finishes it.
#pragma once

#include "app/tools/InteractiveTool.h"

class CLinkPick;
class CTelvaObj;

class CLinkTool : public CInteractiveTool {
public:
    static constexpr int kToolId = 4;
    static constexpr int kPathPickMode = 3;
    // Create Text Frame Link: a click on a text frame without text links it after the source.
    static constexpr int kFrameLinkMode = 1;

    CLinkTool();

    void OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnMouseMove(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnCancel(CTelvaView* pView) override;

    // The link tool object of the tool list.
    static CLinkTool* Get();
    // Entering the tool: a new pick for the source, with no request yet.
    void BeginPick(CTelvaView* pView, CTelvaObj* pSource);
    // The request of the pick in progress in the view; a pick begins for the view's first
    // selected object when there is none.
    void SetRequest(CTelvaView* pView, CTelvaObj* pSource, const LONG* pRequest);
    // The link mode and the source of the view's pick; 0 and null without one.
    int GetLinkMode(const CTelvaView* pView) const;
    CTelvaObj* GetLinkSource(const CTelvaView* pView) const;

private:
    CLinkPick* GetPick(const CTelvaView* pView) const;
    // The object under the client point that accepts being the path, or null.
    CTelvaObj* FindTarget(CTelvaView* pView, const CPoint& point) const;
    void Finish(CTelvaView* pView);
    // The text frame under the client point that may join the source's chain, or null.
    CTelvaObj* FindFrameTarget(CTelvaView* pView, const CPoint& point) const;
    void LinkFrame(CTelvaView* pView, const CPoint& point);
};
