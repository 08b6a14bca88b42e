// The envelope: bends its owner's outline so that the owner's box fills a closed outline of Bezier
// segments that the user shapes with the shape tool, by one of three mappings ("Horizontal",
// "Vertical", "Putty"), keeping straight segments straight or not ("Keep Line").
#pragma once

#include "core/BezierSegment.h"
#include "model/EffectBase.h"

class CEnvelopeShape;
struct CEnvelopeRecord;

class CEffectEnvelope : public CEffectBase {
    DECLARE_SERIAL(CEffectEnvelope)
public:
    static constexpr WORD kHorizontal = 0;
    static constexpr WORD kVertical = 1;
    static constexpr WORD kPutty = 2;
    static constexpr int kCurveSamples = 40;
    static constexpr int kMostCrossings = 100;

    CEffectEnvelope();
    ~CEffectEnvelope() override;
    CEffectEnvelope(const CEffectEnvelope&) = delete;
    CEffectEnvelope& operator=(const CEffectEnvelope&) = delete;

    // Kind 2, the segment count, and unless it is 0 the segments, the corners and the three modes.
    void Serialize(CArchive& ar) override;

    // Corners, segments and modes copied from the shape.
    void SetFromShape(const CEnvelopeShape& shape);
    // The state with a new copy of the segments, which the record then owns.
    void GetState(CEnvelopeRecord& record) const;
    void SetState(const CEnvelopeRecord& record);
    // Frees a record's segment block.
    static void FreeState(CEnvelopeRecord& record);
    CEnvelopeShape* GetShape() const { return m_pShape; }
    // The shape becomes the envelope's (made by Add New from the box); the envelope owns it.
    void TakeShape(CEnvelopeShape* pShape);

    CRect GetBoundingRect() override;
    void ApplyToPath(CPtrArray* pPaths, int nPathKind) override;
    CEffectBase* Clone() override;
    void DrawTracker(CDC* pDC, int nState, CObjectView* pView) override;
    void DrawWireframe(CDC* pDC, CObjectView* pView) override;
    void Mirror(int ax, int ay, BOOL bVerticalAxis) override;
    void Offset(int dx, int dy) override;
    void MoveHandleTo(int nHandle, int x, int y, CObjectView* pView) override;
    CPoint GetHandle(CObjectView* pView) override;
    void OnNodeCommand(WORD nCommand, CObjectView* pView) override;
    void OnUpdateNodeCommand(UINT nCommand, CCmdUI* pCmdUI, CObjectView* pView) override;
    void OnLButtonDown(CObjectView* pView, UINT nFlags, int x, int y) override;
    void FinishNodeDrag(CObjectView* pView, UINT nFlags, int x, int y) override;
    int HitTestHandle(int x, int y, CObjectView* pView, int nFlag) override;
    void OnMouseMove(CObjectView* pView, UINT nFlags, int x, int y) override;
    void OnLButtonUp(CObjectView* pView) override;
    void OnKeyDown(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void Flip(int cx, int cy, int nDirection) override;
    void DrawFeedback(CObjectView* pView) override;
    void DrawFrame(CDC* pDC, CObjectView* pView) override;
    void ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom) override;
    void Rotate(double c, double s, int cx, int cy) override;
    void RotateAbout(double c, double s, int cx, int cy) override;
    void RotateSaved(double c, double s, int cx, int cy) override;
    void SkewSaved(int cx, int cy, double factor, BOOL bHorizontal) override;
    void Skew(int cx, int cy, double factor, BOOL bHorizontal) override;
    int BuildShape(int nFlag) override;
    void FreeShape() override;
    int SetShapeCurrentNode(int a, int b, int c) override;
    void TakeEnvelopeModes() override;
    void UpdateFromShape() override;

    WORD m_segmentCount = 8;
    WORD m_editMode = 0;
    WORD m_mapMode = 0;
    WORD m_keepLines = 0;
    POINT m_corners[4] = {};
    CBezierSegment* m_segments = nullptr;   // m_segmentCount records, owned

private:
    void ReplaceSegments(const CBezierSegment* pSegments, int nCount);
    template <typename Map>
    void MapGeometry(Map map);
    CEnvelopeShape* m_pShape = nullptr;
};
