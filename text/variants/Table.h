// A table: a drawing object whose bounds are divided into a grid of rows and columns of cells.
// Every cell is a table cell text (COTTextComp) with its own rectangle on the page, its own text,
// insets and background colour, which the table paints as the cell's shade. The table owns its
// cells; it paints shades, grid lines and cell texts, stores itself in the document file, and
// moves, resizes and copies itself together with its cells.
//
// Grid invariants: m_cells holds exactly m_nRows x m_nCols cells, row by row; the cell
// rectangles tile the bounds (a column's cells share their left and right edges, a row's their
// top and bottom edges), and the table's right and bottom edges are those of its last column and
// row. Every cell carries the table's document and its own index in m_cells.
//
// Sources by topic: Table.cpp (object, record, copies), TableGeometry.cpp (moving, resizing,
// cell lookup), TableDraw.cpp (painting), TableExport.cpp (vector export), TableEdit.cpp and
// TableMouse.cpp (cell editing, border drags), TableCellRange.cpp (cell ranges, zones, hit
// tests), TableSpell.cpp (spell check and find through the cells) and TableClipboard.cpp
// ("Table Object", clearing).
#pragma once

#include <vector>
#include <functional>

#include "model/TelvaObj.h"
#include "text/variants/TableSettings.h"
#include "undo/TableStructureSteps.h"

class CExportContext;
class COTTextComp;
class CPen;
class CCmdUI;
class CUndoTableEditDelete;
class CUndoTableEditPaste;
class CUndoTableResize;
class CUndoTableCells;
class CUndoTableFormat;
class CUndoTableGenericFormat;
struct CTableFormatInfo;

class CTable : public CTelvaObj, public CTableStructureSteps {
    DECLARE_SERIAL(CTable)
public:
    // Rows and columns are stored in 16 bits.
    static constexpr int kMaxRowsOrColumns = 65535;
    // Selection modes.
    static constexpr LONG kSelectNone = 0;
    static constexpr LONG kSelectCells = 1;
    static constexpr LONG kSelectRows = 2;
    static constexpr LONG kSelectColumns = 3;
    static constexpr LONG kSelectAll = 4;
    // Border drags.
    static constexpr LONG kDragNone = 0;
    static constexpr LONG kDragColumn = 1;
    static constexpr LONG kDragRow = 2;
    // From this width on, the border is drawn with flat ends and mitred joins.
    static constexpr LONG kGeometricBorderWidth = 40;
    // The margin the handles keep round the table outside text editing (device pixels).
    static constexpr int kToolMargin = 8;
    // The object context menu.
    static constexpr UINT kContextMenu = 112;
    // Tables answer object queries as the objects that turn only as a whole.
    static constexpr int kTransformClass = 3;

    CTable();
    CTable(const CRect& bounds, int rows, int columns);
    ~CTable() override;
    CTable(const CTable&) = delete;
    CTable& operator=(const CTable&) = delete;

    // ---- Object, record and copies (Table.cpp) --------------------------------------------------
    // Fills a newly constructed table with rows x columns cells of equal size; the bounds shrink
    // to whole multiples of the cell size.
    void CreateCells(CObjectView* pView);
    void Serialize(CArchive& ar) override;
    CTelvaObj* Clone() override;
    CTelvaObj* CloneInto(CTelvaDoc* pDoc) override;
    int GetCellCount() const { return static_cast<int>(m_cells.GetSize()); }
    COTTextComp* GetCell(int nIndex) const;
    // Every cell's index and document set from its place and the table's.
    void RenumberCells();
    // Counts of columns and rows that the 16-bit fields of the stored records hold.
    static BOOL FitsStoredCounts(LONGLONG nCols, LONGLONG nRows);
    // Raises the end-of-data error when the archive cannot hold that many cell records: stored
    // tables and "Table Object" blocks are checked alike before their cells are read.
    static void CheckStoredCellCount(CArchive& ar, LONGLONG nCells);
    static constexpr ULONGLONG kMinCellRecordBytes = 16;
    // The cells form the rows x columns grid: a column's cells share their left and right edges,
    // a row's their top and bottom edges, and together they cover the bounds.
    BOOL CellsTileBounds() const;

    BOOL IsTable() override { return TRUE; }
    BOOL IsTextObject() override { return TRUE; }
    BOOL IsTextBlock() override { return TRUE; }
    BOOL UsesTextRuler() override { return TRUE; }
    BOOL HasParagraphs() override { return TRUE; }
    BOOL HasText() override { return TRUE; }
    BOOL CanWrapText() override { return TRUE; }
    BOOL CanMirror() override { return FALSE; }
    int GetObjectKind() override { return kTransformClass; }
    void OnEditProperties(CObjectView* pView) override;
    // True while the edit-text tool works on the table as the one selected object.
    BOOL IsEditedInView(CObjectView* pView);
    void OnContextMenu(CObjectView* pView, CPoint point) override;

    // ---- Moving, resizing and cell lookup (TableGeometry.cpp) ----------------------------------
    // A move carries the cells by the change of the top-left corner; they are not scaled.
    void MoveTo(const CRect& position, CObjectView* pView) override;
    void Offset(int dx, int dy) override;
    // The cells scale with the table.
    void MapToRect(const CPoint& anchor, const CPoint& delta, const CRect& rect) override;
    void MoveHandleTo(int nHandle, int x, int y, CObjectView* pView) override;
    // The same resize; the new bounds.
    CRect ResizeBoundsByHandle(int nHandle, int x, int y, CObjectView* pView) override;
    // The first cell in index order whose rectangle holds the point (left and top edges inside);
    // 0 when none does.
    int CellFromPoint(int x, int y) const;
    // (column, row) of a cell index.
    CPoint GetCellPos(int nIndex) const;
    // 0 under the edit-text tool, else the handles' margin.
    virtual int GetToolMargin(CObjectView* pView);

    // ---- Painting (TableDraw.cpp) ---------------------------------------------------------------
    void Draw(CDC* pDC, CObjectView* pView) override;
    // Repaints the table now on the view's window DC, as cells are edited and formats change.
    void RedrawInView(CObjectView* pView);
    // Every cell has the background colour of cell 0 (or there are no cells).
    BOOL HasUniformShade() const;

    // ---- Vector export (TableExport.cpp) -------------------------------------------------------
    // Shades, grid and border as paths, then every cell's own text export; EPS is the
    // Illustrator output.
    void CollectExportFonts(CObjectView* pView) override;
    void WriteAI(CObjectView* pView, CDC* pDC) override;
    void WritePDF(CObjectView* pView, CDC* pDC) override;
    void WriteEPS(CObjectView* pView, CDC* pDC) override;
    void CollectPDFResources(CObjectView* pView) override;
    // ---- Cell editing (TableEdit.cpp, TableMouse.cpp) -------------------------------------------
    // Editing begins in cell 0 with no cell selection.
    void BeginTextEdit(CObjectView* pView, BOOL bScroll) override;
    void BeginTextEditAt(CObjectView* pView, int nPosition, BOOL bScroll) override;
    void EndTextEdit(CObjectView* pView) override;
    void OnToolChanged(CObjectView* pView) override;
    // The current cell ends its editing and is repainted at once; the given cell is edited next.
    void SelectCell(CObjectView* pView, int nIndex);
    void UpdateCaret(CObjectView* pView) override;
    void GetCaretPoint(CPoint& point, CObjectView* pView) override;
    void GetTextRect(CRect& rect) override;
    int GetSelText(CString& text) override;
    int InsertText(CObjectView* pView, CString text, int nPosition) override;
    int InsertFormattedText(CObjectView* pView, CObject* pRecord) override;
    int WriteSelection(CArchive& ar, int nFlag) override;
    int PasteNative(CObjectView* pView, CArchive& ar, int nFlag) override;
    BOOL IsEditingText(CObjectView* pView) override;
    BOOL HasCellSelection(CObjectView* pView) override;
    void DrawTextContent(CDC* pDC, CObjectView* pView) override;
    void OnKeyDown(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnChar(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnEditSelectAll(CObjectView* pView) override;
    void InsertSymbol(CObjectView* pView, UINT nChar, LPCSTR fontName) override;
    void SelectRow(CObjectView* pView);
    void SelectColumn(CObjectView* pView);
    void SelectTable(CObjectView* pView);
    // The view enables the Table menu's selections only while the table is edited; the table
    // itself always does.
    void OnUpdateSelectRow(CCmdUI* pCmdUI);
    void OnUpdateSelectColumn(CCmdUI* pCmdUI);
    void OnUpdateSelectTable(CCmdUI* pCmdUI);
    // Undo and redo of a cell's own text edits reach the cell the record names.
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
    void OnLButtonDown(CObjectView* pView, UINT nFlags, int x, int y) override;
    void OnLButtonDblClk(CObjectView* pView, UINT nFlags, int x, int y) override;
    void OnMouseMove(CObjectView* pView, UINT nFlags, int x, int y) override;
    void OnLButtonUp(CObjectView* pView);
    void EndDrag(CObjectView* pView) override;
    // Every cell rectangle and the bounds exchanged with the record's; its own inverse.
    void SwapCellRects(CObjectView* pView, CUndoTableResize* pRecord);
    // The cell nearest to the point: inside the grid the cell under it, outside the one at the
    // grid's edge nearest to it.
    int NearestCellFromPoint(int x, int y) const;

    // ---- Cell ranges, zones, hit tests and the spell check (TableCellRange.cpp, TableSpell.cpp) -
    void ToggleCellRect(CObjectView* pView, int col1, int row1, int col2, int row2);
    void ToggleCellRun(CObjectView* pView, int nFirst, int nLast);
    void ToggleAllCells(CObjectView* pView);
    void ToggleRows(CObjectView* pView, int row1, int row2);
    void ToggleColumns(CObjectView* pView, int col1, int col2);
    void ShowSelection(CObjectView* pView) override;
    void RedrawSelection(CObjectView* pView);
    void ClearSelectionHighlight(CObjectView* pView) override;
    // 0 the corner above and left of the table, 1 the strip above it, 2 the strip left of it,
    // 3 anywhere else.
    int GetZoneAt(CObjectView* pView, int x, int y);
    int ColumnFromX(CObjectView* pView, int x, int y) const;
    int RowFromY(CObjectView* pView, int x, int y) const;
    void SetCaretFromPoint(CObjectView* pView, UINT nFlags, int x, int y) override;
    void TrackBorderDrag(CObjectView* pView, BOOL bStart);
    void DrawBorderDragLine(CObjectView* pView, int x, int y);
    BOOL SetHandleCursor(CObjectView* pView, int x, int y) override;
    int HitTest(int x, int y, CObjectView* pView, BOOL bSelected, CPoint* pHandlePoint) override;
    BOOL Intersects(const CRect& rect, CObjectView* pView, int nFlag) override;
    BOOL HitTestShape(const CRect& rect, CObjectView* pView, int nFlag) override;
    BOOL HitTestOutline(int x, int y, CObjectView* pView);
    void DrawWireframe(CDC* pDC, CObjectView* pView) override;
    void Invalidate() override;
    int GetHandleCount(CObjectView* pView);
    int DoSpellCheck(CObjectView* pView) override;
    int SpellCheckFollowingCells(CObjectView* pView);
    int SpChange(CObjectView* pView) override;
    int SpChangeAll(CObjectView* pView) override;
    int SpIgnore(CObjectView* pView) override;
    int SpIgnoreAll(CObjectView* pView) override;
    // Every other cell in turn, wrapping, the starting one last; TRUE at the first hit.
    BOOL FindInCells(CObjectView* pView, LPCSTR text, DWORD bDown, int bMatchCase);
    // The cells after the current one, no wrap; TRUE at the first hit.
    BOOL FindInFollowingCells(CObjectView* pView, LPCSTR text);

    // ---- Clipboard and clearing (TableClipboard.cpp) --------------------------------------------
    void OnEditCopy(CObjectView* pView) override;
    void OnUpdateEditCopy(CCmdUI* pCmdUI) override;
    void OnEditPaste(CObjectView* pView) override;
    void OnUpdateEditPaste(int nIgnored, CCmdUI* pCmdUI) override;
    void OnEditClear(CObjectView* pView) override;
    void WriteTableObject(CArchive& ar);
    int PasteTableObject(CObjectView* pView, CArchive& ar);
    void RestoreCellTexts(CObjectView* pView, CUndoTableEditDelete* pRecord);
    void ClearCellTexts(CObjectView* pView, CUndoTableEditDelete* pRecord);
    // The selected cells in the order clearing takes them.
    std::vector<int> GetClearingOrder() const;
    // The cells of the table and of the record exchanged; each is the other's inverse.
    void UndoTablePaste(CObjectView* pView, CUndoTableEditPaste* pRecord);
    void RedoTablePaste(CObjectView* pView, CUndoTableEditPaste* pRecord);

private:
    // The end of a resize: old and new areas repainted, the bounds taken, editing restarted.
    void ShowResizedBounds(CObjectView* pView, const CRect& bounds);
    void EndCurrentCellEdit(CObjectView* pView);
    void DeleteCells();
    // Cell copies appended to the copy, the settings byte for byte; the selection starts empty.
    void CopyCellsTo(CTable* pCopy) const;
    // The loaded counts and cells, checked against each other.
    void LoadGrid(CArchive& ar);
    COLORREF GetCellShade(int nIndex) const;
    // The pen of a border or grid line of the given width in the grid colour.
    void MakeSolidGridPen(CPen& pen, LONG width) const;
    void MakeGeometricGridPen(CPen& pen) const;
    void DrawShades(CDC* pDC);
    void DrawOuterBorder(CDC* pDC);
    // Lines at the inner column and row edges; nInset shortens each end.
    void DrawInnerGrid(CDC* pDC, CPen& pen, LONG nInset);
    void DrawCellTexts(CDC* pDC, CObjectView* pView);
    void RedrawShadesAndBorder(CDC* pDC);
    // Export pieces (TableExport.cpp). The cells the grid counts, never more than are held.
    int GetExportCellCount() const;
    void WriteExportShades(CExportContext& context, const char* fillOp);
    void WriteExportGrid(CExportContext& context);

public:
    // ---- Rows and columns, their undo steps and the grid's layout (TableRows.cpp) ---------------
    // Table > Insert and Table > Delete on the selected rows or columns, or on the current cell's
    // row or column; each pushes its undo record before it changes the table.
    void InsertRowsAbove(CObjectView* pView);
    void InsertRowsBelow(CObjectView* pView);
    void InsertColumnsLeft(CObjectView* pView);
    void InsertColumnsRight(CObjectView* pView);
    void DeleteRows(CObjectView* pView);
    void DeleteColumns(CObjectView* pView);
    // Rows or columns m_nSelAnchor .. m_nSelEnd leave the array and are appended to removed (row
    // by row, each row left to right), which owns them from then on; the rest close up. Nothing
    // happens when the range would leave no row or column.
    void RemoveSelectedRows(CObjectView* pView, CObArray& removed);
    void RemoveSelectedColumns(CObjectView* pView, CObArray& removed);
    void OnUpdateInsertRowsAbove(CCmdUI* pCmdUI);
    void OnUpdateInsertRowsBelow(CCmdUI* pCmdUI);
    void OnUpdateInsertColumnsLeft(CCmdUI* pCmdUI);
    void OnUpdateInsertColumnsRight(CCmdUI* pCmdUI);
    void OnUpdateDeleteRows(CCmdUI* pCmdUI);
    void OnUpdateDeleteColumns(CCmdUI* pCmdUI);
    BOOL CanInsertRows() const;
    BOOL CanInsertColumns() const;
    BOOL CanDeleteRows() const;
    BOOL CanDeleteColumns() const;
    void UndoInsertRows(CObjectView* pView, CUndoTableCells* pRecord) override;
    void RedoDeleteRows(CObjectView* pView, CUndoTableCells* pRecord) override;
    void RedoInsertRows(CObjectView* pView, CUndoTableCells* pRecord) override;
    void UndoDeleteRows(CObjectView* pView, CUndoTableCells* pRecord) override;
    void UndoInsertColumns(CObjectView* pView, CUndoTableCells* pRecord) override;
    void RedoDeleteColumns(CObjectView* pView, CUndoTableCells* pRecord) override;
    void RedoInsertColumns(CObjectView* pView, CUndoTableCells* pRecord) override;
    void UndoDeleteColumns(CObjectView* pView, CUndoTableCells* pRecord) override;
    // Columns placed side by side from the table's left edge with the widths of row 0's cells;
    // rows one under another from the top edge with the heights of column 0's cells.
    void LayoutColumns();
    void LayoutRows();
    // The bounds from the top-left corner, row 0's widths and column 0's heights.
    CRect CalcBounds() const;
    // (column, row) of the cell; null outside the grid.
    COTTextComp* CellAt(LONG nCol, LONG nRow) const;
    LONG ColumnWidth(LONG nCol) const;
    LONG RowHeight(LONG nRow) const;
    // An empty white cell of the table without insets, as the row and column commands add them.
    COTTextComp* NewCell(const CRect& rect) const;

private:
    struct RowsOrColumns {
        LONG first = 0;
        LONG count = 0;
    };
    // The selected rows (columns) when whole rows (columns) are selected, else the current
    // cell's, with the count capped to what the stored record can hold.
    RowsOrColumns BlockForInsert(BOOL bRows);
    void EndCurrentCellEditing(CObjectView* pView);
    void FinishInsertion(CObjectView* pView, LONG nNewCurCell);
    // New rows at nAt copying row nTemplate's edges, each as high as that row.
    void LayoutLines(BOOL bRows);
    void RemoveLines(CObjectView* pView, CObArray& removed, BOOL bRows);
    void InsertRowsAt(LONG nAt, LONG nTemplate, LONG nCount);
    void InsertColumnsAt(LONG nAt, LONG nTemplate, LONG nCount);
    template <typename Record>
    void InsertBlock(CObjectView* pView, BOOL bRows, BOOL bAfter);
    template <typename Record>
    void DeleteBlock(CObjectView* pView, BOOL bRows);
    // The record's rows (columns) leave the table into its cells; nMode, when not 0, is the
    // selection mode they are taken out under.
    void TakeOut(CObjectView* pView, CUndoTableCells* pRecord, BOOL bRows, LONG nMode);
    void PutBack(CObjectView* pView, CUndoTableCells* pRecord, BOOL bRows);
    // The record's cells back in the table as rows (columns) from its first on; FALSE, and
    // nothing changed, when they no longer fit.
    BOOL PutLinesBack(CUndoTableCells* pRecord, BOOL bRows);
    void FinishPutBack(CObjectView* pView);
    void StartReplay(CObjectView* pView);
    // Editing moves to the cell, when the table is edited.
    void MoveEditingTo(CObjectView* pView, LONG nCell);
    // After removing rows or columns: editing went to the last cell (bToLast) or cell 0.
    void FinishRemoval(CObjectView* pView, const CRect& rcOld, BOOL bToLast);

public:
    // ---- Format Table (TableFormat.cpp) ---------------------------------------------------------
    // The Format Table values of the selected cells (all cells when the table is not edited):
    // the grid and gutters always, shade, width and height where those cells agree.
    void GetFormat(CObjectView* pView, CTableFormatInfo& info);
    // The values applied to the selected cells, with a "Table format" undo record.
    void SetFormat(CObjectView* pView, const CTableFormatInfo& info);
    void UndoTableFormat(CObjectView* pView, CUndoAction* pRecord) override;
    void RedoFormat(CObjectView* pView, CUndoTableFormat* pRecord) override;
    // The grid takes the outline's width and colour; ModifyPen changes the colour (kind 1) or the
    // width (kind 2); a fill's colour becomes every cell's shade.
    static constexpr int kPenColour = 1;
    static constexpr int kPenWidth = 2;
    void SetPen(OutlineRecord outline) override;
    void ModifyPen(int nWhat, DWORD style, int width, COLORREF colour, int dashPattern, int extra) override;
    void SetFill(FillRecord* pFill) override;
    static constexpr LPCSTR kWordCountLabel = "Words in the table:";
    // The words of every cell.
    void GetWordCount(CString& label, int* pCount);
    void GetWordCount(CObjectView* pView, int* pCount) override;
    void GetWordCountLabel(CString& label) override { label = kWordCountLabel; }
    // The selected cells as an inclusive grid rectangle (columns left..right, rows top..bottom).
    CRect GetSelectedGrid(CObjectView* pView) const;

private:
    // The cells a width (bWidth) or height change reaches, as an inclusive grid rectangle.
    CRect GetSizedGrid(CObjectView* pView, BOOL bWidth) const;
    void ApplyFormat(CObjectView* pView, const CTableFormatInfo& info, CUndoTableFormat& record);
    // Every cell widened (taller) by the gutter change, each side's inset by half of it.
    void ShiftGutter(LONG dx, LONG dy);
    // Fill, grid on or off, and the grid colour and width where the mask names them.
    void ApplyGridSettings(const CTableFormatInfo& info);
    void RelayoutAfterFormat(CObjectView* pView);

public:
    // ---- Find and replace (TableFind.cpp) -------------------------------------------------------
    void GetSelectedText(CString& text) override;
    BOOL IsSelEqual(LPCSTR text, BOOL bMatchCase) override;
    void GetSel(int* pStart, int* pEnd) override;
    void ReplaceSel(CObjectView* pView, LPCSTR text) override;
    // The current cell from its caret on, then the other cells in turn, wrapping at either end.
    BOOL FindNext(CObjectView* pView, LPCSTR text, DWORD bDown, int bMatchCase) override;
    // Every cell after (before) the current one, wrapping, the current one last; each searched
    // as the edited cell, going up from the end of its text.
    BOOL FindInOtherCells(CObjectView* pView, LPCSTR text, DWORD bDown, int bMatchCase);
    // The selected match and the rest of the current cell, then every other cell once.
    void ReplaceAll(CObjectView* pView, LPCSTR findText, LPCSTR replaceText, DWORD bMatchCase) override;
    // The word from the current cell's selection on, then in the cells after it, no wrapping.
    BOOL FindNextObject(CTelvaObj** ppObj, CObjectView* pView, LPCSTR word) override;
    BOOL FindInNextCells(CObjectView* pView, LPCSTR word);

public:
    // ---- Vertical alignment and insets of the selected cells (TableCellAttributes.cpp) ----------
    // The selected cells in selection order: the current cell, the range row by row, rows row by
    // row, columns column by column, or every cell (which sets the anchor and end to all).
    void ForEachSelectedCell(const std::function<void(COTTextComp&)>& visit);
    // The first selected cell; null without cells.
    COTTextComp* GetReferenceCell();
    void SetVertAlign(CObjectView* pView, int nAlign) override;
    void GetVertAlign(short* pAlign, int* pValid, int nWhole) override;
    void SaveVertAlign(CUndoAction* pRecord) override;
    void UndoVertAlign(CObjectView* pView, CUndoAction* pRecord) override;
    void RedoVertAlign(CObjectView* pView, CUndoAction* pRecord) override;
    void SetTextInsets(CObjectView* pView, int left, int top, int right, int bottom) override;
    void GetTextInsets(CRect& insets) override;

private:
    void ReplayVertAlign(CObjectView* pView, CUndoAction* pRecord, BOOL bUndo);
    void RepaintCellChange(CObjectView* pView);
    // The edited cell after its formats changed: drawn anew at its next paint, its caret remade.
    void RefreshEditedCell(CObjectView* pView);

public:
    // ---- Character and paragraph formats over the cells (TableCellFormats.cpp) ------------------
    // Selection mode 4, anchor 0, end the last cell.
    void SelectWholeTable();
    // The change on the current cell's selection (mode 0) or on the whole text of every selected
    // cell, bWhole selecting the whole table first; one undo record for it all.
    int ApplyCharFormat(CObjectView* pView, CharFormat* pFormat, int nWhole) override;
    int ApplyParaFormat(CObjectView* pView, ParaFormat* pFormat, int nWhole) override;
    void ExchangeFormatCells(CObjectView* pView, CUndoTableGenericFormat* pRecord) override;

    // A named paragraph style over the selected cells, as ApplyCharFormat; the table's own step.
    virtual int ApplyStyleRange(CObjectView* pView, const ParagraphStyle& style, int nWhole);
    // The view's format commands: over the selected cells under the edit-text tool (the view
    // counts a table with a cell range as not editing text, but the range is what is formatted),
    // else over every cell; the edited table is repainted at once with its caret and highlight.
    BOOL IsFormattingSelectedCells() const;
    void SetCharFormat(CObjectView* pView, CharFormat* pFormat) override;
    void SetParaFormat(CObjectView* pView, ParaFormat* pFormat) override;
    void ApplyParagraphStyle(CObjectView* pView, ParagraphStyle* pStyle) override;

private:
    int ApplyOverCells(CObjectView* pView, BOOL bWhole, const std::function<void(COTTextComp&, int)>& apply);
    // The repaint after a format change: the whole table when it is not edited, else the grid
    // and texts at once, the current cell's caret and the highlight of the selection.
    void RepaintFormattedCells(CObjectView* pView);

public:
    // ---- What the panels read of the cells, styles and fonts (TableCellQueries.cpp) ------------
    // The format of the selected cells (every cell with nFlag outside the edit-text tool): the
    // first selected cell's, with an attribute counted uniform only where every selected cell has
    // it throughout and as the first cell has it. The selection is left as it was.
    void GetCharFormat(CharFormat* pFormat, BOOL* pAgree, int nFlag) override;
    void GetParaFormat(ParaFormat* pFormat, BOOL* pValid, int nFlag) override;
    void GetFirstCharFormat(CharFormat* pFormat) override;
    void UpdateTextUI() override;
    // The steps of the records over the selected cells, and those of a cell's own format records
    // on the cell the record names.
    void RestoreCharFormats(CObjectView* pView, CUndoAction* pRecord) override;
    void UndoParaFormat(CObjectView* pView, CUndoAction* pRecord) override;
    void ReapplyCharFormats(CObjectView* pView, CUndoAction* pRecord) override;
    // The cell a character or paragraph format record names; -1 for other records and for
    // changes of a text object's own text.
    static LONG FormattedCellOfRecord(const CUndoAction* pRecord);
    // The cell a format record names, else the selected cells.
    void ForEachCellOfRecord(CUndoAction* pRecord, const std::function<void(COTTextComp&)>& visit);
    void ApplyStyle(CObjectView* pView, ParagraphStyle* pStyle) override;
    void UndoTextAttr(CObjectView* pView, CUndoAction* pRecord) override;
    void RedoTextAttr(CObjectView* pView, CUndoAction* pRecord) override;
    void UndoTextAttr2(CObjectView* pView, CUndoAction* pRecord) override;
    void RedoTextAttr2(CObjectView* pView, CUndoAction* pRecord) override;
    // A style on every cell without a record (copies styled for several selected objects).
    int ApplyParagraphStyleToAll(CObjectView* pView, ParagraphStyle* pStyle) override;
    // The document's style commands through every cell.
    BOOL UsesParagraphStyle(ParagraphStyle* pStyle) override;
    int ModifyParagraphStyle(ParagraphStyle* pNew, ParagraphStyle* pOld) override;
    void RemoveParagraphStyle(ParagraphStyle* pStyle, CUndoAction* pRecord) override;
    // The scaling of MapToRect, cells and all.
    void ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom) override;
    void SwapCellWithRecord(CObjectView* pView, LONG nIndex, CUndoTableGenericFormat& record, INT_PTR nSlot);

public:
    // ---- Members, in declaration order --------------------------------------------------------
    CObArray m_cells;                   // COTTextComp, owned, row by row
    LONG m_nRows = 0;
    LONG m_nCols = 0;
    CTableSettings m_settings;
    CPoint m_ptDragStart = CPoint(0, 0);   // where a border drag started
    CPoint m_ptDragCur = CPoint(0, 0);     // the border drag's feedback line
    CRect m_rcBeforeDrag = CRect(0, 0, 0, 0);
    LONG m_nSelMode = kSelectNone;
    LONG m_nDragMode = kDragNone;
    LONG m_nSelAnchor = 0;
    LONG m_nSelEnd = 0;
    LONG m_nCurCell = 0;                // the cell whose text is edited
};
