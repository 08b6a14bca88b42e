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

    // ==== Line, caret and selection geometry (OTTextBlockGeometry*.cpp) =========================

    // ==== Character placement and line stepping (OTTextBlockPlacement*.cpp) ====================

    // ==== Line layout and tabbed lines (OTTextBlockLayout*.cpp, OTTextBlockTabbed*.cpp) ========

    // ==== Drawing (OTTextBlockDraw*.cpp) ========================================================

    // ==== Line output and text export (OTTextBlockLineOutput*.cpp, OTTextBlockExport*.cpp) =====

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
