// A label: a text block placed and turned by four corner points whose frame always follows its
// text. Its lines end only at paragraph ends, and every layout made while it is edited sets the
// frame to the extent of the text. It is typed into upright and turned with the free rotate
// tool, which alone shows its handles.
//
// It keeps its corners, its turning and its turned drawing as the rotatable block does, and its
// stored record is the rotatable block's: the text block's record and the four corners.
//
// Sources by topic: LabelTextBlock.cpp (object, record, copies), LabelTextBlockGeometry.cpp
// (handles, hit tests, transforms), LabelTextBlockLayout.cpp (lines as paragraphs, the frame
// fitted to the text) and LabelTextBlockEdit.cpp (editing).
#pragma once

#include <vector>

#include "text/variants/RoTextBlock.h"

class CLabelTextBlock : public CRoTextBlock {
    DECLARE_SERIAL(CLabelTextBlock)
public:
    // A paragraph never breaks; this is the width its lines are measured against.
    static constexpr LONG kUnlimitedLineWidth = 0x10000000;
    // Typing stops once the frame is this wide (twips).
    static constexpr int kMaxTypingWidth = 28800;
    static constexpr int kFreeRotateTool = 55;

    CLabelTextBlock();
    explicit CLabelTextBlock(const CRect& rect);
    ~CLabelTextBlock() override;

    // ---- Object, record and copies (LabelTextBlock.cpp) -----------------------------------------
    // The text, formats, insets, corners, tab spacing, alignment and colour; never locked.
    CTelvaObj* Clone() override;
    int GetObjectKind() override { return CTelvaObj::GetObjectKind(); }
    BOOL CanWrapText() override { return TRUE; }
    // A label's text insets are always 0.
    void SetTextInsets(CObjectView* pView, int left, int top, int right, int bottom) override;
    // No frame of its own: its text, turned with it, or its outline while it is dragged.
    void Draw(CDC* pDC, CObjectView* pView) override;

    // ---- Handles, hit tests and transforms (LabelTextBlockGeometry.cpp) -------------------------
    // The direction from q to p in radians; flipY measures with y up.
    static double ComputeAngle(const CPoint& p, const CPoint& q, BOOL bFlipY);
    // Five handles (four corners and the rotation centre) under the free rotate tool, else none.
    int GetHandleCount(CObjectView* pView) const;
    CRect GetHandleRect(int nHandle, CObjectView* pView) const;
    BOOL PtInCorners(int x, int y, CObjectView* pView) const;
    int HitTest(int x, int y, CObjectView* pView, BOOL bSelected, CPoint* pHandlePoint) override;
    void DrawTracker(CDC* pDC, int nState, CObjectView* pView) override;
    CRect ResizeBoundsByHandle(int nHandle, int x, int y, CObjectView* pView) override;
    void MoveHandleTo(int nHandle, int x, int y, CObjectView* pView) override;
    // The free rotate tool on and off from the select tool.
    void OnEditProperties(CObjectView* pView) override;
    void BeginFreeRotate(CObjectView* pView);

    // ---- Lines as paragraphs and the frame fitted to the text (LabelTextBlockLayout.cpp) --------
    void InitLineRecord(CTextLayoutContext* pRun, CComposedLine* pLine) override;
    void InitLineRecordEx(CTextLayoutContext* pRun, CComposedLine* pLine) override;
    // A label line is never stretched; each finished line keeps the width it needs.
    void FinishLine(CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine, LineBreakRecord* pBreak) override;
    void FinishLineEx(CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine, TabbedBreakRecord* pBreak) override;
    void InsertLine(CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine, LineBreakRecord* pBreak) override;
    void InsertLineEx(CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine, TabbedBreakRecord* pBreak) override;
    // The composed lines' extent from the bounds' top-left.
    CRect GetTextExtentRect();
    void RemoveLines(int nFirst, int nCount) override;
    // Every line of the text is composed and its width known: the layout is the text's.
    BOOL IsLayoutCurrent() const;
    // Lays the text out and, when it no longer fills the frame exactly, sets the frame and the
    // corners to its extent and lays it out again there; TRUE when the frame changed. A frame
    // whose size is within nSlack twips of the extent's counts as fitting.
    BOOL Relayout(CObjectView* pView, LONG nSlack = 0);
    // The same fitting over the lines as they are composed: lines are composed again only when
    // the frame changed and some of them stand against its right edge.
    BOOL FitFrameToLines(CObjectView* pView, LONG nSlack = 0);
    // Laying a turned label flat truncates its corners by a twip or so: a frame that close to
    // its text still fits, so that the corners turn back exactly where they were.
    static constexpr LONG kFlatteningSlack = 2;

    // ---- Editing (LabelTextBlockEdit.cpp) --------------------------------------------------------
    void BeginTextEdit(CObjectView* pView, BOOL bFlag) override;
    void BeginTextEditAt(CObjectView* pView, int nPosition, BOOL bFlag) override;
    // Turned back, the label leaves the place of its upright edit frame, which may reach beyond
    // where it now lies: that is drawn again too.
    void EndTextEdit(CObjectView* pView) override;
    void OnKeyDown(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnChar(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void SetCharFormat(CObjectView* pView, CharFormat* pFormat) override;
    void SetParaFormat(CObjectView* pView, ParaFormat* pFormat) override;
    void OnEditPaste(CObjectView* pView) override;
    void OnEditClear(CObjectView* pView) override;
    // After an edit: the frame refitted, and when it changed the block drawn again whole with the
    // caret at its new place.
    void RefitAfterEdit(CObjectView* pView, LONG nSlack = 0, BOOL bLinesCurrent = FALSE);
    // A key or a typed character: the edit-time repaint has composed the lines the edit changed,
    // so the frame is fitted from them; a caret move that changed no text refits nothing. Only
    // when no repaint composed them is the text laid out whole.
    template <class Step>
    void RefittedIncrementally(CObjectView* pView, Step step)
    {
        const int length = m_strText.GetLength();
        m_bLinesComposed = FALSE;
        step();
        if (!m_bLinesComposed && m_strText.GetLength() == length)
            return;
        RefitAfterEdit(pView, 0, m_bLinesComposed && IsLayoutCurrent());
    }
    // The step, then the refit.
    template <class Step>
    void Refitted(CObjectView* pView, Step step)
    {
        step();
        RefitAfterEdit(pView);
    }

    // ---- Undo and Redo of its edits (LabelTextBlockUndo.cpp) --------------------------------------
    void InsertRecordText(CObjectView* pView, CUndoAction* pRecord) override;
    void DeleteRecordText(CObjectView* pView, CUndoAction* pRecord) override;
    void UndoEditPaste(CObjectView* pView, int nPosition, int nCount) override;
    void SwapPasteText(CObjectView* pView, CUndoAction* pRecord) override;
    void RedoEditPaste(CObjectView* pView, CUndoAction* pRecord) override;
    void UndoInsertChars(CObjectView* pView, CUndoAction* pRecord) override;
    void RedoInsertChars(CObjectView* pView, CUndoAction* pRecord) override;
    void SwapEditText(CObjectView* pView, CUndoAction* pRecord) override;
    void UndoTextEdit(CObjectView* pView, CUndoAction* pRecord) override;
    void RedoTextEdit(CObjectView* pView, CUndoAction* pRecord) override;
    void RestoreCharFormats(CObjectView* pView, CUndoAction* pRecord) override;
    void UndoParaFormat(CObjectView* pView, CUndoAction* pRecord) override;

private:
    void KeepColumnOnPageKey(CObjectView* pView, LONG nColumn);
    void KeepNoTurnWhenEmpty();
    // Every paragraph left-aligned in a top-aligned frame: where the lines stand depends on
    // the frame's top-left alone, not on its right or bottom edge.
    BOOL IsPlacedFromTopLeft() const;
    // The width of the line just finished, inserted where the finish inserted a line.
    void KeepLineWidth(const CTextLayoutContext* pRun, LONG width, int nLinesBefore);
    void KeepPlainLine(CTextLayoutContext* pRun, CComposedLine* pLine, int nLinesBefore);
    void KeepTabbedLine(CTextLayoutContext* pRun, CComposedLine* pLine, int nLinesBefore);
    // The text block's step that stores the line, then its width kept.
    template <class Store>
    void StoreAndKeep(CTextLayoutContext* pRun, CComposedLine* pLine, BOOL bTabbed, Store store)
    {
        const int linesBefore = GetLineCount();
        store();
        if (bTabbed)
            KeepTabbedLine(pRun, pLine, linesBefore);
        else
            KeepPlainLine(pRun, pLine, linesBefore);
    }
    // The frame each composition pass measures in: the bounds, reaching far enough down that
    // every line is composed.
    void ComposeInTallFrame(CObjectView* pView);
    static constexpr LONG kUnknownLineWidth = -1;
    std::vector<LONG> m_lineWidths;   // per line, indents included; kUnknownLineWidth where unseen
    BOOL m_bLinesComposed = FALSE;    // a line was finished since the edit step began
};
