// The text of one table cell: a text block whose bounds are the cell's rectangle inside its
// table. The table owns its cells, builds them edge to edge, stores them in its record and hands
// them the mouse, the caret and the spell check. Next to a text block's behaviour a cell knows
// where its text column and its borders are, so that the table can tell a click into the text
// from a click on a border or into the strip that selects the whole cell; and it enters and
// leaves editing quickly, since the caret moves from cell to cell. It draws no frame: the table
// draws the grid.
//
// Sources by topic: OTTextComp.cpp (object, record, copies, zones, drawing) and
// OTTextCompEdit.cpp (entering and leaving editing, the caret and the selection).
#pragma once

#include "text/blocks/OTTextBlock.h"

class COTTextComp : public COTTextBlock {
    DECLARE_SERIAL(COTTextComp)
public:
    // The strips along the right and bottom edges that drag a column's or a row's border (twips).
    static constexpr int kBorderStrip = 72;
    // Zones of a point in the cell.
    static constexpr int kZoneColumnBorder = 2;
    static constexpr int kZoneRowBorder = 3;
    static constexpr int kZoneSelectCell = 4;
    static constexpr int kZoneText = 5;

    COTTextComp();
    explicit COTTextComp(const CRect& rect);
    ~COTTextComp() override;

    // ---- Object, record, copies, zones and drawing (OTTextComp.cpp) -----------------------------
    // Left and right insets half the horizontal gutter, top and bottom half the vertical one.
    void SetCellMargins(int cxGutter, int cyGutter);
    // The point lies outside the bounds narrowed by the left and right insets.
    BOOL IsOutsideCellText(int x, int y) override;
    // 4 the strip left of the text that selects the cell, 2 the right border, 3 the bottom
    // border, 5 the text; the right strip wins at the bottom-right corner.
    int GetCellZone(int nIgnored, int x, int y) override;
    // The lines only, on a transparent background; nothing for an empty text.
    void Draw(CDC* pDC, CObjectView* pView) override;
    CTelvaObj* Clone() override;
    CTelvaObj* CloneInto(CTelvaDoc* pDoc) override;

    // ---- Entering and leaving editing, the caret and the selection (OTTextCompEdit.cpp) --------
    // Both start with the caret at 0, the position being ignored; bScroll brings the cell into
    // sight first.
    void BeginTextEdit(CObjectView* pView, BOOL bScroll) override;
    void BeginTextEditAt(CObjectView* pView, int nPosition, BOOL bScroll) override;
    void UpdateCaret(CObjectView* pView) override;
    void EndTextEdit(CObjectView* pView) override;
    // The caret goes and the edit state with its DC; nothing is drawn.
    void EndEdit(CObjectView* pView);
    // The same, then the cell drawn on the DC with a transparent background and a thin black pen.
    void EndEditAndRepaint(CDC* pDC, CObjectView* pView);
    void SetCaretFromPoint(CObjectView* pView, UINT nFlags, int x, int y) override;
    void RedrawSelection(CObjectView* pView) override;
    // The table starts the cell's editing before it checks the cell: without an edit state there
    // is nothing to check.
    int DoSpellCheck(CObjectView* pView) override;
};
