// The edit-text tool (id 3): a press starts, continues or ends the editing of an object that
// holds editable text and hands the press, the drag's moves, the release and double-clicks to
// the edited object, which places the caret, selects and picks words. A press beside the edited
// object ends its editing; one on another text object starts editing there in the same press.
// The tool stays current while text is edited.
#pragma once

#include "app/tools/InteractiveTool.h"

class CTelvaObj;
class CTextEditDrag;

class CEditTextTool : public CInteractiveTool {
public:
    static constexpr int kToolId = 3;

    CEditTextTool();

    void OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnLButtonDblClk(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnLButtonUp(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnMouseMove(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnCancel(CTelvaView* pView) override;

    // The edit-text tool object of the tool list.
    static CEditTextTool* Get();
    // The view's mouse drag mode: 4 while a drag in the view's edited text runs, else 0.
    int GetDragMode(const CTelvaView* pView) const;

private:
    CTextEditDrag* GetDrag(const CTelvaView* pView) const;
    // The one selected object while the view edits its text, else null.
    static CTelvaObj* GetEdited(CTelvaView* pView);
    // The press goes to the edited object when it hits it; else the editing there ends and
    // nothing stays selected. TRUE when the object took the press.
    BOOL PressEdited(CTelvaView* pView, UINT nFlags, const CPoint& docPt);
    // The press starts editing the unlocked text object under it; TRUE when there is one.
    BOOL PressNewText(CTelvaView* pView, UINT nFlags, const CPoint& docPt);
    void BeginDrag(CTelvaView* pView, CTelvaObj* pObj, const CPoint& docPt);
    // The drag's step while the mouse is held in the edited text.
    void DragStep(CTelvaView* pView, CTelvaObj* pObj, UINT nFlags, const CPoint& point);
};
