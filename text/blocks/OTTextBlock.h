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
class CUndoAction;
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
    void RemoveLines(int nFirst, int nCount);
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
    BOOL TakeTabbedChar(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine,
                        BOOL bStoredLine, BOOL bLastOfLine);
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
    virtual void DrawTextLines(CDC* pDC, CObjectView* pView);
    virtual void DrawTextLinesEx(CDC* pDC, CObjectView* pView);

    // ==== Line output and text export (OTTextBlockLineOutput*.cpp, OTTextBlockExport*.cpp) =====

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

    // ==== Clipboard and text edits (OTTextBlockClipboard*.cpp, OTTextBlockTextEdits*.cpp) ======

    // ==== Spell check (OTTextBlockSpell*.cpp) ===================================================

    // ==== Character and paragraph formatting (OTTextBlockFormat*.cpp) ===========================

    // ==== Paragraph styles (OTTextBlockStyles*.cpp) =============================================

    // ==== Find and replace, style references and insets (OTTextBlockFind*.cpp) =================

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
