// Base of every object with an outline and a fill: the two records, their stored forms for each
// file version, the defaults a new object takes, the GDI brush of a fill and the sharing of fill
// pictures through the document's picture cache.
#pragma once

#include "core/FillRecord.h"
#include "core/OutlineRecord.h"
#include "model/TelvaObj.h"

class CBitmap;
class CBrush;
class CGdiObject;
class CPassiveEffects;
struct LOGBRUSH;
struct PolyPolygonRecord;

class CDrawPenBrush : public CTelvaObj {
    DECLARE_SERIAL(CDrawPenBrush)
public:
    struct PatternEntry {
        UINT bitmapId;
        LPCSTR name;
    };
    static constexpr int kPatternCount = 35;
    static const PatternEntry PatternTable[kPatternCount];

    CDrawPenBrush();
    // A new object: the current or default outline and fill, as the options choose.
    explicit CDrawPenBrush(const CRect& bounds);
    ~CDrawPenBrush() override;

    void Serialize(CArchive& ar) override;
    CTelvaObj* Clone() override;

    void SetPen(OutlineRecord outline) override;
    void SetFill(FillRecord* pFill) override;
    void ModifyPen(int nWhat, DWORD style, int width, COLORREF colour, int dashPattern, int extra) override;
    void AddUserColors() override;
    BOOL HasSpecialFill() override;
    BOOL HasPictureFill() override;
    void ReleasePictureFill(CTelvaDoc* pDoc) override;
    void LoadPictureFill(CTelvaDoc* pDoc) override;
    BOOL GetFillColor(COLORREF* pColour) override;
    BOOL GetOutlineColor(COLORREF* pColour) override;
    BOOL GetFillFileName(CString& name) override;
    void GetFill(FillRecord* pFill) override;
    void GetPen(OutlineRecord* pOutline) override;
    void LoadFillPictures(CTelvaDoc* pDoc) override;

    // Slot 314: the fill must be painted by a fill renderer rather than a GDI brush.
    virtual BOOL NeedsSpecialFill(CDC* pDC, CObjectView* pView);

    // The colour to give GDI: on a palette screen the nearest entry of the main frame's palette.
    static COLORREF GetPaletteColor(COLORREF colour);
    // The box of four corners that stand square to the axes, one at each of its corners in
    // turn around it; FALSE for corners turned, slanted, crossed or folded onto a line.
    static BOOL GetSquareBox(const CPoint corners[4], CRect& box);
    // Whether the object is drawn filled by a solid brush, with no effects: what it fills is
    // then painted opaque over whatever lies beneath.
    BOOL IsPlainSolidFill();
    // Fills the polygons (document coordinates) with the fill and no outline. A special fill goes
    // through the application's fill renderers in device pixels, the points converted in place;
    // a render object, when given, is first drawn into a picture that the renderer shows in place
    // of the fill. A solid fill takes its colour times the shade factor; other fills the brush the
    // caller selected.
    void FillPolygon(CDC* pDC, CObjectView* pView, PolyPolygonRecord* pPolygons, double shade, CTelvaObj* pRenderObj);
    // The same with a reference DC, whose printing state chooses the renderer.
    void FillPolygonDC(CDC* pDC, CDC* pRefDC, CObjectView* pView, PolyPolygonRecord* pPolygons, double shade,
                       CTelvaObj* pRenderObj);
    // An 8 x 8 monochrome pattern as a colour bitmap made into pColour: set pixels in the fill
    // colour, clear pixels in the second colour.
    BOOL ColorizePattern(CBitmap* pPattern, CBitmap* pColour) const;
    // Selects the fill's brush into the DC unless a fill renderer paints it; pOldBrush receives
    // the brush selected before, or stays NULL when nothing was selected.
    void SelectFillBrush(CObjectView* pView, CDC* pDC, CBrush& brush, CGdiObject*& pOldBrush);
    void SetFillColors(CDC* pDC, COLORREF& oldText, COLORREF& oldBackground);
    // The brush description of a solid or hatch fill; FALSE for the other kinds.
    BOOL MakeLogBrush(LOGBRUSH& logBrush) const;
    static int FindPatternByName(LPCSTR name);
    static BOOL IsPatternName(LPCSTR name) { return FindPatternByName(name) >= 0; }

    // ---- An extrusion's front face drawn in place of the object -------------------------------
    // The face of the effects: stroked with the outline's pen when the object has no fill (nothing
    // when it has no outline either), else filled as the object is; FALSE when the effects give
    // no face. The face's arrays are freed here.
    BOOL DrawFrontFace(CDC* pDC, CObjectView* pView, CPassiveEffects* pEffects);

    OutlineRecord m_outline;
    FillRecord m_fill;          // owns its colour-stop block
    LONG m_bPictureReleased;

protected:
    // The outline, fill and picture reference of a copy.
    void CopyPenBrushTo(CDrawPenBrush* pCopy) const;

private:
    void WriteOutline(CArchive& ar, WORD version) const;
    void ReadOutline(CArchive& ar, WORD version);
    void WriteFill(CArchive& ar, WORD version, WORD styleForm) const;
    void ReadFill(CArchive& ar, WORD version, WORD styleForm);
    static void WriteStopBlock(CArchive& ar, const GradientStopBlock& block, WORD styleForm);
    static void ReadStopBlock(CArchive& ar, GradientStopBlock& block, WORD styleForm);
    // Locks the cached picture of the fill's path, loading and caching it when none is cached.
    void LockOrLoadPicture(CTelvaDoc* pDoc) const;
    void FillPolygonsOn(CDC* pDC, CDC* pRefDC, CObjectView* pView, PolyPolygonRecord* pPolygons, double shade,
                        CTelvaObj* pRenderObj);
    void FillSpecial(CDC* pDC, CDC* pRefDC, CObjectView* pView, PolyPolygonRecord* pPolygons, CTelvaObj* pRenderObj);
    void FillPlain(CDC* pDC, const PolyPolygonRecord* pPolygons, double shade) const;
};
