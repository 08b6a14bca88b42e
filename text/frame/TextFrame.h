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
    // Flow regions (text wrap, frame shapes) are not built yet: nothing makes one, and this pass
    // lays a frame out as a plain one.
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

    // ==== Line geometry (TextFrameLineGeometry.cpp) ============================================
    // Queries of the composed lines; they never change the layout. Line n is entry n of the
    // layout arrays. A frame's bands are the rows of a flow region; a plain frame (no flow region,
    // the only kind composed so far) answers every band query with each line a band of its own.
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
    void DrawText(CDC* pDC, CObjectView* pView);
    void DrawFlowText(CDC* pDC, CObjectView* pView);
    void DrawTextLines(CDC* pDC, CObjectView* pView);
    void DrawComposedLine(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine, int bExporting);
    void DrawComposedTabbedLine(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                                int bExporting);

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
