// A drag in progress of a mouse tool: the press makes one, the moves update it, the release asks
// it for the undo record of what it changed, and Esc cancels it. The tool that made it owns it.
// The objects under the pointer read and set the grabbed handle, the part being moved and the
// last point of the drag through the view, which forwards to the current tool's interaction.
#pragma once

#include "platform/mfc/Afx.h"
#include "platform/mfc/Point.h"
#include "platform/mfc/Rect.h"

class CTelvaView;

class CToolInteraction {
public:
    CToolInteraction() = default;
    // A drag that belongs to one view answers only that view: the tool objects serve them all.
    explicit CToolInteraction(const CTelvaView* pView) : m_pView(pView) {}
    virtual ~CToolInteraction();

    // No view given means any view.
    BOOL IsFor(const CTelvaView* pView) const { return m_pView == nullptr || m_pView == pView; }

    // Esc: what the drag moved goes back and its feedback ends; nothing is recorded.
    virtual void Cancel(CTelvaView* pView) = 0;

    // The handle being dragged (0 none), which is also the hit code of a node drag.
    int GetDragHandle() const { return m_nDragHandle; }
    void SetDragHandle(int nHandle) { m_nDragHandle = nHandle; }
    // What the drag moves: 7 an object's own handle; in node editing, the node-edit mode.
    int GetToolState() const { return m_nToolState; }
    void SetToolState(int nState) { m_nToolState = nState; }
    // The object under the pointer took the press.
    BOOL IsHandleHit() const { return m_bHandleHit; }
    void SetHandleHit(BOOL bHit) { m_bHandleHit = bHit; }
    // The grabbed item of a node drag is a node, not a segment point.
    BOOL IsNodeOnPoint() const { return m_bNodeOnPoint; }
    void SetNodeOnPoint(BOOL bOnPoint) { m_bNodeOnPoint = bOnPoint; }
    // The last document point of the drag.
    CPoint GetDragAnchor() const { return m_ptDragAnchor; }
    void SetDragAnchor(CPoint point) { m_ptDragAnchor = point; }
    // The bounds of the object a handle drag or a drawing tool is shaping (document twips).
    CRect GetTrackRect() const { return m_rcTrack; }
    void SetTrackRect(const CRect& rect) { m_rcTrack = rect; }
    // A drawing tool is creating an object: the selection's handles do not show meanwhile.
    BOOL AreHandlesHidden() const { return m_bHandlesHidden; }
    void SetHandlesHidden(BOOL bHidden) { m_bHandlesHidden = bHidden; }
    // What the release repaints of what the drag moved, kept up while steps scroll the view.
    CRect GetRedrawRect() const { return m_rcRedraw; }
    void SetRedrawRect(const CRect& rect) { m_rcRedraw = rect; }
    // A step scrolled the view: the release repaints it all.
    BOOL HasScrolled() const { return m_bScrolled; }
    void SetScrolled(BOOL bScrolled) { m_bScrolled = bScrolled; }

private:
    const CTelvaView* m_pView = nullptr;
    int m_nDragHandle = 0;
    int m_nToolState = 0;
    BOOL m_bHandleHit = FALSE;
    BOOL m_bNodeOnPoint = FALSE;
    CPoint m_ptDragAnchor{0, 0};
    CRect m_rcTrack{0, 0, 0, 0};
    BOOL m_bHandlesHidden = FALSE;
    CRect m_rcRedraw{0, 0, 0, 0};
    BOOL m_bScrolled = FALSE;
};
