// The link tool (id 4) completes the link request of the object that chose it: in link mode 1 a
// text frame flows into the frame clicked, in link mode 3 a blend follows the path clicked. Over
// an object that accepts the request the cursor says so; a click on it links and returns to the
// select tool, a click elsewhere asks again ("Please click the linked text block", "Please click
// a path"; mode 2 asks nothing) and the tool stays. The pick lasts from entering the tool until a
// link or Esc finishes it.
#pragma once

#include "app/tools/InteractiveTool.h"

class CLinkPick;
class CTelvaObj;

class CTextLinkTool : public CInteractiveTool {
public:
    static constexpr int kToolId = 4;
    // Create Text Frame Link: a click on a text frame without text links it after the source.
    static constexpr int kFrameLinkMode = 1;
    static constexpr int kPathPickMode = 3;

    CTextLinkTool();

    void OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnMouseMove(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnCancel(CTelvaView* pView) override;

    // The link tool object of the tool list.
    static CTextLinkTool* Get();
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
    // The object under the client point that accepts the request, or null.
    CTelvaObj* FindTarget(CTelvaView* pView, const CPoint& point) const;
    // The request's two ends are linked: a frame chain goes on in the target, which is selected;
    // a blend takes its path and stays selected.
    void LinkFrames(CTelvaView* pView, CTelvaObj* pSource, CTelvaObj* pTarget, const CPoint& point);
    void LinkPath(CTelvaView* pView, CTelvaObj* pSource, CTelvaObj* pTarget, const CPoint& point);
    void Finish(CTelvaView* pView);
};
