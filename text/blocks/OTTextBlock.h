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

    // ==== Character placement and line stepping (OTTextBlockPlacement*.cpp) ====================

    // ==== Line layout and tabbed lines (OTTextBlockLayout*.cpp, OTTextBlockTabbed*.cpp) ========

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
