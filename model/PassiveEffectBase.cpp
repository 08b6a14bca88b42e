#include "model/PassiveEffectBase.h"

#include "model/EffectKindStorage.h"

// Not creatable: every stored effect names its own class, never the base.
IMPLEMENT_RUNTIMECLASS(CPassiveEffectBase, CObject, 1, nullptr)

CPassiveEffectBase::~CPassiveEffectBase() = default;

void CPassiveEffectBase::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_wKind;
    else
        ReadExpectedKind(ar, m_wKind);
}

void CPassiveEffectBase::ReservedHook1(int /*a*/, int /*b*/) {}

CPassiveEffectBase* CPassiveEffectBase::Clone()
{
    return nullptr;
}

void CPassiveEffectBase::ReservedHook2(int /*a*/, int /*b*/, int /*c*/) {}

void CPassiveEffectBase::DrawWireframe(CDC* /*pDC*/, CObjectView* /*pView*/) {}

BOOL CPassiveEffectBase::Intersects(const CRect& /*rect*/, CObjectView* /*pView*/, int /*nFlag*/)
{
    return FALSE;
}

BOOL CPassiveEffectBase::HitTestShape(const CRect& /*rect*/, CObjectView* /*pView*/, int /*nFlag*/)
{
    return FALSE;
}

BOOL CPassiveEffectBase::PtInEffect(int /*x*/, int /*y*/, int /*nFlag*/)
{
    return FALSE;
}

void CPassiveEffectBase::Draw(CDC* /*pDC*/, CObjectView* /*pView*/) {}

void CPassiveEffectBase::SaveCoords(int /*cx*/, int /*cy*/) {}

void CPassiveEffectBase::FreeSavedCoords(CObjectView* /*pView*/) {}

void CPassiveEffectBase::Mirror(int /*ax*/, int /*ay*/, BOOL /*bHorizontal*/) {}

void CPassiveEffectBase::Offset(int /*dx*/, int /*dy*/) {}

void CPassiveEffectBase::Flip(int /*cx*/, int /*cy*/, int /*nDirection*/) {}

void CPassiveEffectBase::ScaleToRect(int /*ax*/, int /*ay*/, int /*dx*/, int /*dy*/, int /*left*/, int /*top*/,
                                     int /*right*/, int /*bottom*/)
{
}

void CPassiveEffectBase::RotateSaved(double /*c*/, double /*s*/, int /*cx*/, int /*cy*/) {}

void CPassiveEffectBase::Rotate(double /*c*/, double /*s*/, int /*cx*/, int /*cy*/) {}

void CPassiveEffectBase::RotateAbout(double /*c*/, double /*s*/, int /*cx*/, int /*cy*/) {}

void CPassiveEffectBase::SkewSaved(int /*cx*/, int /*cy*/, double /*factor*/, BOOL /*bHorizontal*/) {}

void CPassiveEffectBase::Skew(int /*cx*/, int /*cy*/, double /*factor*/, BOOL /*bHorizontal*/) {}

CRect CPassiveEffectBase::GetBoundingRect()
{
    return CRect(0, 0, 0, 0);
}

void CPassiveEffectBase::Rebuild(CTelvaObj* /*pOwner*/, CPtrArray& /*polygons*/) {}

void CPassiveEffectBase::UpdateAttributes(CTelvaObj* /*pOwner*/) {}

BOOL CPassiveEffectBase::IsDrawnOnTop()
{
    return FALSE;
}

BOOL CPassiveEffectBase::HasFrontFace()
{
    return FALSE;
}

BOOL CPassiveEffectBase::IsClip()
{
    return FALSE;
}

int CPassiveEffectBase::GetFrontFace(PolyPolygonRecord* /*pFace*/, double* /*pShade*/)
{
    return 0;
}

void CPassiveEffectBase::WriteFrontFaceAI(CObjectView* /*pView*/, CDC* /*pDC*/, const CDrawPenBrush& /*owner*/) {}

void CPassiveEffectBase::WriteFrontFacePDF(CObjectView* /*pView*/, CDC* /*pDC*/, const CDrawPenBrush& /*owner*/) {}

CGroupObj* CPassiveEffectBase::GetClipGroup()
{
    return nullptr;
}

void CPassiveEffectBase::DrawClipped(CDC* /*pDC*/, CObjectView* /*pView*/, const CPtrArray& /*outline*/) {}

void CPassiveEffectBase::AddObjects(const CObList& /*objects*/) {}

void CPassiveEffectBase::WriteAI(CObjectView* /*pView*/, CDC* /*pDC*/) {}

void CPassiveEffectBase::WritePDF(CObjectView* /*pView*/, CDC* /*pDC*/) {}

void CPassiveEffectBase::CollectExportResources(CObjectView* /*pView*/) {}
