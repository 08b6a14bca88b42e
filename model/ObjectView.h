// The view as the document, its objects, undo records and stories see it: the one interface the
// program's view implements and every layer below the application is handed as its view
// parameter. It carries what drawing and editing objects need of a window showing them (the
// mapping between document twips and the window, invalidation, DCs, capture and cursors, grid
// snapping, the selection, the current tool and page, and the state of the drag in progress)
// and nothing of the view's own make-up. A test can implement it without a window.
#pragma once

#include "platform/mfc/Afx.h"

struct BlendParams;
struct CharFormat;
struct ContourParams;
struct ExtrudeParameterBlock;
struct ShadowParams;
class CDC;
class CPen;
class CSharedDib;
class CTelvaDoc;
class CTelvaObj;
class CView;
struct HCURSOR__;
typedef HCURSOR__* HCURSOR;

class CObjectView {
public:
    // The state record the base drawing object hands out for objects without one of their own.
    struct ObjectState {
        LONG values[8] = {};
    };

    virtual ~CObjectView() = default;

    // The framework view behind a view of objects, or null for one without a window; and the
    // view of objects behind a framework view, or null for any other kind of view.
    static CView* AsFrameworkView(CObjectView* pView);
    static CObjectView* FromFrameworkView(CView* pView);

    virtual CTelvaDoc* GetDocument() const = 0;

    // ---- Coordinates and zoom -------------------------------------------------------------------
    virtual void GetViewClientRect(CRect& rect) = 0;
    virtual void ClientToScreenPoint(CPoint& point) = 0;
    virtual void ClientToDoc(CPoint& point) = 0;
    virtual void ClientToDocRect(CRect& rect) = 0;
    virtual void ClientToDocSize(CSize& size) = 0;
    virtual void DocToClient(CPoint& point) = 0;
    virtual void DocToClientRect(CRect& rect) = 0;
    virtual void DocToClientPoints(POINT* points, int count) = 0;
    virtual void DocToDeviceRect(CDC* pDC, CRect& rect) = 0;
    // A length of device pixels in document twips.
    virtual int PixelsToDocLength(int nPixels);
    // The zoom as the ratio num/den.
    virtual int GetZoomNum() const = 0;
    virtual int GetZoomDen() const = 0;
    virtual BOOL IsInPasteboard(int x, int y) const = 0;
    virtual BOOL IsRectInPasteboard(int l, int t, int r, int b) const = 0;
    virtual BOOL SnapToGrid(CPoint& point) = 0;
    virtual BOOL IsSnapToGridOn() const = 0;
    // The half-size of a selection handle in twips, and the distance an arrow key moves.
    virtual int GetHandleSize() const = 0;
    virtual int GetNudgeStep() = 0;

    // ---- DCs, capture and cursors ---------------------------------------------------------------
    // A client DC of the view, not yet prepared; the caller deletes it.
    virtual CDC* CreateClientDC() = 0;
    virtual void PrepareDC(CDC* pDC) = 0;
    virtual BOOL HasMouseCapture() = 0;
    virtual void ReleaseMouseCapture() = 0;
    virtual HCURSOR LoadStandardCursor(LPCSTR name) = 0;
    virtual HCURSOR LoadProgramCursor(UINT nResourceId) = 0;
    virtual void SetCursorResource(UINT nResourceId) = 0;

    // ---- Invalidation and selection marks -------------------------------------------------------
    virtual void InvalidateObject(CTelvaObj* pObj) = 0;
    virtual void InvalidateAll(BOOL bErase) = 0;
    virtual void InvalidateTrackerRect(CRect rect) = 0;
    virtual void InvalidateStoredSelection() = 0;
    virtual void DrawSelectionHandles(CDC* pDC, int nState) = 0;
    virtual void DrawSelectionFrame(CDC* pDC, int nState) = 0;
    // The status bar pane shows the view's state again.
    virtual void UpdateStatusPane(int nPane) = 0;

    // ---- The selection ----------------------------------------------------------------------------
    // Read only: the selection changes through the calls below, which keep the view's marks.
    virtual const CObList& GetSelection() const = 0;
    virtual const CObList& GetLockedList() const = 0;
    // The selection as a list that a document update's hint or a new undo record names (both
    // only read it); null without a view.
    static CObList* SelectionHint(CObjectView* pView);
    virtual BOOL IsSelected(const CObject* pObj) const = 0;
    virtual void Deselect(CTelvaObj* pObj) = 0;
    // The selection becomes the objects of the list, without drawing; an empty list clears it.
    virtual void SetSelectionList(const CObList& objects) = 0;
    virtual void ClearSelectionList() = 0;
    // Objects join the end of the selection, without drawing.
    virtual void AddToSelectionList(CObject* pObj) = 0;
    virtual void AddListToSelection(const CObList& objects) = 0;
    virtual void ClearLockedList() = 0;
    virtual void SetLockedList(const CObList& objects) = 0;
    virtual BOOL IsTextEditing() = 0;
    virtual int GetSelectionKind() const = 0;
    // The selection's bounds measured now, and the bounds the view keeps.
    virtual CRect GetSelectionRect() const = 0;
    virtual CRect GetStoredSelectionRect() const = 0;
    virtual void SetStoredSelectionRect(const CRect& rect) = 0;
    // The rectangle the view keeps of the selection after an edit.
    virtual CRect GetSelectionCopyRect() const = 0;
    virtual void SetSelectionCopyRect(const CRect& rect) = 0;
    // The locked objects' bounds are measured again and redrawn.
    virtual void RefreshLockedRect() = 0;
    // The bounds of a list of objects, normalised.
    virtual CRect GetListRect(const CObList& objects) const;
    // The objects a Group command regroups after Undo.
    virtual BOOL IsRegroupListEmpty() = 0;
    virtual void ForgetRegroupMembers(const CObList& objects) = 0;
    virtual void SetRegroupList(const CObList* pObjects) = 0;
    virtual BOOL SelectionWrapsText() = 0;
    // Moves one handle of the selection to the point, as a handle drag does.
    virtual void ApplyHandleMove(int nHandle, int x, int y);
    // Sizes every selected object as one, by the handle of their common bounds; the new bounds.
    CRect ResizeSelection(int nHandle, CPoint point);

    // ---- The current tool and page ----------------------------------------------------------------
    // Switches the view's current tool, as its tool bar does; nFrom is the current tool.
    virtual int ChangeTool(int nFrom, int nTo);
    // Back to the select tool unless it is current.
    virtual void ResetTool() = 0;
    // Before a page change: back to the select tool unless the link tool is current.
    virtual void EndToolMode() = 0;
    // The current tool finishes what it was doing.
    virtual void EndCurrentTool();
    // Switches the tool of the view, or without one the current tool alone.
    static void ChangeToolOf(CObjectView* pView, int nFrom, int nTo);
    // Back to the select tool from node or text editing.
    void LeaveEditingTools();
    // A curve the Bezier or polygon tool was building is forgotten.
    virtual void ForgetCurveInProgress();
    // The first selected object stops editing its text; the view's document.
    virtual CTelvaDoc* PrepareFirstSelected();
    // Before an object leaves the document: its picture fill goes back to the picture cache.
    virtual void UnlinkObject(CTelvaObj* pObj, CObList& links);
    // The same for an object leaving a document that no view shows.
    static void UnlinkObjectOf(CObjectView* pView, CTelvaObj* pObj, CObList& links);
    virtual void CenterPage(int nIndex, int bMaster) = 0;
    // The Transformation panel's pages show the selection again.
    virtual void UpdateTransformPages() = 0;
    // The page number the page being drawn shows, and the number the document starts at.
    virtual int GetDrawPageNumber() const = 0;
    virtual void SetDrawPageNumber(int nNumber) = 0;
    virtual int GetFirstPageNumber() const = 0;

    // ---- What the view shows and how it draws -----------------------------------------------------
    virtual BOOL IsActive() const = 0;
    // A drawing tool is creating an object: the selection's handles are not shown.
    virtual BOOL AreHandlesHidden() const = 0;
    virtual BOOL IsScrollingWhileEditing() const = 0;
    virtual int GetViewMode() const = 0;
    virtual BOOL IsRenderingObject() const = 0;
    // Set while a page is rendered for raster export; the handle half-size is then the
    // flattening step of the shapes.
    virtual BOOL IsRenderingExport() const = 0;
    // The horizontal resolution the view prints at.
    virtual int GetPrintResolution() const = 0;
    virtual BOOL IsRenderingOffscreen() const = 0;
    virtual void SetRenderingOffscreen(BOOL bOn) = 0;
    virtual BOOL IsExportingPicture() const = 0;
    virtual void SetExportingPicture(BOOL bOn) = 0;
    // The drawn object alone in a new picture; the caller owns it, null when it cannot be made.
    virtual CSharedDib* RenderObjectToDib(CTelvaObj* pBoundsObj, CTelvaObj* pDrawnObj, CDC* pTargetDC) = 0;
    ObjectState& GetObjectState() { return m_objectState; }

    // ---- The roll-ups beside the view and what it asks the user ---------------------------------
    // The effect roll-ups that are open show the parameters of the selected object's effect.
    virtual void ShowContourParameters(const ContourParams& params);
    virtual void ShowShadowParameters(const ShadowParams& params);
    virtual void ShowExtrudeParameters(const ExtrudeParameterBlock& params);
    virtual void ShowBlendParameters(const BlendParams& params);
    // The outline width an object's Edit Properties asks for; FALSE when the user cancels.
    virtual BOOL AskPenSize(UINT& nSize);

    // ---- The drag in progress ---------------------------------------------------------------------
    // How the drag tracks (XOR outline modes) and the DC it tracks in, which the view owns and
    // deletes when another replaces it.
    virtual int GetTrackMode() const = 0;
    virtual void SetTrackMode(int nMode) = 0;
    virtual CDC* GetTrackDC() const = 0;
    virtual void SetTrackDC(CDC* pDC) = 0;
    virtual CPen* GetGuideTrackPen() = 0;
    virtual CPen* GetSelectTrackPen() = 0;
    // The tracking DC for an object's own handle drag, and for a drawing tool's new object.
    virtual void SetObjectTrackDC(int nMode) = 0;
    virtual void SetCreateTrackDC(int nMode) = 0;
    // The rectangle of the handle drag in progress (document twips).
    virtual CRect GetTrackRect() const = 0;
    virtual void SetTrackRect(const CRect& rect) = 0;
    // The handle being dragged (0 none), which is also the hit code of a node drag.
    virtual int GetDragHandle() const = 0;
    virtual void SetDragHandle(int nHandle) = 0;
    // What the drag moves: 7 an object's own handle; in node editing, the node-edit mode.
    virtual int GetToolState() const = 0;
    virtual void SetToolState(int nState) = 0;
    // The object took the press.
    virtual BOOL IsHandleHit() const = 0;
    virtual void SetHandleHit(BOOL bHit) = 0;
    // The grabbed item of a node drag is a node, not a segment point.
    virtual BOOL IsNodeOnPoint() const = 0;
    virtual void SetNodeOnPoint(BOOL bOnPoint) = 0;
    // The last document point of the drag.
    virtual CPoint GetDragAnchor() const = 0;
    virtual void SetDragAnchor(CPoint point) = 0;
    // The link tool's mode: 1 a text-frame link, 3 fit text to a path.
    virtual int GetLinkMode() const = 0;
    // ---- Text frame chains ------------------------------------------------------------------------
    // The view scrolls until the rectangle (document twips) is in sight; a view without a window
    // has nothing to scroll.
    virtual void ScrollRectIntoView(const CRect& rect);
    // The object the link tool's pick started from; null while no pick is in progress.
    virtual CTelvaObj* GetLinkSource() const;

    // The centre the rotate mode of the selection turns about, which its centre handle drags.
    virtual CPoint GetRotationCentre() const = 0;
    virtual void SetRotationCentre(CPoint centre) = 0;
    // The handle of the single selected object under the point (0 none), and its cursor shown.
    int HitTestSelectionHandle(const CPoint& point);
    void ShowHandleCursor(int nHandle);

    // ---- Text frames' requests (the text tools) ------------------------------------------------
    // The text File > Import read for the text frame being placed, handed over with its ownership
    // (the caller deletes it); null when none waits.
    virtual CString* TakeImportedText();
    // A frame left the reflow of the rest of its chain for idle time (TRUE) or has done it
    // (FALSE): while it is set, the application's next idle pass sends the active view the text
    // update that calls the selected frame's OnTextMessage.
    virtual void SetTextUpdatePending(BOOL bPending);
    // Editing is to move to frame nFrameIndex of the asking frame's story with the caret at
    // nCaret: the view keeps the request and posts itself the message that carries it out.
    virtual void RequestLinkedFrameEdit(CTelvaObj* pFrame, int nFrameIndex, int nCaret);

    // ---- Text wrap --------------------------------------------------------------------------------
    // The object's text-wrap mode changed: the text frames it overlaps, and the frames their text
    // flows on into, are repainted and composed again. Nothing without a window.
    virtual void ReflowAroundObject(CTelvaObj* pObj);

    // ---- Text editing -----------------------------------------------------------------------------
    // What a text edited in place asks of the window it is edited in. The defaults serve a view
    // without a window: no caret, one document unit per client pixel, everything visible,
    // nothing scrolls or repaints.
    // The window's system caret: a solid block of client pixels, destroyed, moved to a client
    // point, shown and hidden.
    virtual void CreateEditCaret(int nWidth, int nHeight);
    virtual void DestroyEditCaret();
    virtual void SetEditCaretPos(CPoint point);
    virtual void ShowEditCaret();
    virtual void HideEditCaret();
    // Set: the next paint that meets the edited object redraws only that object's text.
    virtual void SetQuickTextUpdate(BOOL bOn);
    virtual BOOL IsQuickTextUpdate() const;
    // A size in document units as client pixels.
    virtual void DocToClientSize(CSize& size);
    // The document rectangle is repainted at the next paint.
    virtual void InvalidateDocRect(int l, int t, int r, int b);
    // What is invalid is painted now.
    virtual void UpdateViewWindow();
    // The client point (x, y) and the point nHeight + 6 below it both lie in the client area.
    virtual BOOL IsPointVisible(int x, int y, int nHeight);
    // Some of the object's rectangle lies in the client area.
    virtual BOOL IsRectVisible(CTelvaObj* pObj);
    // Scrolls the least that brings the object's rectangle, with a margin, into the client area.
    virtual void ScrollRectIntoView(CTelvaObj* pObj);
    // Scrolls so that a caret at the client point, and the line it stands in, can be seen.
    virtual void ScrollCaretIntoView(CTelvaObj* pObj, int x, int y);
    // The edit-text tool's drag is under way (its press took the mouse and holds it); keys
    // wait while it runs.
    virtual BOOL IsTextDragging();
    // A select or shape tool drag moves objects: an edited text's quick redraw leaves its box.
    virtual BOOL IsObjectDragging();
    // The height of the application's default text font (document units): the caret of a text
    // without lines and the empty bands of a shaped frame take it.
    virtual int GetDefaultTextHeight();

    // ---- Text frame drawing ------------------------------------------------------------------------
    // Text > Show Paragraph Sign: paragraph ends and spaces of frame text show their marks on the
    // screen. Drawing for paper or export clears it for the length of one object's drawing.
    BOOL IsShowingParagraphSign() const { return m_bShowParagraphSign; }
    void SetShowParagraphSign(BOOL bShow) { m_bShowParagraphSign = bShow; }

    // ---- Paragraph mark of composed text ----------------------------------------------------------
    // What a paragraph end is measured as: the pilcrow 0xB6 while paragraph signs are shown, else
    // the no-break space 0xA0.
    virtual BYTE GetParagraphMarkChar() const;

    // ---- Text composition ----------------------------------------------------------------------
    // The DC that frame text is measured with: SetMeasureDC(1) makes it, mapped at the measuring
    // resolution, and SetMeasureDC(0) releases it. A view without a window has none.
    virtual CDC* GetMeasureDC() { return nullptr; }
    virtual void SetMeasureDC(int) {}

    // ---- Text exported as curves ---------------------------------------------------------------
    // The character's glyph in the run's font at (x, baseline y) twips, turned by the angle
    // about (cx, cy), written by the glyph writer of the export the view runs; nothing while
    // the view runs none.
    virtual void ExportCharOutline(CDC* pDC, UINT nChar, int x, int y, const CharFormat* pFormat, int cx, int cy,
                                   double angle);

    // ---- Keyboard, typing and text edit steps ------------------------------------------------
    // The system's default beep, for a key that can do nothing.
    virtual void Beep() {}

    // ---- Clipboard ----------------------------------------------------------------------------
    // A message in the status bar's message pane, in place of what it showed.
    virtual void ShowStatusMessage(LPCSTR /*text*/) {}

private:
    ObjectState m_objectState;
    BOOL m_bShowParagraphSign = FALSE;
};
