// A drawing object that shows flowing text inside its rectangle (or a custom frame shape) and
// passes what does not fit on to the next frame of its chain. The text belongs to a story that
// every frame of the chain shares; each frame shows the stretch from firstChar to lastChar,
// composed into the lines its layout arrays hold.
//
// The class is large, so its members are defined over several sources, one topic each:
// text/frame/TextFrame*.cpp for the object, its record, geometry, drawing and editing, and
// text/compose/TextFrame*.cpp for the line engine and the composition passes.
#pragma once

#include "model/DrawPenBrush.h"
#include "text/frame/TextLayoutArrays.h"

class CByteArray;
class CComposedLine;
class CFont;
class CStory;
class CTextFlowRegion;
struct CTextEditState;
struct LineBreakRecord;
struct TabbedBreakRecord;

class CTextFrame : public CDrawPenBrush {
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

    // ==== Geometry, handles and transforms (TextFrameGeometry*.cpp) ============================

    // ==== Line engine: run fonts, tokens, finishing, bounds, tabs, positions ===================
    // (text/compose/TextFrameRunFonts.cpp, TextFrameLineFinish.cpp, TextFrameLineBounds.cpp,
    // TextFrameTabs.cpp, TextFrameCharPositions.cpp, TextFrameLayoutArrays.cpp)
    void SelectRunFont(CDC* pDC, CTextLayoutContext* pContext, double angle, BOOL bDropCapRect);
    void ChangeRunFont(CDC* pDC, CTextLayoutContext* pContext, double angle);
    void SetLineRunFont(CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine, int nSegment, double angle);
    void RestoreLayoutContext(CDC* pDC, CTextLayoutContext* pContext, const CTextLayoutContext* pSaved, double angle);
    void InitDefaultMetrics(CObjectView* pView);
    void SaveBreakPoint(CTextLayoutContext* pContext, CComposedLine* pLine, LineBreakRecord* pBreak);
    void SaveTabbedBreakPoint(CTextLayoutContext* pContext, CComposedLine* pLine, TabbedBreakRecord* pBreak);
    void ComposeToken(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine);
    void ComposeTokenMeasure(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine);
    void ComposeTabbedToken(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine);
    void ComposeTabbedTokenMeasure(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine);
    void LayoutLineStart(CTextLayoutContext* pContext, CComposedLine* pLine);
    void InsertLineStart(CTextLayoutContext* pContext, CComposedLine* pLine);
    void ComputeLineBounds(CTextLayoutContext* pContext, CComposedLine* pLine);
    void FinishLine(CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine, LineBreakRecord* pBreak);
    void FinishTabbedLine(CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine, TabbedBreakRecord* pBreak);
    void FinishInsertedLine(CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine, LineBreakRecord* pBreak);
    void FinishInsertedTabbedLine(CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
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
    void AdvanceLine(CDC* pDC, CTextLayoutContext* pContext);
    void AdvanceDrawnLine(CTextLayoutContext* pContext);
    void AdvanceInsertedLine(CDC* pDC, CTextLayoutContext* pContext);
    BOOL NextFlowLine(CTextLayoutContext* pContext, CComposedLine* pLine);
    BOOL NextInsertedFlowLine(CTextLayoutContext* pContext, CComposedLine* pLine);
    void InsertLineCharPositions(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine);
    void StoreLineCharPositions(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine);
    void InsertTabbedLineCharPositions(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine);
    void StoreTabbedLineCharPositions(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine);

    // ==== Frame composition and reflow (text/compose/TextFrameComposition*.cpp) ================
    // Composes this frame's share of the story into its layout arrays without drawing.
    void PrepareLinePartion(CDC* pDC, CObjectView* pView);
    // The same on the view's measuring DC; the first and last line composed, (0, 0) for none.
    CPoint ComposeFrameLines(CObjectView* pView);
    CPoint ComposeExportLines(CObjectView* pView);
    // Positions a layout context at a line of the frame and opens the story's text buffer.
    void InitDrawContext(CDC* pDC, CObjectView* pView, CTextLayoutContext* pContext, CComposedLine* pLine, int nLine);
    void ReflowFollowingFrames(CObjectView* pView);

    // ==== Line geometry (TextFrameLineGeometry.cpp) ============================================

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

    // The text (text/compose/TextFrameLineDraw*.cpp).
    virtual void DrawText(CDC* pDC, CObjectView* pView);
    void DrawFlowText(CDC* pDC, CObjectView* pView);
    virtual void DrawTextLines(CDC* pDC, CObjectView* pView);
    virtual void DrawComposedLine(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                                  int bExporting);
    virtual void DrawComposedTabbedLine(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext,
                                        CComposedLine* pLine, int bExporting);

    // ==== Edit mode, mouse, selection and caret (TextFrameEdit*.cpp) ===========================

    // ==== Keyboard, typing and edit steps with undo (TextFrameKeys*.cpp, TextFrameEditSteps.cpp)

    // The design makes InitDefaultMetrics, LayoutLineStart, InsertLineStart, the four Finish*Line
    // and DrawText, DrawFlowText, DrawTextLines virtual: they become so with their bodies.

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
