// The parametric auto-shape of the Autoshape toolbar: one of 24 ready-made figures (kinds 31 to
// 54, the ids of the tools that draw them) laid out in a four-corner frame that moves, resizes
// and rotates, with at most one adjustment point that a yellow diamond handle drags. The outline
// is never stored: every use builds it again from the corners, the kind and the adjustment.
#pragma once

#include <vector>

#include "core/DoublePoint.h"
#include "model/DrawPenBrush.h"

class AutoShapeFrame;
class CAutoShapeText;
class CCurveCore;
class CPassiveEffects;

class CDrawAutoShape : public CDrawPenBrush {
    DECLARE_SERIAL(CDrawAutoShape)
public:
    enum Kind : int {
        kRectangle = 31,
        kEllipse = 32,
        kParallelogram = 33,
        kTrapezoid = 34,
        kDiamond = 35,
        kRoundedRectangle = 36,
        kOctagon = 37,
        kCross = 38,
        kPlaque = 39,
        kCard = 40,
        kInput = 41,
        kCube = 42,
        kBalloon = 43,
        kPentagon = 44,
        kHexagon = 45,
        kIsoscelesTriangle = 46,
        kRightTriangle = 47,
        kStar = 48,
        kStar16 = 49,
        kStar32 = 50,
        kRightArrow = 51,
        kLeftArrow = 52,
        kUpArrow = 53,
        kDownArrow = 54,
    };
    static constexpr int kFirstKind = 31;
    static constexpr int kLastKind = 54;
    // The stored record has room for this many adjustment points.
    static constexpr int kMaxAdjust = 2;
    // Neither side of a frame may become shorter than this while it is stretched.
    static constexpr int kMinStretchSide = 20;
    // Outlines this wide or wider are filled bands of the outline renderer.
    static constexpr int kThickOutline = 40;
    static constexpr UINT kContextMenu = 112;
    static constexpr UINT kCursorAdjust = 170;
    static constexpr int kAdjustHandle = 9;

    CDrawAutoShape();
    explicit CDrawAutoShape(const CRect& bounds);
    ~CDrawAutoShape() override;

    // ---- The object (DrawAutoShape.cpp) ---------------------------------------------------
    static BOOL IsValidKind(int nKind) { return nKind >= kFirstKind && nKind <= kLastKind; }
    static int AdjustCountOf(int nKind);
    static int OutlinePointCountOf(int nKind);
    static int TypedPointCountOf(int nKind);
    int GetAdjustCount() const { return AdjustCountOf(m_kind); }
    int GetOutlinePointCount() const { return OutlinePointCountOf(m_kind); }
    int GetTypedPointCount() const { return TypedPointCountOf(m_kind); }
    // The curved kinds are drawn through a flattened temporary curve, the others as polygons.
    BOOL IsPolygonKind() const;
    void Serialize(CArchive& ar) override;
    CTelvaObj* Clone() override;
    CTelvaObj* CloneInto(CTelvaDoc* pDoc) override;

    // ---- Frame, default adjustment and text area (DrawAutoShapeFrame.cpp) ------------------
    // Corners from the normalised bounds, then the kind's default adjustment.
    void ResetCorners();
    void SetDefaultAdjust();
    // The default adjustment of the bounds as they are, without rotation (the creation drag).
    CPoint GetDefaultAdjustUnrotated() const;
    // The kind's default adjustment (u, v) for half sides w2 and h2.
    static DoublePoint DefaultAdjustOf(int nKind, int w2, int h2);
    double GetFrameAngle() const;
    CPoint GetFrameCentre() const;      // (corner 0 + corner 2) / 2
    CPoint GetDrawingCentre() const;    // (corner 1 + corner 3) / 2
    // Corners c0..c3 and the adjustment point in frame coordinates about the frame centre.
    void ToFrameOffsets(DoublePoint corners[4], DoublePoint* pAdjust) const;
    void CalcTextArea(CPoint area[4], double sinA, double cosA) const;

    // ---- Outline points (DrawAutoShapeOutline.cpp) ------------------------------------------
    // n local points (frame coordinates about the centre) of the kind's generator; types, when
    // given, must be zeroed by the caller.
    void BuildOutlinePoints(DoublePoint* points, int n) const;
    void BuildTypedOutlinePoints(DoublePoint* points, int* types, int n) const;
    void GenerateOutline(DoublePoint* points, int* types, int n) const;
    static void CloseTypedOutline(DoublePoint* points, int* types, int n);
    static void ReversePoints(DoublePoint* points, int m);
    void FrameToDocPoints(const CPoint& centre, const DoublePoint* local, POINT* out, int n) const;
    // The plain or typed outline in document points about the drawing centre.
    std::vector<CPoint> GetDocOutline(std::vector<int>* pTypes) const;
    static BOOL AppendDistinctPoints(std::vector<DoublePoint>& out, const DoublePoint* points, int n);

    // ---- Curves and export (DrawAutoShapeCurves.cpp) ----------------------------------------
    void BuildCurve(CCurveCore* pCurve) const;
    void ConvertToCurve(CTelvaObj* pCurve) override;
    void GetPaths(CObArray& paths) override;
    void GetBooleanPaths(CObArray& paths) override;
    int GetPathCount() override { return m_kind == kCube ? 3 : 1; }
    int Flatten(std::vector<CPoint>& points, int precision) const;
    int FlattenTyped(std::vector<CPoint>& points, std::vector<int>& types, int precision) const;
    static void StartAtLongestSegment(std::vector<CPoint>& outPoints, std::vector<int>& outTypes,
                                      const std::vector<CPoint>& points, const std::vector<int>& types);
    BOOL GetOutlinePolygon(PolygonRecord* pPolygon, int nTag, int a, int b, int c, int d) override;
    BOOL GetBezierPath(BezierPathRecord* pPath, int nTag, int a, int b, int c, int d) override;
    void WriteAI(CObjectView* pView, CDC* pDC) override;
    void WritePDF(CObjectView* pView, CDC* pDC) override;
    void WriteEPS(CObjectView* pView, CDC* pDC) override;
    void CollectPDFResources(CObjectView* pView) override;
    void GetGradientExtent(CObjectView* pView, LONG extent[4], const FillRecord& fill) const;

    // ---- Drawing (DrawAutoShapeDraw.cpp) ------------------------------------------------------
    void Draw(CDC* pDC, CObjectView* pView) override;
    void DrawShape(CDC* pDC, CObjectView* pView) override;
    void DrawWireframe(CDC* pDC, CObjectView* pView) override;
    void DrawTracker(CDC* pDC, int nState, CObjectView* pView) override;
    BOOL NeedsSpecialFill(CDC* pDC, CObjectView* pView) override;
    void DrawFilledShape(CDC* pDC, CObjectView* pView);
    void DrawWireframeOutline(CDC* pDC, CObjectView* pView);
    void DrawCreationOutline(CDC* pDC, CObjectView* pView);
    void StrokeOutline(CDC* pDC, const POINT* points, const int* types, int n) const;
    void DrawCubeEdges(CDC* pDC, const POINT* points, int n) const;
    // The flattening precision of the curved kinds on this DC.
    static int GetPrecision(CDC* pDC, CObjectView* pView);
    CRect GetOutlineStrokeBounds(CObjectView* pView) const;

    // ---- Handles and drags (DrawAutoShapeHandles.cpp) ---------------------------------------
    int GetShapeHandleCount(CObjectView* pView) const;
    CPoint GetShapeHandle(int nHandle, CObjectView* pView) const;
    CPoint GetAdjustHandle(int nHandle, CObjectView* pView) const;
    CRect GetShapeHandleRect(int nHandle, CObjectView* pView) const;
    HCURSOR GetHandleCursor(int nHandle, CObjectView* pView) override;
    int HitTest(int x, int y, CObjectView* pView, BOOL bSelected, CPoint* pHandlePoint) override;
    void MoveHandleTo(int nHandle, int x, int y, CObjectView* pView) override;
    CRect ResizeBoundsByHandle(int nHandle, int x, int y, CObjectView* pView) override;
    void ResizeFromAnchor(int ax, int ay, int x, int y, CObjectView* pView) override;
    CRect RotateHandleTo(int nHandle, int x, int y, CObjectView* pView);
    CRect MoveHandleInFrame(int nHandle, int x, int y, CObjectView* pView);
    CRect MoveAdjustHandle(int nHandle, int x, int y, CObjectView* pView);
    void StretchFrame(int x0, int y0, int x1, int y1, CObjectView* pView);
    int GetAdjustMode(int nHandle) const;
    BOOL IsAdjustMinSideLimited() const;
    static int ProjectLength(const CPoint& a, const CPoint& b);

    // ---- Hit tests and transformations (DrawAutoShapeGeometry.cpp) --------------------------
    BOOL Intersects(const CRect& rect, CObjectView* pView, int nFlag) override;
    BOOL HitTestShape(const CRect& rect, CObjectView* pView, int nFlag) override;
    BOOL HitOutlineRegion(int x, int y, CObjectView* pView) const;
    BOOL HitOutlineStroke(int x, int y, CObjectView* pView) const;
    void RecalcBounds() override;
    void Offset(int dx, int dy) override;
    void Flip(int cx, int cy, int nDirection) override;
    void Mirror(int ax, int ay, BOOL bHorizontal) override;
    void ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom) override;
    void Rotate(double c, double s, int cx, int cy) override;
    void RotateAbout(double c, double s, int cx, int cy) override;
    void RotateSaved(double c, double s, int cx, int cy) override;
    void SaveCoords(int cx, int cy) override;
    void SaveFrameCoords(int cx, int cy) override;
    void FreeSavedCoords(CObjectView* pView) override;
    void FreeFrameCoords(CObjectView* pView) override;
    void RemoveRotation(CObjectView* pView) override;
    // Toggles the view between the select tool and the rotate tool, whose handles turn the shape.
    void OnEditProperties(CObjectView* pView) override;
    virtual void EnterRotateMode(CObjectView* pView);
    void RotateInDocument(double angle, int cx, int cy);
    void GetCenter(CPoint& center) override;
    void GetCorners(CPoint corners[4]) override;
    void GetSize(CSize& size) override;
    void OnContextMenu(CObjectView* pView, CPoint point) override;
    void SetPen(OutlineRecord outline) override;
    void SetFill(FillRecord* pFill) override;
    void ModifyPen(int nWhat, DWORD style, int width, COLORREF colour, int dashPattern, int extra) override;
    void UpdateEffects(CObjectView* pView) override;
    BOOL HasPassiveEffects(int /*x*/) override { return m_pEffects != nullptr; }
    void ApplyPassiveEffects(CObjectView* pView) override;
    void GetEffectFlags(LONG flags[7]) override;
    void RemoveEffects(CObjectView* pView, LONG flags[7]) override;
    void RestoreEffects(CObjectView* pView, int nExtra, CTelvaObj* pObj, CUndoAction* pRecord) override;
    // Shadow through the Shadow page, with undo; the open roll-up follows the newest effect.
    void ApplyShadow(CObjectView* pView, int nCode, LPARAM lParams) override;
    void UndoShadow(CObjectView* pView, CUndoAction* pRecord) override;
    void RedoShadow(CObjectView* pView, CUndoAction* pRecord) override;
    // Extrude through its roll-up, with undo (DrawAutoShapeExtrude.cpp).
    void ApplyExtrude(CObjectView* pView, int nCode, LPARAM lParams) override;
    void UndoExtrude(CObjectView* pView, CUndoAction* pRecord) override;
    void RedoExtrude(CObjectView* pView, CUndoAction* pRecord) override;
    void UpdateEffectPanels(CObjectView* pView) override;
    void ApplyContour(CObjectView* pView, int nCode, LPARAM lParams) override;
    void UndoContour(CObjectView* pView, CUndoAction* pRecord) override;
    void RedoContour(CObjectView* pView, CUndoAction* pRecord) override;
    BOOL CanApplyEffect(int nKind, int nExtra) override;
    void OnUpdateEffects(int nKind, CCmdUI* pCmdUI, int nIgnored) override;
    void BuildEffectPath(CPtrArray& polygons) override;
    void ApplyEffectPath(CPtrArray& polygons, BOOL bSplit) override;

    // ---- Embedded text (DrawAutoShapeText.cpp) ------------------------------------------------
    // The text block, through the interface the text layer gives it; null without text.
    CAutoShapeText* GetShapeText() const;
    // The block on the kind's text area of the frame as it stands now.
    void RefitTextToFrame();
    void AddText(CObjectView* pView) override;
    void DetachText(CObjectView* pView, CUndoAction* pRecord) override;
    void ReattachText(CObjectView* pView, CUndoAction* pRecord) override;
    void BeginTextEdit(CObjectView* pView, BOOL bFlag) override;
    void BeginTextEditAt(CObjectView* pView, int nPosition, BOOL bSelect) override;
    void EndTextEdit(CObjectView* pView) override;
    void StopTextDrag();
    void DrawTextContent(CDC* pDC, CObjectView* pView) override;
    void OnKeyDown(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnChar(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnLButtonDown(CObjectView* pView, UINT nFlags, int x, int y) override;
    void OnLButtonDblClk(CObjectView* pView, UINT nFlags, int x, int y) override;
    void OnMouseMove(CObjectView* pView, UINT nFlags, int x, int y) override;
    void EndDrag(CObjectView* pView) override;
    void SetCaretFromPoint(CObjectView* pView, UINT nFlags, int x, int y) override;
    void UpdateCaret(CObjectView* pView) override;
    void OnSetFocus(CObjectView* pView) override;
    void OnKillFocus(CObjectView* pView) override;
    void OnHideCaret(CObjectView* pView) override;
    void OnShowCaret(CObjectView* pView) override;
    void OnToolChanged(CObjectView* pView) override;
    void OnEditCopy(CObjectView* pView) override;
    void OnEditPaste(CObjectView* pView) override;
    void OnEditClear(CObjectView* pView) override;
    void OnEditSelectAll(CObjectView* pView) override;
    void OnUpdateEditCopy(CCmdUI* pCmdUI) override;
    void OnUpdateEditPaste(int nValue, CCmdUI* pCmdUI) override;
    void InsertSymbol(CObjectView* pView, UINT nChar, LPCSTR fontName) override;
    void InsertRecordText(CObjectView* pView, CUndoAction* pRecord) override;
    void DeleteRecordText(CObjectView* pView, CUndoAction* pRecord) override;
    void SwapPasteText(CObjectView* pView, CUndoAction* pRecord) override;
    void RedoEditPaste(CObjectView* pView, CUndoAction* pRecord) override;
    void UndoInsertChars(CObjectView* pView, CUndoAction* pRecord) override;
    void RedoInsertChars(CObjectView* pView, CUndoAction* pRecord) override;
    void SwapEditText(CObjectView* pView, CUndoAction* pRecord) override;
    void UndoTextEdit(CObjectView* pView, CUndoAction* pRecord) override;
    void RedoTextEdit(CObjectView* pView, CUndoAction* pRecord) override;
    void UndoEditPaste(CObjectView* pView, int nPosition, int nCount) override;
    void SetCharFormat(CObjectView* pView, CharFormat* pFormat) override;
    void SetParaFormat(CObjectView* pView, ParaFormat* pFormat) override;
    void ApplyStyle(CObjectView* pView, ParagraphStyle* pStyle) override;
    void ApplyParagraphStyle(CObjectView* pView, ParagraphStyle* pStyle) override;
    void ReapplyCharFormats(CObjectView* pView, CUndoAction* pRecord) override;
    void RestoreCharFormats(CObjectView* pView, CUndoAction* pRecord) override;
    void UndoParaFormat(CObjectView* pView, CUndoAction* pRecord) override;
    void UndoRangeFormat(CObjectView* pView, CUndoAction* pRecord) override;
    void UndoTextAttr(CObjectView* pView, CUndoAction* pRecord) override;
    void RedoTextAttr(CObjectView* pView, CUndoAction* pRecord) override;
    void UndoTextAttr2(CObjectView* pView, CUndoAction* pRecord) override;
    void RedoTextAttr2(CObjectView* pView, CUndoAction* pRecord) override;
    void UndoVertAlign(CObjectView* pView, CUndoAction* pRecord) override;
    void RedoVertAlign(CObjectView* pView, CUndoAction* pRecord) override;
    void SaveVertAlign(CUndoAction* pRecord) override;
    void SetVertAlign(CObjectView* pView, int nAlign) override;
    void SetTextInsets(CObjectView* pView, int left, int top, int right, int bottom) override;
    void GetCharFormat(CharFormat* pFormat, BOOL* pAgree, int nFlag) override;
    void GetParaFormat(ParaFormat* pFormat, BOOL* pValid, int nFlag) override;
    void GetFirstCharFormat(CharFormat* pFormat) override;
    void GetVertAlign(short* pAlign, int* pValid, int nExtra) override;
    void GetTextInsets(CRect& insets) override;
    void GetTextOffset(CRect& offset) override;
    void GetTextRect(CRect& rect) override;
    void CollectExportFonts(CObjectView* pView) override;
    int GetSelText(CString& text) override;
    int InsertText(CObjectView* pView, CString text, int nPosition) override;
    int InsertFormattedText(CObjectView* pView, CObject* pRecord) override;
    void GetSelectedText(CString& text) override;
    void GetSel(int* pStart, int* pEnd) override;
    void GetWordCount(CObjectView* pView, int* pCount) override;
    BOOL IsSelEqual(LPCSTR text, BOOL bMatchCase) override;
    BOOL FindNext(CObjectView* pView, LPCSTR text, DWORD flags, int nDirection) override;
    BOOL FindNextObject(CTelvaObj** ppObj, CObjectView* pView, LPCSTR text) override;
    void ReplaceSel(CObjectView* pView, LPCSTR text) override;
    void ReplaceAll(CObjectView* pView, LPCSTR findText, LPCSTR replaceText, DWORD flags) override;
    // A shape with text answers for its text block (DrawAutoShapeFind.cpp).
    BOOL ContainsFindText(LPCSTR text, BOOL bMatchCase) override;
    void GetWordCountLabel(CString& label) override;
    int DoSpellCheck(CObjectView* pView) override;
    int SpChange(CObjectView* pView) override;
    int SpChangeNext(CObjectView* pView) override;
    int SpChangeAll(CObjectView* pView) override;
    int SpIgnore(CObjectView* pView) override;
    int SpIgnoreAll(CObjectView* pView) override;
    int SpIgnoreAll2(CObjectView* pView) override;
    BOOL HasParagraphs() override;
    BOOL UsesTextRuler() override;
    BOOL HasTextContent() override;
    // The view hands keys to the selection only while it edits text, so the shape answers for
    // its block.
    BOOL IsEditingText(CObjectView* pView) override;

    // ---- One-line answers ------------------------------------------------------------------
    int GetObjectKind() override { return 2; }
    BOOL IsLinkTarget(CObjectView* pView, UINT nFlags, int x, int y) override;
    BOOL IsTextObject() override { return m_pTextBlock != nullptr; }
    BOOL IsTextBlock() override { return m_pTextBlock != nullptr; }
    BOOL HasText() override { return m_pTextBlock != nullptr; }
    BOOL CanAddText() override { return m_pTextBlock == nullptr; }
    BOOL CanConvertToCurve() override { return m_pTextBlock == nullptr; }
    BOOL CanBeFrameShape() override { return m_pTextBlock == nullptr; }
    BOOL CanFitText() override { return TRUE; }
    BOOL CanFill() override { return TRUE; }
    BOOL CanOutline() override { return TRUE; }
    BOOL CanContour() override { return TRUE; }
    BOOL CanBlend() override { return TRUE; }
    BOOL CanExportSelected() override { return TRUE; }
    BOOL CanWrapText() override { return TRUE; }
    BOOL CanMirror() override { return FALSE; }
    BOOL CanCombine() override { return m_pEffects == nullptr && m_pTextBlock == nullptr; }
    BOOL HasNoEffects() override { return m_pEffects == nullptr; }

    // ---- Fields -----------------------------------------------------------------------------
    CPoint m_corners[4];
    CPoint m_adjust[kMaxAdjust];
    int m_kind;
    CTelvaObj* m_pTextBlock;         // owned: the embedded text, a block of the text layer
    DoublePoint* m_pSavedCorners;    // owned: four offsets while a transform runs
    DoublePoint* m_pSavedAdjust;     // owned: two offsets while a transform runs
    CPassiveEffects* m_pEffects;     // owned
    // The centre the saved offsets are about, while they exist, and the frame angle they were
    // saved in (0 for offsets in the document's axes).
    CPoint m_savedCentre;
    double m_savedAngle = 0.0;

private:
    // While the text is edited: the corners and adjustment points at rest, and as straightening
    // left them, so that ending the edit gives back exactly the shape at rest.
    struct TextEditPose {
        CPoint corners[4];
        CPoint adjust[kMaxAdjust];
    };
    TextEditPose m_restPose;
    TextEditPose m_straightPose;
    BOOL m_bStraightForText = FALSE;
    void StraightenForText(CObjectView* pView);
    void TurnBackAfterText(CObjectView* pView);
    void KeepPose(TextEditPose& pose) const;
    BOOL IsInPose(const TextEditPose& pose) const;
    int SpellStepAnswer(int nAnswer) const;
    void DeleteSaved();
    void NotifyEffectsOfPen();
    // The adjustment after a frame change: a in frame coordinates about the anchor, the old
    // and the new corners, the old and new sides.
    void FollowAdjust(DoublePoint& a, const DoublePoint old[4], const DoublePoint now[4], double w0, double h0,
                      double w1, double h1, int nHandle, BOOL bInFrame) const;
    void RefitText(double sinA, double cosA);
    void DrawBody(CDC* pDC, CObjectView* pView);
    void DrawFrontFace(CDC* pDC, CObjectView* pView);
    void DrawWireframeView(CDC* pDC, CObjectView* pView);
    BOOL GetTestPoint(const CRect& rect, CPoint& point) const;
};
