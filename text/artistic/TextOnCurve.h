// Text on a path: one artistic text whose glyphs stand along the first subpath of one curve,
// from a start position on it. The object owns both and passes most work to one of them: to the
// text while the view edits text (where the start mark is dragged along the curve), to the curve
// under the shape tool (after which the glyphs are placed again), to both for transformations.
#pragma once

#include "model/TelvaObj.h"
#include "text/artistic/TextPathPlacement.h"
#include "undo/TextPathVisibility.h"

class CArtisticTextBlock;
class CDrawBezier;
class CCurveSubpath;

class CTextOnCurve : public CTelvaObj, public CTextPathVisibility {
    DECLARE_SERIAL(CTextOnCurve)
public:
    // The start mark: a square of this many client pixels on every side of the start point.
    static constexpr int kStartMarkPixels = 4;
    // The general object menu.
    static constexpr UINT kContextMenu = 112;
    // The node commands that reach the curve's nodes from the keyboard.
    static constexpr UINT kNodeKeys[] = {0x25, 0x26, 0x27, 0x28, 0x2E};   // arrows, Delete
    // The node command the path refuses (the curve's Add Text).
    static constexpr UINT kRefusedNodeCommand = 1024;

    CTextOnCurve();
    explicit CTextOnCurve(const CRect& bounds);
    // Fit Text to Path: takes both objects, binds the text to this object and takes the text's
    // effects off; placement values 1, 0, 0, 1 and the start at (0, 0.0).
    CTextOnCurve(const CRect& bounds, CArtisticTextBlock* pText, CDrawBezier* pCurve);
    ~CTextOnCurve() override;
    CTextOnCurve(const CTextOnCurve&) = delete;
    CTextOnCurve& operator=(const CTextOnCurve&) = delete;

    // ---- Parts (TextOnCurve.cpp) -----------------------------------------------------------------
    CArtisticTextBlock* GetText() const { return m_pText; }
    CDrawBezier* GetPathCurve() const { return m_pCurve; }
    const TextPathPlacement& GetPlacement() const { return m_placement; }
    // The placement values as a document stored them (the start as given, not yet checked).
    void SetPlacement(const TextPathPlacement& placement) { m_placement = placement; }
    TextPathStart GetStartPosition() const { return m_placement.start; }
    BOOL IsPathShown() const { return m_placement.showPath != 0; }
    // The first subpath of the curve, or null when there is none.
    CCurveSubpath* GetPathSubpath() const;
    // The last segment index of the first subpath (-1 without one).
    int GetLastPathSegment() const;
    // An invalid start is put at the start of segment 0 and kept so.
    void ValidateStartPosition();
    CPoint GetStartPoint() const;

    // ---- The record and copies (TextOnCurve.cpp) -------------------------------------------------
    void Serialize(CArchive& ar) override;
    CTelvaObj* Clone() override;
    CTelvaObj* CloneInto(CTelvaDoc* pDoc) override;
    void RecalcBounds() override;

    // ---- Placement (TextOnCurve.cpp) -------------------------------------------------------------
    // The text's glyphs laid along the path for the view, then the bounds.
    virtual void PlaceTextOnPath(CObjectView* pView);
    void GetPathTextParams(int* pMode, int* pSecond, int* pDirection, int* pShowPath) override;
    CTelvaObj* GetCurve() override;
    // The undo record's placement: the start position as its three packed values.
    void SetPathTextParams(CObjectView* pView, int a, int b, int c) override;
    void SetStartPosition(CObjectView* pView, const TextPathStart& start);
    // The first nearest of the sampled path points to (x, y) becomes the start position.
    void NearestStartPosition(CObjectView* pView, int x, int y);

    // ---- Show and separate (TextOnCurveShowSeparate.cpp) -------------------------------------------
    void InvertPathShown() override;
    void ToggleShowPath(CObjectView* pView);
    // Puts the text and the curve on the current page in this object's place and selected; this
    // object owns nothing afterwards and the caller deletes it.
    void SeparateFromPath(CObjectView* pView);

    // ---- Drawing, handles and hit testing (TextOnCurveDraw.cpp) ---------------------------------
    void Draw(CDC* pDC, CObjectView* pView) override;
    void DrawWireframe(CDC* pDC, CObjectView* pView) override;
    void DrawTracker(CDC* pDC, int nState, CObjectView* pView) override;
    // The yellow square on the start point, only while the view edits text.
    void DrawStartMark(CDC* pDC, CObjectView* pView);
    int GetHandleCount(CObjectView* pView) const;
    CPoint GetHandle(int nHandle, CObjectView* pView) const;
    CRect GetHandleRect(int nHandle, CObjectView* pView) const;
    // The first handle whose rectangle holds the point (right and bottom exclusive), else 0.
    int GetStartHandleAt(int x, int y, CObjectView* pView) const;
    int HitTest(int x, int y, CObjectView* pView, BOOL bSelected, CPoint* pHandlePoint) override;
    BOOL Intersects(const CRect& rect, CObjectView* pView, int nFlag) override;
    BOOL HitTestShape(const CRect& rect, CObjectView* pView, int nFlag) override;
    HCURSOR GetHandleCursor(int nHandle, CObjectView* pView) override;
    BOOL SetHandleCursor(CObjectView* pView, int x, int y) override;

    // ---- Mouse, keys and the start-mark drag (TextOnCurveMouse.cpp) --------------------------------
    void OnLButtonDown(CObjectView* pView, UINT nFlags, int x, int y) override;
    void OnMouseMove(CObjectView* pView, UINT nFlags, int x, int y) override;
    void EndDrag(CObjectView* pView) override;
    void OnLButtonDblClk(CObjectView* pView, UINT nFlags, int x, int y) override;
    void OnKeyDown(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnChar(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    BOOL IsDraggingStart() const { return m_bDraggingStart != 0; }

    // ---- Node editing of the path (TextOnCurveMouse.cpp) -------------------------------------------
    void DoNodeOperation(int nOperation, CObjectView* pView) override;
    void RestoreNodes(CUndoAction* pRecord, CObjectView* pView) override;
    void UndoNodeOperation(CObjectView* pView, CUndoAction* pRecord) override;
    void DragHandle(int nHandle, int x, int y, CObjectView* pView) override;
    void SelectNodesInRect(int left, int top, int right, int bottom, CObjectView* pView) override;
    void OnUpdateNodeCommand(UINT nID, CCmdUI* pCmdUI, CObjectView* pView) override;

    // ---- Transformations (TextOnCurveTransform.cpp) --------------------------------------------
    void Offset(int dx, int dy) override;
    void Rotate(double c, double s, int cx, int cy) override;
    void RotateAbout(double c, double s, int cx, int cy) override;
    void Flip(int cx, int cy, int nDirection) override;
    void Mirror(int ax, int ay, BOOL bHorizontal) override;
    void RotateSaved(double c, double s, int cx, int cy) override;
    void SaveCoords(int cx, int cy) override;
    void FreeSavedCoords(CObjectView* pView) override;
    // The curve only; the text keeps its size and is placed again along the changed curve.
    void ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom) override;
    void SkewSaved(int cx, int cy, double factor, BOOL bHorizontal) override;
    void Skew(int cx, int cy, double factor, BOOL bHorizontal) override;
    void ReapplyCharFormats(CObjectView* pView, CUndoAction* pRecord) override;

    // ---- Editing the text (TextOnCurveText.cpp) ------------------------------------------------
    void EndTextEdit(CObjectView* pView) override;
    void BeginTextEdit(CObjectView* pView, BOOL bFlag) override;
    void BeginTextEditAt(CObjectView* pView, int nPosition, BOOL bSelect) override;
    BOOL IsEditingText(CObjectView* pView) override;
    void UpdateTextUI() override;
    void OnContextMenu(CObjectView* pView, CPoint point) override;

    // ---- Forwarded to the text (TextOnCurveText.cpp) ---------------------------------------------
    void OnUpdateEditCopy(CCmdUI* pCmdUI) override;
    void OnUpdateEditPaste(int nIgnored, CCmdUI* pCmdUI) override;
    void OnToolChanged(CObjectView* pView) override;
    void UpdateCaret(CObjectView* pView) override;
    void OnSetFocus(CObjectView* pView) override;
    void OnKillFocus(CObjectView* pView) override;
    void OnHideCaret(CObjectView* pView) override;
    void OnShowCaret(CObjectView* pView) override;
    void SetCharFormat(CObjectView* pView, CharFormat* pFormat) override;
    void SetParaFormat(CObjectView* pView, ParaFormat* pFormat) override;
    void GetCharFormat(CharFormat* pFormat, BOOL* pAgree, int nFlag) override;
    void GetParaFormat(ParaFormat* pFormat, BOOL* pValid, int nFlag) override;
    void SwapEditText(CObjectView* pView, CUndoAction* pRecord) override;
    void OnEditCopy(CObjectView* pView) override;
    void OnEditPaste(CObjectView* pView) override;
    void OnEditClear(CObjectView* pView) override;
    void OnEditSelectAll(CObjectView* pView) override;
    void GetPaths(CObArray& paths) override;
    void ConvertToCurve(CTelvaObj* pCurve) override;
    void GetFill(FillRecord* pFill) override;
    void GetPen(OutlineRecord* pOutline) override;
    void GetSelectedText(CString& text) override;
    BOOL IsSelEqual(LPCSTR text, BOOL bMatchCase) override;
    void GetSel(int* pStart, int* pEnd) override;
    BOOL FindNext(CObjectView* pView, LPCSTR text, DWORD flags, int nDirection) override;
    BOOL FindNextObject(CTelvaObj** ppObj, CObjectView* pView, LPCSTR text) override;
    void ReplaceSel(CObjectView* pView, LPCSTR text) override;
    void ReplaceAll(CObjectView* pView, LPCSTR findText, LPCSTR replaceText, DWORD flags) override;
    int DoSpellCheck(CObjectView* pView) override;
    int SpChange(CObjectView* pView) override;
    int SpChangeAll(CObjectView* pView) override;
    int SpIgnore(CObjectView* pView) override;
    int SpIgnoreAll(CObjectView* pView) override;
    // Only when there is a text.
    void SetPen(OutlineRecord outline) override;
    void SetFill(FillRecord* pFill) override;
    void ModifyPen(int nWhat, DWORD style, int width, COLORREF colour, int dashPattern, int extra) override;
    void InsertSymbol(CObjectView* pView, UINT nChar, LPCSTR fontName) override;
    void InsertSymbol(CObjectView* pView, UINT nChar, LPCSTR faceName, BYTE charSet);
    void GetWordCount(CObjectView* pView, int* pCount) override;
    void GetWordCountLabel(CString& label) override;

    // ---- Forwarded to the curve (TextOnCurveText.cpp) --------------------------------------------
    void GetStartPoint(CPoint& point, int nSubpath) override;
    void GetSelectedNodes(CUIntArray& nodes) override;
    void GetEffectFlags(LONG flags[7]) override;
    void RemoveEffects(CObjectView* pView, LONG flags[7]) override;
    void FreeEffectData(int x) override;
    void GetPathBounds(CRect& rect) override;
    int GetObjectKind() override;

    // ---- Export: the curve while the path is shown, then the text (TextOnCurveText.cpp) ----------
    void WriteAI(CObjectView* pView, CDC* pDC) override;
    void WritePDF(CObjectView* pView, CDC* pDC) override;
    void WriteEPS(CObjectView* pView, CDC* pDC) override;
    void CollectPDFResources(CObjectView* pView) override;

    // ---- Constant answers --------------------------------------------------------------------------
    BOOL IsSingleLineText() override { return TRUE; }
    BOOL UsesTextRuler() override { return TRUE; }
    BOOL IsTextObject() override { return TRUE; }
    BOOL IsComplex() override { return TRUE; }
    BOOL CanOutline() override { return TRUE; }
    BOOL CanFill() override { return TRUE; }
    BOOL IsTextOnCurve() override { return TRUE; }
    BOOL CanConvertToCurve() override { return TRUE; }
    BOOL CanWrapText() override { return TRUE; }
    BOOL CanMirror() override { return FALSE; }
    BOOL HasBothEnds() override { return FALSE; }
    BOOL HasText() override { return m_pText != nullptr; }
    BOOL CanEditNodes() override { return m_pCurve != nullptr; }

private:
    // The view edits text: the edit-text tool, this object alone selected and editing.
    static BOOL IsViewEditingText(CObjectView* pView);
    // The start-mark half size: kStartMarkPixels client pixels in document units.
    static int GetStartMarkHalf(CObjectView* pView);
    // The text's glyphs placed again along the whole path.
    void PlaceAllGlyphs(CObjectView* pView);
    // The text redrawn at once on a prepared DC: its editing painter and its caret mark.
    void RepaintTextNow(CObjectView* pView);
    // Binds the text to this object (or nothing).
    void BindText(CArtisticTextBlock* pText);
    void DrawStartMarkOn(CDC* pDC, CObjectView* pView);
    // Both parts' passes of a transformation, then the bounds.
    template <class Step>
    void TransformParts(Step step);

    TextPathPlacement m_placement;
    TextPathStart m_dragOrigin;                // the start as a start-mark drag found it; not stored
    CArtisticTextBlock* m_pText = nullptr;     // owned
    CDrawBezier* m_pCurve = nullptr;           // owned; only its first subpath is used
    LONG m_bDraggingStart = 0;                 // from the press on the start mark to the release
};
