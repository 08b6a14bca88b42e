// One passive effect of a drawing object: geometry built from its owner's outline (contour,
// shadow, extrusion) or objects its owner's outline clips. The base answers every operation
// with "nothing here"; each effect class overrides what it adds.
#pragma once

#include "platform/mfc/Afx.h"

class CArchive;
class CDC;
class CDrawPenBrush;
class CGroupObj;
class CObList;
class CTelvaObj;
class CObjectView;
struct PolyPolygonRecord;

class CPassiveEffectBase : public CObject {
    DECLARE_DYNAMIC(CPassiveEffectBase)
public:
    // The kind words the document file stores; 1 and 2 are the distortion effects'.
    static constexpr WORD kContour = 3;
    static constexpr WORD kShadow = 4;
    static constexpr WORD kExtrude = 5;
    static constexpr WORD kClips = 7;

    ~CPassiveEffectBase() override;

    // The kind word. Loading refuses a record whose kind is not the one its class stands for.
    void Serialize(CArchive& ar) override;

    WORD GetKind() const { return m_wKind; }

    virtual void ReservedHook1(int a, int b);
    // A copy that owns copies of everything the effect owns; NULL from the base.
    virtual CPassiveEffectBase* Clone();
    virtual void ReservedHook2(int a, int b, int c);
    virtual void DrawWireframe(CDC* pDC, CObjectView* pView);
    virtual BOOL Intersects(const CRect& rect, CObjectView* pView, int nFlag);
    virtual BOOL HitTestShape(const CRect& rect, CObjectView* pView, int nFlag);
    virtual BOOL PtInEffect(int x, int y, int nFlag);
    virtual void Draw(CDC* pDC, CObjectView* pView);
    virtual void SaveCoords(int cx, int cy);
    virtual void FreeSavedCoords(CObjectView* pView);
    virtual void Mirror(int ax, int ay, BOOL bHorizontal);
    virtual void Offset(int dx, int dy);
    virtual void Flip(int cx, int cy, int nDirection);
    virtual void ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom);
    virtual void RotateSaved(double c, double s, int cx, int cy);
    virtual void Rotate(double c, double s, int cx, int cy);
    virtual void RotateAbout(double c, double s, int cx, int cy);
    virtual void SkewSaved(int cx, int cy, double factor, BOOL bHorizontal);
    virtual void Skew(int cx, int cy, double factor, BOOL bHorizontal);
    // The area the effect adds to its owner's bounds; empty (0, 0, 0, 0) for none.
    virtual CRect GetBoundingRect();
    // Rebuilds the effect from the owner's outline (PolygonRecord* rings).
    virtual void Rebuild(CTelvaObj* pOwner, CPtrArray& polygons);
    virtual void UpdateAttributes(CTelvaObj* pOwner);
    virtual BOOL IsDrawnOnTop();
    virtual BOOL HasFrontFace();
    virtual BOOL IsClip();
    // The face an extrusion draws instead of its owner's plain shape; 0 when there is none.
    virtual int GetFrontFace(PolyPolygonRecord* pFace, double* pShade);
    // That face in a vector export, in the owner's outline and fill shaded by the light (the
    // Illustrator face always, the PDF face only for a solid fill); nothing from the base.
    virtual void WriteFrontFaceAI(CObjectView* pView, CDC* pDC, const CDrawPenBrush& owner);
    virtual void WriteFrontFacePDF(CObjectView* pView, CDC* pDC, const CDrawPenBrush& owner);
    virtual CGroupObj* GetClipGroup();
    // A clip draws its group inside the owner's closed outline (PolygonRecord* rings, the DC's
    // logical units) and takes objects into the group; the base holds no objects and draws
    // nothing there.
    virtual void DrawClipped(CDC* pDC, CObjectView* pView, const CPtrArray& outline);
    virtual void AddObjects(const CObList& objects);
    virtual void WriteAI(CObjectView* pView, CDC* pDC);
    virtual void WritePDF(CObjectView* pView, CDC* pDC);
    virtual void CollectExportResources(CObjectView* pView);

protected:
    explicit CPassiveEffectBase(WORD wKind = 0) : m_wKind(wKind) {}

    WORD m_wKind;
};
