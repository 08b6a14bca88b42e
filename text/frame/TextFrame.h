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
class CTextSnapshot;
class CUndoAction;
class CUndoTextEdit;
class CUndoTextState;
class CUndoInsertChars;
struct CharFormat;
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
    void DrawText(CDC* pDC, CObjectView* pView);
    void DrawFlowText(CDC* pDC, CObjectView* pView);
    void DrawTextLines(CDC* pDC, CObjectView* pView);
    void DrawComposedLine(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine, int bExporting);
    void DrawComposedTabbedLine(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                                int bExporting);

    // ==== Edit mode, mouse, selection and caret (TextFrameEdit*.cpp) ===========================

    // ==== Keyboard, typing and edit steps with undo (TextFrameKeys*.cpp, TextFrameEditSteps.cpp)
    // -- Keys and characters (TextFrameKeys.cpp, TextFrameKeysCaret.cpp, TextFrameKeysTyping.cpp)
    void OnKeyDown(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnChar(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void UndoInsertChars(CObjectView* pView, CUndoAction* pRecord) override;
    void RedoInsertChars(CObjectView* pView, CUndoAction* pRecord) override;
    // One character in the given face at the caret; the view hands the Symbol dialog's font
    // descriptor over as its face name and character set.
    void InsertSymbol(CObjectView* pView, UINT nChar, LPCSTR faceName, BYTE charSet);
    // An automatic page-number field at the caret.
    void InsertPageNumber(CObjectView* pView);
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
    // The frames after this one in the chain are composed and drawn again.
    void ReflowFramesAfter(CObjectView* pView);
    // The paragraph record whose group holds the paragraph of pos, and that paragraph's place in
    // the group; the last record for a position past the counted paragraphs.
    static int ParaRecordAt(const CStory& story, int pos, int* pIndexInRecord);
    // The per-character arrays follow every change of the text: entries in or out at pos, and
    // both arrays at the text's length afterwards.
    static void InsertCharEntries(CStory& story, int pos, int count);
    static void RemoveCharEntries(CStory& story, int pos, int count);
    static void FitCharArrays(CStory& story);
    // typingRun and caretParagraph from caretIndex.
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
    void ReflowStoryFrames(CObjectView* pView, int nFirst, int nLast);
    // Keys (TextFrameKeys.cpp).
    static BOOL IsCaretKey(UINT nChar);
    int GetLineChars(int nLine) const;
    BOOL HasEditSelection() const;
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
    // What edit mode and the chain give (TextFrameKeysPending.cpp).
    CTextFrame* MoveEditToFrame(CObjectView* pView, int nFrame, int nPosition);
    void CollapseHighlight(CObjectView* pView);
    void RestartEditAtCaret(CObjectView* pView, BOOL bScroll);
    void MoveCaretToPoint(CObjectView* pView);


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
