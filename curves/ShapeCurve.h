// A closed outline held as one list of segments, owned by a shaped text frame or an envelope
// being edited; it has no fill or document of its own and is drawn and stored through its owner.
#pragma once

#include "core/BezierSegment.h"
#include "curves/SegmentHit.h"
#include "platform/mfc/Afx.h"
#include "platform/mfc/ByteArray.h"
#include "platform/mfc/UIntArray.h"
#include "platform/ui/UiTypes.h"

class CCmdUI;
class CCurveSubpath;
class CDC;
class CObjectView;
class CUndoEditNodes;
class CUndoNudgeNodes;
class BezierPathRecord;
struct CEnvelopeRecord;
struct PolygonRecord;

class CShapeCurve : public CObject {
    DECLARE_SERIAL(CShapeCurve)
public:
    // No segment list until one is set or loaded.
    CShapeCurve();
    // Copies of count contiguous records.
    CShapeCurve(const CBezierSegment* records, int count);
    // Copies of the segments a list of segment pointers holds.
    explicit CShapeCurve(const CPtrArray& source);
    ~CShapeCurve() override;
    CShapeCurve(const CShapeCurve&) = delete;
    CShapeCurve& operator=(const CShapeCurve&) = delete;

    void Serialize(CArchive& ar) override;

    // The segment list.
    static void FreeSegments(CPtrArray* list);
    void ClearSegments();
    int SetSegments(const CEnvelopeRecord& record);
    void RemoveSegment(int index);
    int GetSegmentCount() const { return segments ? static_cast<int>(segments->GetSize()) : 0; }
    CBezierSegment* GetSegment(int index) const { return static_cast<CBezierSegment*>((*segments)[index]); }

    // Nodes: node 1 ends the last segment, node k (k >= 2) ends segment k - 2.
    int NodeToSegment(int node) const;
    int PrevNodeIndex(int index) const;
    int NextNodeIndex(int index) const;
    int PrevNodeNumber(int node) const;
    int NextNodeNumber(int node) const;
    static BOOL IsCurveSegment(const CBezierSegment& segment);
    static BOOL IsLineSegment(const CBezierSegment& segment);
    static int GetNodeType(const CBezierSegment& segment);
    CPoint GetNodePoint(int node) const;
    int GetCurrentNode() const { return currentNode > 0 ? currentNode : 1; }
    void GetSelectedNodes(CUIntArray& nodes) const;
    void SetCurrentNode(int unused, int node, int unused2);

    // Geometry; an empty outline gives empty bounds and no points.
    CRect GetBounds() const;
    int GetFlattenedPointCount() const;
    int GetCoarsePointCount() const;
    void Flatten(POINT* points, int count) const;
    void FlattenCoarse(POINT* points, int count) const;
    CRect GetFlattenedBounds() const;
    int FlattenWithCorners(CArray<CPoint, CPoint>& points, CByteArray& flags, int stepLength) const;
    void FindNearestPoint(int x, int y, int index);

    // Drawing with the DC's current pen and brush.
    void Draw(CDC* pDC) const;
    void FillFlattened(CDC* pDC) const;
    void DrawClosedOutline(CDC* pDC) const;
    void DrawSegment(CDC* pDC, int index) const;

    // Hit tests in document units; squares include their left and top edges only.
    CRect GetNodeRect(int node, CObjectView* pView) const;
    int HitTest(int x, int y, CObjectView* pView, BOOL nodes) const;
    BOOL HitTestOutline(int x, int y, int& index, CObjectView* pView) const;
    int CanEditCurrentNode(CObjectView* pView, BOOL incoming) const;
    CPoint GetNodeHandle(int handle, CObjectView* pView) const;
    CRect GetNodeHandleRect(int handle, CObjectView* pView) const;
    int HitTestControlHandles(int x, int y, CObjectView* pView) const;

    // Node editing of the current node.
    void SplitSegment(int index, BOOL atMiddle);
    void MergeSegments(CBezierSegment& first, CBezierSegment& second, int firstIndex);
    void DeleteNode(int node);
    static void ToCurve(CBezierSegment& segment);
    void ToLine(int index);
    static void MakeCusp(CBezierSegment& segment);
    void MakeSmooth(CBezierSegment& segment, int index);
    void MakeSymmetric(CBezierSegment& segment, int index);
    static void SetThirdControls(CBezierSegment& segment);
    static CPoint AlignOpposite(const POINT& a, const POINT& b, const POINT& c);
    static CPoint AlignOppositeChecked(const POINT& a, const POINT& b, const POINT& c);
    static CPoint ProjectOnRay(const POINT& a, const POINT& b, const POINT& c);
    static void SmoothJoin(CBezierSegment& s, CBezierSegment& t);
    static void SymmetricAverage(CBezierSegment& s, CBezierSegment& t);
    static void SymmetricHalf(CBezierSegment& s, CBezierSegment& t);
    void MoveHandleTo(int handle, int x, int y, CObjectView* pView);
    // The Edit Node commands in the view's node-edit mode.
    BOOL IsNodeCommandEnabled(WORD operation, CObjectView* pView);
    void ApplyNodeCommand(WORD operation, CObjectView* pView);

    // The Edit Node commands with their undo record, and the record played back.
    void DoNodeCommand(WORD operation, CObjectView* pView);
    void UpdateNodeCommand(WORD operation, CCmdUI* pCmdUI, CObjectView* pView);
    void DeleteCurrentNode(CObjectView* pView);
    void SwapSegments(CObjectView* pView, CUndoEditNodes* pRecord);
    // A copy of the outline as the node records keep it; the caller owns it.
    CCurveSubpath* MakeSavedSubpath() const;
    // Rubber band and button-down picking.
    void SelectNodeAt(const CRect& band, CObjectView* pView);
    void PickAt(int x, int y, CObjectView* pView);
    // The outline as a closed path of copies, and as a coarse polygon.
    void BuildBezierPath(BezierPathRecord* pPath, LONG value) const;
    void BuildOutlinePolygon(PolygonRecord* pPolygon, LONG value) const;

    // The shape tool's events, forwarded by the owner.
    void OnMouseMove(CObjectView* pView, UINT flags, int x, int y);
    void OnMouseDrag(CObjectView* pView, UINT flags, int x, int y);
    void OnLButtonUp(CObjectView* pView, UINT flags, int x, int y);
    void DrawEditMarks(CObjectView* pView);
    void OnKeyDown(CObjectView* pView, UINT key, UINT repeatCount, UINT flags);
    void NudgeCurrentNode(int direction, CObjectView* pView);
    void NudgeNode(CObjectView* pView, CUndoNudgeNodes* pRecord);
    // Pen outline in outlineColor, or the XOR tracker while the view tracks.
    void DrawOutline(CDC* pDC, CObjectView* pView);
    void DrawNodes(CDC* pDC) const;
    // Marks drawn in XOR, so that drawing them twice removes them.
    void DrawTracker(CDC* pDC, CObjectView* pView);
    // A frame shape draws its handles in the view's tracking pen.
    virtual void DrawHandles(CDC* pDC, CObjectView* pView);
    void DrawNodeHandles(CDC* pDC, CObjectView* pView) const;
    void DrawCurrentNode(CDC* pDC, CObjectView* pView) const;
    void DrawNodeMarks(CDC* pDC, CObjectView* pView);
    void RedrawNodeMarks(CObjectView* pView);
    // The cross the owner shows over the handles while the shape tool is current.
    static HCURSOR GetHandleCursor(CObjectView* pView);
    CPoint GetCurrentNodePos(CObjectView*) const { return GetNodePoint(GetCurrentNode()); }

    // Transforms of every point; kinds and order stay.
    void MoveBy(int dx, int dy);
    void Mirror(int cx, int cy, BOOL horizontal);
    void Rotate90(int cx, int cy, BOOL clockwise);
    void Stretch(int anchorX, int anchorY, int growX, int growY, const CRect& source);
    void BeginTransform(int cx, int cy);
    void EndTransform();
    void RotateFromCache(double cosine, double sine, int cx, int cy);
    void Rotate(double cosine, double sine, int cx, int cy);
    void RotateAbout(double cosine, double sine, int cx, int cy) { Rotate(cosine, sine, cx, cy); }
    void SkewFromCache(int cx, int cy, double tangent, BOOL horizontal);
    void Skew(int cx, int cy, double tangent, BOOL horizontal);

    CPtrArray* segments = nullptr;  // CBezierSegment*, owned
    COLORREF outlineColor;
    CSegmentHit segmentHit;
    int keyHandled = 0;
    int currentNode = 1;
    double* transformCache = nullptr;  // 8 doubles per segment during a transform; owned

private:
    // The segment ending at the current node and its neighbours; null for an empty outline.
    struct Around {
        CBezierSegment* s;
        CBezierSegment* prev;
        CBezierSegment* next;
        CBezierSegment* next2;
        int index;
    };
    Around AroundCurrentNode() const;
    int CurveCount() const;
    void MoveControlHandle(int handle, const POINT& p);
    void MoveWithTracker(int handle, const POINT& target, CObjectView* pView);
    void Nudge(int direction, int step, CObjectView* pView, BOOL record);
    // Hands the document a node record holding the outline as it is now.
    void AddEditRecord(WORD operation, CObjectView* pView) const;
    template <class Change>
    void ForEachPoint(Change change);
    int FlattenInto(POINT* points, int count, int curveSteps) const;
};
