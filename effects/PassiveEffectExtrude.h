// Extrude: the owner's outlines pushed back by a depth into a solid, turned by two viewing
// angles, its visible side faces lit from one direction and drawn behind the owner, whose own
// face is painted on the visible cap.
#pragma once

#include <memory>

#include "core/ExtrudeParameterBlock.h"
#include "effects/PassiveEffectOnObject.h"

class CDrawPenBrush;
class CFacePolygons;
class CPolyPolygon;
struct FillRecord;
struct OutlineRecord;

class CPassiveEffectExtrude : public CPassiveEffectOnObject {
    DECLARE_SERIAL(CPassiveEffectExtrude)
public:
    // The limits the Extrude roll-up keeps to, and so what a stored block may hold.
    static constexpr LONG kMostDepth = 14400;
    static constexpr LONG kMostType = 2;
    // The depth from which the small-back and small-front types scale the back.
    static constexpr double kScaleDepth = 8640.0;

    // For loading: kind 5, no result yet.
    CPassiveEffectExtrude();
    CPassiveEffectExtrude(WORD wKind, const ExtrudeParameterBlock& params);
    ~CPassiveEffectExtrude() override;

    // Kind 5, the block (its wide form in Unicode documents), then the result as a CFacePolygons
    // (or the null object). A block beyond what the roll-up can send is refused.
    void Serialize(CArchive& ar) override;

    const ExtrudeParameterBlock& GetParameters() const { return m_params; }
    void SetParameters(const ExtrudeParameterBlock& params) { m_params = params; }
    // Within the roll-up's ranges, with a finite light direction.
    static BOOL IsValidBlock(const ExtrudeParameterBlock& params);
    // How much the back is of the front for the block's type and depth: 1 for parallel sides.
    static double BackScale(const ExtrudeParameterBlock& params);

    // Replaces the result with one built from the owner's outline (PolygonRecord* rings, each
    // closed by its first point again) and its outline and fill records.
    void BuildExtrusion(const CPtrArray& polygons, const OutlineRecord& outline, const FillRecord& fill);

    CFacePolygons* GetResult() const { return m_pResult; }

    CPassiveEffectBase* Clone() override;
    void ReservedHook2(int a, int b, int c) override;
    void DrawWireframe(CDC* pDC, CObjectView* pView) override;
    BOOL Intersects(const CRect& rect, CObjectView* pView, int nFlag) override;
    BOOL HitTestShape(const CRect& rect, CObjectView* pView, int nFlag) override;
    BOOL PtInEffect(int x, int y, int nFlag) override;
    void Rebuild(CTelvaObj* pOwner, CPtrArray& polygons) override;
    void UpdateAttributes(CTelvaObj* pOwner) override;
    BOOL IsDrawnOnTop() override { return FALSE; }
    BOOL HasFrontFace() override { return TRUE; }
    int GetFrontFace(PolyPolygonRecord* pFace, double* pShade) override;
    void WriteFrontFaceAI(CObjectView* pView, CDC* pDC, const CDrawPenBrush& owner) override;
    void WriteFrontFacePDF(CObjectView* pView, CDC* pDC, const CDrawPenBrush& owner) override;

protected:
    CTelvaObj* GetResultObject() const override;

private:
    void DeleteResult();
    // The front face as a polygon object in the owner's outline and fill, its colour shaded
    // when asked; NULL without a face.
    std::unique_ptr<CPolyPolygon> MakeFrontFace(const CDrawPenBrush& owner, bool bShadeAnyFill);
    void StoreBlock(CArchive& ar) const;
    void LoadBlock(CArchive& ar);

    ExtrudeParameterBlock m_params;
    CFacePolygons* m_pResult = nullptr;   // owned
};
