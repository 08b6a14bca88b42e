// A rectangular block of formatted text: one string broken into lines inside the block's bounds,
// with character runs, paragraph format records, insets, a default tab spacing, a vertical
// alignment and a background colour. It is the base of the rotatable block (the text of
// auto-shapes), the label text block and the table cell text.
//
// The class is large, so its members are defined over several sources, one topic each, all
// named OTTextBlock*.cpp in text/blocks/. Each topic keeps its declarations in its own section
// below.
#pragma once

#include "model/TelvaObj.h"
#include "text/frame/TextLayoutArrays.h"

class CComposedLine;
class CFont;
class CTextLayoutContext;
class CTextRangeEditor;
class CTextSnapshot;
class CUndoAction;
class CUndoTextState;
struct CTextEditState;
struct CharFormat;
struct ParaFormat;
struct ParagraphStyle;
struct LineBreakRecord;
struct TabbedBreakRecord;
struct LineMetrics;

class COTTextBlock : public CTelvaObj {
    DECLARE_SERIAL(COTTextBlock)
public:
    // Below this an angle counts as no turn at all.
    static constexpr double kTurnedAngle = 0.0001;

    COTTextBlock();
    explicit COTTextBlock(const CRect& rect);
    ~COTTextBlock() override;
    COTTextBlock(const COTTextBlock&) = delete;
    COTTextBlock& operator=(const COTTextBlock&) = delete;

    // ==== Object, record, script metrics and run fonts (OTTextBlock.cpp, OTTextBlockRecord.cpp,
    // OTTextBlockRunFonts.cpp) ==================================================================
    // Empties both format lists without freeing their records (the caller has freed them or they
    // are empty) and gives the block one empty paragraph in the default formats.
    void ResetContent();
    // Stores the four coordinates as the bounds; the layout width is left to the caller.
    virtual CRect SetBoundsRect(int left, int top, int right, int bottom);
    COLORREF GetBackColor() const { return m_crBack; }
    // The block's stored content (formats, text, insets, flags, colour, tab spacing, alignment)
    // copied into another block, as a clone is made; the layout is not copied.
    void CopyContentTo(COTTextBlock* pCopy) const;
    // The layout width the bounds and insets give.
    void UpdateLayoutWidth();

    void Serialize(CArchive& ar) override;
    CTelvaObj* Clone() override;
    CTelvaObj* CloneInto(CTelvaDoc* pDoc) override;
    void OnEditProperties(CObjectView* pView) override;
    void Draw(CDC* pDC, CObjectView* pView) override;
    void DrawWireframe(CDC* pDC, CObjectView* pView) override;
    void GetTextRect(CRect& rect) override;
    void GetSelectionRect(CRect& rect) override;
    BOOL IsTextObject() override { return TRUE; }
    BOOL UsesTextRuler() override { return TRUE; }
    BOOL HasParagraphs() override { return TRUE; }
    BOOL IsTextBlock() override { return TRUE; }
    BOOL HasText() override { return TRUE; }
    BOOL HasTextContent() override { return m_pTEP != nullptr; }

    // Vertical metrics of the composed run's current record in its selected font. A record with
    // both script flags is measured as subscript.
    LONG GetRunAscent(const CTextLayoutContext* pRun) const;
    LONG GetRunDescent(const CTextLayoutContext* pRun) const;
    // The top of the run's text on the line whose baseline the composed line holds.
    LONG GetRunBaselineY(const CTextLayoutContext* pRun, const CComposedLine* pLine) const;
    // The baseline a script run's text is drawn at on a line whose baseline is y.
    LONG GetScriptBaseline(const CTextLayoutContext* pRun, LONG y) const;
    // The run's working leading, ascent and descent as a line holding it asks for them.
    void AdjustScriptMetrics(CTextLayoutContext* pRun) const;
    // An angle in radians as a font escapement, in tenths of a degree.
    static int RadiansToTenths(double angle);

    // The composed run's current record becomes the DC's font (the previous run font is
    // deleted), with the record's tracking, and is measured into the run: blank width, metrics
    // and, with kerning on, the font's kerning pairs. The text colour is left alone.
    void SelectRunFont(CDC* pDC, CTextLayoutContext* pRun);
    // The same turned by the angle, and with the record's colour (white shows grey while edited).
    void SelectRotatedRunFont(CDC* pDC, CTextLayoutContext* pRun, double angle);
    // The font of a composed line's run entry; entry 0 keeps a font already selected.
    void SelectLineRunFont(CDC* pDC, CTextLayoutContext* pRun, const CComposedLine* pLine, int nEntry,
                           double angle);


    // ==== Line, caret and selection geometry (OTTextBlockGeometry*.cpp) =========================
    // Lines and characters count from 0, paragraph numbers from 1. Every query walks the layout
    // from line 0.
    int GetLineCount() const { return m_layout.GetLineCount(); }
    // A line's stored values; 0 for a line that does not exist.
    int GetLineChars(int nLine) const;
    LONG GetLineAdvance(int nLine) const;
    LONG GetLineAscent(int nLine) const;
    LONG GetLineDescent(int nLine) const;
    BOOL IsTabbedLine(int nLine) const;
    virtual int GetLineStartPos(int nLine);
    // One past the line's last character.
    int GetLineEndPos(int nLine);
    virtual int LineFromCharPos(int nPos);
    virtual int GetParagraphOfLine(int nLine);
    virtual int GetParagraphLastLine(int nLine);
    virtual int GetParaIndexOfLine(int nLine);
    int GetParaIndexOfPos(int nPos);
    // The position's paragraph counted from the first of the record that covers it, from 0.
    int GetParaFormatOfPos(int nPos);
    BOOL IsParagraphStartLine(int nLine);
    int GetCharRunIndex(int nPos);
    // The run a caret before the position types in: after a paragraph end, the next run.
    int GetCaretRunIndex(int nPos);
    int GetCharRunStart(int nPos);
    int GetCharRunOffset(int nPos) { return nPos - GetCharRunStart(nPos); }
    int GetRunsLength(int nRuns);
    int GetParaRecordsCount(int nRecords);
    BOOL IsLastRunOfLine(const CTextLayoutContext* pRun);
    // A character in first .. last (inclusive) other than a tab, a paragraph end or a blank.
    BOOL HasVisibleText(int nFirst, int nLast);
    // The piece kind of a character: 10 word, 11 tab, 12 blank, 13 paragraph end.
    static LONG GetCharClass(char ch);

    // The left of the text area and the baseline of the line, top alignment assumed.
    virtual void GetLineOrigin(CPoint& point, int nLine);
    // The same for a composed run's line; before any line exists the run's ascent is the first
    // advance.
    void GetRunLineOrigin(CPoint& point, const CTextLayoutContext* pRun);
    // The baseline point of a line once the block's vertical alignment is applied.
    virtual void GetLinePosition(CPoint& point, int nLine);
    virtual void GetLinePoint(CPoint& point, int nLine);
    virtual LONG GetLineTop(const CTextLayoutContext* pRun);
    // The height lines first .. last take, leading and trailing empty lines left out.
    LONG GetLinesHeight(int nFirst, int nLast);
    // The x of the bullet or number of the run's paragraph.
    LONG GetBulletX(const CTextLayoutContext* pRun);

    // The character position nearest a document point, clamped to the text; OrEnd gives the text
    // length for a point below every line.
    virtual int CharFromPoint(CObjectView* pView, int x, int y);
    virtual int CharFromPointOrEnd(CObjectView* pView, int x, int y);
    virtual int LineFromPoint(CObjectView* pView, int x, int y);
    int CharOffsetFromLineX(CObjectView* pView, int nLine, int x, int y);
    // The offset within the line of the character boundary nearest x.
    virtual int CharOffsetFromX(CObjectView* pView, int nLine, int nPara, int x, int y);
    virtual int TabbedCharOffsetFromX(CObjectView* pView, int nLine, int nPara, int x, int y);
    // The caret of the edit state: in document twips on a plain line, in client coordinates on
    // a line laid out with tab stops.
    virtual void GetPlainCaretPoint(CPoint& point, CObjectView* pView, int nPara);
    virtual void GetTabbedCaretPoint(CPoint& point, CObjectView* pView, int nPara);
    void GetCaretPoint(CPoint& point, CObjectView* pView) override;
    BOOL IsEditingText(CObjectView* pView) override;

    // Selection highlighting inverts the screen, so drawing an area twice removes it.
    // Characters first .. last.
    void SetSelection(CObjectView* pView, int nFirst, int nLast);
    void InvertRange(CObjectView* pView, int nFirst, int nLast) override { SetSelection(pView, nFirst, nLast); }
    // The edit state's selection.
    void SetCharSelection(CObjectView* pView);
    void ShowSelection(CObjectView* pView) override { SetCharSelection(pView); }
    // Whole lines first .. last.
    void SelectRange(CObjectView* pView, int nFirst, int nLast);
    void InvertLines(CObjectView* pView, int nFirst, int nLast) override { SelectRange(pView, nFirst, nLast); }
    // The whole block.
    void RedrawText(CObjectView* pView) override;
    // Characters first .. last of one line, plain or laid out with tab stops.
    virtual void DrawSelectionBand(CObjectView* pView, int nFirst, int nLast, int nLine);
    virtual void DrawSelectionBandEx(CObjectView* pView, int nFirst, int nLast, int nLine);

    // The first line of the numbered list that paragraph record nRecord belongs to, seen from
    // line nLine.
    virtual int GetListNumberOf(int nRecord, int nLine);
    // The number the paragraph at the line shows; 0 for a bulleted paragraph.
    int GetListNumber(const ParaFormat* pPara, int nRecord, int nLine);

    // Where the caret stands, for the table's cell navigation and for typing.
    BOOL IsCaretAtTextStart() const;
    BOOL IsCaretAtTextEnd();
    BOOL IsCaretOnFirstLine() const;
    BOOL IsCaretOnLastLine() const;
    BOOL IsCaretBeforeEnd() const;


    // ==== Character placement and line stepping (OTTextBlockPlacement*.cpp) ====================
    // After a line is finished, its characters' top-left points go into m_charPos (relative to the
    // bounds' top-left); the first argument is not used. The plain twins differ in where the
    // baseline comes from (top alignment, vertical alignment applied, the composed run's line
    // top) and in whether the points overwrite or are inserted at their index.
    virtual void PlaceLineChars(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine);
    virtual void PlaceLineCharsAligned(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine);
    virtual void PlaceLineCharsInserted(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine);
    virtual void PlaceTabbedLineCharsInserted(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun,
                                              CComposedLine* pLine);
    virtual void PlaceTabbedLineChars(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine);
    // The paragraph step between lines: when the tested character is a paragraph end, the
    // composed run moves to the next paragraph (and record), its spacing, list mark and path.
    // The drawing passes test the character before the pointer, the compose passes the one at
    // it, and the position twin the text's character before the run's position.
    void NextParagraphFormat(CTextLayoutContext* pRun);
    void NextParagraphFormatAtChar(CTextLayoutContext* pRun);
    void NextParagraphFormatAtPos(CTextLayoutContext* pRun);
    // The export writers' step, which also writes the new paragraph's state to the export: the
    // state of a new paragraph record (unless text goes out as outlines), or in PDF a
    // paragraph break within the same record.
    void NextParagraphFormatEx(CObjectView* pView, CTextLayoutContext* pRun);
    // The line step: the next line's baseline (its stored advance, else the run's leading and
    // the paragraph spacing), the running metrics reset and the line record emptied. 1.
    int AdvanceLine(CTextLayoutContext* pRun, CComposedLine* pLine);
    int AdvanceLineEx(CTextLayoutContext* pRun, CComposedLine* pLine);
    int AdvanceComposeLine(CTextLayoutContext* pRun, CComposedLine* pLine) { return AdvanceLine(pRun, pLine); }
    int AdvanceComposeLineEx(CTextLayoutContext* pRun, CComposedLine* pLine) { return AdvanceLineEx(pRun, pLine); }
    // The twelve per-line arrays to n entries; count entries at first leave them.
    void SetLineCount(int nCount);
    // Virtual for the blocks that keep more per line than the layout arrays.
    virtual void RemoveLines(int nFirst, int nCount);
    // PlaceTabSegment for the caret geometry, which also gives the x the caret reaches: from the
    // indent for a left segment, else from the other measure of the same line's segment start.
    void PlaceTabSegmentCaret(CComposedLine* pLine, const CComposedLine* pOther, LONG* pX, BOOL bRecordStart);


    // ==== Line layout and tabbed lines (OTTextBlockLayout*.cpp, OTTextBlockTabbed*.cpp) ========
    // Line layout fills m_layout's arrays, one entry per line (line n at index n):
    //   lineCharCount        characters of the line, its break character included
    //   lineEmptyHeight      the line's box height (ascent + descent)
    //   justifyWidth         the line's width
    //   lineX                document x of the line's first character, alignment applied
    //   lineAscent, lineDescent
    //   lineHeight           the advance from the previous baseline (line 0: from the text top)
    //   spaceCount           the gaps a justified line spreads its extra width over
    //   firstJustifiedToken, lastJustifiedToken   the pieces of the justified stretch
    //   extraWidth           the width justification spreads
    //   tabbedLine           1 for a line laid out at the paragraph's tab stops
    // (noAdvance and lineBottom are the frames' and stay 0.)
    // Pieces of a line: a run of word characters, a tab, a blank, the paragraph end.
    static constexpr LONG kWordPiece = 10;
    static constexpr LONG kTabPiece = 11;
    static constexpr LONG kBlankPiece = 12;
    static constexpr LONG kParagraphEndPiece = 13;

    // The line box height of line 0 and the caret height from the default text font.
    virtual void SetupLayoutDC(CObjectView* pView);
    // The composed run ready to compose or draw from the first character of nLine: position,
    // run, paragraph, spacing, list mark, the run's font and colour on the DC, the text, the path.
    virtual void BeginCompose(CDC* pDC, CTextLayoutContext* pRun, int nLine);
    virtual void InitLineRecord(CTextLayoutContext* pRun, CComposedLine* pLine);
    virtual void InitLineRecordEx(CTextLayoutContext* pRun, CComposedLine* pLine);
    // Ends a line (cut back to the break checkpoint when it overflowed), aligns it and stores it
    // at the composed run's line; the Insert twins insert it there and leave the edit state alone.
    virtual void FinishLine(CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine, LineBreakRecord* pBreak);
    virtual void FinishLineEx(CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine, TabbedBreakRecord* pBreak);
    virtual void InsertLine(CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine, LineBreakRecord* pBreak);
    virtual void InsertLineEx(CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine, TabbedBreakRecord* pBreak);

    // Lays out the whole block; nFirst and nLast are the lines composed.
    void ComposeLines(int& nFirst, int& nLast, CObjectView* pView);
    // A full composition, measuring on the view's measuring DC (made for the call when the view
    // has none); the lines composed. The work timed by the layout benchmark.
    int ComposeAllLines(CObjectView* pView);
    void SetLineIndents(CTextLayoutContext* pRun, CComposedLine* pLine);
    void SaveBreakPoint(CTextLayoutContext* pRun, CComposedLine* pLine, LineBreakRecord* pBreak);
    void SaveBreakPointEx(CTextLayoutContext* pRun, CComposedLine* pLine, TabbedBreakRecord* pBreak);
    // Measures from the pointer up to and including the next break character, or until the line
    // is full.
    void BreakLine(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine);
    void BreakLineEx(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine);
    LONG GetKerningAmount(BYTE first, BYTE second, const CTextLayoutContext* pRun) const;
    // The paragraph around the run's position holds a tab and its record has tab stops.
    BOOL LineHasTab(const CTextLayoutContext* pRun, BOOL bFromNext) const;
    // A blank from the line's first character through the pointer.
    BOOL LineHasBlank(const CTextLayoutContext* pRun, const CComposedLine* pLine) const;
    // A stored line made ready for drawing or export without measuring: its pieces and runs.
    // The pointer ends after the line, the run's position on the line's last character.
    void BeginLine(CTextLayoutContext* pRun, CComposedLine* pLine);
    // The first run's font selected, the DC's font before it kept to select back at the end.
    void SelectFirstRunFont(CDC* pDC, CTextLayoutContext* pRun);

    // Tabbed lines: a stored tabbed line measured again for drawing (from its first character)
    // or for the caret and export (from the pointer); both end as BeginLine does.
    void BeginLineEx(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine);
    void MeasureTabbedLine(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine);
    // The stop a tab opens its segment at: the paragraph's first stop beyond the piece end, else
    // the next multiple of the tab spacing (left).
    void NextTabStop(const CTextLayoutContext* pRun, CComposedLine* pLine) const;
    // Places the current tab segment by its stop's type: piece end, right edge and start x.
    void PlaceTabSegment(CComposedLine* pLine, BOOL bRecordStart) const;
    static LONG GetFirstTabType(const ParaFormat* pPara);
    // One character of a tabbed line by the tabbed rules; TRUE when the measuring step ends
    // after it. A stored line (bStoredLine) has no width limit and does not break, and its last
    // character (bLastOfLine) does not move the line on to the next run.
    BOOL TakeTabbedChar(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine,
                        BOOL bStoredLine, BOOL bLastOfLine);

private:
    // The steps the layout sources share.
    void FinishPlainLine(CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine, LineBreakRecord* pBreak,
                         BOOL bInsert);
    void FinishTabbedLine(CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine, TabbedBreakRecord* pBreak,
                          BOOL bInsert);
    BOOL SettleLineEnd(CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine, LineBreakRecord* pBreak,
                       LONG rightEdgeOrigin, BOOL bInsert, LineMetrics& metrics);
    int StoreLineEntry(const CTextLayoutContext* pRun, const CComposedLine* pLine, const LineMetrics& metrics, LONG x,
                       BOOL bInsert);
    void StoreJustification(int nLine, CComposedLine* pLine, LONG availableWidth);
    void ComposeOneLine(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine,
                        LineBreakRecord* pBreak, TabbedBreakRecord* pTabbedBreak);
    void MoveLineToNextRun(CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine, BOOL bMeasuringStored);
    void MeasureStoredTabbedLine(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine);
    int PlaceTabSegmentAt(CComposedLine* pLine, BOOL bRecordStart) const;
    LONG WordExtent(CDC* pDC, const CTextLayoutContext* pRun, const CComposedLine* pLine) const;
    BOOL AddWordChar(CDC* pDC, const CTextLayoutContext* pRun, CComposedLine* pLine, BOOL bAfterWord);
    void PlaceLinePieces(CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine, LONG baselineY, BOOL bInsert,
                         BOOL bTabbed);
    void StoreCharPoint(int nChar, LONG x, LONG y, BOOL bInsert);
    LONG AlignedBaseline(int nLine);
    // The pointer moved on to the next character (or kept on the first one the line takes),
    // whose kerning entry starts at 0; the character, '\0' at the text's end.
    char TakeNextChar(CTextLayoutContext* pRun);
    void SwitchPlacementRun(CDC* pDC, CTextLayoutContext* pRun);
    void StepParagraph(CTextLayoutContext* pRun, BOOL bParagraphEnded);
    CharFormat* LayoutRunAt(int nRun) const;
    ParaFormat* LayoutParaAt(int nIndex) const;
    LONG NextTabMultiple(LONG x) const;
    void MoveRunToPos(CDC* pDC, CTextLayoutContext* pRun, int nPos);
    static LONG MeasureChars(CDC* pDC, const char* text, int count);
    static LONG MeasureParagraphMark(CObjectView* pView, CDC* pDC);
    static BOOL IsBuildingWord(const CComposedLine* pLine);

public:

    // ==== Drawing (OTTextBlockDraw*.cpp) ========================================================
    // The block's lines composed and drawn on the DC. DrawTextLinesEx draws the whole block, with
    // no background and no frame (DrawLines is the same for table cells and the full edit-time
    // redraw); DrawTextLines redraws from the caret line down after text was appended at the end,
    // DrawTypedInsert the caret's paragraph after a character was typed in the middle. Each
    // hands a centred or bottom-aligned block to its Aligned twin.
    virtual void DrawTextLines(CDC* pDC, CObjectView* pView);
    virtual void DrawTextLinesEx(CDC* pDC, CObjectView* pView);
    virtual void DrawTypedInsert(CDC* pDC, CObjectView* pView);
    // The frame and background: white while the block is edited, else its background colour.
    virtual void DrawFrame(CDC* pDC);
    // Makes the edit state's off-screen DC and bitmap of the bounds; FALSE when either cannot be
    // made, and then the edit state holds neither.
    virtual BOOL DrawOffscreen(CDC* pDC, CObjectView* pView);
    // The edit-time paint: the redraw mode's drawing into the off-screen bitmap, copied to the DC.
    void DrawTextContent(CDC* pDC, CObjectView* pView) override;
    void DrawLines(CDC* pDC, CObjectView* pView);
    void DrawTextLinesAligned(CDC* pDC, CObjectView* pView);
    void DrawTextLinesExAligned(CDC* pDC, CObjectView* pView);
    void DrawLinesAligned(CDC* pDC, CObjectView* pView);
    void DrawTypedInsertAligned(CDC* pDC, CObjectView* pView);
    // Releases the edit state's off-screen DC and bitmap.
    void EndEditDC();
    // The border drawn after an edit-time redraw, over whatever the lines left.
    void DrawEditFrame(CDC* pDC);
    void GetClientBounds(CRect& rect, CObjectView* pView);
    // The bullet or list number of the run's paragraph at x, y the line's baseline.
    void DrawBullet(CDC* pDC, CTextLayoutContext* pRun, int x, int y);
    void WriteBulletAi(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, int x, int y, int cx, int cy,
                       double angle);
    void AddBulletItem(CObjectView* pView, CTextLayoutContext* pRun, int x, int y);
    int GetUnderlineY(const CTextLayoutContext* pRun, const CComposedLine* pLine) const;
    int GetStrikeOutY(const CTextLayoutContext* pRun, const CComposedLine* pLine) const;
    // A pen a fifth of the line's descent wide, 10 to 40 twips.
    LONG GetDecorationWidth(const CTextLayoutContext* pRun) const;
    void DrawUnderline(CDC* pDC, CTextLayoutContext* pRun, int y, int x1, int x2, int cx, int cy, double angle);
    void DrawStrikeOut(CDC* pDC, CTextLayoutContext* pRun, int y, int x1, int x2, int cx, int cy, double angle);
    void WriteUnderlineAi(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, int y, int x1, int x2, int cx,
                          int cy, double angle);
    void WriteStrikeOutAi(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, int y, int x1, int x2, int cx,
                          int cy, double angle);
    void AddDecorationLine(CObjectView* pView, CTextLayoutContext* pRun, int y, int x1, int x2, double angle);
    // The non-printing mark of a blank whose cell starts at (x, y).
    void DrawBlankMark(CDC* pDC, CTextLayoutContext* pRun, int x, int y);
    // How a drawing pass walks its stored lines.
    struct StoredLineRules {
        BOOL setBoxHeight = TRUE;       // each line's box height from its stored value
        BOOL tabbedBoxBelow = FALSE;    // a tabbed line stops the pass when its box, not its baseline, is below
        BOOL removeBelow = FALSE;       // lines below the text area leave the per-line arrays
    };
    // Lines first to last drawn from the composed run's line on, until one lies below the text
    // area; the index of that line, or -1 when every line was drawn.
    int DrawStoredLines(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine, int first,
                        int last, const StoredLineRules& rules);
    // Every stored character position moved down by dy.
    void ShiftCharPositions(int dy);


    // ==== Line output and text export (OTTextBlockLineOutput*.cpp, OTTextBlockExport*.cpp) =====
    // One stored line output: drawn at its recorded character positions (bExport FALSE), or
    // written into the export the view runs as glyph outlines, Illustrator text or PDF text.
    // OutputLine takes a plain line, OutputLineEx a line of the tabbed path.
    virtual void OutputLine(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine,
                            BOOL bExport);
    virtual void OutputLineEx(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine,
                              BOOL bExport);
    // A line drawn while it is measured piece by piece, without recorded positions.
    virtual void DrawLineDirect(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine);
    virtual void DrawTabbedLineDirect(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine);
    // The colour text is drawn in: white shows light grey while the block is edited.
    COLORREF GetShownTextColour(COLORREF colour) const;
    // When the line's last character ends its run and another follows, that run becomes current
    // with its font (and, off the tabbed path, its colour) for the next line; TRUE when it did.
    BOOL SwitchRunAtLineEnd(CDC* pDC, CTextLayoutContext* pRun, int lastChar, BOOL tabbed);
    // The run after the one that ends with the character, and where it starts; -1 when the
    // character ends no run or the last one.
    int GetRunEndingAt(int lastChar, LONG* pNextStart) const;
    // The line written into the export the view runs (OTTextBlockLineOutputExport.cpp).
    void ExportLine(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine, BOOL tabbed);
    // The run entry's record made the composed run's current run, its font selected and its
    // colour set, as the direct line drawers change runs.
    void SelectEntryRun(CDC* pDC, CTextLayoutContext* pRun, const CComposedLine* pLine, int entry);

    // -- Text export (OTTextBlockExport*.cpp): what stands before, between and after the lines
    // that the line output writes.
    void CollectExportFonts(CObjectView* pView) override;
    void WriteAI(CObjectView* pView, CDC* pDC) override;
    void WritePDF(CObjectView* pView, CDC* pDC) override;
    // EPS text is Illustrator text: the object's own WriteAI.
    void WriteEPS(CObjectView* pView, CDC* pDC) override;
    void CollectPDFResources(CObjectView* pView) override;
    // The text with a line feed after every carriage return.
    void WritePlainText(CArchive& ar) const;
    // With bRunChange the state of the run that starts at nChar (where it differs from what the
    // export wrote last); without it the state of the paragraph format the run has just taken.
    void WriteTextRuns(CObjectView* pView, CTextLayoutContext* pRun, int nChar, BOOL bRunChange);
    // PDF: the next paragraph keeps the format record of the one that ended on the run's line.
    void WritePDFParagraphStart(CObjectView* pView, CTextLayoutContext* pRun);
    // One Illustrator area-text object of the lines; a turned block gives its four corners and
    // its angle (radians), an upright one none and 0.
    void WriteAITextObject(CObjectView* pView, CDC* pDC, const CPoint* pCorners, double angle);
    // The attributes of the first run and paragraph that open the Illustrator text object's
    // lines.
    void WriteAIFirstRunAttributes(CObjectView* pView, const CTextLayoutContext* pRun);
    // The text object's path: the text area, turned about the corners' centre by the angle.
    void WriteAITextPath(CObjectView* pView, CDC* pDC, int left, int top, int right, int bottom,
                         const CPoint* pCorners, double angle);
    // The PDF writers of runs and paragraphs with the turn they are written in: every point
    // turns by the angle about the pivot (the turned block's first corner).
    void WritePdfRunStateTurned(CObjectView* pView, CTextLayoutContext* pRun, int nChar, double angle, POINT pivot);
    void WritePdfNewParagraphTurned(CObjectView* pView, CTextLayoutContext* pRun, double angle, POINT pivot);
    void WritePdfParagraphBreakTurned(CObjectView* pView, CTextLayoutContext* pRun, double angle, POINT pivot);

    // ==== Editing input and typing recomposition (OTTextBlockEdit*.cpp, OTTextBlockTyping*.cpp) =
    // -- Edit mode and the caret (OTTextBlockEdit.cpp). The caret is 2 client pixels wide and as
    // high as its line (ascent + descent); the edit state exists exactly while the block is edited.
    void BeginTextEdit(CObjectView* pView, BOOL bFlag) override;
    void BeginTextEditAt(CObjectView* pView, int nPosition, BOOL bFlag) override;
    void EndTextEdit(CObjectView* pView) override;
    void EndBlockEdit(CObjectView* pView) override;
    void OnToolChanged(CObjectView* pView) override;
    void UpdateCaret(CObjectView* pView) override;
    void OnSetFocus(CObjectView* pView) override;
    void OnKillFocus(CObjectView* pView) override;
    void OnHideCaret(CObjectView* pView) override;
    void OnShowCaret(CObjectView* pView) override;
    void CreateTextCaret(CObjectView* pView) override;
    void ShowCaretAtSelection(CObjectView* pView);
    // Both ways into edit mode: the caret at the text's start, or at nPosition (0 or more) with
    // the formats there.
    void StartEditing(CObjectView* pView, int nPosition);
    // A new caret of a height in document units, kept as the edit state's caret height.
    void MakeCaretOfHeight(CObjectView* pView, LONG height);
    // The caret moved to the caret point and shown; the point, in client coordinates.
    CPoint MoveCaretToCaretPoint(CObjectView* pView, BOOL bHideFirst);
    // The edit state goes, with the edit-time DC it holds.
    void ReleaseEditState();
    // Caret line and column of a character position; the position just past a line's end is
    // column 0 of the next line.
    void SetCaretIndex(int nIndex) override;
    // The typing formats follow the caret: its character run and its paragraph's record.
    void RefreshCaretFormats();
    void RefreshCaretCharFormat();
    void RefreshCaretParaFormat();

    // -- Selection state (OTTextBlockEditSelection.cpp)
    BOOL HasSelection() const;
    void CollapseSelection(int nPosition);
    void SelectAll();
    void ClearSelection() override;
    // The highlight comes off and the selection collapses to its start.
    virtual void RedrawSelection(CObjectView* pView);
    void ClearSelectionHighlight(CObjectView* pView) override;
    // The caret's character position from its line and column, at most the final '\r'.
    int HideSelection();
    int GetCaretCharIndex() override;
    // What a line's band is high, and what its caret is (ascent + descent).
    int GetLineBoxHeight(int nLine) const;
    int GetLineCaretHeight(int nLine) const;

    // -- The mouse, from the Edit Text tool, in document twips (OTTextBlockEditMouse.cpp)
    void OnLButtonDown(CObjectView* pView, UINT nFlags, int x, int y) override;
    void OnLButtonDblClk(CObjectView* pView, UINT nFlags, int x, int y) override;
    void OnMouseMove(CObjectView* pView, UINT nFlags, int x, int y) override;
    virtual void OnLButtonUp(CObjectView* pView);
    void EndDrag(CObjectView* pView) override;
    void SetCaretFromPoint(CObjectView* pView, UINT nFlags, int x, int y) override;
    // The word of letters under the point becomes the selection; FALSE when no letter is there.
    BOOL SelectWordAt(CObjectView* pView, int x, int y);
    void ExtendCharSelection(CObjectView* pView, int x, int y);
    void ExtendLineSelection(CObjectView* pView, int x, int y);

    // -- Keys and typed characters (OTTextBlockEditKeys.cpp, OTTextBlockEditTyping.cpp)
    void OnKeyDown(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnChar(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    // The caret line and column the key moves to; FALSE for a key that moves nothing.
    BOOL MoveCaretByKey(UINT nChar);
    // After a caret key: selection collapsed at the new caret, caret and typing formats updated,
    // the view scrolled to a caret it does not show.
    void FinishCaretMove(CObjectView* pView, BOOL bHadSelection, LONG nOldLine, int nOldRun, int nOldPara);
    // Delete without a selection: the character after the caret goes, recorded for undo.
    void DeleteCharAtCaret(CObjectView* pView);
    void RecordTypedChars(CObjectView* pView, UINT nChar, int nRepeat);
    void TypeCharOnce(CObjectView* pView, UINT nChar);
    // After the typed characters: the caret pulled back onto the lines, kept in sight, and made
    // again when its line changed height.
    void FinishTyping(CObjectView* pView, int nOldHeight);
    // Typing at the final '\r': the character goes in before it at once.
    void AppendTypedChar(CObjectView* pView, char ch);
    // The caret moved to a point the view does not show: editing starts again there once the
    // view has scrolled to it.
    void ScrollCaretIntoSight(CObjectView* pView, CPoint& caret);
    // The block repainted now in the redraw mode; a character left waiting because no paint
    // reached the block goes into the text all the same.
    void RedrawEditedBlock(CObjectView* pView, LONG nRedrawMode, BOOL bQuick);

    // -- Moving, sizing and the edit commands (OTTextBlockEditCommands.cpp)
    void MoveTo(const CRect& position, CObjectView* pView) override;
    void MoveHandleTo(int nHandle, int x, int y, CObjectView* pView) override;
    void OnContextMenu(CObjectView* pView, CPoint point) override;
    void OnUpdateEditCopy(CCmdUI* pCmdUI) override;
    void OnUpdateEditPaste(int nIgnored, CCmdUI* pCmdUI) override;

    // -- Typing recomposition (OTTextBlockTyping*.cpp). The pending character of the edit
    // state goes into the text at the caret; a character typed into a run of the symbol
    // character set gets a run of its own in the nearest other run's format.
    // The character goes in, the composed run is made ready at the caret's line (or the line
    // before it, so that a word may move back up) and the old lines of the caret's paragraph
    // leave the per-line arrays; lineOrigin is where that line starts, nLineStep the paragraph
    // ends still to compose (2 after a typed paragraph end), nBottom where the paragraph ended.
    // The Split form gives a character typed into a symbol run a run of its own; the other is
    // the label block's and fills the changed area with the background first.
    virtual void InsertTypedChar(CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine, int nLine,
                                 CPoint& lineOrigin, int& nLineStep, int& nBottom, BOOL& bHasNextParagraph);
    virtual void InsertTypedCharSplit(CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine, int nLine,
                                      CPoint& lineOrigin, int& nLineStep, int& nBottom, BOOL& bHasNextParagraph);
    void PrepareTypedParagraph(CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine, int nLine,
                               CPoint& lineOrigin, int& nLineStep, int& nBottom, BOOL& bHasNextParagraph,
                               BOOL bOwnSymbolRun);
    // Lines nFirst to nLast leave the per-line arrays, their characters' positions with them.
    void DropParagraphLines(int nFirst, int nLast);
    // After a character appended at the end: composed again from the caret line; range is the
    // first and last line composed (x, y). The Aligned twin serves centred and bottom-aligned
    // blocks.
    void ComposeFromCaretLine(CPoint& range, CObjectView* pView);
    void ComposeFromCaretLineAligned(CPoint& range, CObjectView* pView);
    // After a character typed in the middle: the character goes in and its paragraph is
    // composed again by insertion. nMoved is non-zero when the lines below moved (the paragraph
    // changed height, or a paragraph end was typed) and must be drawn again; nOldBottom is
    // where the paragraph ended before.
    void ComposeTypedInsert(CPoint& range, int& nMoved, int& nOldBottom, BOOL& bHasNextParagraph,
                            CObjectView* pView);
    void ComposeTypedInsertAligned(CPoint& range, int& nMoved, int& nOldBottom, BOOL& bHasNextParagraph,
                                   CObjectView* pView);
    class CTypingPass;
    // Lines composed from the composed run's line on while they lie in the text area; with
    // pLineStep they are inserted and the pass ends when that many paragraph ends are met.
    void ComposeTypingLines(CObjectView* pView, CTypingPass& pass, CPoint& range, int* pLineStep);
    // One line measured and inserted into the per-line arrays before the composed run's line.
    void ComposeInsertedLine(CObjectView* pView, CTypingPass& pass);
    // The line goes on: no paragraph end or text end reached, no break taken, room left.
    static BOOL IsLineStillOpen(const CTextLayoutContext* pRun, const CComposedLine* pLine, BOOL bTabbed);
    // Edited, with text, formats and lines to start from.
    BOOL CanComposeTyping() const;
    // The whole block composed; the range is all its lines.
    void ComposeTypingWhole(CPoint& range, CObjectView* pView);
    // The run a character typed at the caret goes into: the caret's run, or a new empty run
    // split in at the caret when the caret's run is of the symbol character set.
    CharFormat* PrepareTypingRun();
    // The typing run's index in the runs; a typing run no longer among them is replaced by the
    // caret's run first.
    int FindTypingRunIndex();
    // The pending character into the text, its kerning slot and its run (a run of its own in a
    // symbol run with bOwnSymbolRun); the caret moves on.
    void InsertPendingChar(BOOL bOwnSymbolRun);
    // The nearest run after the caret's (or before it, never the first) whose character set is
    // not the symbol set; null when there is none.
    const CharFormat* FindNonSymbolRun(int nRunIndex) const;


    // ==== Clipboard and text edits (OTTextBlockClipboard*.cpp, OTTextBlockTextEdits*.cpp) ======
    // The Edit menu while the block is edited. Copy offers the "Text Object" stream beside
    // plain text; Paste prefers the stream and falls back to plain text. Both act only under
    // the Edit Text tool.
    void OnEditCopy(CObjectView* pView) override;
    void OnEditPaste(CObjectView* pView) override;
    void OnEditClear(CObjectView* pView) override;
    void OnEditSelectAll(CObjectView* pView) override;
    // The selection as CF_TEXT (CR LF line ends) and CF_UNICODETEXT beside what the clipboard
    // holds; the selection start to the selection end inclusive.
    void CopyPlainText(CObjectView* pView);
    // The selection in the "Text Object" layout; with nFlag the whole text. FALSE when memory
    // ran out (the archive holds a partial stream).
    int WriteSelection(CArchive& ar, int nFlag) override;
    // Reads and checks the whole stream before the block changes: a stream that does not add
    // up raises the archive's exception and leaves the block as it was. With nFlag the stream
    // is a whole text that replaces the block's. FALSE when memory ran out (the block is as it
    // was then too).
    int PasteNative(CObjectView* pView, CArchive& ar, int nFlag) override;
    // Plain 8-bit text at the caret, line feeds dropped, in the caret's formats.
    int PasteText(CObjectView* pView, const CString& text) override;
    // One character at the caret in the given face; fontName is a face name.
    void InsertSymbol(CObjectView* pView, UINT nChar, LPCSTR fontName) override;
    void InsertSymbol(CObjectView* pView, UINT nChar, LPCSTR faceName, BYTE charSet);

    // The range operations undo records and the table rest on.
    using CTelvaObj::GetSelText;
    using CTelvaObj::InsertText;
    // Empties the snapshot's text and appends the selection with copies of its records.
    BOOL GetSelText(CTextSnapshot& snapshot);
    // The snapshot's text and copies of its records at nPosition; no undo, redraw or caret.
    BOOL InsertText(CObjectView* pView, const CTextSnapshot& snapshot, int nPosition);
    // Takes the selection's share out of the runs and paragraph records; the caller cuts the
    // characters afterwards. The final paragraph end is never part of it.
    void DeleteSelectionFormats();
    // The snapshot takes the text and both lists; the block is left empty.
    void MoveTextTo(CTextSnapshot& snapshot);
    // The block frees its records and takes the snapshot's text and records.
    void SetTextFrom(CTextSnapshot& snapshot);
    // One default run, one default paragraph and the text "\r".
    void ClearText(CObjectView* pView) override;
    // pRecord is a text-state record holding a text, one run and one paragraph record.
    int InsertFormattedText(CObjectView* pView, CObject* pRecord) override;

    // The steps the undo records call back.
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

    // The caret's character position from its line and column (the edit state's own position
    // where the lines do not reach it), limited to the text; 0 without an edit state.
    int GetEditCaretPosition() const;

private:
    // The text-edit steps' shared parts (OTTextBlockTextEdits*.cpp).
    CTextRangeEditor RangeEditor();
    // A text-state record (CUndoTextEdit, CUndoTextPasteQuick) of the whole text as it is, for
    // the current page, tool and selection, with the caret position and the cell index; not
    // pushed. Null without a document or when memory ran out.
    CUndoTextState* RecordWholeText(CObjectView* pView, WORD nAction);
    void PushTextRecord(CObjectView* pView, CUndoAction* pRecord);
    // After a failed insertion the block takes back the text and records the record holds.
    void RestoreTextFrom(CUndoTextState& record);
    // The selection's characters cut after DeleteSelectionFormats.
    void CutSelectedText();
    // Text or formats changed: full redraw asked, quick update set, the text repainted now.
    void RefreshAfterTextEdit(CObjectView* pView);
    // The selection collapses to pos in caret mode, the caret goes there and the current run
    // and paragraph record follow it.
    void PlaceEditCaret(CObjectView* pView, int pos);
    // The current run and paragraph record of the edit state from its caret position, read from
    // the records: right after an edit the lines still show the text as it was.
    void RefreshEditFormats();
    // Undo and Redo of the whole-text records: the block's text and lists and the record's
    // change places, and the caret returns to the record's position.
    void ExchangeTextWith(CObjectView* pView, CUndoTextState& record);
    // The one character at pos goes, the paragraph it ends joining the next in its format.
    void DeleteOneChar(int pos);
    // One character typed at the caret as the typing code enters it; backspace removes the one
    // before the caret.
    void ReplayTypedChar(char ch);
    // The per-character arrays as long as the text.
    void FitTextCharArrays();

public:

    // ==== Spell check (OTTextBlockSpell*.cpp) ===================================================
    // The speller's steps on the block, from the edit state's spell position on; the words are
    // looked up lower-cased. Each button's step ends by searching on: TRUE when it found a word
    // or showed that the check is finished, FALSE when an embedded block leaves that to its
    // holder.
    int DoSpellCheck(CObjectView* pView) override;
    int SpCheckWord() override;
    int SpChange(CObjectView* pView) override;
    int SpChangeNext(CObjectView* pView) override;
    int SpChangeAll(CObjectView* pView) override;
    int SpIgnore(CObjectView* pView) override;
    int SpIgnoreAll(CObjectView* pView) override;
    // The same as Ignore All, for the tables and paths that forward it.
    int SpIgnoreAll2(CObjectView* pView) override { return SpNextWord(pView); }
    int SpNextWord(CObjectView* pView) { return SpIgnoreAll(pView); }
    void SpAddIgnored(int nIgnored = 0) override;
    int IsWordIgnored(int nIgnored = 0) override;

private:
    // DoSpellCheck again, then the finish message when it found nothing.
    int ContinueSpellCheck(CObjectView* pView);
    // The misspelled word's highlight taken away.
    void UnmarkSpellWord(CObjectView* pView);
    // Change and Change All inside the block: the current word and the Change-To text, or FALSE
    // when there is nothing to change.
    BOOL PrepareSpellChange(CObjectView* pView, CString& word, CString& replacement);

public:

    // ==== Character and paragraph formatting (OTTextBlockFormat*.cpp) ===========================
    // A change arrives as a record whose mask names the fields to change. Changes over a range
    // split the records at its edges, change the whole records inside and join neighbours that
    // came out equal. The steps that return int give 0 when a record could not be allocated.
    void SetCharFormat(CObjectView* pView, CharFormat* pFormat) override;
    void UpdateTextUI() override;
    // Recorded as "Character format"; nFlag: every character (the caller passes it exactly when
    // the block is not being edited).
    int ApplyCharFormat(CObjectView* pView, CharFormat* pFormat, int nFlag) override;
    // The same without an undo record (table cells).
    int ApplyBlockCharFormat(CObjectView* pView, CharFormat* pFormat, int nFlag) override;
    static void ApplyCharChange(CharFormat& run, const CharFormat& change);
    void ApplyCharChangeToRuns(int nFirst, int nLast, const CharFormat& change);
    int ApplyCharChangeToAll(const CharFormat& change);
    // Recorded as "Paragraph format"; nFlag as for ApplyCharFormat.
    int ApplyParaFormat(CObjectView* pView, ParaFormat* pFormat, int nFlag) override;
    int ApplyBlockParaFormat(CObjectView* pView, ParaFormat* pFormat, int nFlag) override;
    // A change whose mask is exactly the left indent's is a step of the tab spacing, left for a
    // left indent of 0 or less, else right while room is left.
    virtual void ApplyParaChange(ParaFormat& record, const ParaFormat& change);
    virtual void ApplyParaChangeToRange(int nFirst, int nLast, const ParaFormat& change);
    int ApplyParaChangeToAll(const ParaFormat& change);
    // Neighbours of equal format become one; a paragraph record of no paragraphs joins the one
    // before it.
    void MergeCharRuns();
    void MergeParaFormats();
    // Undo and Redo of the two records: one exchange of the block's list with the record's.
    void RestoreCharFormats(CObjectView* pView, CUndoAction* pRecord) override;
    void UndoParaFormat(CObjectView* pView, CUndoAction* pRecord) override;
    // Exchanges the saved records with the block's, record by record; 0 without a saved range,
    // else how many were exchanged.
    int ReapplyCharFormats(CObjectView* pView, struct SavedRunRange* pSaved);
    int ApplyStyle(CObjectView* pView, struct SavedParagraphRange* pSaved);
    using CTelvaObj::ApplyStyle;
    using CTelvaObj::ReapplyCharFormats;
    // The rotation of a record's three lists (before, after, working) with the block's: the
    // block takes the after list, after takes before, before takes the working list and the
    // working list names the new after list. No redraw. The character steps take a
    // CUndoCharFormat, the paragraph steps a CUndoParaFormat.
    void UndoTextAttr(CObjectView* pView, CUndoAction* pRecord) override;
    void RedoTextAttr(CObjectView* pView, CUndoAction* pRecord) override;
    void UndoTextAttr2(CObjectView* pView, CUndoAction* pRecord) override;
    void RedoTextAttr2(CObjectView* pView, CUndoAction* pRecord) override;
    // pAgree receives the sixteen agreement flags of the text frame's query; the result and the
    // out record's mask name the attributes that are uniform. nFlag: over the whole text.
    void GetCharFormat(CharFormat* pFormat, BOOL* pAgree, int nFlag) override;
    void GetParaFormat(ParaFormat* pFormat, BOOL* pValid, int nFlag) override;
    void GetFirstCharFormat(CharFormat* pFormat) override;
    void GetTextOffset(CRect& offset) override;
    static constexpr LPCSTR kWordCountLabel = "Words in the box:";
    void GetWordCount(CString& label, int* pCount);
    void GetWordCount(CObjectView* pView, int* pCount) override;
    void GetVertAlign(short* pAlign, int* pValid, int nExtra) override;
    void SaveVertAlign(CUndoAction* pRecord) override;
    void UndoVertAlign(CObjectView* pView, CUndoAction* pRecord) override;
    void RedoVertAlign(CObjectView* pView, CUndoAction* pRecord) override;

protected:
    // The index of the run holding the character at nPos and nPos's offset in it.
    int GetFormatRunAt(int nPos, int* pOffset) const;
    // The paragraphs before the one holding nPos.
    LONG GetFormatParaIndex(int nPos) const;
    // The index of the paragraph record holding the paragraph of nPos, and the paragraph's
    // index within that record.
    int GetFormatParaAt(int nPos, int* pOffset) const;
    CharFormat& FormatRun(int nIndex) const { return *static_cast<CharFormat*>(m_charRuns[nIndex]); }
    ParaFormat& FormatPara(int nIndex) const { return *static_cast<ParaFormat*>(m_paraFormats[nIndex]); }
    // The runs (bRuns) or paragraph records a format query reads, first and last inclusive: the
    // selection's, the caret's run for a bare caret, every record when the selection or nFlag
    // covers the whole text; the first (all with nFlag) when the block is not being edited.
    void GetQueryRecords(int nFlag, BOOL bRuns, int& nFirst, int& nLast);
    // The selection a change covers, all of it selected first with nFlag; TRUE when that is the
    // whole text.
    BOOL GetChangeRange(int nFlag, int& nFirst, int& nLast);
    // The characters [first, last] a change or query covers: the edit state's selection (the
    // whole text with bWholeText), or the whole text without an edit state.
    void GetFormatRange(BOOL bWholeText, int& nFirst, int& nLast) const;
    BOOL IsWholeTextRange(int nFirst, int nLast) const;
    // Record boundaries at the edges of [first, last]: the runs, or the paragraph records of
    // the paragraphs it touches, from *pFrom up to *pTo (exclusive) cover it exactly. For the
    // paragraph records *pCutFront and *pCutBack (either may be null) tell whether the first
    // and last records covered are pieces a split made. FALSE when memory ran out.
    BOOL SplitRunsForChange(int nFirst, int nLast, int* pFrom, int* pTo);
    BOOL SplitParasForChange(int nFirst, int nLast, int* pFrom, int* pTo, BOOL* pCutFront, BOOL* pCutBack);
    // The steps of a change after its undo record: over the whole text when nFlag is set (the
    // edited block's selection then covers it all), else over the selection.
    int ApplyCharChangeSteps(const CharFormat& change, int nFlag);
    int ApplyParaChangeSteps(const ParaFormat& change, int nFlag);
    // The document that records the change: the view's, else the block's own.
    CTelvaDoc* GetFormatDocument(CObjectView* pView) const;
    // The edited block redrawn after its formats changed: everything drawn again, the caret at
    // nCaret with its formats taken again, the selection shown again and the caret rebuilt.
    void RedrawFormattedEdit(CObjectView* pView, int nCaret);
    // The redraw after the undo or redo of a format change; bTextUI refreshes the text panels.
    void RedrawAfterFormatUndo(CObjectView* pView, BOOL bTextUI);
    // An alignment or inset change shown: the bounds drawn again, and while the block is edited
    // the selection and the caret shown again.
    void RedrawBoxChange(CObjectView* pView, BOOL bEditing);
    void SetVertAlignFromUndo(CObjectView* pView, WORD nAlign);
    // One indent step of a record whose indents take nIndents of the text width.
    void StepParaIndent(ParaFormat& record, BOOL bRight, LONG nIndents) const;

public:

    // ==== Paragraph styles (OTTextBlockStyles*.cpp) =============================================
    // Styling writes the style's name and parts into the paragraph records and the runs of the
    // paragraphs concerned; fields named in a record's override mask keep their local values.
    // Recorded as one step of both lists; 0 when a record could not be allocated.
    virtual int ApplyStyleRange(CObjectView* pView, const ParagraphStyle& style, int nFlag);
    // The same without an undo record (table cells).
    int ApplyBlockParaFormat2(CObjectView* pView, ParagraphStyle* pStyle, int nFlag);
    using CTelvaObj::ApplyBlockParaFormat2;
    // Every record and run styled, with no undo record, merge or redraw.
    int CanSetCharFormat(CObjectView* pView, const ParagraphStyle& style);
    int ApplyParagraphStyleToAll(CObjectView* pView, ParagraphStyle* pStyle) override;
    virtual void ApplyStyleToPara(ParaFormat& record, const ParagraphStyle& style);
    virtual void ApplyStyleToParas(int nFirst, int nLast, const ParagraphStyle& style);
    void ApplyStyleToRun(CharFormat& run, const ParagraphStyle& style);
    void ApplyStyleToRuns(int nFirst, int nLast, const ParagraphStyle& style);
    void UndoRangeFormat(CObjectView* pView, CUndoAction* pRecord) override;
    // The style of the selection: the first paragraph's name and parts; pUniform whether every
    // paragraph concerned has that name; pMask the local changes over it.
    void ApplyParaStyle(ParagraphStyle* pStyle, BOOL* pUniform, int* pMask, int nFlag);
    void GetParaStyle(ParagraphStyle* pStyle, BOOL* pSameStyle, int* pModified, int nFlag) override;
    // After the last paragraph end before nPos (0 when none), and the first paragraph end at or
    // after nPos (the last character when none).
    int GetParaStartPos(int nPos) const;
    int GetParaEndPos(int nPos) const;

protected:
    // The steps of a style application after its undo record.
    int ApplyStyleSteps(const ParagraphStyle& style, int nFlag);

public:

    // ==== Find and replace, style references and insets (OTTextBlockFind*.cpp) =================
    // The view's format commands while the block is selected, redrawing it as it is edited.
    void SetParaFormat(CObjectView* pView, ParaFormat* pFormat) override;
    void SetCharAttribute(CObjectView* pView, const ParagraphStyle& style);
    void ApplyParagraphStyle(CObjectView* pView, ParagraphStyle* pStyle) override;
    void SetVertAlign(CObjectView* pView, int nAlign) override;
    void SetTextInsets(CObjectView* pView, int left, int top, int right, int bottom) override;
    void GetTextInsets(CRect& insets) override;
    // The document's style commands: whether a paragraph record has the style, the style
    // changed under an old name, and the style taken away with every use noted in the record.
    BOOL UsesFont(LPCSTR lpszStyleName);
    int ReplaceFont(const ParagraphStyle& style, LPCSTR lpszOldName);
    void CollectFonts(LPCSTR lpszStyleName, class CUndoDeleteParaStyle* pCollector);
    BOOL UsesParagraphStyle(ParagraphStyle* pStyle) override;
    int ModifyParagraphStyle(ParagraphStyle* pNew, ParagraphStyle* pOld) override;
    void RemoveParagraphStyle(ParagraphStyle* pStyle, CUndoAction* pRecord) override;
    // The selection as find and replace see it; empty when the block is not being edited.
    void GetSelectedText(CString& text) override;
    BOOL IsSelEqual(LPCSTR text, BOOL bMatchCase) override;
    void GetSel(int* pStart, int* pEnd) override;
    // Selects the next match (bDown) or the one before; never wraps round the text.
    BOOL FindNext(CObjectView* pView, LPCSTR text, DWORD bDown, int bMatchCase) override;
    // The next whole word of two letters or more equal to the word, case and all.
    BOOL FindNextObject(CTelvaObj** ppObj, CObjectView* pView, LPCSTR word) override;
    // Replaces the selection, recorded as "On edit generic"; the caret follows the replacement.
    void ReplaceSel(CObjectView* pView, LPCSTR text) override;
    void ReplaceAll(CObjectView* pView, LPCSTR findText, LPCSTR replaceText, DWORD bMatchCase) override;
    // Find and Replace search every block's text; Word Count names it "Words in the box:".
    BOOL ContainsFindText(LPCSTR text, BOOL bMatchCase) override;
    void GetWordCountLabel(CString& label) override { label = kWordCountLabel; }

protected:
    // The characters from selection start to selection end.
    CString GetFindSelection() const;
    // A match selected by characters and shown: the bounds with the handles' margin drawn
    // again (bTracker) or the block.
    void SelectFound(CObjectView* pView, int nFirst, int nCount, BOOL bTracker);

public:

    // ==== Copies of the derived blocks (OTTextBlockCopies.cpp) ==================================
    // What every block's copy takes from the original besides its stored content: the document,
    // the bounds and the cell index; the copy is never locked, and is laid out when first drawn.
    void CopyCloneFieldsTo(COTTextBlock* pCopy) const;

    // ==== Members, in stored-class order ========================================================
    LONG m_nRedrawMode = 2;                // 0 appended at the end, 1 typed in the middle, 2 full
    CTextEditState* m_pTEP = nullptr;      // owned; exists exactly while the block is edited
    COLORREF m_crBack = RGB(255, 255, 255);
    WORD m_nVertAlign = 1;                 // 1 top, 2 centre, 4 bottom
    RECT m_rcInsets = {0, 0, 0, 0};
    CString m_strText;                     // ends with a '\r' once text has been entered
    CTextLayoutArrays m_layout;
    LONG m_bEmbedded = 0;                  // the text of an auto-shape or a table cell
    LONG m_nCellIndex = 0;                 // index in the table's cell array, for cells
    CArray<CPoint, const CPoint&> m_charPos;  // caret slot before each character, from the bounds' top-left
    CArray<LONG, LONG> m_charExtra;        // extra advance before each character (kerning)
    LONG m_nTabWidth = 0;
    LONG m_nLayoutWidth = 0;               // bounds width minus the left and right insets
    CPtrArray m_paraFormats;               // ParaFormat records, owned, counting paragraphs
    CPtrArray m_charRuns;                  // CharFormat records, owned, counting characters
};
