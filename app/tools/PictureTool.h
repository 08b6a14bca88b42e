// The place tool of File > Import and Insert Picture (id 14): a click puts the object the import
// left with the view on the page, its top-left corner at the click, records its creation and
// returns to the select tool; a text frame gets a story holding the imported text. Without such
// an object a click does nothing. Escape drops the waiting object.
#pragma once

#include "app/tools/ViewTool.h"

class CTelvaObj;
class CTextFrame;

class CPictureTool : public CViewTool {
public:
    static constexpr int kToolId = 14;

    CPictureTool();

    void OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnMouseMove(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    // Escape: nothing is placed, and the import waits no more.
    void OnCancel(CTelvaView* pView) override;

    // The object being placed, null outside a placing click.
    CTelvaObj* m_newObject;

private:
    static void MoveTopLeftTo(CTelvaObj* pObj, const CPoint& docPt);
    // The placed frame takes over the text the import left with the view.
    static void GiveImportedText(CTelvaView* pView, CTextFrame* pFrame);
};
