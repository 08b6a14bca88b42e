// The mouse tools: every press, move, release, double-click, right button and key of a document
// window goes to the tool object whose id is current. The tool objects live for the whole run,
// one per id, and are shared by every view.
#pragma once

#include "platform/mfc/Afx.h"

class CPtrList;
class CTelvaView;
class CToolInteraction;

class CViewTool {
public:
    // The key flags the tools test.
    static constexpr UINT kLeftButton = 0x0001;  // MK_LBUTTON
    static constexpr UINT kShiftKey = 0x0004;    // MK_SHIFT
    static constexpr UINT kControlKey = 0x0008;  // MK_CONTROL

    explicit CViewTool(int nToolId);

    virtual void OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point);
    virtual void OnLButtonDblClk(CTelvaView* pView, UINT nFlags, const CPoint& point);
    virtual void OnLButtonUp(CTelvaView* pView, UINT nFlags, const CPoint& point);
    virtual void OnMouseMove(CTelvaView* pView, UINT nFlags, const CPoint& point);
    virtual void OnCancel(CTelvaView* pView);
    virtual void OnKeyDown(CTelvaView* pView, UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void EndTool(CTelvaView* pView);
    virtual void OnRButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point);
    virtual void OnRButtonUp(CTelvaView* pView, UINT nFlags, const CPoint& point);
    // The drag or mode in progress that the tool owns, which the view's drag state forwards to;
    // null while there is none.
    virtual CToolInteraction* GetInteraction();
    // The drag or mode the tool has in progress in the view: by default the one in progress when
    // it is that view's (or any view's); null for none.
    virtual CToolInteraction* GetInteractionFor(const CTelvaView* pView);

    // The first tool of the list with the id; null when no tool has it (ids 7 and 30 among them).
    static CViewTool* FindTool(int nToolId);
    // Every tool object, in construction order.
    static CPtrList& GetToolList();
    // The interaction the current tool has in progress in the view; null without one.
    static CToolInteraction* FindInteraction(const CTelvaView* pView);

    int m_toolId;

    // The point of the last press a tool handled and the last point tracked, client pixels.
    // The select tools keep theirs in the drag they make.
    static CPoint s_downPoint;
    static CPoint s_lastPoint;

protected:
    // The tool objects are never destroyed through a base pointer.
    ~CViewTool() = default;

private:
    // Builds the tool objects once, in the order the list keeps them (ToolList.cpp).
    static void ConstructTools();
};
