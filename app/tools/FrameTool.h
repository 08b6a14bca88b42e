// The text frame tools: a press empties the selection and puts down one corner, the moves track
// the rectangle's outline in XOR, and the release makes the object on the rectangle when it is
// at least 20 twips wide and high and more than 4 pixels wide. Id 21 makes a text frame with
// the default fill of a new frame, id 22 a linked text frame with no fill; both return to the
// select tool with the new frame selected, recorded for undo. Id 20 makes a (rotatable) text block
// and goes on to the Edit Text tool with the caret in the new block. Id 26 asks for the numbers of
// columns and rows and makes a table of them on the rectangle, going on to the Edit Text tool too.
#pragma once

#include "app/tools/InteractiveTool.h"

class CFrameDrag;
class CTelvaObj;

class CFrameTool : public CInteractiveTool {
public:
    static constexpr int kTextBlockTool = 20;
    static constexpr int kTextFrameTool = 21;
    static constexpr int kLinkedFrameTool = 22;
    static constexpr int kTableTool = 26;
    // A rectangle smaller than this in either direction (twips) makes nothing.
    static constexpr int kMinFrameSide = 20;
    // Nor one no wider than this many pixels.
    static constexpr int kMinFramePixels = 4;

    explicit CFrameTool(int nToolId);

    void OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnLButtonDblClk(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnLButtonUp(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnMouseMove(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnCancel(CTelvaView* pView) override;

    // Whether a dragged rectangle (document twips) is large enough to make a frame in the view.
    static BOOL IsLargeEnough(CTelvaView* pView, const CRect& rect);

private:
    CFrameDrag* GetDrag(const CTelvaView* pView) const;
    // The drag's step: the outline follows the point, scrolling when the point left the window.
    void TrackTo(CTelvaView* pView, CFrameDrag& drag, const CPoint& point, const CPoint& docPt);
    // The outline comes off the screen, the tracking and the capture end.
    void EndDrag(CTelvaView* pView, CFrameDrag& drag);
    // The object of the tool's id on the rectangle, on the page and selected; null for an id that
    // makes nothing here.
    CTelvaObj* MakeFrame(CTelvaView* pView, const CRect& rect);
    // The text block on the rectangle, on the page, selected and edited.
    CTelvaObj* MakeTextBlock(CTelvaView* pView, const CRect& rect);
    // The table of the counts the user gives, on the page, selected and edited; null when the
    // user cancels.
    CTelvaObj* MakeTable(CTelvaView* pView, const CRect& rect);
    // A new text object on the page, selected, recorded for undo and edited with Edit Text.
    void PlaceForEditing(CTelvaView* pView, CTelvaObj* pObj);
};
