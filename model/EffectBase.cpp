#include "model/EffectBase.h"

#include <cmath>

#include "model/EffectKindStorage.h"
#include "platform/ui/CmdUI.h"

// Not creatable: every stored effect names its own class, never the base.
IMPLEMENT_RUNTIMECLASS(CEffectBase, CObject, 1, nullptr)

CEffectBase::~CEffectBase() = default;

void CEffectBase::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring())
        ar << m_wKind;
    else
        ReadExpectedKind(ar, m_wKind);
}

CRect CEffectBase::GetBoundingRect()
{
    return CRect(0, 0, 0, 0);
}

void CEffectBase::ApplyToPath(CPtrArray* /*pPaths*/, int /*nPathKind*/) {}

CEffectBase* CEffectBase::Clone()
{
    return nullptr;
}

void CEffectBase::DrawTracker(CDC* /*pDC*/, int /*nState*/, CObjectView* /*pView*/) {}

void CEffectBase::DrawWireframe(CDC* /*pDC*/, CObjectView* /*pView*/) {}

void CEffectBase::ReservedHook1(int /*a*/, int /*b*/) {}

void CEffectBase::ReservedHook2(int /*a*/) {}

void CEffectBase::Mirror(int /*ax*/, int /*ay*/, BOOL /*bVerticalAxis*/) {}

void CEffectBase::Offset(int /*dx*/, int /*dy*/) {}

void CEffectBase::MoveHandleTo(int /*nHandle*/, int /*x*/, int /*y*/, CObjectView* /*pView*/) {}

CPoint CEffectBase::GetHandle(CObjectView* /*pView*/)
{
    return CPoint(0, 0);
}

void CEffectBase::OnNodeCommand(WORD /*nCommand*/, CObjectView* /*pView*/) {}

void CEffectBase::OnNodeCommand2(CUndoAction* /*pRecord*/, CObjectView* /*pView*/) {}

void CEffectBase::OnNodeCommand3(CObjectView* /*pView*/, CUndoAction* /*pRecord*/) {}

void CEffectBase::NudgeNode(int /*dx*/, int /*dy*/) {}

void CEffectBase::OnUpdateNodeCommand(UINT /*nCommand*/, CCmdUI* pCmdUI, CObjectView* /*pView*/)
{
    if (pCmdUI)
        pCmdUI->Enable(FALSE);
}

void CEffectBase::OnLButtonDown(CObjectView* /*pView*/, UINT /*nFlags*/, int /*x*/, int /*y*/) {}

void CEffectBase::FinishNodeDrag(CObjectView* /*pView*/, UINT /*nFlags*/, int /*x*/, int /*y*/) {}

int CEffectBase::HitTestHandle(int /*x*/, int /*y*/, CObjectView* /*pView*/, int /*nFlag*/)
{
    return 1;
}

void CEffectBase::OnMouseMove(CObjectView* /*pView*/, UINT /*nFlags*/, int /*x*/, int /*y*/) {}

void CEffectBase::OnLButtonUp(CObjectView* /*pView*/) {}

void CEffectBase::OnKeyDown(CObjectView* /*pView*/, UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/) {}

void CEffectBase::Flip(int /*cx*/, int /*cy*/, int /*nDirection*/) {}

void CEffectBase::DrawFeedback(CObjectView* /*pView*/) {}

void CEffectBase::DrawFrame(CDC* /*pDC*/, CObjectView* /*pView*/) {}

void CEffectBase::ScaleToRect(int /*ax*/, int /*ay*/, int /*dx*/, int /*dy*/, int /*left*/, int /*top*/, int /*right*/,
                              int /*bottom*/)
{
}

void CEffectBase::Rotate(double /*c*/, double /*s*/, int /*cx*/, int /*cy*/) {}

void CEffectBase::RotateAbout(double /*c*/, double /*s*/, int /*cx*/, int /*cy*/) {}

void CEffectBase::RotateSaved(double /*c*/, double /*s*/, int /*cx*/, int /*cy*/) {}

void CEffectBase::SkewSaved(int /*cx*/, int /*cy*/, double /*factor*/, BOOL /*bHorizontal*/) {}

void CEffectBase::Skew(int /*cx*/, int /*cy*/, double /*factor*/, BOOL /*bHorizontal*/) {}

int CEffectBase::BuildShape(int /*nFlag*/)
{
    return 0;
}

void CEffectBase::FreeShape() {}

int CEffectBase::SetShapeCurrentNode(int /*a*/, int /*b*/, int /*c*/)
{
    return m_wKind;
}

void CEffectBase::TakeEnvelopeModes() {}

void CEffectBase::UpdateFromShape() {}

// ---- Geometry shared by the effects -------------------------------------------------------------

double CEffectBase::Distance(const POINT& p, const POINT& q)
{
    return DistanceToPointD(p, q.x, q.y);
}

double CEffectBase::DistanceToPointD(const POINT& p, double qx, double qy)
{
    const double dx = qx - p.x;
    const double dy = qy - p.y;
    return std::sqrt(dx * dx + dy * dy);
}

double CEffectBase::GetAngle(const POINT& p1, const POINT& p2, BOOL bFlip)
{
    // The constants are the ones the stored effects were computed with, not full-precision pi.
    const double dx = static_cast<double>(p1.x) - p2.x;
    double dy = static_cast<double>(p1.y) - p2.y;
    if (bFlip)
        dy = -dy;
    if (dx == 0)
        return dy > 0 ? 1.5707963 : 4.7123889;
    const double angle = std::atan(dy / dx);
    return dx > 0 ? angle : angle + 3.1415926;
}
