// An embedded or linked OLE object on a page: a drawing object that gives its OLE item a place
// in the stacking order, a rectangle in twips and storage in the document file.
#pragma once

#include "model/TelvaObj.h"

class CTelvaItem;

class CTelvaOleObj : public CTelvaObj {
    DECLARE_SERIAL(CTelvaOleObj)
public:
    CTelvaOleObj();
    explicit CTelvaOleObj(const CRect& bounds);
    ~CTelvaOleObj() override;   // deletes the item

    void Serialize(CArchive& ar) override;
    void Draw(CDC* pDC, CObjectView* pView) override;
    void MoveTo(const CRect& position, CObjectView* pView) override;
    void Offset(int dx, int dy) override;
    BOOL Intersects(const CRect& rect, CObjectView* pView, int nFlag) override;
    BOOL HitTestShape(const CRect& rect, CObjectView* pView, int nFlag) override;
    CTelvaObj* CloneInto(CTelvaDoc* pDoc) override;
    CTelvaObj* Clone() override;
    void OnEditProperties(CObjectView* pView) override;
    void OnContextMenu(CObjectView* pView, CPoint point) override;
    BOOL CanMirror() override { return FALSE; }
    BOOL CanWrapText() override { return TRUE; }
    BOOL IsOleObject() override { return TRUE; }
    int GetObjectKind() override { return 3; }

    CTelvaItem* m_pItem;   // owned
    CSize m_sizeExtent;    // the item's last known extent, HIMETRIC; 0 x 0 until known

private:
    // A copy of the object with a copy of its item; the copy is not placed anywhere.
    CTelvaOleObj* MakeCopy();
    void DrawItemTracker(CDC* pDC, CObjectView* pView);
};
