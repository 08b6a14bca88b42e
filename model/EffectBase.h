// One distortion effect (perspective, envelope) of a curve or an artistic text: it re-maps every
// point of its owner's outline. The base answers every operation with "nothing here"; the
// effect classes override what they do.
#pragma once

#include "platform/mfc/Afx.h"

class CArchive;
class CCmdUI;
class CDC;
class CObjectView;
class CUndoAction;

class CEffectBase : public CObject {
    DECLARE_DYNAMIC(CEffectBase)
public:
    // The kind words the document file stores.
    static constexpr WORD kPerspective = 1;
    static constexpr WORD kEnvelope = 2;
    // What ApplyToPath is given: a CPtrArray of CCurveSubpath*, or of CGlyphOutline*.
    static constexpr int kCurvePath = 1;
    static constexpr int kGlyphPath = 2;

    ~CEffectBase() override;

    // The kind word. Loading refuses a record whose kind is not the one its class stands for.
    void Serialize(CArchive& ar) override;

    WORD GetEffectType() const { return m_wKind; }

    virtual CRect GetBoundingRect();
    // Maps the record in place.
    virtual void ApplyToPath(CPtrArray* pPaths, int nPathKind);
    virtual CEffectBase* Clone();
    virtual void DrawTracker(CDC* pDC, int nState, CObjectView* pView);
    virtual void DrawWireframe(CDC* pDC, CObjectView* pView);
    virtual void ReservedHook1(int a, int b);
    virtual void ReservedHook2(int a);
    virtual void Mirror(int ax, int ay, BOOL bVerticalAxis);
    virtual void Offset(int dx, int dy);
    virtual void MoveHandleTo(int nHandle, int x, int y, CObjectView* pView);
    virtual CPoint GetHandle(CObjectView* pView);
    virtual void OnNodeCommand(WORD nCommand, CObjectView* pView);
    virtual void OnNodeCommand2(CUndoAction* pRecord, CObjectView* pView);
    virtual void OnNodeCommand3(CObjectView* pView, CUndoAction* pRecord);
    virtual void NudgeNode(int dx, int dy);
    // The base disables the command.
    virtual void OnUpdateNodeCommand(UINT nCommand, CCmdUI* pCmdUI, CObjectView* pView);
    virtual void OnLButtonDown(CObjectView* pView, UINT nFlags, int x, int y);
    virtual void FinishNodeDrag(CObjectView* pView, UINT nFlags, int x, int y);
    // The handle under the point, 0 for none; the base answers 1.
    virtual int HitTestHandle(int x, int y, CObjectView* pView, int nFlag);
    virtual void OnMouseMove(CObjectView* pView, UINT nFlags, int x, int y);
    virtual void OnLButtonUp(CObjectView* pView);
    virtual void OnKeyDown(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void Flip(int cx, int cy, int nDirection);
    virtual void DrawFeedback(CObjectView* pView);
    virtual void DrawFrame(CDC* pDC, CObjectView* pView);
    virtual void ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom);
    virtual void Rotate(double c, double s, int cx, int cy);
    virtual void RotateAbout(double c, double s, int cx, int cy);
    virtual void RotateSaved(double c, double s, int cx, int cy);
    virtual void SkewSaved(int cx, int cy, double factor, BOOL bHorizontal);
    virtual void Skew(int cx, int cy, double factor, BOOL bHorizontal);
    virtual int BuildShape(int nFlag);
    virtual void FreeShape();

    // What the list asks of an envelope's editing shape; nothing for other kinds.
    virtual int SetShapeCurrentNode(int a, int b, int c);
    virtual void TakeEnvelopeModes();
    virtual void UpdateFromShape();

    static double Distance(const POINT& p, const POINT& q);
    static double DistanceToPointD(const POINT& p, double qx, double qy);
    // The angle of p1 - p2 in radians, dy negated when bFlip is set, in [-pi/2, 3pi/2).
    static double GetAngle(const POINT& p1, const POINT& p2, BOOL bFlip);

protected:
    explicit CEffectBase(WORD wKind = 0) : m_wKind(wKind) {}

    WORD m_wKind;
};
