// Several drawing objects held as one: the group owns its members, keeps its bounds equal to
// the union of theirs and forwards drawing, editing and export to them.
#pragma once

#include "model/TelvaObj.h"

class CGroupObj : public CTelvaObj {
    DECLARE_SERIAL(CGroupObj)
public:
    CGroupObj();
    // Takes ownership of the list's objects.
    CGroupObj(const CRect& bounds, const CObList* pObjects);
    ~CGroupObj() override;

    void Serialize(CArchive& ar) override;

    void ReverseMembers();
    // Moves the members, nested groups dissolved, to the list; the group ends empty.
    void DetachMembers(CObList& list);
    // The outline and arrows the members share; same[0..4] style, width, colour, dash pattern,
    // miter limit, same[5..6] begin and end arrow: 1 when some member gives the value and all
    // that give it agree. The outputs hold the first giver's values; FALSE when no member has an
    // outline or arrows.
    BOOL GetCommonOutline(OutlineRecord& outline, int& nBeginArrow, int& nEndArrow, int same[7]);
    // Slot 314: every member's Draw, without clipping.
    virtual void DrawMembers(CDC* pDC, CObjectView* pView);

    void Draw(CDC* pDC, CObjectView* pView) override;
    void DrawWireframe(CDC* pDC, CObjectView* pView) override;
    void OnContextMenu(CObjectView* pView, CPoint point) override;
    void DrawTracker(CDC* pDC, int nState, CObjectView* pView) override;
    void MoveTo(const CRect& position, CObjectView* pView) override;
    void Offset(int dx, int dy) override;
    BOOL Intersects(const CRect& rect, CObjectView* pView, int nFlag) override;
    BOOL HitTestShape(const CRect& rect, CObjectView* pView, int nFlag) override;
    void MoveHandleTo(int nHandle, int x, int y, CObjectView* pView) override;
    void Skew(int cx, int cy, double factor, BOOL bHorizontal) override;
    void MapToRect(const CPoint& anchor, const CPoint& delta, const CRect& rect) override;
    void RecalcBounds() override;
    void ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom) override;
    void RotateSaved(double c, double s, int cx, int cy) override;
    void Rotate(double c, double s, int cx, int cy) override;
    void RotateAbout(double c, double s, int cx, int cy) override;
    void SkewSaved(int cx, int cy, double factor, BOOL bHorizontal) override;
    void SaveCoords(int cx, int cy) override;
    void FreeSavedCoords(CObjectView* pView) override;
    CTelvaObj* CloneInto(CTelvaDoc* pDoc) override;
    CTelvaObj* Clone() override;
    void Flip(int cx, int cy, int nDirection) override;
    void Mirror(int ax, int ay, BOOL bHorizontal) override;
    void SetPen(OutlineRecord outline) override;
    void SetFill(FillRecord* pFill) override;
    void ModifyPen(int nWhat, DWORD style, int width, COLORREF colour, int dashPattern, int extra) override;
    void AddUserColors() override;
    BOOL CanMirror() override;
    BOOL CanWrapText() override;
    void AddToArray(CObArray& objects) override;
    BOOL IsGroup() override;
    BOOL HasSpecialFill() override;
    BOOL CanExportSelected() override;
    BOOL HasPictureFill() override;
    void ReleasePictureFill(CTelvaDoc* pDoc) override;
    void LoadPictureFill(CTelvaDoc* pDoc) override;
    BOOL GetFillColor(COLORREF* pColour) override;
    BOOL GetOutlineColor(COLORREF* pColour) override;
    BOOL ContainsStoryFrame() override;
    BOOL IsComplex() override;
    int GetObjectKind() override;
    void AddToList(CPtrList& objects) override;
    void CollectExportFonts(CObjectView* pView) override;
    void WriteAI(CObjectView* pView, CDC* pDC) override;
    void WritePDF(CObjectView* pView, CDC* pDC) override;
    void WriteEPS(CObjectView* pView, CDC* pDC) override;
    void CollectPDFResources(CObjectView* pView) override;
    void LoadFillPictures(CTelvaDoc* pDoc) override;

    CObList m_members;   // CTelvaObj*, owned, bottom first

private:
    template <typename Action>
    void ForEachMember(Action action) const
    {
        for (POSITION pos = m_members.GetHeadPosition(); pos;)
            action(static_cast<CTelvaObj*>(m_members.GetNext(pos)));
    }
    template <typename Test>
    BOOL AnyMember(Test test) const
    {
        for (POSITION pos = m_members.GetHeadPosition(); pos;)
            if (test(static_cast<CTelvaObj*>(m_members.GetNext(pos))))
                return TRUE;
        return FALSE;
    }
    // The colour every member reports through the query, when they all report the same one.
    template <typename Query>
    BOOL GetSharedColour(COLORREF* pColour, Query query) const;
};
