// Artistic text: a short text of one or more lines whose characters are held as TrueType glyph
// outlines in document twips, filled and outlined like any shape. The outlines are stored with
// the document, so a document shows its artistic text without the fonts that made it.
//
// The class is split by topic, each topic a section below and its own sources
// (ArtisticTextBlock<Topic>*.cpp): ArtisticTextBlock.cpp holds the object and its record.
#pragma once

#include <memory>
#include <vector>

#include "core/DoublePoint.h"
#include "model/DrawPenBrush.h"
#include "text/artistic/ArtLineMetrics.h"

class CArtTextEditState;
struct CArtTransformSave;
struct CBezierSegment;
class CCurveCore;
class CCurveSubpath;
class CEffectBase;
struct CGlyphPathPlacement;
struct CPathWalkState;
class CEffects;
class CGlyphContour;
class CGlyphCurve;
class CGlyphOutline;
class CPalette;
class CPassiveEffects;
class CTextOnCurve;
class CUndoCharFormat;
class CUndoTextState;
struct GLYPHMETRICS;
struct MAT2;
struct OUTLINETEXTMETRIC;

class CArtisticTextBlock : public CDrawPenBrush {
    DECLARE_SERIAL(CArtisticTextBlock)
public:
    // Glyph outlines are taken from a font this many times the character size, so that integer
    // twips keep the detail of small characters.
    static constexpr LONG kGlyphScale = 10;
    // What the next incremental layout must redo.
    static constexpr LONG kLayoutAppended = 0;   // a character was appended before the final return
    static constexpr LONG kLayoutInserted = 1;   // a character was inserted before another one
    static constexpr LONG kLayoutAll = 2;        // every line is laid out again
    // Alignments of the lines; justified lines are laid out like left ones.
    static constexpr LONG kAlignLeft = 1;
    static constexpr LONG kAlignCentre = 2;
    static constexpr LONG kAlignRight = 4;
    static constexpr LONG kAlignJustify = 8;
    static constexpr int kFramePointCount = 6;
    // The frame is an inch square that the object's transformations carry along.
    static constexpr int kFrameSide = 1440;

    // ==== Object and record (ArtisticTextBlock.cpp, ArtisticTextBlockRecord.cpp) =============
    // For the archive: nothing set that Serialize reads.
    CArtisticTextBlock();
    // A new text at the rectangle: "\r" in one run of the default character format.
    explicit CArtisticTextBlock(const CRect& rect);
    ~CArtisticTextBlock() override;

    // Glyph i of the glyphs, or NULL past either end.
    CGlyphOutline* GetGlyph(int nIndex) const;
    int GetTextLength() const { return m_strText.GetLength(); }
    CharFormat* GetStyleRun(int nIndex) const;

    // The glyph of the closing carriage return and the frame, right after the rectangle
    // constructor: the artistic-text tool and the exporters' glyph writer call it once.
    void InitGlyphs(CObjectView* pView);
    // Sets the six frame points from the top-left point of the first glyph.
    void SetFrameFromFirstGlyph();

    void Serialize(CArchive& ar) override;
    void StoreRecord(CArchive& ar, int version, BOOL styleForm);
    void LoadRecord(CArchive& ar, int version, BOOL styleForm);
    // A record read into an object that already held content replaces it whole.
    void ClearLoadedContent();
    // The distortion effect count the record stores: 0 without effects or without the glyph
    // sets that must come with them.
    WORD GetStoredDistortionCount() const;
    // The copy shows the distorted glyphs as plain glyphs; it takes no distortion effects, no
    // path binding and no edit state.
    CTelvaObj* Clone() override;
    CTelvaObj* CloneInto(CTelvaDoc* pDoc) override;
    static constexpr LPCSTR kWordCountLabel = "Words in the artistic text:";
    void GetWordCount(CString& label, int* pCount);
    void GetWordCount(CObjectView* pView, int* pCount) override;
    void GetWordCountLabel(CString& label) override { label = kWordCountLabel; }

    BOOL IsComplex() override { return m_pDistortion != nullptr; }
    BOOL IsTextObject() override { return m_pDistortion == nullptr && m_pPassiveEffects == nullptr; }
    BOOL CanCombine() override { return m_pPassiveEffects == nullptr; }
    BOOL HasPassiveEffects(int /*x*/) override { return m_pPassiveEffects != nullptr; }
    int GetObjectKind() override { return 1; }
    BOOL UsesTextRuler() override { return TRUE; }
    BOOL CanFill() override { return TRUE; }
    BOOL CanOutline() override { return TRUE; }
    BOOL CanWrapText() override { return TRUE; }
    BOOL CanMirror() override { return FALSE; }
    BOOL CanContour() override { return TRUE; }
    BOOL CanConvertToCurve() override { return TRUE; }
    BOOL HasText() override { return TRUE; }
    BOOL IsArtisticText() override { return TRUE; }

    // ==== Glyph building (ArtisticTextBlockGlyphBuild*.cpp) ==================================
    // Frees a glyph with its contours, curves and saved copies (NULL does nothing).
    static void FreeGlyph(CGlyphOutline* pGlyph);
    // Frees glyph i of the glyphs and clears its slot; an index past the end does nothing.
    void FreeGlyphAt(int nIndex);
    // Frees every glyph of the array and empties it.
    static void FreeGlyphsIn(CPtrArray& glyphs);
    // The same, then deletes the array and clears the pointer (NULL does nothing).
    static void DeleteGlyphArray(CPtrArray*& pGlyphs);
    // Deep copy into an empty glyph: points, contours, curves and their points; neither the saved
    // copies nor the path angle. The second form copies glyph nSource of the glyphs.
    static void CopyGlyph(CGlyphOutline* pDest, const CGlyphOutline* pSource);
    void CopyGlyph(CGlyphOutline* pDest, int nSource) const;
    // Sizes the destination (freeing what it held) to the source and fills it with new copies.
    static void CopyGlyphArray(CPtrArray& dest, const CPtrArray& source);
    // Overwrites the coordinates of a glyph with those of one of the same shape, without
    // allocating; FALSE when the shapes differ. The array form does it glyph by glyph for two
    // arrays of equal length.
    static BOOL CopyGlyphCoords(CGlyphOutline* pDest, const CGlyphOutline* pSource);
    static BOOL CopyGlyphCoords(CPtrArray& dest, const CPtrArray& source);
    // Moves every point of a glyph built at the font origin (y up) to the baseline origin
    // (x, y) in document coordinates (y down).
    static void FlipGlyphToOrigin(CGlyphOutline* pGlyph, int x, int y);
    // The glyph of one character in the format at ten times its size, its baseline origin at
    // (x, y). A character without outline, or one whose outline cannot be had, gets an empty
    // glyph with its cell, so that it still advances the line.
    void BuildGlyph(CObjectView* pView, CDC* pDC, UINT nChar, CGlyphOutline* pGlyph, int x, int y,
                    const CharFormat& format);
    // The same in the font the caller selected, with its metrics, DPI pair (device units per
    // inch), target pair (twips per inch) and matrix: 1, or 0 when the outline cannot be had.
    int BuildGlyphWithMatrix(CObjectView* pView, CDC* pDC, UINT nChar, CGlyphOutline* pGlyph, int x, int y,
                             const CSize& dpi, const CSize& target, const MAT2& matrix,
                             const OUTLINETEXTMETRIC& metrics);
    // A glyph without outline that keeps the character's cell, at the baseline origin (x, y).
    void MakeEmptyGlyph(CObjectView* pView, CDC* pDC, UINT nChar, CGlyphOutline* pGlyph, int x, int y,
                        const OUTLINETEXTMETRIC& metrics);
    // The ten reference points in font coordinates (y up) from the advance and the font's
    // ascent, descent and line gap; the saved copy is dropped.
    static void SetGlyphMetrics(CObjectView* pView, CGlyphOutline* pGlyph, const GLYPHMETRICS& glyphMetrics,
                                const OUTLINETEXTMETRIC& metrics);
    // The device units per inch of glyph outlines: the printer's, or the screen's at the zoom.
    static CSize GetGlyphDpi(CObjectView* pView, CDC* pDC);
    // The offset along the path direction P0 to P2 that fitting text to a path gives a glyph at
    // distance c from P0 towards P1; with P1 = P0 the segment's second control point stands in.
    static double GetPathOffset(const CPoint& p1, const CPoint& p0, const CPoint& p2, double c, int nSegment,
                                const CPtrArray& segments);

    // ==== Drawing (ArtisticTextBlockDraw*.cpp) ===============================================
    // Drag feedback draws the wireframe; the edit-text tool's edit the editing painter; any other
    // drawing the text with its fill, outline and effects (on a printer without paragraph signs).
    void Draw(CDC* pDC, CObjectView* pView) override;
    void DrawWithEffects(CDC* pDC, CObjectView* pView);
    // Fills the flattened contours with the brush the caller selected, or through the fill
    // renderer, in one poly-polygon (the counters of letters stay holes), then strokes them.
    void FillGlyphOutlines(CDC* pDC, CObjectView* pView);
    // Strokes the flattened contours with the selected pen.
    void DrawShape(CDC* pDC, CObjectView* pView) override;
    void DrawWireframe(CDC* pDC, CObjectView* pView) override;
    // Wireframe View on the screen: the passive effects, then the contours in black hairlines
    // unless an extrusion's face stands in for them.
    void DrawSimple(CDC* pDC, CObjectView* pView);
    // The distortion effect's tracker while the shape tool edits it; nothing otherwise.
    void DrawTracker(CDC* pDC, int nState, CObjectView* pView) override;
    // One new polygon (a PolygonRecord) per contour of every glyph but carriage returns and
    // spaces, in text order, flattened by the step length; FreePolylines frees them.
    void FlattenGlyphs(CPtrArray& polylines, int nStep) const;
    static void FreePolylines(CPtrArray& polylines);
    // The contour from its start point round to it again, each quadratic piece in about one
    // point per step length; the point count.
    static int FlattenContourByLength(const CGlyphContour& contour, std::vector<POINT>& points, int nStep);
    // The same with a fixed number of steps per piece, written from points[nFirst] on (room for
    // CountFlatPoints points); the index after the last point written.
    static int FlattenContour(const CGlyphContour& contour, POINT* points, int nFirst, int nSteps);
    static int CountFlatPoints(const CGlyphContour& contour, int nSteps);
    // The quadratic pieces of a B-spline curve that starts at the point: (start, control, end)
    // triples appended in order, each inner end the midpoint of two controls.
    static void GetQuadraticPieces(const POINT& start, const CGlyphCurve& curve, std::vector<POINT>& pieces);
    // Fills glyph i with the brush and pen selected in the DC; nothing for a carriage return, a
    // space, an index past the last glyph or a glyph without contours.
    void DrawGlyphOutline(CObjectView* pView, CDC* pDC, int nGlyph, int nSteps) const;
    // Steps per piece for one glyph: half its cell height in client pixels, at least 2.
    static int GetGlyphStepCount(CObjectView* pView, const CGlyphOutline& glyph);
    // On a palette screen selects and realises the application's palette; the palette selected
    // before, or null when nothing was selected.
    static CPalette* SelectAppPalette(CDC* pDC);
    // The flattening step of the drawing: one device pixel (three in Wireframe and Draft View),
    // the handle size while a page is rendered into a picture.
    static int GetDrawStep(CDC* pDC, CObjectView* pView);
    // The glyph of character i draws: it has contours and is neither a carriage return nor a space.
    BOOL IsGlyphDrawn(int nIndex) const;

    // ==== Effect data (ArtisticTextBlockEffects*.cpp) ========================================
    // One new polygon per contour of every glyph but returns and spaces, flattened by 20 twips;
    // ApplyEffectPath the same without repeated points. The passive effects are built from it.
    void BuildEffectPath(CPtrArray& polygons) override;
    void ApplyEffectPath(CPtrArray& polygons, BOOL bSplit) override;
    // The outline as closed Bezier subpaths, through a curve the text is converted into.
    void GetBooleanPaths(CObArray& paths) override;
    void GetEffectFlags(LONG flags[7]) override;
    // The last distortion effect is of the kind.
    BOOL IsLastEffect(int nKind) override;
    // Removes the flagged effects (the last distortion effect, then contour, extrude, clips,
    // shadow) into one "Remove effects" undo record; none when nothing flagged is attached.
    void RemoveEffects(CObjectView* pView, LONG flags[7]) override;
    void RestoreEffects(CObjectView* pView, int nExtra, CTelvaObj* pObj, CUndoAction* pRecord) override;
    // Takes the last distortion effect off: the glyphs become those before it (the glyphs as
    // typed after the only one); the caller owns the effect.
    CEffectBase* DetachLastDistortion();
    // Puts a distortion effect on as the last one, keeping the glyphs before it.
    void AttachDistortion(CEffectBase* pEffect);
    // Deletes the distortion effects and the glyph sets behind them; the glyphs stay.
    void FreeEffectData(int x) override;
    // The same and the passive effects too, without undo, for the text a path takes.
    void RemoveAllEffects();
    void UpdateEffectPanels(CObjectView* pView) override;
    void OnNodeToolSelect(CObjectView* pView) override;
    void OnNodeToolDeselect() override;

    // ==== Outline export (ArtisticTextBlockOutlineExport*.cpp) ===============================
    // One character of text exported as curves into the export the view runs: its glyph at
    // 0.943 of the character size with its baseline origin at (x, y) twips, one compound path
    // filled in the format's colour, turned by the angle (radians) about (cx, cy). A blank, a
    // character without outline and one whose outline cannot be had write nothing.
    void WriteGlyphRunAI(CObjectView* pView, CDC* pDC, UINT nChar, int x, int y, const CharFormat* pFormat, int cx,
                         int cy, double angle);
    // The character size a glyph is written at: the format's, halved for the raised and lowered
    // scripts.
    static int GetOutlineExportSize(const CharFormat& format);
    // Device units per inch of twips as the DC maps them, so that outlines measured on any DC
    // come out in twips.
    static CSize GetMappedGlyphDpi(CDC* pDC);

    // ==== In-place edit (ArtisticTextBlockInPlace*.cpp) ======================================
    // Both begin the edit the same way: a new edit state, the line measures built from the
    // glyphs, the text shown for editing and the caret mark drawn.
    void BeginTextEdit(CObjectView* pView, BOOL bFlag) override;
    void BeginTextEditAt(CObjectView* pView, int nPosition, BOOL bSelect) override;
    // The highlight comes off, the bounds are measured again and the view repainted; the edit
    // state and the line measures go.
    void EndTextEdit(CObjectView* pView) override;
    // The Edit Text tool giving way ends the edit.
    void OnToolChanged(CObjectView* pView) override;
    void OnContextMenu(CObjectView* pView, CPoint point) override;
    void OnUpdateEditCopy(CCmdUI* pCmdUI) override;
    void OnUpdateEditPaste(int nIgnored, CCmdUI* pCmdUI) override;
    // The line of a character position: past the last line the last; 0 without lines.
    virtual int LineFromCharPos(int nPos);
    // The five line measures from the glyphs, one entry per line.
    void BuildLineMetrics();
    // The number of carriage returns in the text, which is its number of lines.
    int CountLines() const;
    void SetLineCount(int nLines);
    // An edit is open and its selection is not empty.
    BOOL HasSelection() const;
    // ---- In-place edit: working steps --------------------------------------------------------
    void StartInPlaceEdit(CObjectView* pView);
    // The edit state and the line measures go; the next layout lays out everything.
    void FinishInPlaceEdit();

    // ==== Editing (ArtisticTextBlockEdit*.cpp) ===============================================
    // The caret's character position: its column plus the counts of the lines above it,
    // limited to the last glyph; 0 while the text is not edited.
    int GetCaretPos() const;
    int GetCaretCharIndex() override;
    // The caret to the line and column of a character position; one beyond the text leaves it.
    void SetCaretIndex(int nIndex) override;
    BOOL IsCaretBeforeEnd() const;
    // The baseline origin of the glyph after the caret, where a typed glyph is built.
    CPoint GetCaretGlyphOrigin() const;
    // While edited, and the caret's point lies in the window.
    BOOL IsEditingText(CObjectView* pView) override;
    // The run holding a character position (0 when none); the run a character typed at the
    // position joins: the one ending there, or the one starting there at the start of a line.
    int RunIndexAt(int nPos) const;
    int TypingRunIndexAt(int nPos) const;
    int OffsetInRun(int nPos) const;
    // The characters the first nRuns runs cover.
    int SumRunLengths(int nRuns) const;
    // The current style becomes the run a character typed at the caret joins.
    void UpdateCaretStyle();
    // The first and last selected glyph span the text; anchor and end stay.
    void SelectAllGlyphs();
    void ClearSelection() override;
    // The first and last selected glyph from the anchor and the end of a selection.
    void SetSelectedGlyphsFromEnds();
    // The caret keys: Page Up and Down, Home, End and the arrows.
    static BOOL IsCaretKey(UINT nChar);
    void MoveCaretByKey(UINT nChar);
    // The code page byte of a character message's code; FALSE for a code it has no byte for.
    static BOOL ToTextByte(UINT nChar, BYTE& out);
    // The characters of line n while edited (0 past the lines).
    int GetLineCharCount(int nLine) const;
    // The index of the current style among the runs, -1 when it is none of them.
    int CurrentStyleIndex() const;
    // The run a character typed at the position grows: the current style where it touches
    // the position, else the run TypingRunIndexAt gives.
    int TypingRunFor(int nPos) const;

    // ---- Editing: keys, characters and the mouse ---------------------------------------------
    void OnKeyDown(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    // Typing, Enter and Backspace; a code from an input method goes in as its code page byte.
    void OnChar(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnLButtonDown(CObjectView* pView, UINT nFlags, int x, int y) override;
    // Selects the word of letters under the point.
    void OnLButtonDblClk(CObjectView* pView, UINT nFlags, int x, int y) override;
    // Extends the selection to the character under the point.
    void OnMouseMove(CObjectView* pView, UINT nFlags, int x, int y) override;
    // The button's release ends a drag: the selection's ends in order, the text panels refreshed.
    void EndDrag(CObjectView* pView) override;
    void OnEditSelectAll(CObjectView* pView) override;
    // The caret mark toggled, the highlight of a selection taken off and the selection collapsed.
    void RedrawSelection(CObjectView* pView);
    void ClearSelectionHighlight(CObjectView* pView) override;
    // The caret, and an empty selection, at the character under the point.
    void SetCaretFromPoint(CObjectView* pView, UINT nFlags, int x, int y) override;
    // The distortion effect's editing frame, under the shape tool.
    void DrawEffectFrame(CDC* pDC, CObjectView* pView);
    void SelectNodesInRect(int left, int top, int right, int bottom, CObjectView* pView) override;
    // A client DC of the view prepared for drawing in document units; null without a window.
    static std::unique_ptr<CDC> CreateEditDC(CObjectView* pView);
    // ---- Editing: working steps ----------------------------------------------------------------
    // Delete: the selection, or the character at the caret; a beep on the final paragraph end.
    void DeleteKey(CObjectView* pView);
    // The character at the caret out of the text, its run, its glyph and its line, the line laid
    // out and repainted.
    void DeleteCharAtCaret(CObjectView* pView);
    // TRUE when the run held only that character and is gone.
    BOOL RemoveCharFromRun(int nPos);
    void RemoveGlyphAt(int nPos);
    // Line nLine and the next become one line (the paragraph end between them is gone).
    void JoinLineWithNext(int nLine);
    void ShortenLine(int nLine);
    void GrowLine(int nLine);
    // The current style after its run went: the run now at that index.
    void TakeStyleAfterRemovedRun(int nRunIndex);
    // The characters typing takes: the printing ones, Tab, Enter and Backspace.
    static BOOL IsTypedControlChar(BYTE ch);
    void Backspace(CObjectView* pView, int nRepeat);
    void TypeChar(CObjectView* pView, CDC* pDC, char ch);
    void InsertTypedChar(CObjectView* pView, CDC* pDC, char ch, BOOL bAtEnd);
    void AppendLineAtEnd(CObjectView* pView, CDC* pDC);
    void BreakLineAtCaret(CObjectView* pView, CDC* pDC);
    // A new glyph of the character in the style at the origin, fitted to the frame for line nLine.
    CGlyphOutline* BuildTypedGlyph(CObjectView* pView, CDC* pDC, char ch, const CPoint& origin, int nLine,
                                   const CharFormat& style);
    // The run a character typed at the position joins grows by one and becomes the current style.
    const CharFormat& GrowTypingRun(int nPos);
    static BOOL IsSymbolRun(const CharFormat* pRun);
    // The first run from nFrom on that is not of the symbol character set, else the last one
    // before it; -1 when there is none.
    int FindTextStyleRun(int nFrom) const;
    // A character typed into a symbol run gets a run of its own, in the nearest text style.
    void GiveTypedCharOwnStyle();
    // Under the shape tool a distorted text's keys and mouse go to its distortion effects.
    BOOL HasShapeToolEffects() const;
    // The glyphs through the distortion effects again after one of them changed.
    void ReapplyDistortion();
    void FollowDistortionEffects(CObjectView* pView, BOOL bButtonUp);

    // ==== Caret, selection and hit testing (ArtisticTextBlockCaret*.cpp) =====================
    // The caret mark: a bar 40 units wide in the reading direction from the baseline to the
    // ascent, on the left edge of the glyph after the caret, drawn in R2_NOT so that drawing it
    // twice leaves the screen as it was. Only while an edit is open.
    void DrawCaret(CObjectView* pView);
    void DrawCaretOnDC(CDC* pDC);
    void OnHideCaret(CObjectView* pView) override;
    void OnShowCaret(CObjectView* pView) override;
    // The character position under a document point: the glyph whose cell holds it, else the end
    // of the line it lies along or of the line before.
    int CharFromPoint(CObjectView* pView, int x, int y);
    // Cells count for HitTest (a space is hit); outlines for Intersects (a space is not).
    int HitTest(int x, int y, CObjectView* pView, BOOL bSelected, CPoint* pHandlePoint) override;
    BOOL Intersects(const CRect& rect, CObjectView* pView, int nFlag) override;
    BOOL HitTestShape(const CRect& rect, CObjectView* pView, int nFlag) override;
    BOOL HitTestGlyphOutline(int x, int y, int nGlyph, CObjectView* pView);
    BOOL IsPointInGlyphCell(int nGlyph, const POINT& point) const;
    // The selection highlight: the whole selection at once (black cells), a range toggled
    // against the selection without changing it, and a range toggled and drawn unhighlighted.
    void SetCharSelection(CObjectView* pView);
    void ShowSelection(CObjectView* pView) override { SetCharSelection(pView); }
    void SetSelection(CObjectView* pView, int a, int b);
    void InvertRange(CObjectView* pView, int nStart, int nEnd) override { SetSelection(pView, nStart, nEnd); }
    void DrawSelection(CObjectView* pView, int a, int b);
    // The full editing redraw, and the view's quick update of the edited text.
    void DrawGlyphs(CObjectView* pView, CDC* pDC);
    void DrawTextContent(CDC* pDC, CObjectView* pView) override;
    // A line's band painted white from the frame and its glyphs drawn; from a line to the end.
    void RedrawLine(CObjectView* pView, CDC* pDC, int nLine, int nStart);
    void RedrawLineAt(CObjectView* pView, CDC* pDC, int nLine);
    void RedrawFromLine(CObjectView* pView, CDC* pDC, int nLine);
    // White areas: the cells of each line of a range, the lines from one down, some cells, the
    // bounds.
    void PaintLineBands(CDC* pDC, int nFirstLine, int nLastLine, int nStart);
    void PaintLinesBelow(CDC* pDC, int nLine);
    void PaintGlyphCells(CDC* pDC, int nFirst, int nLast);
    void EraseBounds(CDC* pDC);
    // The cell of a glyph filled with the DC's brush; nothing for a "\r" or past the glyphs.
    void FillGlyphCell(CDC* pDC, int nGlyph);
    // Glyphs a to b filled without outline: in their runs' colours, or white (highlighted).
    void RedrawGlyphRange(CObjectView* pView, CDC* pDC, int nFirst, int nLast);
    void RedrawGlyphRangeHighlighted(CObjectView* pView, CDC* pDC, int nFirst, int nLast);
    void RedrawGlyphRangeUnselected(CObjectView* pView, CDC* pDC, int nFirst, int nLast);
    // ---- Caret, selection and hit testing: working steps -------------------------------------
    BOOL GetCaretMark(POINT mark[5]) const;
    // The first glyph of first .. last whose cell holds the point; -1 for none.
    int FindGlyphCellAt(const POINT& point, int nFirst, int nLast) const;
    int CharFromPointInLine(int nFirst, int nLast, const POINT& point) const;
    int CharFromPointOnPath(const POINT& point) const;
    void FillGlyphCells(CDC* pDC, int nFirst, int nLast, COLORREF colour);
    static void PaintWhite(CDC* pDC, const POINT* points, int count);
    // The quadrilateral from the frame of a band nTop below the anchor, nHeight high and nWidth
    // wide, placed by the alignment.
    void GetBand(int nTop, int nHeight, int nWidth, POINT band[4]) const;
    // Glyphs first .. last filled in one colour, or in their runs' colours for CLR_INVALID.
    void DrawGlyphRangeIn(CObjectView* pView, CDC* pDC, int nFirst, int nLast, COLORREF fixedColour);
    void ToggleSelectionRange(CObjectView* pView, int a, int b, BOOL bAllNormal);

    // ==== Line layout and glyph fitting (ArtisticTextBlockLayout*.cpp) =======================
    // A glyph just built for a typed character (or the first "\r") fitted to the frame and the
    // style's size: scale, character and line spacing, skew and rotation.
    void FitTypedGlyph(int nLine, CGlyphOutline* pGlyph, LONG nSize);
    // Transforms the ten points and gives the transform the contours are still to get.
    void ComputeGlyphFit(CGlyphOutline& glyph, LONG nSize, double& xScale, double& yScale, double& skew,
                         double& angle) const;
    // The contour points scaled, skewed and turned about the glyph's baseline origin; the ten
    // points are left alone.
    static void TransformGlyphContours(CGlyphOutline& glyph, double xScale, double yScale, double skew,
                                       double angle);
    // The fitting without skew or rotation, the contours scaled by a further factor.
    void FitGlyphScaled(LONG nSize, CGlyphOutline* pGlyph, double factor);
    // Lays out line nLine of glyphs first .. last: measures, cells of one height, start point from
    // the frame and the alignment, glyphs one after the other.
    void LayoutLine(int nLine, int nFirst, int nLast);
    // After a glyph was put in at nPos of line nLine (the layout mode telling how), the glyphs it
    // pushes move; a new "\r" splits the line or starts the new last one.
    void LayoutAfterInsert(int nLine, int nPos, UINT nChar, CGlyphOutline* pGlyph, int x, int y);
    void SplitLine(int nLine, int nLineStart, int nPos);
    // The line laid out again and redrawn; after a deletion or a join, the lines below moved by
    // the change of its height.
    void RelayoutLine(CObjectView* pView, CDC* pDC, int nLine);
    void RelayoutLineAfterDelete(CObjectView* pView, CDC* pDC, int nLine, int nOldHeight, int nLineStart);
    void RelayoutLinesAfterJoin(CObjectView* pView, CDC* pDC, int nLine, int nOldHeightSum, int nLineStart);
    // Where a new line appended after line nLine starts, its "\r" measured by the reference glyph.
    CPoint GetNewLineStart(int nLine, const CGlyphOutline& reference) const;
    static void OffsetGlyph(CGlyphOutline& glyph, const SIZE& v);
    void OffsetGlyphRange(int nFirst, int nLast, const SIZE& v);
    // The sum of the character counts of the lines before the line.
    virtual int GetLineStartPos(int nLine);
    // The first and last position of each line, from the text's carriage returns.
    void GetLineRanges(CUIntArray& firsts, CUIntArray& lasts) const;
    // Heights of lines first .. last added; 0 when last < first.
    int SumLineHeights(int nFirst, int nLast) const;
    // (length / D) times q - p, D the distance from p to q, components toward zero.
    static CSize VectorToward(const POINT& p, const POINT& q, double length);
    using CDrawPenBrush::PointDistance;
    using CDrawPenBrush::VectorLength;
    static double PointDistance(const POINT& a, const POINT& b);
    static double VectorLength(const SIZE& v);
    // A double as a coordinate or length in twips, toward zero (0 for one beyond any document).
    static LONG TruncTwips(double value);
    // The glyph measures: the advance (cell bottom edge), ascent (point 0 to 7), descent (0 to
    // 5), gap (1 to 9), full height (4 to 9) and its vector, and the cell top edge's angle.
    static CSize GetAdvanceVector(const CGlyphOutline& glyph);
    static double GetGlyphAscent(const CGlyphOutline& glyph);
    static double GetGlyphDescent(const CGlyphOutline& glyph);
    static double GetGlyphGap(const CGlyphOutline& glyph);
    static double GetGlyphFullHeight(const CGlyphOutline& glyph);
    static CSize GetFullHeightVector(const CGlyphOutline& glyph);
    static double GetGlyphAngle(const CGlyphOutline& glyph);
    // ---- Line layout and glyph fitting: working steps ----------------------------------------
    // Steps 2 to 4 of the fitting (frame scale, size, spacing); the size factor.
    double ScaleGlyphToFrame(CGlyphOutline& glyph, LONG nSize, double c) const;
    void ApplyFrameSpacing(CGlyphOutline& glyph, double c) const;
    void MakeUniformCell(CGlyphOutline& glyph, LONG nAscent, LONG nDescent, LONG nGap);
    CPoint GetLineStartPoint(int nLine, const CGlyphOutline& first, LONG nWidth) const;
    // The point y below the anchor along the frame's downward side.
    DoublePoint GetPointBelowAnchor(double y) const;
    void EnsureLineEntry(int nLine);
    void ShiftLineForInsert(int s, int e, int nInserted, const SIZE& v);
    // The line laid out again; with bMayMove the glyphs after it follow its change of height.
    // TRUE when they moved.
    BOOL MoveLinesBelow(int nLine, int nOldHeight, int nLineStart, BOOL bMayMove);

    // ==== Glyphs (ArtisticTextBlockGlyphs*.cpp) ==============================================
    // The skew (the tangent of the frame's slant) and the rotation (radians, y up) of the frame.
    void GetFrameAngles(double& skewTangent, double& rotation) const;
    // The frame as an upright inch square whose top-left point is given; SetFrameFromFirstGlyph
    // puts it at the top-left point of the first glyph.
    void SetUprightFrameAt(const CPoint& topLeft);
    // Fits a glyph just built upright at ten times the size into the frame: its scale, the size
    // (twips; its magnitude is the em height), the frame's spacing, skew and rotation.
    void PlaceGlyph(LONG nSize, CGlyphOutline* pGlyph, double skewTangent, double rotation) const;
    // 1 and the index of the first of the nCount characters from nRunStart on that equals ch.
    int FindGlyphInRun(BYTE ch, int nCount, int nRunStart, int& nIndex) const;
    // Rebuilds the per-line character counts from the text.
    void UpdateLineLengths();
    // 1 when the font of every style run gives TrueType outline metrics.
    int CheckRunFonts(CObjectView* pView);
    // Makes every glyph anew at the origin, fitted to the frame and its run's size, one font per
    // run; with bExtendLastRun a last run that ends before the text grows to its end. A glyph
    // whose outline cannot be had keeps an empty cell; FALSE when that happened.
    BOOL BuildAllGlyphsAt(CObjectView* pView, CDC* pDC, const POINT& origin, BOOL bExtendLastRun);
    // Every line laid out from its first to its last character, one after the other.
    void LayoutAllLines();
    // Where every glyph of a regeneration is built: the baseline origin of the first glyph.
    POINT GetBuildOrigin() const;
    // Every glyph made anew and every line laid out again, then placed on the path when bound;
    // the text is redrawn with bRedraw and its caret with bCaret. Nothing without glyphs.
    void RebuildGlyphs(CObjectView* pView, BOOL bCaret, BOOL bRedraw);
    // The glyphs of the characters first to last (the whole text while not edited) made anew
    // and their lines laid out; 0, the old glyphs kept, when a glyph or a run font fails.
    int BuildGlyphRange(CObjectView* pView, int nFirst, int nLast);
    int BuildRangeOn(CObjectView* pView, CDC* pDC, int nFirst, int nLast);
    // After the text left its path: every glyph made anew and the lines realigned, no redraw.
    void RebuildGlyphsOffPath(CObjectView* pView);
    // Moves each line's glyphs to where the alignment puts them from the frame's anchor, then
    // the object so that the centre of its bounds stays.
    void AlignLines();

    // ==== Clipboard and undoable edits (ArtisticTextBlockClipboard*.cpp) =====================
    // The registered clipboard format "Artistic Text Object".
    static UINT ArtisticTextFormat();
    void OnEditCopy(CObjectView* pView) override;
    // The selected characters and the runs they touch, cut to them; 0 while not edited.
    int WriteSelection(CArchive& ar, int nFlag) override;
    void WriteClipRun(CArchive& ar, int nRun, LONG nCount) const;
    // Reads an "Artistic Text Object" stream into the text and new runs (the caller owns them);
    // the archive's error when the runs do not cover the text exactly.
    static void ReadPastedText(CArchive& ar, CString& text, CPtrArray& runs);
    // Takes the selected characters out of the runs, never the final paragraph end.
    void RemoveSelectedRuns();
    // A selection holding something that may be deleted.
    BOOL HasDeletableSelection() const;
    // The selection's ends limited to the text, after the text came back shorter.
    void KeepSelectionInText();
    // A text undo record (CUndoTextEdit or CUndoTextPasteQuick by its action code) holding the
    // bounds, the caret position, the text, copies of the runs and the alignment; not pushed.
    // NULL without a document.
    CUndoTextState* MakeTextUndoRecord(CObjectView* pView, WORD nAction);
    // Onto the document's undo stack (deleted without a document).
    void PushTextUndoRecord(CObjectView* pView, CUndoTextState* pRecord);
    // Text, runs and alignment exchanged with the record's.
    void ExchangeTextWith(CUndoTextState& record);
    // The characters and runs of an "Artistic Text Object" stream in at the caret, with undo;
    // the archive's error, nothing changed, for a stream that does not add up.
    int PasteNative(CObjectView* pView, CArchive& ar, int nFlag) override;
    // The text in at the caret (at the start while not edited) with the runs, which the text
    // takes over, the run at the caret split around them; one undo step. 0 when memory runs out.
    int InsertPastedText(CObjectView* pView, const CString& text, CPtrArray& runs);
    // Paste of "Artistic Text Object" data at the caret, over the selection.
    void OnEditPaste(CObjectView* pView) override;
    // Deletes the selected characters (never the final paragraph end), with undo.
    void OnEditClear(CObjectView* pView) override;
    // Undo and Redo of the text records.
    void SwapEditText(CObjectView* pView, CUndoAction* pRecord) override;
    void SwapPasteText(CObjectView* pView, CUndoAction* pRecord) override;
    void EraseBoundsInView(CObjectView* pView);
    // Every glyph built again outside editing, the lines aligned and the text moved back to the
    // top-left corner given.
    void RebuildKeepingTopLeft(CObjectView* pView, const CPoint& topLeft);
    // After the text came back from a record while edited: laid out whole next time, on its path,
    // repainted with its selection and the text panels refreshed.
    void ShowEditedTextAgain(CObjectView* pView);
    // The view's pending repaint done now and the caret mark drawn after it.
    void ShowCaretAfterRepaint(CObjectView* pView);

    // ==== Effect commands and symbol insertion (ArtisticTextBlockEffectCommands*.cpp) ========
    // The Effects menu: perspective only without distortion effects, envelope, contour, shadow
    // and extrude always (the view makes the text a curve first), clips without passive effects.
    void OnUpdateEffects(int nKind, CCmdUI* pCmdUI, int nIgnored) override;
    BOOL CanApplyEffect(int nKind, int nExtra) override;
    // The shape tool's node commands reach the last distortion effect; without one they do
    // nothing and leave the command's state as it is.
    void DoNodeOperation(int nOperation, CObjectView* pView) override;
    void RestoreNodes(CUndoAction* pRecord, CObjectView* pView) override;
    void OnUpdateNodeCommand(UINT nID, CCmdUI* pCmdUI, CObjectView* pView) override;
    BOOL NeedsSpecialFill(CDC* pDC, CObjectView* pView) override;
    // The symbol window's character put in at the caret, in the face and character set of the
    // font it was chosen in, with one "On edit paste quick" undo step; a font without outline
    // metrics is refused with a message and changes nothing.
    void InsertSymbol(CObjectView* pView, UINT nChar, LPCSTR fontName) override;
    void InsertSymbol(CObjectView* pView, UINT nChar, LPCSTR faceName, BYTE charSet);
    // 1 when the first run's font in that face and character set has outline metrics.
    int CheckSymbolFont(LPCSTR faceName, BYTE charSet, CObjectView* pView);

    // ==== Transformation and path placement (ArtisticTextBlockTransform*.cpp) ================
    // Moves, turns, mirrors, scales and skews change the frame and every point of the glyph
    // lists; Offset leaves the bounds to the caller, the others recompute them.
    void Offset(int dx, int dy) override;
    void Flip(int cx, int cy, int nDirection) override;
    void Mirror(int ax, int ay, BOOL bHorizontal) override;
    void ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom) override;
    void Rotate(double c, double s, int cx, int cy) override;
    void RotateAbout(double c, double s, int cx, int cy) override;
    void Skew(int cx, int cy, double factor, BOOL bHorizontal) override;
    // An interactive rotation or skew: every move starts from the coordinates SaveCoords kept.
    void SaveCoords(int cx, int cy) override;
    void RotateSaved(double c, double s, int cx, int cy) override;
    // Nothing while the text is bound to a path.
    void SkewSaved(int cx, int cy, double factor, BOOL bHorizontal) override;
    void FreeSavedCoords(CObjectView* pView) override;
    void UpdateEffects(CObjectView* pView) override;
    void DragHandle(int nHandle, int x, int y, CObjectView* pView) override;
    HCURSOR GetHandleCursor(int nHandle, CObjectView* pView) override;
    void GetNodeBounds(CRect& rect, CObjectView* pView) override;
    void GetPaths(CObArray& paths) override;
    // The outlines of the glyphs that show (the cells while the text is edited), never the
    // final glyph or a paragraph end; with passive effects their bounds too.
    void RecalcBounds() override;
    // Each run's size from the height of its first glyph and the frame's skew.
    void UpdateRunSizes();
    BOOL IsSingleLineText() override { return TRUE; }
    BOOL HasTextContent() override { return m_pEditState != nullptr; }
    BOOL HasNoEffects() override { return m_pPassiveEffects == nullptr; }

    // Placement on the path of the text on a path that holds the text: every glyph, a range
    // of them, or all of them placed again from where they stand.
    virtual void PlaceGlyphOnPath(CObjectView* pView);
    virtual void PlaceGlyphRangeOnPath(int nFirst, int nLast, CObjectView* pView);
    virtual void PlaceAllGlyphsOnPath(CObjectView* pView);
    // Fills the placements, one per glyph, from the walk along the path; only the placement
    // modes 1, 2 and 4 place glyphs. pValues holds the four placement values.
    void FitToPath(CObjectView* pView, CGlyphPathPlacement* pPlacements, int nCount, const int* pValues);
    // Fitting to another object's path is not this text's: that form keeps the object's.
    using CDrawPenBrush::FitToPath;
    // Samples per path segment: half the path's bounds in client pixels, at least two.
    int GetPathStepCount(CObjectView* pView) const;
    static constexpr int kFewestPathSteps = 2;
    // The walk from the state's begin to the first sampled point farther than the width; FALSE
    // when the path ends (or a closed one has been gone round) first.
    BOOL WalkPath(CPathWalkState& state, double width, const int* pValues, const CCurveSubpath& subpath,
                  int nGlyph) const;
    // The glyph's baseline parallel to the chord of the walk, moved out by the path's sag.
    static void StorePathPlacement(const CPathWalkState& state, CGlyphPathPlacement& placement,
                                   const CCurveSubpath& subpath);
    static CPoint GetPathPoint(const CCurveSubpath& subpath, int nSegment, double t);
    // A junction turning by more than 0.31415926 radians; nTurnSide 1 when it turns clockwise.
    static BOOL IsPathCorner(const CCurveSubpath& subpath, int nSegment, int nNext, int& nTurnSide);
    // How far beyond an inside corner a glyph of height g must start to clear the turn.
    static double GetCornerClearance(CPoint begin, CPoint corner, CPoint sample, double g,
                                     const CCurveSubpath& subpath, int nCornerSegment);
    double GetPrevGlyphAscent(int nGlyph) const;
    double GetPrevGlyphHeight(int nGlyph) const;
    // The first sample beyond the corner that clears it: the new begin of the walk.
    BOOL FindPathRestart(CPathWalkState& state, const CCurveSubpath& subpath, int nCornerSegment, int nGlyph,
                         int& nSample) const;
    void ApplyPathPlacements(const CGlyphPathPlacement* pPlacements, int nCount);
    void ApplyPathPlacementRange(const CGlyphPathPlacement* pPlacements, int nFirst, int nLast);
    // The direction of the glyph's cell top edge, y up.
    static double GetGlyphDirection(const CGlyphOutline& glyph);
    BYTE GetPathCharAt(int nIndex) const;

private:
    void MakeSymbolsOfFace(CObjectView* pView, LPCSTR face, const BYTE* pCharSet, CPtrArray* pList);
    void MakeSymbolsInFont(CObjectView* pView, CDC* pDC, LPCSTR face, const BYTE* pCharSet, CPtrArray* pList);
    void MakePathPlacements(CObjectView* pView, std::vector<CGlyphPathPlacement>& placements);
    static void MoveAndTurnGlyph(CGlyphOutline& glyph, CPoint origin, double angle);
    static void ApplyPathPlacement(CGlyphOutline& glyph, BYTE ch, const CGlyphPathPlacement& placement,
                                   double turn);
    template <class F>
    static void ForEachListPoint(CPtrArray& glyphs, F f);
    template <class F>
    void ForEachFramePoint(F f);
    // The frame, the glyphs and, with distortion effects, the undistorted glyphs and (with
    // bBeforeLast) those before the last distortion.
    template <class F>
    void ForEachTransformedPoint(F f, BOOL bBeforeLast = TRUE);
    template <class Map>
    void MapFromSaved(Map map);
    template <class Visit>
    static void ForEachSavedBlock(CGlyphOutline& glyph, Visit visit);
    static void SaveGlyphCoords(CGlyphOutline& glyph, int cx, int cy);
    template <class Map>
    static void RestoreGlyphCoords(CGlyphOutline& glyph, Map map);
    void FreeGlyphSavedCoords();

public:

    // ==== Spell check, find and export (ArtisticTextBlockSpell*.cpp) =========================
    // Plain text: the characters with a line feed after every carriage return.
    void WriteText(CArchive& ar) const;
    // The plain text of an object that is artistic text; FALSE, nothing written, for another.
    static BOOL WritePlainTextOf(CArchive& ar, const CTelvaObj* pObj);
    // The plain text of the artistic texts of every page, page after page, after the stories.
    static void WritePagesPlainText(CArchive& ar, const CTelvaDoc& doc);
    // Illustrator, EPS and PDF: the glyphs as a curve with the text's outline and fill; the
    // passive effects are not written.
    void WriteAI(CObjectView* pView, CDC* pDC) override;
    void WritePDF(CObjectView* pView, CDC* pDC) override;
    void WriteEPS(CObjectView* pView, CDC* pDC) override;
    // The PDF resources the fill needs, registered as the export curve looks them up.
    void CollectPDFResources(CObjectView* pView) override;
    // A new curve of the glyphs with the text's outline and fill; the caller owns it.
    CCurveCore* MakeExportCurve();
    // The outline and fill setters keep the passive effects in step.
    void SetPen(OutlineRecord outline) override;
    void ModifyPen(int nWhat, DWORD style, int width, COLORREF colour, int dashPattern, int extra) override;
    void SetFill(FillRecord* pFill) override;
    void ApplyPassiveEffects(CObjectView* pView) override;
    // The speller's steps on the text's words (runs of the letters A to Z and a to z).
    int DoSpellCheck(CObjectView* pView) override;
    int SpCheckWord() override;
    int IsWordIgnored(int nIgnored = 0) override;
    int SpIgnore(CObjectView* pView) override;
    int SpIgnoreAll(CObjectView* pView) override;
    int SpChange(CObjectView* pView) override;
    int SpChangeAll(CObjectView* pView) override;
    // The next word of the check after the one shown, or "Finished the spelling check".
    int ContinueSpellCheck(CObjectView* pView);
    // The shown word's highlight taken away; the selection collapsed to its start.
    void UnmarkSpellWord(CObjectView* pView);
    void CollapseSpellSelection();
    // Find and Replace: the selected characters (the whole text while not edited).
    void GetSelectedText(CString& text) override;
    BOOL IsSelEqual(LPCSTR text, BOOL bMatchCase) override;
    void GetSel(int* pStart, int* pEnd) override;
    BOOL FindNext(CObjectView* pView, LPCSTR text, DWORD bDown, int bMatchCase) override;
    // The next whole word (ignoring case, never one of one letter); the object stays.
    BOOL FindNextObject(CTelvaObj** ppObj, CObjectView* pView, LPCSTR text) override;
    // The characters nFirst to nFirst + nCount - 1 become the selection, shown in the view.
    void SelectFound(CObjectView* pView, int nFirst, int nCount);
    // The selected characters (none at a bare caret) become the text, in the style of the run
    // the selection starts in; the glyphs are built again and the caret follows the text. No
    // undo step: the Replace and Change commands that call it record none.
    void ReplaceSel(CObjectView* pView, LPCSTR text) override;
    // Glyphs added or dropped before the final return until there is one per byte.
    void KeepGlyphPerCharacter();
    // Replaces the selected match and each later one.
    void ReplaceAll(CObjectView* pView, LPCSTR findText, LPCSTR replaceText, DWORD bMatchCase) override;

    // ==== Conversion to curves (ArtisticTextBlockCurves*.cpp) ================================
    // Each contour of every glyph that draws becomes a closed subpath appended to the curve
    // object's subpaths; the curve's current node is reset and its bounds recalculated.
    void ConvertToCurve(CTelvaObj* pCurve) override;
    // The segments of a contour as a curve holds them: one straight segment per point of a
    // straight run, one cubic per quadratic piece, and the straight segment back to the start.
    static int CountBezierSegments(const CGlyphContour& contour);
    // A new closed subpath of those segments; the caller owns it.
    static CCurveSubpath* ContourToBezier(const CGlyphContour& contour);

    // ==== Symbols of a font (ArtisticTextBlockFontSymbols.cpp) ================================
    // The first and last character codes a font's symbols are made of.
    static constexpr int kFirstSymbolCode = 31;
    static constexpr int kLastSymbolCode = 254;
    // Appends to the list a new CSymbolRecord for each code whose glyph has an outline in the
    // face: its contours as closed subpaths in twips, the code as a signed byte, the face and
    // the name face + "_" + code. The record's character set stays 0. Without a view the glyphs
    // are built on a memory DC mapped to twips.
    void MakeFontSymbols(CObjectView* pView, LPCSTR face, CPtrArray* pList);
    // The same in the face and character set, which the records take; nothing for a font
    // without outline metrics.
    void MakeFontSymbolsFromDesc(CObjectView* pView, LPCSTR face, BYTE nCharSet, CPtrArray* pList);

    // ==== Formats of the text (ArtisticTextBlockFormat*.cpp) ==================================
    // The masked fields of the format given to the runs nFirst to nLast.
    void ApplyFormatToRuns(int nFirst, int nLast, const CharFormat& format);
    // Runs that draw the same glyphs: pair kerning and the byte after it aside.
    static BOOL IsSameRunFormat(const CharFormat& a, const CharFormat& b);
    void MergeEqualRuns();
    // The characters a format change or query concerns: the selection while edited, else (or
    // with bWhole) the whole text.
    void GetFormatRange(BOOL bWhole, int& nFirst, int& nLast) const;
    // The format given to the characters of the range, the runs at its ends split and equal
    // neighbours joined; the record of the change, not pushed. NULL, nothing changed, when
    // memory runs out or there is no document.
    CUndoCharFormat* ChangeRunFormats(CObjectView* pView, const CharFormat& format, BOOL bWhole);
    // The runs the record held back in the text, the record emptied: a change taken back.
    void RevertRunFormats(CUndoCharFormat& record);
    int ApplyCharFormat(CObjectView* pView, CharFormat* pFormat, int nFlag) override;
    // The first run of the range, its mask naming the fields that agree over the range.
    void GetCharFormat(CharFormat* pFormat, BOOL* pAgree, int nFlag) override;
    void GetParaFormat(ParaFormat* pFormat, BOOL* pValid, int nFlag) override;
    void UpdateTextUI() override;
    // A character format for the selection (the paragraph end after it included) or, outside
    // editing, the whole text; one undo step, or none when the glyphs cannot be built.
    void SetCharFormat(CObjectView* pView, CharFormat* pFormat) override;
    // Undo and Redo of a character format change.
    void RestoreCharFormats(CObjectView* pView, CUndoAction* pRecord) override;
    // The alignment of a paragraph format; one undo step when it changes.
    void SetParaFormat(CObjectView* pView, ParaFormat* pFormat) override;
    // The glyphs and bounds a format change goes back to when its glyphs cannot be built.
    struct FormatFallback;
    void KeepForFallback(FormatFallback& fallback) const;
    void RestoreFallback(CObjectView* pView, FormatFallback& fallback);
    BOOL IsTooSmallToShow() const;

    // ==== Stored and working fields ===========================================================
    LONG m_nLayoutMode = kLayoutAll;
    LONG m_nAlignment = kAlignLeft;                 // stored as a 16-bit word
    CArtTextEditState* m_pEditState = nullptr;      // owned; only while the text is edited in place
    CArtTransformSave* m_pTransformSave = nullptr;  // owned while an interactive rotation or skew runs
    CTextOnCurve* m_pPathBinding = nullptr;         // not owned: the text-on-path object holding it
    CString m_strText;                              // every line ends with "\r", the text too
    CPtrArray m_styleRuns;                          // CharFormat*, owned; length = characters covered
    CPtrArray m_glyphs;                             // CGlyphOutline*, owned; one per byte of the text
    CPoint m_framePoints[kFramePointCount];
    CArtLineMetrics m_lineMetrics;                  // filled while the text is edited
    LONG m_nGlyphScale = kGlyphScale;
    CEffects* m_pDistortion = nullptr;              // owned: envelope and perspective effects
    CPtrArray* m_pUndistortedGlyphs = nullptr;      // owned with its glyphs, while distorted
    CPtrArray* m_pGlyphsBeforeLast = nullptr;       // owned with its glyphs, while distorted
    CPassiveEffects* m_pPassiveEffects = nullptr;   // owned: contour, extrude, shadow, clips
};
