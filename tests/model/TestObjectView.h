// A view of objects without a window, for tests of the document, its objects and its undo
// records: it maps one document twip to one client pixel, keeps the selection and the drag state
// as plain fields, and counts what it was asked to repaint, so that a test can tell what a record
// did to the view without a frame, a scroll view or a screen.
#pragma once

#include <vector>

#include "model/ObjectView.h"

// Questions about windows, zoom, pasteboard and printing get fixed answers, while selection,
// track, drag and page state is handed back as it was last set. The three object lists are
// independent: deselecting an object leaves it in the locked and regroup lists. The view holds
// plain pointers and deletes neither the document nor the objects, so the test has to keep them
// alive while the view uses them.
class CTestObjectView : public CObjectView {
public:
    // Without a document GetDocument returns null, so pass one when the code under test reaches
    // for it.
    explicit CTestObjectView(CTelvaDoc* pDoc = nullptr) : m_pDoc(pDoc) {}

    CTelvaDoc* GetDocument() const override { return m_pDoc; }

    // Taken from a public field, so a test can change the client size between calls.
    void GetViewClientRect(CRect& rect) override { rect = m_client; }
    // Leaving the argument untouched is the whole mapping: document point (120, 80) is also client
    // point (120, 80). The rectangle, size, point array and device versions have to stay empty
    // too, or they would disagree with one another.
    void ClientToScreenPoint(CPoint&) override {}
    void ClientToDoc(CPoint&) override {}
    void ClientToDocRect(CRect&) override {}
    void ClientToDocSize(CSize&) override {}
    void DocToClient(CPoint&) override {}
    void DocToClientRect(CRect&) override {}
    void DocToClientPoints(POINT*, int) override {}
    void DocToDeviceRect(CDC*, CRect&) override {}
    // A ratio of 1/1 keeps code that scales by the zoom itself in step with the empty conversions.
    int GetZoomNum() const override { return 1; }
    int GetZoomDen() const override { return 1; }
    // The pasteboard has no edge here, so a drag is not held back however far it goes.
    BOOL IsInPasteboard(int, int) const override { return TRUE; }
    BOOL IsRectInPasteboard(int, int, int, int) const override { return TRUE; }
    // FALSE reports that the point was not moved, the answer the real view gives for a point
    // already on the grid.
    BOOL SnapToGrid(CPoint&) override { return FALSE; }
    BOOL IsSnapToGridOn() const override { return FALSE; }
    int GetHandleSize() const override { return 4; }
    int GetNudgeStep() override { return 10; }

    // No window, no DC: objects that need one draw nothing.
    CDC* CreateClientDC() override { return nullptr; }
    void PrepareDC(CDC*) override {}
    BOOL HasMouseCapture() override { return FALSE; }
    void ReleaseMouseCapture() override {}
    HCURSOR LoadStandardCursor(LPCSTR) override { return nullptr; }
    HCURSOR LoadProgramCursor(UINT) override { return nullptr; }
    void SetCursorResource(UINT) override {}

    // Calls are logged in order and repeats are kept, so an object invalidated twice appears
    // twice. The entries are bare pointers: after a record deletes an object they may be compared
    // by address but not followed.
    void InvalidateObject(CTelvaObj* pObj) override { m_invalidatedObjects.push_back(pObj); }
    // The argument is dropped, so both values count as one full repaint.
    void InvalidateAll(BOOL) override { ++m_nFullRepaints; }
    void InvalidateTrackerRect(CRect rect) override { m_invalidatedRects.push_back(rect); }
    // Logs the stored rectangle as it is at this moment: a rectangle set afterwards does not
    // change the entry.
    void InvalidateStoredSelection() override { m_invalidatedRects.push_back(m_rcStoredSelection); }
    void DrawSelectionHandles(CDC*, int) override {}
    void DrawSelectionFrame(CDC*, int) override {}
    void UpdateStatusPane(int) override {}

    // This is the live list, not a copy. Handing it back to SetSelectionList is harmless because
    // Replace skips a list given to itself, but a caller that walks it must not deselect the
    // object its position stands on.
    const CObList& GetSelection() const override { return m_selection; }
    const CObList& GetLockedList() const override { return m_locked; }
    BOOL IsSelected(const CObject* pObj) const override;
    void Deselect(CTelvaObj* pObj) override;
    void SetSelectionList(const CObList& objects) override { Replace(m_selection, objects); }
    void ClearSelectionList() override { m_selection.RemoveAll(); }
    // There is no check for duplicates: an object added twice is listed twice, and one Deselect
    // removes a single entry.
    void AddToSelectionList(CObject* pObj) override { m_selection.AddTail(pObj); }
    void AddListToSelection(const CObList& objects) override;
    void ClearLockedList() override { m_locked.RemoveAll(); }
    void SetLockedList(const CObList& objects) override { Replace(m_locked, objects); }
    BOOL IsTextEditing() override { return FALSE; }
    int GetSelectionKind() const override { return 0; }
    // Worked out from the selected objects at the time of the call, whereas the stored and copy
    // rectangles below change only through their setters.
    CRect GetSelectionRect() const override { return GetListRect(m_selection); }
    CRect GetStoredSelectionRect() const override { return m_rcStoredSelection; }
    void SetStoredSelectionRect(const CRect& rect) override { m_rcStoredSelection = rect; }
    CRect GetSelectionCopyRect() const override { return m_rcSelectionCopy; }
    void SetSelectionCopyRect(const CRect& rect) override { m_rcSelectionCopy = rect; }
    void RefreshLockedRect() override {}
    BOOL IsRegroupListEmpty() override { return m_regroup.IsEmpty(); }
    void ForgetRegroupMembers(const CObList& objects) override;
    void SetRegroupList(const CObList* pObjects) override;
    BOOL SelectionWrapsText() override { return FALSE; }

    void ResetTool() override;
    void EndToolMode() override { ResetTool(); }
    void CenterPage(int, int) override {}
    void UpdateTransformPages() override {}
    int GetDrawPageNumber() const override { return m_nDrawPageNumber; }
    void SetDrawPageNumber(int nNumber) override { m_nDrawPageNumber = nNumber; }
    int GetFirstPageNumber() const override { return 1; }

    BOOL IsActive() const override { return TRUE; }
    BOOL AreHandlesHidden() const override { return FALSE; }
    BOOL IsScrollingWhileEditing() const override { return FALSE; }
    int GetViewMode() const override { return 0; }
    BOOL IsRenderingObject() const override { return FALSE; }
    BOOL IsRenderingExport() const override { return FALSE; }
    int GetPrintResolution() const override { return 600; }
    // This flag and the picture flag can be switched by the code under test; IsRenderingObject and
    // IsRenderingExport stay FALSE whatever is set.
    BOOL IsRenderingOffscreen() const override { return m_bOffscreen; }
    void SetRenderingOffscreen(BOOL bOn) override { m_bOffscreen = bOn; }
    BOOL IsExportingPicture() const override { return m_bPicture; }
    void SetExportingPicture(BOOL bOn) override { m_bPicture = bOn; }
    CSharedDib* RenderObjectToDib(CTelvaObj*, CTelvaObj*, CDC*) override { return nullptr; }

    int GetTrackMode() const override { return m_nTrackMode; }
    void SetTrackMode(int nMode) override { m_nTrackMode = nMode; }
    CDC* GetTrackDC() const override { return nullptr; }
    void SetTrackDC(CDC*) override {}
    CPen* GetGuideTrackPen() override { return nullptr; }
    CPen* GetSelectTrackPen() override { return nullptr; }
    // Only the mode is kept and no DC is made, so GetTrackDC stays null even while a track mode is
    // set.
    void SetObjectTrackDC(int nMode) override { m_nTrackMode = nMode; }
    void SetCreateTrackDC(int nMode) override { m_nTrackMode = nMode; }
    CRect GetTrackRect() const override { return m_rcTrack; }
    void SetTrackRect(const CRect& rect) override { m_rcTrack = rect; }
    int GetDragHandle() const override { return m_nDragHandle; }
    void SetDragHandle(int nHandle) override { m_nDragHandle = nHandle; }
    int GetToolState() const override { return m_nToolState; }
    void SetToolState(int nState) override { m_nToolState = nState; }
    BOOL IsHandleHit() const override { return m_bHandleHit; }
    void SetHandleHit(BOOL bHit) override { m_bHandleHit = bHit; }
    BOOL IsNodeOnPoint() const override { return m_bNodeOnPoint; }
    void SetNodeOnPoint(BOOL bOnPoint) override { m_bNodeOnPoint = bOnPoint; }
    CPoint GetDragAnchor() const override { return m_ptDragAnchor; }
    void SetDragAnchor(CPoint point) override { m_ptDragAnchor = point; }
    int GetLinkMode() const override { return 0; }
    CPoint GetRotationCentre() const override { return m_ptRotationCentre; }
    void SetRotationCentre(CPoint centre) override { m_ptRotationCentre = centre; }

    // What the view was asked to repaint since the test began.
    std::vector<CTelvaObj*> m_invalidatedObjects;
    std::vector<CRect> m_invalidatedRects;
    int m_nFullRepaints = 0;
    CRect m_client{0, 0, 400, 300};

private:
    // Makes list hold the same pointers as objects, in the same order; the objects themselves are
    // neither copied nor deleted.
    static void Replace(CObList& list, const CObList& objects);

    CTelvaDoc* m_pDoc;
    CObList m_selection;
    CObList m_locked;
    CObList m_regroup;
    CRect m_rcStoredSelection{0, 0, 0, 0};
    CRect m_rcSelectionCopy{0, 0, 0, 0};
    CRect m_rcTrack{0, 0, 0, 0};
    CPoint m_ptDragAnchor{0, 0};
    CPoint m_ptRotationCentre{0, 0};
    // Starts at the page number that GetFirstPageNumber reports.
    int m_nDrawPageNumber = 1;
    int m_nTrackMode = 0;
    int m_nDragHandle = 0;
    int m_nToolState = 0;
    BOOL m_bHandleHit = FALSE;
    BOOL m_bNodeOnPoint = FALSE;
    BOOL m_bOffscreen = FALSE;
    BOOL m_bPicture = FALSE;
};
