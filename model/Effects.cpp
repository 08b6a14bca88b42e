/*
 * Keeps an ordered, owning list of effects and forwards each operation either to all of them or to
 * the last one. Outlines pass through the list from first to last, each effect changing the paths
 * in place for the next. Transformations visit every effect so that the whole chain moves
 * together, while tracking, mouse and node operations go to the last alone. Some operations also
 * depend on whether that last effect is an envelope. An empty list is valid throughout, except
 * that GetEffect needs an existing index.
 */
#include "model/Effects.h"

#include "model/EffectBase.h"
#include "model/CurrentTool.h"
#include "model/ObjectListStorage.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/ArchiveException.h"

IMPLEMENT_SERIAL(CEffects, CObject, 1)

CEffects::CEffects() = default;

CEffects::~CEffects()
{
    DeleteEffects();
}

// Frees the effects and leaves an empty, reusable list; loading, copying and destruction all come
// through here.
void CEffects::DeleteEffects()
{
    for (INT_PTR i = 0; i < m_effects.GetSize(); ++i)
        delete m_effects[i];
    // RemoveAll drops only the pointers, so the objects have to be deleted before it.
    m_effects.RemoveAll();
}

void CEffects::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(m_effects.GetSize()));
        for (INT_PTR i = 0; i < m_effects.GetSize(); ++i)
            ar << m_effects[i];
        return;
    }
    // Loading replaces the contents, so effects already held are freed first.
    DeleteEffects();
    // Each effect takes at least its tag, which ReadCount checks against the bytes left; the
    // array grows as effects arrive, never from the count alone.
    const DWORD count = ar.ReadCount();
    for (DWORD i = 0; i < count; ++i) {
        auto* pEffect = static_cast<CEffectBase*>(ReadOwnedObject(ar, RUNTIME_CLASS(CEffectBase)));
        // The list holds no gaps; the operations on the last effect rely on it.
        if (pEffect == nullptr)
            AfxThrowArchiveException(CArchiveException::badClass, ar.m_strFileName);
        // Once added, the effect belongs to the list, so if a later record throws, the destructor
        // still frees the ones read so far.
        m_effects.Add(pEffect);
    }
}

// The caller owns the returned list, which holds at least one effect; both failures leave by
// exception, never by a NULL result.
CEffects* CEffects::LoadOwned(CArchive& ar)
{
    auto* pEffects = static_cast<CEffects*>(ReadOwnedObject(ar, RUNTIME_CLASS(CEffects)));
    if (pEffects == nullptr)
        AfxThrowArchiveException(CArchiveException::badClass, ar.m_strFileName);
    if (pEffects->GetCount() == 0) {
        // The throw below leaves the function with nobody else holding the list, so it is deleted
        // first.
        delete pEffects;
        AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
    }
    return pEffects;
}

// NULL stays NULL, so an owner without effects copies to an owner without effects. The caller owns
// the result.
CEffects* CEffects::CloneOf(const CEffects* pEffects)
{
    if (pEffects == nullptr)
        return nullptr;
    auto* pCopy = new CEffects;
    pCopy->CopyFrom(&pEffects->m_effects);
    return pCopy;
}

// The index must lie in 0 to GetCount() - 1; no test is made here. The cast relies on the array
// holding nothing but CEffectBase objects.
CEffectBase* CEffects::GetEffect(int nIndex) const
{
    return static_cast<CEffectBase*>(m_effects[nIndex]);
}

// Takes ownership of the effect, which becomes the last and so the one that editing reaches. NULL
// is ignored, which keeps the list free of gaps.
void CEffects::AddEffect(CEffectBase* pEffect)
{
    if (pEffect)
        m_effects.Add(pEffect);
}

CEffectBase* CEffects::GetLastEffect() const
{
    return m_effects.IsEmpty() ? nullptr : GetEffect(static_cast<int>(m_effects.GetSize() - 1));
}

WORD CEffects::GetLastEffectKind() const
{
    return m_effects.IsEmpty() ? 0 : GetLastEffect()->GetEffectType();
}

// Hands the last effect over to the caller, who must delete it or add it to a list again; the
// effect before it becomes the last.
CEffectBase* CEffects::DetachLastEffect()
{
    if (m_effects.IsEmpty())
        return nullptr;
    CEffectBase* pLast = GetLastEffect();
    m_effects.RemoveAt(m_effects.GetSize() - 1);
    return pLast;
}

void CEffects::DeleteLastEffect()
{
    // For an empty list this deletes NULL, which does nothing.
    delete DetachLastEffect();
}

void CEffects::CopyFrom(const CObArray* pSource)
{
    if (pSource == nullptr)
        return;
    // Existing effects are freed before the source is read, so pSource must not be this list's own
    // array.
    DeleteEffects();
    // An effect whose Clone answers NULL, as the base class does, is left out rather than stored
    // as a gap; the copy can then be shorter than the source.
    for (INT_PTR i = 0; i < pSource->GetSize(); ++i)
        if (CEffectBase* pCopy = static_cast<CEffectBase*>(pSource->GetAt(i))->Clone())
            m_effects.Add(pCopy);
}

BOOL CEffects::IsLastEnvelope() const
{
    return !m_effects.IsEmpty() && GetLastEffectKind() == CEffectBase::kEnvelope;
}

// ---- Operations of the list itself --------------------------------------------------------------

int CEffects::SetCurrentNode(int a, int b, int c)
{
    if (m_effects.IsEmpty())
        return 0;
    // With a perspective last the answer is its kind, 1, and no node is touched; only an envelope
    // is asked to set one.
    if (!IsLastEnvelope())
        return GetLastEffectKind();
    return GetLastEffect()->SetShapeCurrentNode(a, b, c);
}

void CEffects::FinishNodeDrag(CObjectView* pView, UINT nFlags, int x, int y)
{
    WithLast([&](CEffectBase* pLast) { pLast->FinishNodeDrag(pView, nFlags, x, y); });
}

CPoint CEffects::GetHandle(CObjectView* pView)
{
    return m_effects.IsEmpty() ? CPoint(0, 0) : GetLastEffect()->GetHandle(pView);
}

// ---- Every effect -------------------------------------------------------------------------------

void CEffects::Offset(int dx, int dy)
{
    ForEachEffect([&](CEffectBase* pEffect) { pEffect->Offset(dx, dy); });
}

void CEffects::Mirror(int ax, int ay, BOOL bVerticalAxis)
{
    ForEachEffect([&](CEffectBase* pEffect) { pEffect->Mirror(ax, ay, bVerticalAxis); });
}

void CEffects::Flip(int cx, int cy, int nDirection)
{
    ForEachEffect([&](CEffectBase* pEffect) { pEffect->Flip(cx, cy, nDirection); });
}

void CEffects::ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom)
{
    ForEachEffect([&](CEffectBase* pEffect) { pEffect->ScaleToRect(ax, ay, dx, dy, left, top, right, bottom); });
}

void CEffects::Rotate(double c, double s, int cx, int cy)
{
    ForEachEffect([&](CEffectBase* pEffect) { pEffect->Rotate(c, s, cx, cy); });
}

void CEffects::RotateAbout(double c, double s, int cx, int cy)
{
    ForEachEffect([&](CEffectBase* pEffect) { pEffect->RotateAbout(c, s, cx, cy); });
}

void CEffects::SkewSaved(int cx, int cy, double factor, BOOL bHorizontal)
{
    ForEachEffect([&](CEffectBase* pEffect) { pEffect->SkewSaved(cx, cy, factor, bHorizontal); });
}

void CEffects::Skew(int cx, int cy, double factor, BOOL bHorizontal)
{
    ForEachEffect([&](CEffectBase* pEffect) { pEffect->Skew(cx, cy, factor, bHorizontal); });
}

// The order matters: with effects A and B, B maps the points that A has already moved.
void CEffects::ApplyAll(CPtrArray* pPaths, int nPathKind)
{
    ForEachEffect([&](CEffectBase* pEffect) { pEffect->ApplyToPath(pPaths, nPathKind); });
}

// Gives the outline as it enters the last effect; following this with ApplyLast on the same paths
// equals ApplyAll.
void CEffects::ApplyAllButLast(CPtrArray* pPaths, int nPathKind)
{
    // With three effects this applies indices 0 and 1. Adding to i instead of subtracting from the
    // size also makes the test plainly fail for an empty list.
    for (INT_PTR i = 0; i + 1 < m_effects.GetSize(); ++i)
        GetEffect(static_cast<int>(i))->ApplyToPath(pPaths, nPathKind);
}

void CEffects::ApplyLast(CPtrArray* pPaths, int nPathKind)
{
    if (!m_effects.IsEmpty())
        GetLastEffect()->ApplyToPath(pPaths, nPathKind);
}

// ---- The last effect ----------------------------------------------------------------------------

CRect CEffects::GetBoundingRect()
{
    return m_effects.IsEmpty() ? CRect(0, 0, 0, 0) : GetLastEffect()->GetBoundingRect();
}

void CEffects::DrawTracker(CDC* pDC, int nState, CObjectView* pView)
{
    WithLast([&](CEffectBase* pLast) { pLast->DrawTracker(pDC, nState, pView); });
}

void CEffects::DrawWireframe(CDC* pDC, CObjectView* pView)
{
    WithLast([&](CEffectBase* pLast) { pLast->DrawWireframe(pDC, pView); });
}

void CEffects::DrawFrame(CDC* pDC, CObjectView* pView)
{
    WithLast([&](CEffectBase* pLast) { pLast->DrawFrame(pDC, pView); });
}

void CEffects::DrawFeedback(CObjectView* pView)
{
    WithLast([&](CEffectBase* pLast) { pLast->DrawFeedback(pView); });
}

int CEffects::HitTestHandle(int x, int y, CObjectView* pView, int nFlag)
{
    // An empty list answers 0, no handle, whereas the base effect answers 1, so the two cases stay
    // distinct.
    return m_effects.IsEmpty() ? 0 : GetLastEffect()->HitTestHandle(x, y, pView, nFlag);
}

void CEffects::MoveHandleTo(int nHandle, int x, int y, CObjectView* pView)
{
    WithLast([&](CEffectBase* pLast) { pLast->MoveHandleTo(nHandle, x, y, pView); });
}

void CEffects::OnNodeCommand(UINT nCommand, CObjectView* pView)
{
    // Effects take the command as a WORD, so only its low 16 bits arrive.
    WithLast([&](CEffectBase* pLast) { pLast->OnNodeCommand(static_cast<WORD>(nCommand), pView); });
}

void CEffects::OnNodeCommand2(CUndoAction* pRecord, CObjectView* pView)
{
    WithLast([&](CEffectBase* pLast) { pLast->OnNodeCommand2(pRecord, pView); });
}

void CEffects::OnNodeCommand3(CObjectView* pView, CUndoAction* pRecord)
{
    WithLast([&](CEffectBase* pLast) { pLast->OnNodeCommand3(pView, pRecord); });
}

void CEffects::NudgeNode(int dx, int dy)
{
    WithLast([&](CEffectBase* pLast) { pLast->NudgeNode(dx, dy); });
}

void CEffects::OnUpdateNodeCommand(UINT nCommand, CCmdUI* pCmdUI, CObjectView* pView)
{
    // An empty list leaves pCmdUI untouched, so the command keeps the state the caller gave it.
    WithLast([&](CEffectBase* pLast) { pLast->OnUpdateNodeCommand(nCommand, pCmdUI, pView); });
}

void CEffects::OnLButtonDown(CObjectView* pView, UINT nFlags, int x, int y)
{
    WithLast([&](CEffectBase* pLast) { pLast->OnLButtonDown(pView, nFlags, x, y); });
}

void CEffects::OnMouseMove(CObjectView* pView, UINT nFlags, int x, int y)
{
    WithLast([&](CEffectBase* pLast) { pLast->OnMouseMove(pView, nFlags, x, y); });
}

void CEffects::OnLButtonUp(CObjectView* pView)
{
    WithLast([&](CEffectBase* pLast) { pLast->OnLButtonUp(pView); });
}

void CEffects::FreeShape()
{
    WithLast([&](CEffectBase* pLast) { pLast->FreeShape(); });
}

// ---- By the kind of the last effect -------------------------------------------------------------

int CEffects::BuildShape(int nFlag)
{
    // The results mix two meanings: 0 for no effect, the kind word for an effect that is not an
    // envelope, and otherwise whatever the envelope's own BuildShape returns.
    if (m_effects.IsEmpty())
        return 0;
    if (IsLastEnvelope())
        return GetLastEffect()->BuildShape(nFlag);
    return GetLastEffectKind();
}

void CEffects::OnKeyDown(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Keys are dropped unless both conditions hold, so no other tool edits an envelope by
    // keyboard.
    if (CCurrentTool::Get() == CCurrentTool::kShapeTool && IsLastEnvelope())
        GetLastEffect()->OnKeyDown(pView, nChar, nRepCnt, nFlags);
}

int CEffects::GetEnvelopeMode()
{
    if (m_effects.IsEmpty())
        return 0;
    if (IsLastEnvelope())
        GetLastEffect()->TakeEnvelopeModes();
    // Returns the kind of the last effect, not a mode: 2 after an envelope has taken its modes, 1
    // for a perspective.
    return GetLastEffectKind();
}

void CEffects::UpdateEnvelopeFromShape()
{
    if (IsLastEnvelope())
        GetLastEffect()->UpdateFromShape();
}
