// A drawing object that shows flowing text inside its rectangle (or a custom frame shape) and
// passes what does not fit on to the next frame of its chain. The text belongs to a story that
// every frame of the chain shares; each frame shows the stretch from firstChar to lastChar,
// composed into the lines its layout arrays hold.
//
// The class is large, so its members are defined over several sources, one topic each:
// text/frame/TextFrame*.cpp for the object, its record, geometry, drawing and editing, and
// text/compose/TextFrame*.cpp for the line engine and the composition passes.
#pragma once

#include <functional>

#include "export/IllustratorStoryFrame.h"
#include "model/DrawPenBrush.h"
#include "text/frame/TextLayoutArrays.h"

class CByteArray;
class CComposedLine;
class CFont;
class CStory;
class CShapeCurve;
class CTextFlowRegion;
class CTextSnapshot;
class CUndoAction;
class CUndoTextEdit;
class CUndoTextState;
class CUndoInsertChars;
struct CharFormat;
class CUndoAddFrame;
struct PolygonRecord;
struct CTextEditState;
struct LineBreakRecord;
struct LineMetrics;
struct TabbedBreakRecord;

class CTextFrame : public CDrawPenBrush, public CIllustratorStoryFrame {
    DECLARE_SERIAL(CTextFrame)
public:
    // A line whose available width is no more than this gets no text.
    static constexpr LONG kMinLineWidth = 180;
    // Below this a frame counts as upright.
    static constexpr double kTurnedAngle = 0.0001;

    CTextFrame();
    explicit CTextFrame(const CRect& rect);
    ~CTextFrame() override;
    CTextFrame(const CTextFrame&) = delete;
    CTextFrame& operator=(const CTextFrame&) = delete;

    // The cached story, or the document's story of storyId; null without text.
    CStory* GetStory() const;

    // ==== Object, record and chain (TextFrame.cpp, TextFrameRecord.cpp, TextFrameChain.cpp) ====
    // The kinds of CanLinkFrame, in the order of the link commands.
    static constexpr UINT kLinkCreate = 1;
    static constexpr UINT kLinkBreakForward = 2;
    static constexpr UINT kLinkPrevious = 3;
    static constexpr UINT kLinkNext = 4;
    // The frame's outline style when it has none: dash kind 5 with the geometric-pen bit.
    static constexpr DWORD kNoOutlineStyle = 0x10005;
    // The inset the application gives every side of a new frame.
    static constexpr LONG kDefaultInset = 72;
    // A page index the file stores for a frame whose page was unknown when it was written.
    static constexpr WORD kUnknownPageIndex = 0xFFFF;

    void Serialize(CArchive& ar) override;
    // The geometry alone: base part, insets, corners and the frame shape's own record.
    void SerializeGeometry(CArchive& ar);
    CTelvaObj* Clone() override;
    CTelvaObj* CloneInto(CTelvaDoc* pDoc) override;
    void OnEditProperties(CObjectView* pView) override;

    // A new story for a frame without one, its link recorded for undo; FALSE when the frame has
    // a story already or the document has no id left to give.
    BOOL CreateStory(CObjectView* pView);
    BOOL CreateStoryAndEdit(CObjectView* pView);
    // A story holding the imported text, which the caller's copy gives up; no undo record.
    void CreateStoryWithText(CObjectView* pView, CString& importedText);
    // Links the frame (a text frame without a story) after this one and reflows the chain.
    void AttachObject(CTelvaObj* pObj, CObjectView* pView, int x, int y) override;
    int AttachFrame(CTextFrame* pFrame, CObjectView* pView);
    CTextFrame* DetachFromStory(CObjectView* pView);
    // Redo of "Add frame": the caller has set storyId and story from the record.
    int ReinsertIntoStory(CObjectView* pView, CUndoAddFrame* pRecord);
    void OnBreakForwardLink(CObjectView* pView);
    void OnPreviousTextFrame(CObjectView* pView);
    void OnNextTextFrame(CObjectView* pView);
    int EditLinkedFrame(CObjectView* pView, int nFrame);
    int EditLinkedFrameAt(CObjectView* pView, int nFrame, int nPosition);
    void DetachFollowingFrames(CTelvaDoc* pDoc, CObjectView* pView);
    // This frame's place in its story's chain; -1 without a story or outside its chain.
    int GetChainIndex() const;
    // The frames from place index to the chain's end leave the story, in chain order into cut.
    void CutChainFrom(int index, CPtrArray& cut);
    // Selects frame n of the chain, going to its page; the frame, or null past the chain.
    CTextFrame* ShowChainFrame(CObjectView* pView, int nFrame, BOOL bScrollOnly);

    void GetTextRect(CRect& rect) override;
    void GetSelectionRect(CRect& rect) override;
    virtual CRect SetPosition(int left, int top, int right, int bottom);
    void GetPathBounds(CRect& rect) override;
    CRect GetStrokeBounds(CObjectView* pView);
    int GetOutlinePointCount() const;
    // Fills up to count points; the number written.
    int GetOutlinePoints(POINT* points, int count) const;

    void OnContextMenu(CObjectView* pView, CPoint point) override;
    void OnUpdateEditCopy(CCmdUI* pCmdUI) override;
    void OnUpdateEditPaste(int nIgnored, CCmdUI* pCmdUI) override;
    void OnTextMessage(CObjectView* pView, int nType) override;
    BOOL CanLinkFrame(UINT nKind) override;
    virtual BOOL CanAcceptLink(CObjectView* pView);

    int GetCurrentSubpath() override { return 0; }
    BOOL CanWrapText() override { return TRUE; }
    BOOL IsWrapTarget() override { return TRUE; }
    BOOL IsTextObject() override { return TRUE; }
    BOOL UsesTextRuler() override { return TRUE; }
    BOOL HasParagraphs() override { return TRUE; }
    BOOL IsTextFrame() override { return TRUE; }
    BOOL CanFill() override { return TRUE; }
    BOOL CanOutline() override { return TRUE; }
    BOOL IsStoryFrame() override { return TRUE; }

    // The frame shape as the curve it is derived from; null for a rectangular frame.
    CShapeCurve* GetFrameShape() const;
    // Replaces the frame shape (a CFrameCurve, or null), deleting the old one.
    void SetFrameShape(CObject* pShape);
    void DeleteFlowRegion();

    // ==== Geometry, handles and transforms (TextFrameGeometry*.cpp) ============================
    // A sixteenth of a turn: the sectors of the handle cursors.
    static constexpr double kCursorSector = 0.392699075;
    // The half-size of a handle in device pixels.
    static constexpr int kHandlePixels = 4;
    // The band around the outline that a click on an unfilled frame must hit, in twips.
    static constexpr LONG kMinOutlineTolerance = 20;
    static constexpr LONG kMaxOutlineTolerance = 100;
    // Outlines at least this wide widen the bounds by their stroke.
    static constexpr LONG kStrokedOutlineWidth = 40;

    // The direction of P - Q in radians, in (-pi/2, 3pi/2]; flip makes y point up.
    static double VectorAngle(const POINT& p, const POINT& q, BOOL bFlip);
    // The top edge's angle, y up.
    double GetTopEdgeAngle() const;

    HCURSOR GetHandleCursor(int nHandle, CObjectView* pView) override;
    void GetSelectedNodes(CUIntArray& nodes) override;
    void DrawTracker(CDC* pDC, int nState, CObjectView* pView) override;
    void MoveTo(const CRect& position, CObjectView* pView) override;
    void Offset(int dx, int dy) override;
    int HitTest(int x, int y, CObjectView* pView, BOOL bSelected, CPoint* pHandlePoint) override;
    BOOL Intersects(const CRect& rect, CObjectView* pView, int nFlag) override;
    BOOL HitTestShape(const CRect& rect, CObjectView* pView, int nFlag) override;
    void MoveHandleTo(int nHandle, int x, int y, CObjectView* pView) override;
    CRect ResizeBoundsByHandle(int nHandle, int x, int y, CObjectView* pView) override;
    void CalcResizedRect(int nHandle, int x, int y, CObjectView* pView);
    void DragHandle(int nHandle, int x, int y, CObjectView* pView) override;
    void ResizeFromAnchor(int x1, int y1, int x2, int y2, CObjectView* pView) override;
    void ResizeFrame(int x1, int y1, int x2, int y2, CObjectView* pView);
    void Skew(int cx, int cy, double factor, BOOL bHorizontal) override;
    void RecalcBounds() override;
    void ScaleToRect(int ox, int oy, int gx, int gy, int left, int top, int right, int bottom) override;
    void RotateSaved(double c, double s, int cx, int cy) override;
    void Rotate(double c, double s, int cx, int cy) override;
    void RotateAbout(double c, double s, int cx, int cy) override;
    void SkewSaved(int cx, int cy, double factor, BOOL bHorizontal) override;
    void SaveCoords(int cx, int cy) override;
    void SaveFrameCoords(int cx, int cy) override;
    void SaveUnrotatedCoords(int cx, int cy);
    void FreeSavedCoords(CObjectView* pView) override;
    void FreeFrameCoords(CObjectView* pView) override;
    void CommitSaved(CObjectView* pView);
    void GetCenter(CPoint& center) override;
    void Flip(int cx, int cy, int nDirection) override;
    void RemoveRotation(CObjectView* pView) override;
    void Mirror(int ax, int ay, BOOL bHorizontal) override;
    void GetCorners(CPoint points[4]) override;
    BOOL GetOutlinePolygon(PolygonRecord* pPolygon, int nTag, int a, int b, int c, int d) override;
    BOOL GetBezierPath(BezierPathRecord* pPath, int nTag, int a, int b, int c, int d) override;
    int GetObjectKind() override;
    void GetSize(CSize& size) override;
    void InitCornersFromBounds() override { ResetCorners(); }
    virtual void ResetCorners();
    virtual void BeginRotateMode(CObjectView* pView);

    CRect GetUnrotatedRect() const;
    CRect GetUnrotatedRectAt(int x, int y) const;
    void StraightenForEditing(double a);
    void RestoreRotation();
    int GetHandleCount(CObjectView* pView) const;
    CPoint GetHandle(int nHandle, CObjectView* pView) const;
    CRect GetHandleRect(int nHandle, CObjectView* pView) const;
    void DrawHandles(CDC* pDC, CObjectView* pView);
    // The free rotate tool's corner drag: the corner turns onto the ray from the centre.
    void RotateCornerTo(int nHandle, int x, int y, CObjectView* pView);
    BOOL IsPointInOutline(int x, int y, CObjectView* pView) const;
    BOOL IsPointOnOutline(int x, int y, CObjectView* pView) const;

    // ==== Line engine: run fonts, tokens, finishing, bounds, tabs, positions ===================
    // (text/compose/TextFrameRunFonts.cpp, TextFrameTokens.cpp, TextFrameLineFinish.cpp,
    // TextFrameLineReplay.cpp, TextFrameLineBounds.cpp, TextFrameTabs.cpp,
    // TextFrameCharPositions.cpp, TextFrameLayoutArrays.cpp, TextFrameRunMetrics.cpp)
    // The DC is the view's, prepared for twips; angles are radians.
    void SelectRunFont(CDC* pDC, CTextLayoutContext* pContext, double angle, BOOL bDropCapRect);
    void ChangeRunFont(CDC* pDC, CTextLayoutContext* pContext, double angle);
    void SetLineRunFont(CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine, int nSegment, double angle);
    void RestoreLayoutContext(CDC* pDC, CTextLayoutContext* pContext, const CTextLayoutContext* pSaved, double angle);
    virtual void InitDefaultMetrics(CObjectView* pView);
    void SaveBreakPoint(CTextLayoutContext* pContext, CComposedLine* pLine, LineBreakRecord* pBreak);
    void SaveTabbedBreakPoint(CTextLayoutContext* pContext, CComposedLine* pLine, TabbedBreakRecord* pBreak);
    void ComposeToken(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine);
    void ComposeTokenMeasure(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine);
    void ComposeTabbedToken(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine);
    void ComposeTabbedTokenMeasure(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine);
    void ComposeTokenChars(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                           BOOL bTabbed, int nCharMode);
    // The line holds a space from its start through the cursor.
    BOOL HasSpaceInRange(const CTextLayoutContext* pContext, const CComposedLine* pLine) const;
    // Every run of the story has the first run's leading.
    BOOL HasUniformLeading() const;
    BOOL ParaHasUniformLeading(int nPos) const;
    virtual void LayoutLineStart(CTextLayoutContext* pContext, CComposedLine* pLine);
    virtual void InsertLineStart(CTextLayoutContext* pContext, CComposedLine* pLine);
    void ComputeLineBounds(CTextLayoutContext* pContext, CComposedLine* pLine);
    // A wrapped line's usable span: the free span (left, right) of its row, already inset,
    // overlapped with the paragraph's indented band, which starts at reference and ends at limit.
    // A span that misses the band collapses to one of its edges.
    static void FitSpanToBand(LONG left, LONG right, LONG reference, LONG limit, LONG* pStart, LONG* pEnd);
    virtual void FinishLine(CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine, LineBreakRecord* pBreak);
    virtual void FinishTabbedLine(CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                                  TabbedBreakRecord* pBreak);
    virtual void FinishInsertedLine(CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                                    LineBreakRecord* pBreak);
    virtual void FinishInsertedTabbedLine(CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                                          TabbedBreakRecord* pBreak);
    void ReplayLine(CTextLayoutContext* pContext, CComposedLine* pLine);
    void ReplayLineAt(CTextLayoutContext* pContext, CComposedLine* pLine);
    void ReplayTabbedLine(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine);
    void ReplayTabbedLineAt(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine);
    void RemoveLayoutLinesFrom(int nLine);
    void RemoveLayoutLines(int nLine, int nCount);
    void SetEmptyLine(CTextLayoutContext* pContext, int nHeight, BOOL bInsert);
    void EndLine(CTextLayoutContext* pContext, CComposedLine* pLine);
    void EndTabbedLine(CTextLayoutContext* pContext, CComposedLine* pLine);
    void EndDrawnLine(CTextLayoutContext* pContext, CComposedLine* pLine);
    void EndDrawnTabbedLine(CTextLayoutContext* pContext, CComposedLine* pLine);
    // In an export pass the line y moves on by the next stored line's advance.
    void EndExportLine(CTextLayoutContext* pContext, CComposedLine* pLine);
    void EndExportTabbedLine(CTextLayoutContext* pContext, CComposedLine* pLine);
    void AdvanceLine(CDC* pDC, CTextLayoutContext* pContext);
    void AdvanceDrawnLine(CTextLayoutContext* pContext);
    void AdvanceInsertedLine(CDC* pDC, CTextLayoutContext* pContext);
    BOOL NextFlowLine(CTextLayoutContext* pContext, CComposedLine* pLine);
    BOOL NextInsertedFlowLine(CTextLayoutContext* pContext, CComposedLine* pLine);
    // The stop position and kind of the line's current tab segment.
    void FindNextTabStop(const CTextLayoutContext* pContext, CComposedLine* pLine);
    // Places the current tab segment at its stop: the line's x after its last token and its used
    // width follow; with bStore the segment's start x is recorded.
    void ApplyTabAlignment(CComposedLine* pLine, BOOL bStore);
    // The same; *pEndX becomes the segment's end x.
    void ApplyTabAlignmentEnd(CComposedLine* pLine, BOOL bStore, LONG* pEndX);
    virtual void InsertLineCharPositions(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext,
                                         CComposedLine* pLine);
    virtual void StoreLineCharPositions(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext,
                                        CComposedLine* pLine);
    virtual void InsertTabbedLineCharPositions(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext,
                                               CComposedLine* pLine);
    virtual void StoreTabbedLineCharPositions(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext,
                                              CComposedLine* pLine);

    // Run metrics, drop capitals and list numbers (text/compose/TextFrameRunMetrics.cpp).
    void SetRunScriptMetrics(CTextLayoutContext* pContext) const;
    LONG GetLineLeading(const CTextLayoutContext* pContext) const;
    LONG GetRunAscent(const CTextLayoutContext* pContext) const;
    LONG GetRunDescent(const CTextLayoutContext* pContext) const;
    LONG GetRunTextTop(const CTextLayoutContext* pContext, const CComposedLine* pLine) const;
    LONG GetScriptBaselineOffset(const CTextLayoutContext* pContext, LONG y) const;
    LONG GetUnderlineY(const CTextLayoutContext* pContext, const CComposedLine* pLine) const;
    LONG GetStrikeoutY(const CTextLayoutContext* pContext, const CComposedLine* pLine) const;
    LONG GetSpaceBefore(const CTextLayoutContext* pContext) const;
    LONG GetParaExtra(const CTextLayoutContext* /*pContext*/) const { return 0; }
    BOOL IsAtRunEnd(const CTextLayoutContext* pContext, const CStory* pStory) const;
    static LONG GetCharClass(char ch);
    // Sizes the paragraph's drop capital from the run after it and gives its run that size;
    // the drop capital's (width, height).
    CSize MeasureDropCap(CDC* pDC, CTextLayoutContext* pContext, BOOL bFromParagraphStart);
    BOOL HasVisibleChars(int nFirst, int nLast) const;
    int GetListItemNumber(const struct ParaFormat* pRecord, int nRecord, int nPos) const;
    LONG GetBulletX(const CTextLayoutContext* pContext) const;
    // The number the view's page shows, in the document's page numbering style.
    static CString GetPageNumberText(CObjectView* pView);

private:
    // Line engine helpers.
    // Lines are placed by the flow data of the frame's flow region (bands and spans).
    BOOL LaysOutFlowLines() const { return HasFlowData(); }
    CFont* CreateRunFont(CDC* pDC, const CTextLayoutContext* pContext, double angle) const;
    void SetUpRunFont(CDC* pDC, CTextLayoutContext* pContext, BOOL bMeasure);
    void ReadKerningPairs(CDC* pDC, CTextLayoutContext* pContext) const;
    void PrepareNextDropCap(CDC* pDC, CTextLayoutContext* pContext);
    void MakeRunCurrent(CTextLayoutContext* pContext, int nRun) const;
    BOOL ComposeLineChar(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                         BOOL bPageNumbers);
    BOOL ComposeTabbedChar(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                           int nMode);
    BOOL AdvanceComposerCursor(CTextLayoutContext* pContext) const;
    void StartTokenOfLine(CComposedLine* pLine, LONG nClass) const;
    void ChangeComposedRun(CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine, BOOL bMeasure,
                           BOOL bAlwaysChangeFont);
    void StartNewTabSegment(const CTextLayoutContext* pContext, CComposedLine* pLine);
    void StartLine(CTextLayoutContext* pContext, CComposedLine* pLine);
    void FinishUntabbedLine(CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine, LineBreakRecord* pBreak,
                            BOOL bInsert);
    void FinishTabbedLineEntries(CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                                 TabbedBreakRecord* pBreak, BOOL bInsert);
    void CutLineBack(CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine, const LineBreakRecord* pBreak);
    void StoreJustification(int nLine, const CComposedLine* pLine, LONG spanWidth, BOOL* pJustified);
    void PrepareLineEntry(int nLine, BOOL bInsert);
    BOOL EndComposedLine(CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine, LineBreakRecord* pBreak,
                         LONG lineStartX, LineMetrics* pMetrics);
    int StoreLineEntry(CTextLayoutContext* pContext, const CComposedLine* pLine, const LineMetrics& metrics, LONG x,
                       BOOL bInsert);
    void ReplayStoredLine(CTextLayoutContext* pContext, CComposedLine* pLine, BOOL bFromLineStart);
    void ReplayTabbedChars(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine);
    void PositionAtLineStart(CTextLayoutContext* pContext, CComposedLine* pLine);
    void CloseComposedLine(CTextLayoutContext* pContext, CComposedLine* pLine, LONG* pY, BOOL bAfterCursor);
    void AdvanceParagraph(CTextLayoutContext* pContext, BOOL bAfterCursor, BOOL bUpdateSpaceBefore);
    void PlaceLineChars(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                        BOOL bInsert, BOOL bTabbed, BOOL bPageNumbers);
    void GrowCharArrays() const;
    BOOL CanCompose(const CTextLayoutContext* pContext, const CComposedLine* pLine) const;

public:
    // ==== Frame composition and reflow (text/compose/TextFrameComposition*.cpp) ================
    // Composes this frame's share of the story into its layout arrays without drawing, from the
    // frame's firstChar on, and hands the rest of the text to the next frame of the chain.
    void PrepareLinePartion(CDC* pDC, CObjectView* pView);
    // The same on the view's measuring DC; the first and last line composed, (0, 0) for none.
    CPoint ComposeFrameLines(CObjectView* pView);
    // ComposeFrameLines for an export, which also tells an Illustrator or EPS export about
    // the text's turn: the pivot and angle its lines are written with.
    CPoint ComposeExportLines(CObjectView* pView);
    // Positions a layout context at a line of the frame and opens the story's text buffer,
    // which EndComposition releases.
    void InitDrawContext(CDC* pDC, CObjectView* pView, CTextLayoutContext* pContext, CComposedLine* pLine, int nLine);
    // The end of every pass InitDrawContext began: the text buffer released, the DC's font and
    // text colour put back, the context deleted.
    void EndComposition(CDC* pDC, CTextLayoutContext* pContext);
    void ComposeLines(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                      LineBreakRecord* pBreak, TabbedBreakRecord* pTabbedBreak, double angle);
    // The pass of a frame with a flow region, upright, from its first band on.
    void ComposeFlowLines(CObjectView* pView, CDC* pDC, CStory* pStory, CTextLayoutContext* pContext,
                          CComposedLine* pLine, LineBreakRecord* pBreak, TabbedBreakRecord* pTabbedBreak,
                          double angle);
    // A paragraph's drop capital as a line entry of its own, drawn when bDraw is set.
    void PlaceDropCap(CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine, double angle, BOOL bDraw);
    void DrawDropCap(CDC* pDC, CTextLayoutContext* pContext, double angle);
    // The indent of the line beside a drop capital, from the paragraph's indents.
    static LONG GetDropCapIndent(const ParaFormat& para, BOOL bFirstLine);
    // A font escapement in tenths of a degree.
    static LONG AngleToEscapement(double angle);
    // The frame's turn as composition sees it: 0 below kTurnedAngle.
    double GetCompositionAngle();
    void ReflowFollowingFrames(CObjectView* pView);
    void SetStoryFramePage(class CPage* pPage);
    // The chain's last frame with text left over that no frame shows.
    BOOL HasOverflowText() const;
    // Every frame after this one in the chain holds no text: its first and last character at
    // the text's end and no lines left from before.
    void EmptyFollowingFrames();

    // ==== Flow composition (text/compose/TextFrameFlow*.cpp, text/frame/TextFrameDrawWrap.cpp) =
    // A frame whose text runs inside its frame shape or around wrapping objects places its lines
    // in the bands of its built flow region: each band is one row at one baseline, holding one
    // line per free piece of the row, left to right.
    // How a run of flowed line slots ended.
    static constexpr int kFlowTextEnd = 0;
    static constexpr int kFlowNoRoom = 1;
    static constexpr int kFlowParagraphsDone = 2;
    // The flow region is built and its line tables are what the lines are placed by.
    BOOL HasFlowData() const;
    // The run's font height: three quarters of its size in the two script positions.
    LONG GetRunFontHeight(const CTextLayoutContext* pContext) const;
    // The flowed line's usable span, as its line start recorded it; FALSE when there is none.
    BOOL GetFlowTextSpan(int nLine, LONG* pLeft, LONG* pRight) const;
    // The line's start indent and available width from the free piece of its band.
    void ComputeFlowLineBounds(CTextLayoutContext* pContext, CComposedLine* pLine, LONG startIndent);
    // The pieces of the band that the line opens.
    int GetFlowBandPieces(int nLine) const;
    // The band (row) of a flowed line; the line itself where the region has none for it.
    int GetFlowLineBand(int nLine) const;
    // The context's line is a drop-capital paragraph's first: the capital takes the row alone.
    BOOL StartsFlowDropCap(const CTextLayoutContext* pContext) const;
    // The context's row is one of those beside its paragraph's drop capital.
    BOOL IsBesideFlowDropCap(const CTextLayoutContext* pContext) const;
    // The x where the rows beside the paragraph's drop capital start.
    LONG GetFlowDropCapRight(const CTextLayoutContext* pContext) const;
    // A new row: its place among the rows beside a drop capital.
    void CountFlowDropCapRow(CTextLayoutContext* pContext);
    // Drop-capital entries of any frame (text/compose/TextFrameCompositionDropCap.cpp): the
    // capital's character position, the run after a capital that ends its run, and the drawing
    // pass's step over an entry, which draws the letter in its box.
    void StoreDropCapPosition(const CTextLayoutContext* pContext);
    void MoveToRunAfterDropCap(CDC* pDC, CTextLayoutContext* pContext, double angle);
    void DrawDropCapEntry(CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine, int nLine, double angle);
    // Builds the region and places the first band; FALSE when no line fits anywhere (the region
    // is then deleted unless the text is being edited).
    BOOL PlaceFirstFlowBand(CTextLayoutContext* pContext, CComposedLine* pLine);
    // One line composed at the context's line, the engine's steps from its start to its
    // character positions, the cursor left on its last character; TRUE when the text ends there.
    BOOL ComposeTextLine(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                         LineBreakRecord* pBreak, TabbedBreakRecord* pTabbedBreak);
    // The line slots from the context's line on, band after band, until the text ends, the
    // region has no room or (nParagraphs > 0) that many paragraphs ended; the kind of stop.
    int ComposeFlowSlots(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                         LineBreakRecord* pBreak, TabbedBreakRecord* pTabbedBreak, int nParagraphs);
    // The row of the context's line placed below the line before, for a line of that height.
    BOOL PlaceFlowRow(CTextLayoutContext* pContext, CComposedLine* pLine, LONG height);
    // A row that holds a line taller than it was placed for is placed again for that height,
    // the context back where the row began, to be composed over its old slots; FALSE when it
    // finds no room.
    BOOL RefitFlowRow(CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                      const CTextLayoutContext* pRowStart, LONG height);
    // One slot: a line composed into it, or left empty when too narrow; TRUE at the text's end.
    BOOL ComposeFlowSlot(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                         LineBreakRecord* pBreak, TabbedBreakRecord* pTabbedBreak, BOOL* pHeldChars);
    // A paragraph that ends before its band's last piece leaves the other pieces empty: the next
    // paragraph starts a row of its own. The slots written.
    int LeaveRestOfBandEmpty(CTextLayoutContext* pContext, const CComposedLine* pLine, int nLinesLeft);
    // The flow region's tables cut to the frame's lines.
    void TrimFlowTables();
    // The lines both the layout and the region's line tables hold.
    int GetFlowLineCount() const;
    CPoint RecomposeEditedFlowLines(CObjectView* pView, LONG& eraseBottom, BOOL& linesFollow, BOOL& toEnd);
    // Where recomposing for an edit at a story position starts: the first line of the band
    // holding it, or of the band before when its paragraph began there.
    int GetFlowRecomposeStart(int nPos) const;
    // The next row placed below the context's line before, then its slots (ComposeFlowSlots).
    int ComposeFlowFromLine(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                            LineBreakRecord* pBreak, TabbedBreakRecord* pTabbedBreak, int nParagraphs);
    // The lines after the last one composed are dropped and the frame's share ends with it; the
    // last line.
    int FinishFlowRecomposition(const CTextLayoutContext* pContext, int nStop);
    // The whole frame composed again (the pending character put in first); its line range.
    CPoint RecomposeWholeFlowFrame(CObjectView* pView, BOOL bInsertPending);
    // The caret over bands: its line is a band and its column counts from the band's start.
    void SetFlowCaretIndex(int nIndex);
    void GetFlowCaretLineAndColumn(int& nLine, int& nColumn);
    // The caret keys over rows: a row's count is the characters of its pieces, and rows without
    // any are passed over; TRUE when editing moved on into another frame of the chain.
    BOOL MoveFlowCaretByKey(CObjectView* pView, UINT nChar);
    int GetFlowBandCount() const;
    // The nearest row from band on, stepping by step, whose pieces hold characters; -1 for none.
    int FindBandWithChars(int nBand, int nStep) const;
    // Lines first to last of the rows inverted, each within its piece.
    void InvertFlowLineBands(CObjectView* pView, int nFirst, int nLast);
    // The row under a point, then the piece of it under x (FindLineAtPoint's modes).
    int FindFlowLineAtPoint(int x, int y, int nMode);
    // The recomposed lines of a flowed frame drawn again over a white band on the edit cache.
    void DrawRecomposedFlowLines(CDC* pDC, CObjectView* pView, CPoint range, LONG eraseBottom, BOOL toEnd);

    // ==== Line geometry (TextFrameLineGeometry.cpp) ============================================
    // Queries of the composed lines; they never change the layout. Line n is entry n of the
    // layout arrays. A frame's bands are the rows of a flow region; a plain frame (no flow region)
    // answers every band query with each line a band of its own.
    virtual int GetLineStart(int nLine) const;
    virtual CPoint GetLineOrigin(const CTextLayoutContext* pContext);
    virtual CPoint GetLineOriginAt(int nLine);
    virtual int GetLineTop(int nLine);
    virtual int GetLineBandBaseline(int nLine);
    virtual int GetLineYAt(const CTextLayoutContext* pContext);
    virtual int GetLineY(int nLine);
    virtual int GetParaRecordOfLine(int nLine) const;
    virtual int GetParaLastLine(int nLine) const;
    virtual int GetLineOfChar(int nPos) const;
    virtual int GetListFirstLine(int nRecord, int nLineLimit) const;
    BOOL IsParagraphStartLine(int nLine) const;
    BOOL IsBandParagraphStart(int nLine) const;
    int GetBandLineCount(int nLine) const;
    int GetBandFirstLine(int nBand) const;
    int GetBandParaRecord(int nBand) const;
    int GetBandCharCount(int nBand) const;
    int GetCharsFromBandStart(int nBand, int nLine) const;
    BOOL BandHasText(const CTextLayoutContext* pContext) const;
    int GetLineHeight(const CTextLayoutContext* pContext) const;
    int GetRunLineHeight(const CTextLayoutContext* pContext) const;
    int GetLinesHeight(int nFirst, int nLast) const;
    int GetParagraphNumberOfLine(int nLine) const;
    int CountParagraphEnds(int nCount) const;
    int GetParaRecordOfChar(int nPos) const;
    int GetParaIndexInRecord(int nPos) const;
    int GetParagraphFirstLine(const CTextLayoutContext* pContext) const;
    int GetLinesSinceParagraphStart(const CTextLayoutContext* pContext) const;
    BOOL LineHasTabs(const CTextLayoutContext* pContext, BOOL bForward) const;
    int GetStoryFrameStart(int nFrame) const;

    // ==== Drawing (TextFrameDraw*.cpp, text/compose/TextFrameLineDraw*.cpp) ====================
    // The box in every view state, then the text above it (text/frame/TextFrameDraw.cpp).
    void Draw(CDC* pDC, CObjectView* pView) override;
    void DrawShape(CDC* pDC, CObjectView* pView) override;
    void DrawWireframe(CDC* pDC, CObjectView* pView) override;
    virtual void DrawFrameOutline(CDC* pDC);
    virtual void DrawFrame(CDC* pDC, CObjectView* pView);
    void EraseFrame(CDC* pDC, CObjectView* pView);
    void DrawWireframeMode(CDC* pDC, CObjectView* pView);
    void DrawFrameGuide(CDC* pDC, CObjectView* pView);
    // The frame is edited in this view: the one selected object, with an edit state, under the
    // Edit Text tool.
    BOOL IsEditedIn(CObjectView* pView) const;
    // The mark of the chain's last frame when the story holds text that no frame shows.
    BOOL ShowsOverflowMark() const;
    void DrawOverflowMark(CDC* pDC, CObjectView* pView);
    // The outline as points with a join flag each (text/frame/TextFrameDrawOutline.cpp).
    void StrokeOutline(CDC* pDC, const POINT* points, const BYTE* flags, int count);
    int GetStrokePoints(CArray<CPoint, CPoint>& points, CByteArray& flags, int tolerance);
    void DrawFilledFrame(CDC* pDC, CObjectView* pView);
    // 4 device pixels of the DC in document units: the flattening step of a frame shape.
    static int GetStrokeTolerance(CDC* pDC);
    // The outlines the text flows around (text/frame/TextFrameDrawWrap.cpp): a new flow region
    // holding the overlapping wrap objects' outlines and the frame's own last; the number of
    // outlines given to it, 0 when the frame is left without one.
    int PrepareWrapRegion(CObjectView* pView);
    BOOL HasNoWrapOutlines(CObjectView* pView);
    virtual BOOL HasWrappingObjects(CObjectView* pView);
    // The frame's bounds with every unlocked shown object that meets them.
    CRect GetWrapRedrawRect(CObjectView* pView);

    // The text (text/compose/TextFrameLineDraw*.cpp).
    virtual void DrawText(CDC* pDC, CObjectView* pView);
    // Replays and draws the entries of range (first, last) from where the context stands, turned
    // by the angle when it is not upright.
    void DrawLineRange(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine& line, CPoint range,
                       double turn);
    virtual void DrawFlowText(CDC* pDC, CObjectView* pView);
    virtual void DrawTextLines(CDC* pDC, CObjectView* pView);
    virtual void DrawComposedLine(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                                  int bExporting);
    virtual void DrawComposedTabbedLine(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext,
                                        CComposedLine* pLine, int bExporting);
    // A turned frame's line: each character at its own turned point with a turned font.
    void DrawLineRotated(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                         double angle, int bExporting);
    void DrawTabbedLineRotated(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                               double angle, int bExporting);
    // The marks a line draws beside its characters (text/compose/TextFrameLineDrawMarks.cpp).
    void DrawBullet(CDC* pDC, CTextLayoutContext* pContext, int x, int baselineY);
    void DrawBulletRotated(CDC* pDC, CTextLayoutContext* pContext, int x, int baselineY, double angle);
    void DrawUnderline(CDC* pDC, CTextLayoutContext* pContext, int y, int x1, int x2, double angle);
    void DrawStrikeout(CDC* pDC, CTextLayoutContext* pContext, int y, int x1, int x2, double angle);
    void DrawSpaceDot(CDC* pDC, CTextLayoutContext* pContext, int x, int y);
    // The text of the paragraph's bullet or item number; empty for a paragraph without a list.
    CString GetBulletText(const CTextLayoutContext* pContext) const;

    // ==== Text written into a vector export (text/compose/TextFrameRunExport*.cpp,
    // TextFrameLineExport*.cpp, TextFrameExportMarks.cpp) ======================================
    // Writes what the export's text state lacks of the context's run (bRunChange 1, at a run
    // boundary, nChar the run's first character) or paragraph (0, at a paragraph change), in
    // the syntax of the export the view runs; angle turns PDF text about corner 0.
    void ExportRunFormat(CObjectView* pView, CTextLayoutContext* pContext, int nChar, int bRunChange, double angle);
    // PDF: a paragraph ends and the next one shares its record.
    void ExportParagraphBreakPDF(CObjectView* pView, CTextLayoutContext* pContext, double angle);
    // PDF: the text matrix of the line after the context's.
    void ExportTextMatrix(CObjectView* pView, CTextLayoutContext* pContext, double angle);
    // Text as curves: the bullet or item number as glyph outlines at (x, baseline y), and an
    // underline or strike-out as a stroked path; both turned about (cx, cy) by the angle.
    void ExportBullet(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, int x, int y, int cx, int cy,
                      double angle);
    void ExportUnderline(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, int y, int x1, int x2, int cx,
                         int cy, double angle);
    void ExportStrikeout(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, int y, int x1, int x2, int cx,
                         int cy, double angle);
    // Text output: the bullet and the decoration lines are collected in the export context and
    // written after the text.
    void AddBulletItem(CObjectView* pView, CTextLayoutContext* pContext, int x, int y, CPoint centre, double angle);
    void AddDecorationLine(CObjectView* pView, CTextLayoutContext* pContext, int y, int x1, int x2, double angle);
    // The export's pen of underlines and strike-out lines: a fifth of the line's descent, 10 to
    // 40 twips.
    LONG GetExportDecorationWidth(const CTextLayoutContext* pContext) const;
    // The line written into the export the view runs (the exporting flag of the line drawing
    // operations): turned lines place each character on its own turned point.
    void ExportComposedLine(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                            BOOL bTabbed, BOOL bTurned, double angle);
    // The context's run font selected as it is: no kerning pairs read, no drop capital sized.
    void SelectExportRunFont(CDC* pDC, CTextLayoutContext* pContext);
    // The run after the line's last run when the line ends where that run ends, with in *pStart
    // where it begins; -1 when the line ends inside its run or the story has no further run.
    int GetRunAfterLine(const CComposedLine* pLine, int nLineLast, LONG* pStart) const;
    // The stored x of a character plus the bounds' left, or of the last stored one past the
    // position array.
    int GetStoredCharX(int index) const;

private:
    void ExportRunChangePDF(class CExportContext& export_, CTextLayoutContext* pContext, int nChar, double angle);
    void ExportParagraphChangePDF(class CExportContext& export_, CTextLayoutContext* pContext, double angle);
    // The point turned about corner 0 becomes the export's text point.
    CPoint PlaceExportTextPoint(class CExportContext& export_, int x, int y, double angle);
    // The start of line nLine, its run's shift and rise taken off its origin, placed as above.
    CPoint PlaceExportLineStart(class CExportContext& export_, const CTextLayoutContext* pContext, int nLine,
                                double angle);
    void ExportDecoration(CObjectView* pView, CTextLayoutContext* pContext, int y, int x1, int x2, int cx, int cy,
                          double angle);
    // The run font made, selected and set up, the one it replaces deleted.
    void SwapInRunFont(CDC* pDC, CTextLayoutContext* pContext, double angle);

public:

    // ==== Frame text for Illustrator and EPS (text/compose/TextFrameExportAI*.cpp) ===========
    // The box is an ordinary path; the text is Illustrator area text inside the frame shape or
    // inside the turned rectangle, or, when the export writes text as curves, glyph outlines in
    // a group. The page writer opens and closes the text object around a story's frames.
    // The frame's outline as one closed subpath of the curve (a CCurveCore).
    void ConvertToCurve(CTelvaObj* pCurve) override;
    void WriteAI(CObjectView* pView, CDC* pDC) override;
    void WriteEPS(CObjectView* pView, CDC* pDC) override;
    void WriteFrameShapeAI(CObjectView* pView, CDC* pDC) override;
    // The text path of a frame without frame shape: the inset rectangle turned with the frame.
    void WriteAreaTextPathAI(CObjectView* pView, CDC* pDC);
    // Its attributes and lines, and the text the chain's last frame has no room for.
    void WriteAreaTextBodyAI(CObjectView* pView, CDC* pDC);
    // The text path and the text of either kind of frame, inside an open text object.
    void WriteAreaText(CObjectView* pView, CDC* pDC, class CExportContext& context);
    LONG GetExportStoryId() const override { return storyId; }
    int GetExportChainIndex() const override { return GetChainIndex(); }
    BOOL HasExportBox() const override;
    // The frame's share of the story is empty: it begins and ends at the text's end.
    BOOL ShowsNoText() const;
    // The paragraph bookkeeping after an exported line; at a paragraph end it writes what the
    // next paragraph changes (a PDF export also its paragraph break), unless text is curves.
    void AdvanceExportLine(CObjectView* pView, CTextLayoutContext* pContext, double angle);

    // ==== Edit mode, mouse, selection and caret (TextFrameEdit*.cpp) ===========================
    // Edit mode (TextFrameEdit.cpp, TextFrameEditCaret.cpp). The frame is edited upright; a
    // story's frame keeps an edit state from BeginTextEdit or BeginTextEditAt to EndTextEdit.
    // The cursor resource of text editing, and the caret's width in pixels.
    static constexpr UINT kTextCursorId = 253;
    static constexpr int kEditCaretWidth = 2;
    void SetStoryFramePage(int nIgnored, int nPage) override;
    virtual void SetFramePage(int nIgnored, int nPage);
    void BeginTextEditAt(CObjectView* pView, int nIndex, BOOL bScroll) override;
    void BeginTextEdit(CObjectView* pView, BOOL bScroll) override;
    void UpdateCaret(CObjectView* pView) override;
    void EndTextEdit(CObjectView* pView) override;
    void UpdateEffects(CObjectView* pView) override;
    void SetCaretIndex(int nIndex) override;
    void CreateTextCaret(CObjectView* pView) override;
    void OnSetFocus(CObjectView* pView) override;
    void OnKillFocus(CObjectView* pView) override;
    void OnToolChanged(CObjectView* pView) override;
    BOOL IsEditingText(CObjectView* pView) override;
    // An edit state exists and it selects whole lines or a range of characters.
    BOOL HasSelection() const;
    // The caret's height for its line, in document units, as edit mode begins.
    LONG ComputeCaretHeight(CObjectView* pView);
    // Shows the frame upright while it is edited: a frame without a frame shape whose top edge
    // is turned is straightened about its centre, keeping the angle for EndTextEdit.
    void StraightenWhileEditing(CObjectView* pView);
    // EndTextEdit turns the frame back by the angle it was straightened from.
    void TurnBackAfterEditing();
    // The caret of a frame without a story: the default format's line spacing.
    static int GetDefaultFormatLeading(CObjectView* pView);
    // A new caret of a height in document units.
    static void CreateCaretOfHeight(CObjectView* pView, LONG height);
    // A new caret of the caret line's height (an edit state is present); the point it stands at.
    CPoint CreateLineCaret(CObjectView* pView);
    static void ShowCaretAt(CObjectView* pView, const CPoint& caret);
    // The caret shown at its point; with bScroll the view first scrolls to a caret it does not
    // show and the edit begins again there.
    void ShowEditCaretInView(CObjectView* pView, CPoint caret, BOOL bScroll);
    // Editing begun in a frame without a story; the caret's point.
    CPoint BeginStorylessEdit(CObjectView* pView);
    static void ShowNamedCursor(CObjectView* pView, LPCSTR name);
    static void ShowTextCursor(CObjectView* pView);
    // The frames after this one in the chain are composed and drawn again.
    void ReflowChainAfter(CObjectView* pView);

    // The mouse (TextFrameEditMouse.cpp); x and y are document units. The shape tool passes the
    // mouse of a frame with a frame shape on to the shape's node editing.
    void OnLButtonDown(CObjectView* pView, UINT nFlags, int x, int y) override;
    void OnLButtonDblClk(CObjectView* pView, UINT nFlags, int x, int y) override;
    void OnMouseMove(CObjectView* pView, UINT nFlags, int x, int y) override;
    virtual void OnLButtonUp(CObjectView* pView);
    void EndDrag(CObjectView* pView) override;
    void ExtendCharSelection(CObjectView* pView, int x, int y);
    void ExtendLineSelection(CObjectView* pView, int x, int y);
    void FinishShapeEdit(CObjectView* pView);

    // Selection and hit testing (TextFrameSelection*.cpp). The selection shows as the screen
    // inverted over it, so showing and hiding it are one operation.
    void GetCaretPoint(CPoint& point, CObjectView* pView) override;
    virtual void SetCharSelection(CObjectView* pView);
    void ShowSelection(CObjectView* pView) override;
    virtual void SetSelection(CObjectView* pView, int nFirst, int nLast);
    void InvertRange(CObjectView* pView, int nStart, int nEnd) override;
    virtual void InvertAllText(CObjectView* pView);
    void RedrawText(CObjectView* pView) override;
    void InvertLines(CObjectView* pView, int nFirst, int nLast) override;
    virtual void GetLineCaretPoint(CPoint& point, CObjectView* pView, int nParagraph);
    virtual void GetTabbedLineCaretPoint(CPoint& point, CObjectView* pView, int nParagraph);
    virtual int CharFromPointLine(CObjectView* pView, int x, int y);
    virtual int CharFromPoint(CObjectView* pView, int x, int y);
    virtual int LineFromPoint(CObjectView* pView, int x, int y);
    virtual int CharOffsetAtX(CObjectView* pView, int nLine, int nParagraph, int x, int y);
    virtual int CharOffsetAtXTabbed(CObjectView* pView, int nLine, int nParagraph, int x, int y);
    virtual void InvertLineChars(CObjectView* pView, int nFirst, int nLast, int nLine, int nParagraph);
    virtual void InvertTabbedLineChars(CObjectView* pView, int nFirst, int nLast, int nLine, int nParagraph);
    void InvertLineBands(CObjectView* pView, int nFirst, int nLast);
    void InvertCharsInLine(CObjectView* pView, int nFirst, int nLast, int nLine);
    int CharOffsetInLine(CObjectView* pView, int nLine, int x, int y);
    BOOL SelectWordAt(CObjectView* pView, int x, int y);
    void GetTabbedCaretPoint(CPoint& point, CObjectView* pView);
    // The selection's pieces: a character range of one line, then a document rectangle inverted
    // on a prepared client DC of the view.
    void InvertLineRange(CObjectView* pView, int nFirst, int nLast, int nLine);
    void InvertDocRect(CObjectView* pView, const CRect& rect);
    // A range of characters: all lines when it is the frame's whole text, else by its lines.
    void InvertCharRange(CObjectView* pView, int nFirst, int nLast);
    void InvertLinesOfRange(CObjectView* pView, int nFirst, int nLast);
    // How FindLineAtPoint walks: a point above the text is -1; within the lines only (a point
    // above takes line 0); the same, a line sharing its row holding only points over its span.
    static constexpr int kHitBelowAbove = 0;
    static constexpr int kHitWithinLines = 1;
    static constexpr int kHitLineSpan = 2;
    // The line that holds a point, rows walked down from the text's top; GetLineCount() below
    // the lines.
    int FindLineAtPoint(int x, int y, int nMode);
    // The offset in a line nearest to document x; a tabbed line's end offsets are one less.
    int CharOffsetNear(int nLine, int x, BOOL bTabbed);
    // The caret's line and its column within that line, cut to the lines that exist.
    void GetCaretLineAndColumn(int& nLine, int& nColumn);
    // The caret's top point in document units for a line and column.
    CPoint CaretPointInLine(int nLine, int nColumn);
    // The point moved onto the document's pasteboard and made a client point.
    void FinishCaretPoint(CPoint& point, CObjectView* pView);

    // The caret and the quick redraw while editing (TextFrameCaret*.cpp).
    int GetCaretCharIndex() override;
    void ClearSelection() override;
    void DrawTextContent(CDC* pDC, CObjectView* pView) override;
    void OnHideCaret(CObjectView* pView) override;
    void OnShowCaret(CObjectView* pView) override;
    BOOL HasTextContent() override;
    virtual void RedrawSelection(CObjectView* pView);
    void ClearSelectionHighlight(CObjectView* pView) override;
    void SetCaretFromPoint(CObjectView* pView, UINT nFlags, int x, int y) override;
    void SyncCaretFormat();
    void SyncTypingRun();
    void SyncCaretParagraph();
    void SetEmptySelectionAt(int nPos);
    BOOL IsCaretNotAtEnd() const;
    BOOL CreateOffscreenCache(CDC* pDC, CObjectView* pView);
    void FreeOffscreenCache();
    CRect GetClientBounds(CObjectView* pView);
    void DrawFrameAndText(CDC* pDC, CObjectView* pView);
    // Hides the caret, moves it to the caret point and shows it.
    void MoveCaretToPoint(CObjectView* pView);
    // The cache's bitmap onto the screen DC at the frame's client place, both DCs unmapped.
    void CopyCacheToScreen(CDC* pDC);


    // ==== Keyboard, typing and edit steps with undo (TextFrameKeys*.cpp, TextFrameEditSteps.cpp)
    // -- Keys and characters (TextFrameKeys.cpp, TextFrameKeysCaret.cpp, TextFrameKeysTyping.cpp)
    void OnKeyDown(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnChar(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void UndoInsertChars(CObjectView* pView, CUndoAction* pRecord) override;
    void RedoInsertChars(CObjectView* pView, CUndoAction* pRecord) override;
    // One character in the given face at the caret; the view hands the Symbol dialog's font
    // descriptor over as its face name and character set.
    void InsertSymbol(CObjectView* pView, UINT nChar, LPCSTR faceName, BYTE charSet);
    // Asked as any object, with a face alone: the face's default character set.
    void InsertSymbol(CObjectView* pView, UINT nChar, LPCSTR fontName) override;
    // An automatic page-number field at the caret.
    void InsertPageNumber(CObjectView* pView) override;
    // Only tab and what prints: control characters never reach the story.
    static BOOL IsTypableChar(UINT nChar);

    // -- Range operations and the undoable steps (TextFrameEditSteps.cpp, TextFrameEditStepsUndo.cpp)
    using CTelvaObj::GetSelText;
    using CTelvaObj::InsertText;
    // The selection with copies of its runs and paragraph records, counted to what it covers.
    BOOL GetSelText(CTextSnapshot& snapshot);
    // The snapshot's text and copies of its records at nPosition; nothing redrawn or merged.
    BOOL InsertText(CObjectView* pView, const CTextSnapshot& snapshot, int nPosition);
    // pRecord is a text-state record holding a text, one run and one paragraph record.
    int InsertFormattedText(CObjectView* pView, CObject* pRecord) override;
    // Takes the selection's share of the runs, paragraph records and per-character entries out,
    // before the characters themselves are cut. The final paragraph end always stays.
    void RemoveRangeFormats();
    // RemoveRangeFormats, then the characters, then refresh and caret; the selection is the
    // edit state's.
    void CutSelection(CObjectView* pView);
    void InsertRecordText(CObjectView* pView, CUndoAction* pRecord) override;
    void DeleteRecordText(CObjectView* pView, CUndoAction* pRecord) override;
    void UndoEditPaste(CObjectView* pView, int nPosition, int nCount) override;
    void SwapPasteText(CObjectView* pView, CUndoAction* pRecord) override;
    void RedoEditPaste(CObjectView* pView, CUndoAction* pRecord) override;
    void SwapEditText(CObjectView* pView, CUndoAction* pRecord) override;
    void UndoTextEdit(CObjectView* pView, CUndoAction* pRecord) override;
    void RedoTextEdit(CObjectView* pView, CUndoAction* pRecord) override;
    void OnEditClear(CObjectView* pView) override;
    // The refresh every edit ends with: full redraw asked, the text rectangle repainted at once.
    void RefreshAfterEdit(CObjectView* pView);
    // The paragraph record whose group holds the paragraph of pos, and that paragraph's place in
    // the group; the last record for a position past the counted paragraphs.
    static int ParaRecordAt(const CStory& story, int pos, int* pIndexInRecord);
    // The per-character arrays follow every change of the text: entries in or out at pos, and
    // both arrays at the text's length afterwards.
    static void InsertCharEntries(CStory& story, int pos, int count);
    static void RemoveCharEntries(CStory& story, int pos, int count);
    static void FitCharArrays(CStory& story);
    // typingRun and caretParagraph from caretIndex, read from the story: right after an edit the
    // lines still show the text as it was.
    void RefreshTypingFormats();
    // A frame without a story gets one (recorded by its own undo step); FALSE when none could
    // be made.
    BOOL MakeStoryForEdit(CObjectView* pView);
    // A Clear or key edit's record holding the whole story, not pushed yet; null when it could
    // not be filled (nothing is recorded then and the edit does not happen).
    CUndoTextEdit* RecordWholeStory(CObjectView* pView, int nCaret);
    void PushEditRecord(CObjectView* pView, CUndoAction* pRecord);
    void SwapStoryWithRecord(CObjectView* pView, CUndoTextState& record, BOOL bSetCaretIndex);
    // One character out of the text and its run; a paragraph end joins the paragraph after it
    // to the one before.
    static void DeleteJoiningNextParagraph(CStory& story, int pos);
    static void DeleteRunChar(CStory& story, int pos);
    // Editing ends and begins again at the caret when the caret point is out of sight.
    void ScrollCaretIntoSight(CObjectView* pView);
    // Keys (TextFrameKeys.cpp).
    static BOOL IsCaretKey(UINT nChar);
    int GetLineChars(int nLine) const;
    // TRUE when editing moved on into another frame of the chain.
    BOOL MoveCaretByKey(CObjectView* pView, UINT nChar);
    BOOL MoveEditToPreviousFrame(CObjectView* pView);
    BOOL MoveEditToNextFrame(CObjectView* pView);
    void FinishCaretMove(CObjectView* pView, BOOL hadSelection, LONG oldLine, int oldRun, int oldParagraph);
    void DeleteAtCaret(CObjectView* pView);
    static void DeleteCharMergingParagraph(CStory& story, int pos);
    static void ResetStoryContent(CStory& story);
    void PassKeyToFrameShape(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags);
    // Typing (TextFrameKeysTyping.cpp).
    BOOL PrepareLinesForTyping(CObjectView* pView);
    void RecordTyping(CObjectView* pView, UINT nChar, int nRepeat);
    void TypeChars(CObjectView* pView, UINT nChar, int nRepeat, BOOL bRedo);
    void BackspaceOnce(CObjectView* pView);
    void AppendAtEnd(CObjectView* pView, char ch, BOOL bRedo);
    void GrowLineForAppend(char ch, BOOL bRedo);
    void TypeInMiddle(CObjectView* pView, char ch);
    void RefreshAfterTyping(CObjectView* pView);
    int GetCaretLineHeight() const;
    int FindFrameHoldingEnd(const CStory& story) const;
    // The frame of the chain whose share begins at or before the position; -1 for none.
    static int FindFrameHolding(const CStory& story, int nPosition);
    BOOL EnterEditForRecord(CObjectView* pView, int nPosition);
    // A typing record whose characters now lie in an earlier frame is replayed there, on that
    // frame's page, which the record keeps; TRUE when it was.
    BOOL PassTypingRecordOn(CObjectView* pView, CUndoInsertChars& record, BOOL bRedo);
    // Special characters (TextFrameKeysSymbols.cpp); pFace null for the page-number field.
    void InsertSpecialChar(CObjectView* pView, UINT nChar, const CharFormat* pFace);
    // The pending character into the story at the caret (TextFrameTyping.cpp).
    void InsertPendingIntoStory(BOOL bPlainFrame);
    void CountTypedParagraphEnd(BOOL bPlainFrame);
    void LeaveSymbolRunForTyping();
    // Recomposition after typing (text/compose/TextFrameRecompose*.cpp). InsertPendingChar
    // places the context at the caret's paragraph (the line before when the caret's line
    // continues one), puts the pending character in and takes the paragraph's old lines out.
    // Out: the first line's origin, kind 1 (2 for a typed paragraph end), the y down to which the
    // paragraph drew and whether lines follow it. Returns the paragraphs to compose.
    int InsertPendingChar(CDC* pDC, CObjectView* pView, CTextLayoutContext* pContext, CComposedLine* pLine,
                          int nLine, CPoint& point, int& kind, LONG& limitY, BOOL& moreLines);
    // FALSE for a drop capital's entry, which is no line of text.
    BOOL RecomposeOneInsertedLine(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                                  LineBreakRecord* pBreak, TabbedBreakRecord* pTabbed);
    // The first and last line composed; eraseBottom the edited paragraphs' old bottom,
    // linesFollow when lines came after them, toEnd when the later lines moved.
    CPoint RecomposeEditedLines(CObjectView* pView, LONG& eraseBottom, BOOL& linesFollow, BOOL& toEnd);
    // Later lines moved by delta, those reaching the text bottom dropped; the last line kept.
    int MoveFollowingLines(int nFirst, LONG delta, LONG textBottom, BOOL& toEnd);
    void HandOverAfterTyping();
    // The redraw from the edit line after an edit that may move every later line: the lines from
    // the edit line to the frame's end composed again over the old ones; the first and last.
    CPoint RecomposeFromEditLine(CObjectView* pView);
    // Frames with a flow region: the bands from the edit band on composed again.
    CPoint RecomposeFlowFromEditLine(CObjectView* pView);
    // The caret and the chain after it: the caret kept while the frame shows it, else editing
    // asked to move into the next frame.
    void FollowEditLineRecomposition(CObjectView* pView);
    BOOL HasDropCapAtCaret();
    void DrawEditedText(CDC* pDC, CObjectView* pView);
    void DrawRecomposedLines(CDC* pDC, CObjectView* pView, int nFirst, int nLast, LONG eraseBottom, BOOL toEnd);
    void FinishTypingRedraw(CObjectView* pView, LONG oldLast, BOOL linesFollow, BOOL toEnd);
    // What edit mode and the chain give (TextFrameKeysCaret.cpp).
    CTextFrame* MoveEditToFrame(CObjectView* pView, int nFrame, int nPosition);
    void RestartEditAtCaret(CObjectView* pView, BOOL bScroll);


    // ==== Paragraph formats (TextFrameParaFormat*.cpp) ========================================
    // Paragraph records cover consecutive paragraphs; a format or style over some of them splits
    // the records at the selection's edges, changes those inside and joins equal neighbours
    // again. Every change is recorded for undo once it has succeeded, and only when it changed
    // something; the records as they were then belong to the undo record.
    void SetParaFormat(CObjectView* pView, ParaFormat* pFormat) override;
    // The style panel's paragraph style over the selected paragraphs, or the whole text when the
    // frame is not edited.
    void SetParaStyle(CObjectView* pView, const ParagraphStyle& style);
    void ApplyParagraphStyle(CObjectView* pView, ParagraphStyle* pStyle) override;
    void SetTextInsets(CObjectView* pView, int left, int top, int right, int bottom) override;
    void GetTextInsets(CRect& insets) override;
    // Exchanges whole records first..first+count-1 with the block's; 0 without a block, else the
    // number exchanged.
    int SwapParaRecords(CObjectView* pView, struct SavedParagraphRange* pSaved);
    void UndoParaFormat(CObjectView* pView, CUndoAction* pRecord) override;
    void UndoRangeFormat(CObjectView* pView, CUndoAction* pRecord) override;
    // nFlag set: the whole story. FALSE without a story or when memory ran out (the story keeps
    // its records then).
    int ApplyParaFormat(CObjectView* pView, ParaFormat* pFormat, int nFlag) override;
    // The first considered record with the mask of what is equal over the selection (the whole
    // text with nFlag); pValid gets the twelve flags, the last one for the drop capital.
    void GetParaFormat(ParaFormat* pFormat, BOOL* pValid, int nFlag) override;
    // The style of the first considered paragraph; pUniform: every considered paragraph has its
    // name; pModified: the local changes over it.
    void GetParaStyle(ParagraphStyle* pStyle, BOOL* pUniform, int* pModified, int nFlag) override;
    void OnUpdateEffects(int nKind, CCmdUI* pCmdUI, int nIgnored) override;

    virtual BOOL SetParaStyleRange(CObjectView* pView, const ParagraphStyle& style, BOOL bWholeText);
    virtual void SetRecordParaStyle(ParaFormat& record, const ParagraphStyle& style);
    virtual void SetRecordParaFormat(ParaFormat& record, const ParaFormat& format);
    virtual void SetRecordsParaStyle(int first, int last, const ParagraphStyle& style);
    virtual void SetRecordsParaFormat(int first, int last, const ParaFormat& format);
    BOOL SetAllParaFormat(const ParaFormat& format);
    // A paragraph end typed at the position into a paragraph with a drop capital: the paragraph
    // after it gets a record of its own without one. FALSE when memory ran out.
    BOOL SplitParagraphRecord(int nPosition);

    // What a format change did: the result of the steps that make it.
    enum class FormatChange { kFailed, kUnchanged, kChanged };
    // bWithDropCapRun: a drop capital in the format also gives the first character of the
    // selection's paragraph its run, recorded with the records.
    FormatChange ChangeParaFormat(CObjectView* pView, const ParaFormat& format, BOOL bWholeText,
                                  BOOL bWithDropCapRun = FALSE);
    FormatChange ChangeParaStyle(CObjectView* pView, const ParagraphStyle& style, BOOL bWholeText);
    // The one-step left or right move of an indent step (a format whose mask is exactly the left
    // indent's) on one record; bWithTabs applies the tab-stop rules of a single record.
    void StepRecordIndent(ParaFormat& record, BOOL bRight, BOOL bWithTabs) const;
    // The width an indent step measures against: the text area's width.
    LONG GetIndentStepWidth() const;
    // The record range a selection covers, as the format queries consider it.
    void GetConsideredParaRecords(int nFlag, BOOL bStyleQuery, int& first, int& last) const;
    // The redraw after the undo or redo of a format change: the frame shown again, and the
    // frames after it composed again.
    void RefreshAfterParaChange(CObjectView* pView);
    // The edited frame redrawn now after its formats changed: the caret at nCaret, the formats
    // at the caret and the selection shown again.
    void ShowEditedFormatChange(CObjectView* pView, int nCaret);
    // Frames nFrame to the chain's end composed and drawn again; nothing for the first frame.
    void ReflowChainFrom(CObjectView* pView, int nFrame);

    // ==== Character formats (TextFrameCharFormat*.cpp) =========================================
    // The number of agreement flags GetCharFormat fills, one per attribute in this order: bold,
    // italic, underline, strike-out, size, spacing, baseline shift, colour, character set, pitch
    // and family, face name, subscript, superscript, kerning, the byte after it, leading.
    static constexpr int kCharAgreementCount = 16;
    // The selection's share of the format, or every character of the story while the frame is
    // not edited; the frames of the chain follow.
    void SetCharFormat(CObjectView* pView, CharFormat* pFormat) override;
    void UpdateTextUI() override;
    // TRUE also when nothing changes (then nothing is recorded); FALSE without a story or when
    // the record cannot be made.
    int ApplyCharFormat(CObjectView* pView, CharFormat* pFormat, int nFlag) override;
    void RestoreCharFormats(CObjectView* pView, CUndoAction* pRecord) override;
    void ReapplyCharFormats(CObjectView* pView, CUndoAction* pRecord) override;
    void UndoTextAttr(CObjectView* pView, CUndoAction* pRecord) override;
    void RedoTextAttr(CObjectView* pView, CUndoAction* pRecord) override;
    void UndoTextAttr2(CObjectView* pView, CUndoAction* pRecord) override;
    void RedoTextAttr2(CObjectView* pView, CUndoAction* pRecord) override;
    // pAgree receives kCharAgreementCount flags. With nFlag the whole story is asked; the edit
    // state's selection stays what the screen shows.
    void GetCharFormat(CharFormat* pFormat, BOOL* pAgree, int nFlag) override;
    void GetFirstCharFormat(CharFormat* pFormat) override;
    void GetTextOffset(CRect& offset) override;
    // The runs a format query or a format change covers, first and last inclusive; FALSE
    // when the story has no run.
    BOOL GetCharFormatRuns(BOOL bWholeStory, int& first, int& last) const;
    // The characters a format change covers; FALSE for none.
    BOOL GetCharFormatRange(BOOL bWholeStory, int& first, int& last) const;
    // Some run the format reaches would come out different.
    BOOL CharFormatChangesRuns(const CharFormat& format, BOOL bWholeStory) const;
    // Clears each flag whose attribute differs between the two runs.
    static void CompareCharFormats(const CharFormat& first, const CharFormat& run, BOOL* pAgree);
    static DWORD MaskFromAgreement(const BOOL* pAgree);
    // The application's current format, every attribute the format bar shows marked valid.
    static void GetCurrentCharFormat(CharFormat* pFormat, BOOL* pAgree);
    // The edited frame after its runs changed: everything redrawn, caret and selection shown again.
    void RefreshEditedCharFormats(CObjectView* pView, int nCaret);

    // ==== Frame shape and node operations (TextFrameShape*.cpp) ==============================
    // A frame shape replaces the corner rectangle as the outline the text flows inside. With the
    // shape tool its nodes are edited as a curve's are; every other tool sees the frame whole.
    // (text/frame/TextFrameShape.cpp; what builds and draws the CFrameCurve itself lies in
    // text/compose/TextFrameShapeCurve.cpp.)
    BOOL CanConvertToCustomFrame() override;
    BOOL HasText() override;
    BOOL CanEditNodes() override;
    void SelectNodesInRect(int left, int top, int right, int bottom, CObjectView* pView) override;
    void DoNodeOperation(int nOperation, CObjectView* pView) override;
    void RestoreNodes(CUndoAction* pRecord, CObjectView* pView) override;
    void UndoNodeOperation(CObjectView* pView, CUndoAction* pRecord) override;
    void OnUpdateNodeCommand(UINT nID, CCmdUI* pCmdUI, CObjectView* pView) override;
    void UndoNodeMove(CObjectView* pView, CUndoAction* pRecord) override;
    // The shape tool's node drags and their undo find the dragged node through these.
    int GetCurrentNode() override;
    void GetStartPoint(CPoint& point, int nSubpath) override;
    void RestoreSelectedNodes(int nSubpath, int nNode, CUIntArray* pNodes) override;
    // The shape tool redraws the node marks through this; it is SetStartPoint.
    void DrawNodeMarks(CObjectView* pView) override;
    // With the shape tool and a frame shape: the shape's node marks on a client DC of the view,
    // and on the given DC.
    virtual void SetStartPoint(CObjectView* pView);
    virtual void FrameCurveNodeOp(CDC* pDC, CObjectView* pView);
    // The frame shape from the four corners, clockwise from the top-left; the outline is set to
    // none, as a new frame has. Replaces a shape the frame had.
    void CreateFrameCurve(CObjectView* pView);
    // The frame shape and the flow region go: the frame is a rectangle again.
    void RemoveFrameShape();
    // Deletes the outline point buffers (POINT arrays made with new[]), then the array itself.
    static void DeleteOutlineArray(CPtrArray* pArray);
    // The shape tool's mouse on the frame shape: the press picks a node, a control point or a
    // point of the outline; the drag moves what it picked, in XOR; the release ends the drag.
    void PressFrameShape(CObjectView* pView, UINT nFlags, int x, int y);
    void DragFrameShape(CObjectView* pView, UINT nFlags, int x, int y);
    void ReleaseFrameShape(CObjectView* pView);

    // ==== Clipboard and story links (TextFrameClipboard*.cpp, TextFrameStoryLinks.cpp) =======
    // The Edit menu while the text is edited: the selection travels as the program's own
    // "Text Object" stream beside plain text; Paste prefers the stream and falls back to the
    // plain text when the stream is missing or does not add up.
    void OnEditSelectAll(CObjectView* pView) override;
    void OnEditCopy(CObjectView* pView) override;
    void OnEditPaste(CObjectView* pView) override;
    // TRUE when every record was written; FALSE (the archive holds a partial stream) when
    // memory ran out.
    int WriteSelection(CArchive& ar, int nFlag) override;
    // Reads and checks the whole stream before the story changes: a stream that does not add
    // up raises the archive's exception and leaves the story as it was. FALSE when memory ran
    // out; the story is then as it was too.
    int PasteNative(CObjectView* pView, CArchive& ar, int nFlag) override;
    // Plain 8-bit text at the caret, line feeds dropped; FALSE when memory ran out.
    int PasteText(CObjectView* pView, const CString& text) override;
    void CopyPlainText(CObjectView* pView);
    // The frame leaves its story before it is removed: a CStoryLinkRecord goes onto the list.
    void UnlinkFromStory(CObjectView* pView, CObList& links);
    // pRecord is the undo record that holds the link this frame left (Delete, Delete Page).
    void RestoreStoryLinks(CTelvaDoc* pDoc, CObjectView* pView, CTelvaObj* pObj, CUndoAction* pRecord) override;
    // The stream's parts (TextFrameClipboardStream.cpp).
    static void WriteTextObjectText(CArchive& ar, const CString& text);
    // The whole stream: the text, then the counted runs and paragraph records.
    static void WriteTextObject(CArchive& ar, const CString& text, const CPtrArray& runs, const CPtrArray& paragraphs);
    // The stream of what the copy step puts into a snapshot of its own; FALSE when memory ran
    // out while copying.
    static BOOL WriteCopiedTextObject(CArchive& ar, const std::function<void(CTextSnapshot&)>& copy);
    static CString ReadTextObjectText(CArchive& ar);
    // The stream read into the snapshot and checked against its text; raises the archive's
    // exception for a stream that does not add up (the snapshot is emptied then).
    static void ReadTextObject(CArchive& ar, CTextSnapshot& snapshot, BOOL bWholeStory);
    // The paste's undo record holding the whole story, not pushed yet; null when memory ran out.
    class CUndoTextPasteQuick* RecordStoryForPaste(CObjectView* pView);
    // After a failed insertion: the story takes back the content the record holds.
    void RestoreStoryFromRecord(class CUndoTextPasteQuick& record);
    // The redraw, caret and chain after a paste of length characters at position.
    void FinishPaste(CObjectView* pView, int position, int length);

    // ==== The frame in a PDF export (text/compose/TextFrameExportPdf.cpp, FramePdfTextWriter) ====
    // The box through a temporary curve, then the text as PDF text: the text area's path, the
    // paragraph marked content, one text object over the frame's lines, and the underlines and
    // bullets the lines collected. The paragraph bookkeeping between the lines is
    // AdvanceExportLine (text/compose/TextFrameExportAdvance.cpp).
    void WritePDF(CObjectView* pView, CDC* pDC) override;
    // The fonts of the runs and list marks the frame shows join the page's font resources.
    void CollectExportFonts(CObjectView* pView) override;
    // The box's fill resources, then the fonts.
    void CollectPDFResources(CObjectView* pView) override;
    // The frame's PDF text writer places each line's start as the attribute writer does.
    friend class CFramePdfTextWriter;

    // The design makes InitDefaultMetrics, LayoutLineStart, InsertLineStart, the four Finish*Line
    // and DrawText, DrawFlowText, DrawTextLines virtual: they become so with their bodies.

    // ==== Spell check (TextFrameSpell.cpp) ======================================================
    // The story's words from the spell position on, one after the other, each looked up
    // lower-cased in the dictionary unless Ignore All passed it; the first unknown one is
    // selected and shown in the speller. A check that Start begins starts at the caret and goes
    // on through the following frames of the chain. Letters are A-Z and a-z only.
    int DoSpellCheck(CObjectView* pView) override;
    int SpChange(CObjectView* pView) override;
    int SpChangeNext(CObjectView* pView) override;
    int SpChangeAll(CObjectView* pView) override;
    int SpIgnore(CObjectView* pView) override;
    int SpIgnoreAll(CObjectView* pView) override;
    // The next word, with the current one passed by Ignore All.
    int SpIgnoreAll2(CObjectView* pView) override;
    int SpCheckWord() override;
    // The current word into the ignored words, kept sorted and each once.
    void SpAddIgnored(int nIgnored = 0) override;
    int IsWordIgnored(int nIgnored = 0) override;
    // DoSpellCheck here and then in each following frame of the chain until one shows a word;
    // FALSE when none did.
    int ContinueSpellCheck(CObjectView* pView);
    // The selection becomes the text (tabs and printing characters only), as one undo step; with
    // nothing selected the text goes in at the caret and no character goes. The caret ends after
    // the text.
    void ReplaceSel(CObjectView* pView, LPCSTR text) override;
    // The next whole-word occurrence of the text after the caret, ignoring case, becomes the
    // selection, in this frame or in the following frame of the chain that shows it (handed
    // back in ppObj, editing moved there); FALSE when there is none.
    BOOL FindNextObject(CTelvaObj** ppObj, CObjectView* pView, LPCSTR text) override;
    // The characters put in plainly at the position, in the format of the run there.
    static void InsertPlainChars(CStory& story, int position, const CString& chars);
    // The characters put in at the position take the format, the runs merged again after.
    static void FormatInsertedChars(CStory& story, int position, int length, const CharFormat& format);

    // ==== Find, replace and word count (TextFrameFind.cpp) ======================================
    // The search runs over the whole story from the selection; a match in text that another
    // frame of the chain shows moves editing there (that frame becomes findTarget). A search that
    // finds nothing, or only text that no frame shows, leaves the selection as it was.
    void GetSelectedText(CString& text) override;
    BOOL IsSelEqual(LPCSTR text, BOOL bMatchCase) override;
    void GetSel(int* pStart, int* pEnd) override;
    BOOL FindNext(CObjectView* pView, LPCSTR text, DWORD bDown, int bMatchCase) override;
    // Each occurrence from the current selection on, in this frame and the following ones, is
    // replaced, each as an undo step of its own.
    void ReplaceAll(CObjectView* pView, LPCSTR findText, LPCSTR replaceText, DWORD bMatchCase) override;
    // The words of the whole story, not just this frame's share.
    void GetWordCount(CObjectView* pView, int* pCount) override;
    void GetWordCountLabel(CString& label) override;
    // The story from this frame's first character on holds the text where a frame shows it.
    BOOL ContainsFindText(LPCSTR text, BOOL bMatchCase) override;
    static constexpr LPCSTR kWordCountLabel = "Words in the story:";
    // The sample Select Font shows when no frame text is selected.
    static constexpr LPCSTR kNoSelectionSample = "abcdefg";
    // The match of length characters at position becomes the selection of the frame showing it,
    // editing moved there first; that frame, or null when no frame shows the match.
    CTextFrame* SelectMatch(CObjectView* pView, int position, int length);
    // The frame of the chain whose share holds the position (its place in pIndex); null for text
    // beyond the last frame's share.
    static CTextFrame* FrameShowing(const CStory& story, int position, int* pIndex = nullptr);

    // ==== Data, in the order of the design's record ============================================
    LONG redrawMode = 2;                   // 0 appended at the end, 1 pending character, 2 everything
    CTextEditState* editState = nullptr;   // owned; present exactly while the text is edited
    CObject* frameShape = nullptr;         // owned CFrameCurve; null for a rectangular frame
    LONG storyId = 0;                      // 0: no text yet
    CStory* story = nullptr;               // cached; may be null while storyId is set
    LONG firstChar = 0;
    LONG lastChar = 0;                     // inclusive
    LONG reflowPending = 0;
    CRect textInsets;
    LONG minLineWidth = kMinLineWidth;
    CPoint corners[4];                     // top-left, top-right, bottom-right, bottom-left
    double angle = 0.0;
    DoublePoint* savedOffsets = nullptr;   // owned array of four while a transformation runs
    CTextLayoutArrays layout;
    CTextFlowRegion* flowRegion = nullptr; // owned
    CTextFrame* findTarget = nullptr;
};
