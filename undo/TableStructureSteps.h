// What the records of a table's row, column and format changes ask of the table. The table sits above
// the undo records, so it answers through this interface; a record that finds anything else in
// its object list replays nothing.
#pragma once

class CObjectView;
class CUndoTableCells;
class CUndoTableFormat;
class CUndoTableGenericFormat;

class CTableStructureSteps {
public:
    virtual ~CTableStructureSteps() = default;

    // Rows first .. first + count - 1 leave the table and go into the record's cells.
    virtual void UndoInsertRows(CObjectView* pView, CUndoTableCells* pRecord) = 0;
    virtual void RedoDeleteRows(CObjectView* pView, CUndoTableCells* pRecord) = 0;
    // The record's cells go back into the table as rows from first on.
    virtual void RedoInsertRows(CObjectView* pView, CUndoTableCells* pRecord) = 0;
    virtual void UndoDeleteRows(CObjectView* pView, CUndoTableCells* pRecord) = 0;
    // The same with columns.
    virtual void UndoInsertColumns(CObjectView* pView, CUndoTableCells* pRecord) = 0;
    virtual void RedoDeleteColumns(CObjectView* pView, CUndoTableCells* pRecord) = 0;
    virtual void RedoInsertColumns(CObjectView* pView, CUndoTableCells* pRecord) = 0;
    virtual void UndoDeleteColumns(CObjectView* pView, CUndoTableCells* pRecord) = 0;
    // The record's Format Table change made again.
    virtual void RedoFormat(CObjectView* pView, CUndoTableFormat* pRecord) = 0;
    // The record's cells and the table's exchange places: the undo and the redo of a format
    // applied over cells.
    virtual void ExchangeFormatCells(CObjectView* pView, CUndoTableGenericFormat* pRecord) = 0;
};
