// The shape tool (id 1): edits the nodes, control points and handles of one object at a time.
// Presses, drags, releases and double-clicks go to the selected object's node editing, which
// says through the view what it took (handle hit, tool state, drag handle: the tool's node
// editing holds them); a press the object did not take picks another unlocked object for node
// editing or starts a rubber band that selects nodes. Each drag of a handle or node is recorded
// as one undo step. Every document window has a node editing of its own: a press in another
// window keeps the first one's aside instead of ending it.
#pragma once

#include <memory>
#include <vector>

#include "app/tools/InteractiveTool.h"

class CNodeEditing;
class CTelvaObj;

class CShapeTool : public CInteractiveTool {
public:
    static constexpr int kToolId = 1;
    // The node drag kinds (the tool state): nothing to drag, the object was picked, a node
    // rubber band; the others drag a node, a control point or a handle.
    static constexpr int kNoNodeDrag = 0;
    static constexpr int kObjectPicked = 1;
    static constexpr int kNodeBand = 2;
    static constexpr int kNodeDrag = 3;

    CShapeTool();

    void OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnLButtonDblClk(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnLButtonUp(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnMouseMove(CTelvaView* pView, UINT nFlags, const CPoint& point) override;

    // Kinds 3, 4, 5 and 7 drag something of the object.
    static BOOL IsDragKind(int nKind);

    // The shape tool object of the tool list.
    static CShapeTool* Get();
    // Entering the tool: node editing begins afresh in the view (mode 0).
    CNodeEditing& BeginNodeEditing(CTelvaView* pView);
    // Leaving it: the view's node editing ends.
    void EndNodeEditing(CTelvaView* pView);
    // The view's node editing, begun when the tool became current without it.
    CNodeEditing& GetNodeEditing(CTelvaView* pView);
    // The view's node editing, whether its own presses are the ones in progress or another
    // view's are; null when it has none.
    CToolInteraction* GetInteractionFor(const CTelvaView* pView) override;
    void EndInteractionsOf(const CTelvaView* pView) override;

private:
    // The node editing in progress steps aside for another view's, kept for when its own view's
    // presses come back.
    void SetAsideCurrent();
    // The kept node editing of the view, taken out of the kept ones; null for none.
    std::unique_ptr<CToolInteraction> TakeSetAside(const CTelvaView* pView);
    CToolInteraction* FindSetAside(const CTelvaView* pView) const;

    static CTelvaObj* GetSelected(CTelvaView* pView);
    static void PickObject(CTelvaView* pView, CNodeEditing& editing, const CPoint& docPt);
    static void BeginBand(CTelvaView* pView, CNodeEditing& editing, UINT nFlags, const CPoint& point);
    static void BeginDrag(CTelvaView* pView, CNodeEditing& editing, const CPoint& docPt);
    static void MoveBand(CTelvaView* pView, const CPoint& point);
    static void MoveDrag(CTelvaView* pView, CNodeEditing& editing, UINT nFlags, const CPoint& point);
    static void ReleaseBand(CTelvaView* pView);
    static void ReleaseDrag(CTelvaView* pView, CNodeEditing& editing, const CPoint& point);
    static void RecordDrag(CTelvaView* pView, const CNodeEditing& editing, CTelvaObj* pObj, const CPoint& docPt);
    // The focus rectangle of the node band from s_downPoint to the corner, drawn in XOR.
    static void DrawBand(CTelvaView* pView, const CPoint& corner);

    // The node editing of the views whose presses are not the ones in progress. The tool object
    // serves every document window, and each window's node editing lasts until that window
    // leaves the tool, as its mode and marks show.
    std::vector<std::unique_ptr<CToolInteraction>> m_setAside;
};
