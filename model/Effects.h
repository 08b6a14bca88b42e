// The distortion effects of one curve or artistic text, in the order they are applied: each
// maps the outline the one before it produced. Transformations reach every effect; editing
// reaches only the newest, the last.
#pragma once

#include "platform/mfc/Afx.h"

class CArchive;
class CCmdUI;
class CDC;
class CEffectBase;
class CObjectView;
class CUndoAction;

class CEffects : public CObject {
    DECLARE_SERIAL(CEffects)
public:
    CEffects();
    ~CEffects() override;

    // The effect array as an object array: the count, then each effect as an object. Loading
    // accepts only the effect classes this version reads.
    void Serialize(CArchive& ar) override;
    // Reads the list an owner stored as an object reference; a NULL reference or an empty list
    // is the archive's error (owners store a list only while it holds an effect).
    static CEffects* LoadOwned(CArchive& ar);
    // A new list of clones of every effect, or NULL for NULL.
    static CEffects* CloneOf(const CEffects* pEffects);

    int GetCount() const { return static_cast<int>(m_effects.GetSize()); }
    CEffectBase* GetEffect(int nIndex) const;
    void AddEffect(CEffectBase* pEffect);
    // The last effect and its kind; NULL and 0 for an empty list.
    CEffectBase* GetLastEffect() const;
    WORD GetLastEffectKind() const;
    CEffectBase* DetachLastEffect();
    void DeleteLastEffect();
    // Fills this (empty) list with clones of the source's effects; nothing for NULL.
    void CopyFrom(const CObArray* pSource);

    virtual int SetCurrentNode(int a, int b, int c);
    virtual void FinishNodeDrag(CObjectView* pView, UINT nFlags, int x, int y);
    virtual CPoint GetHandle(CObjectView* pView);

    void Offset(int dx, int dy);
    void Mirror(int ax, int ay, BOOL bVerticalAxis);
    void Flip(int cx, int cy, int nDirection);
    void ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom);
    void Rotate(double c, double s, int cx, int cy);
    void RotateAbout(double c, double s, int cx, int cy);
    void SkewSaved(int cx, int cy, double factor, BOOL bHorizontal);
    void Skew(int cx, int cy, double factor, BOOL bHorizontal);
    void ApplyAll(CPtrArray* pPaths, int nPathKind);
    void ApplyAllButLast(CPtrArray* pPaths, int nPathKind);
    // Nothing for an empty list.
    void ApplyLast(CPtrArray* pPaths, int nPathKind);

    // The last effect's; callers test the count first, and an empty list does nothing and
    // answers an empty rectangle, no handle and the point (0, 0).
    CRect GetBoundingRect();
    void DrawTracker(CDC* pDC, int nState, CObjectView* pView);
    void DrawWireframe(CDC* pDC, CObjectView* pView);
    void DrawFrame(CDC* pDC, CObjectView* pView);
    void DrawFeedback(CObjectView* pView);
    int HitTestHandle(int x, int y, CObjectView* pView, int nFlag);
    void MoveHandleTo(int nHandle, int x, int y, CObjectView* pView);
    void OnNodeCommand(UINT nCommand, CObjectView* pView);
    void OnNodeCommand2(CUndoAction* pRecord, CObjectView* pView);
    void OnNodeCommand3(CObjectView* pView, CUndoAction* pRecord);
    void NudgeNode(int dx, int dy);
    void OnUpdateNodeCommand(UINT nCommand, CCmdUI* pCmdUI, CObjectView* pView);
    void OnLButtonDown(CObjectView* pView, UINT nFlags, int x, int y);
    void OnMouseMove(CObjectView* pView, UINT nFlags, int x, int y);
    void OnLButtonUp(CObjectView* pView);
    void FreeShape();

    // By the last effect's kind: 0 for an empty list; an envelope's BuildShape; else the kind.
    int BuildShape(int nFlag);
    // Only in the shape tool and only for an envelope as last effect.
    void OnKeyDown(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags);
    // For an envelope as last effect its shape takes the dialog's modes; else the kind.
    int GetEnvelopeMode();
    // The last effect, an envelope, re-reads itself from its shape.
    void UpdateEnvelopeFromShape();

    CObArray m_effects;   // CEffectBase*, owned, applied first to last

private:
    template <typename Action>
    void ForEachEffect(Action action) const
    {
        for (INT_PTR i = 0; i < m_effects.GetSize(); ++i)
            action(GetEffect(static_cast<int>(i)));
    }
    template <typename Action>
    void WithLast(Action action) const
    {
        if (!m_effects.IsEmpty())
            action(GetLastEffect());
    }
    BOOL IsLastEnvelope() const;
    void DeleteEffects();
};
