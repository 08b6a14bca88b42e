// The passive effects of one drawing object, in the order they were attached. The owner holds
// at most one container and forwards its drawing, hit tests, transformations, exports and
// attribute changes to it; the container hands each to every effect, first attached first.
#pragma once

#include "platform/mfc/Afx.h"

class CArchive;
class CDC;
class CDrawPenBrush;
class CGroupObj;
class CPassiveEffectBase;
class CTelvaObj;
class CObjectView;
struct PolyPolygonRecord;

class CPassiveEffects : public CObject {
    DECLARE_SERIAL(CPassiveEffects)
public:
    CPassiveEffects();
    ~CPassiveEffects() override;

    // The effect count (the archive's count encoding), then each effect as an object. Loading
    // accepts only the effect classes this version reads, at most one effect of each kind.
    void Serialize(CArchive& ar) override;

    // The owner's part of its record: a presence word (1 with a container, 0 without) and,
    // after 1, the container as an object.
    static void StoreOwned(CArchive& ar, const CPassiveEffects* pEffects);
    // Reads what StoreOwned wrote; NULL for a presence word of 0.
    static CPassiveEffects* LoadOwned(CArchive& ar);
    // Reads the container object alone, for owners that read the presence word themselves. The
    // owner becomes its only owner: NULL, another class, or a container read before (which two
    // owners would both delete) is the archive's error.
    static CPassiveEffects* LoadOwnedObject(CArchive& ar);
    // A new container holding clones of every effect, or NULL for NULL.
    static CPassiveEffects* CloneOf(CPassiveEffects* pEffects);

    int GetCount() const { return static_cast<int>(m_effects.GetSize()); }
    CPassiveEffectBase* GetEffect(int nIndex) const;
    // Appends the effect; the container owns it from then on.
    int AddEffect(CPassiveEffectBase* pEffect);
    // Appends to the target array clones of every effect, same order.
    void CloneInto(CObArray& target) const;

    virtual void ReservedHook1(int a, int b);
    virtual void WriteAI(CObjectView* pView, CDC* pDC);
    virtual void WriteEPS(CObjectView* pView, CDC* pDC);
    virtual void WritePDF(CObjectView* pView, CDC* pDC);
    virtual void CollectExportResources(CObjectView* pView);

    void Draw(CDC* pDC, CObjectView* pView);
    void DrawWireframe(CDC* pDC, CObjectView* pView);
    // Draws the clip group, if any, inside the owner's closed outline (BuildEffectPath).
    void DrawClipGroup(CDC* pDC, CObjectView* pView, CTelvaObj* pOwner);

    void SaveCoords(int cx, int cy);
    void FreeSavedCoords(CObjectView* pView);
    void Offset(int dx, int dy);
    void Flip(int cx, int cy, int nDirection);
    void Mirror(int ax, int ay, BOOL bHorizontal);
    void ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom);
    void RotateSaved(double c, double s, int cx, int cy);
    void Rotate(double c, double s, int cx, int cy);
    void RotateAbout(double c, double s, int cx, int cy);
    void SkewSaved(int cx, int cy, double factor, BOOL bHorizontal);
    void Skew(int cx, int cy, double factor, BOOL bHorizontal);
    void ReservedHook2(int a, int b, int c);

    // The normalised union of the effects' rectangles; empty ones add nothing.
    CRect GetBoundingRect();
    BOOL Intersects(const CRect& rect, CObjectView* pView, int nFlag);
    BOOL HitTestShape(const CRect& rect, CObjectView* pView, int nFlag);
    BOOL PtInEffect(int x, int y, int nFlag);
    void UpdateAttributes(CTelvaObj* pOwner);
    // Rebuilds every effect from the owner's current outline and refreshes its area.
    void UpdateEffects(CObjectView* pView, CTelvaObj* pOwner);

    CGroupObj* GetClipGroup();
    BOOL HasClip();
    BOOL HasFrontFace();
    int GetFrontFace(PolyPolygonRecord* pFace, double* pShade);
    // The effect that has the front face writes it for the owner; nothing without one.
    void WriteFrontFaceAI(CObjectView* pView, CDC* pDC, const CDrawPenBrush& owner);
    void WriteFrontFacePDF(CObjectView* pView, CDC* pDC, const CDrawPenBrush& owner);
    // TRUE when every effect goes over its owner (TRUE for no effect).
    BOOL AreAllDrawnOnTop();

    // Kinds compare as 16-bit values.
    CPassiveEffectBase* FindEffect(int nKind) const;
    CPassiveEffectBase* GetLastEffect() const;
    // The container must not be empty.
    WORD GetLastEffectKind() const;
    void RemoveEffect(int nKind);
    // Takes the effect out without deleting it; NULL when there is none of that kind.
    CPassiveEffectBase* DetachEffect(int nKind);

    CObArray m_effects;   // CPassiveEffectBase*, owned, first attached first

private:
    template <typename Action>
    void ForEachEffect(Action action) const
    {
        for (INT_PTR i = 0; i < m_effects.GetSize(); ++i)
            action(GetEffect(static_cast<int>(i)));
    }
    template <typename Test>
    BOOL AnyEffect(Test test) const
    {
        for (INT_PTR i = 0; i < m_effects.GetSize(); ++i)
            if (test(GetEffect(static_cast<int>(i))))
                return TRUE;
        return FALSE;
    }
    INT_PTR IndexOfKind(int nKind) const;
    // The first effect with a front face, or NULL.
    CPassiveEffectBase* FindFrontFace() const;
    void DeleteEffects();
};
