// The editable outline of an envelope while it is made or edited with the shape tool: a closed
// segment list around a four-corner box, with the envelope's modes. In "Unconstrained" it edits
// like any segment-list outline; in the other modes only the side midpoints move, and each drag
// rebuilds its side as a line, a single arc or two curves.
#pragma once

#include "curves/ShapeCurve.h"

struct CEnvelopeRecord;

class CEnvelopeShape : public CShapeCurve {
public:
    static constexpr WORD kStraightLine = 0;
    static constexpr WORD kSingleArc = 1;
    static constexpr WORD kTwoCurves = 2;
    static constexpr WORD kUnconstrained = 3;
    static constexpr int kDefaultSegments = 8;

    // The default outline of the box; settings are edit mode, mapping mode, keep-lines flag.
    CEnvelopeShape(int left, int top, int right, int bottom, const WORD settings[3]);
    // Copies of the record's segments, its modes and corners.
    explicit CEnvelopeShape(const CEnvelopeRecord& record);

    // The record's segments and modes; the corners stay.
    void SetState(const CEnvelopeRecord& record);
    CPoint GetCenter() const;
    // The modes the Envelope dialog shows, when it exists.
    void RefreshModes();
    BOOL IsConstrained() const { return m_editMode != kUnconstrained; }

    // What the envelope hands over while it is edited.
    void DrawEnvelopeTracker(CDC* pDC, CObjectView* pView);
    void DrawEnvelopeWireframe(CDC* pDC, CObjectView* pView);
    void DrawEnvelopeMarks(CDC* pDC, CObjectView* pView);
    void MoveEnvelopeNode(int nHandle, int x, int y, CObjectView* pView);
    void ButtonDown(CObjectView* pView, UINT nFlags, int x, int y);
    void ButtonUp(CObjectView* pView, UINT nFlags, int x, int y);
    void Drag(CObjectView* pView, UINT nFlags, int x, int y);
    void EndEdit(CObjectView* pView);
    void NodeCommand(WORD nCommand, CObjectView* pView);
    void UpdateCommand(WORD nCommand, CCmdUI* pCmdUI, CObjectView* pView);

    // The drag of a side midpoint (node 2, 4, 6 or 8) in the constrained modes.
    void ConstrainedMove(int nNode, int x, int y);

    WORD m_editMode = kSingleArc;
    WORD m_mapMode = 2;
    WORD m_keepLines = 1;
    CPoint m_corners[4];   // top-left, top-right, bottom-right, bottom-left

private:
    void BuildDefaultOutline(const CRect& box);
};
