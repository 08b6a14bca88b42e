// A table's "Table Object" data: the block of cells pasted into a 3 x 3 table at its middle
// cell, with each kind of selection the paste may find. Refused, the table must stay as it was;
// read, it keeps its grid, undo gives back the table as it was and redo the pasted one, and the
// whole pasted table copied and pasted into a fresh table reads back to the same cells.
#include "tools/fuzz/FuzzTargets.h"

#include <vector>

#include "model/TelvaDoc.h"
#include "model/UndoStack.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/MemFile.h"
#include "text/variants/OTTextComp.h"
#include "text/variants/Table.h"
#include "text/variants/UndoTableEditPaste.h"
#include "tools/fuzz/FuzzEnvironment.h"

namespace {

typedef std::vector<uint8_t> Bytes;

CTable* TableFuzzMakeTable(CTelvaDoc& doc)
{
    auto* pTable = new CTable(CRect(720, 720, 3720, 2220), 3, 3);
    pTable->m_pDocument = &doc;
    pTable->CreateCells(nullptr);
    pTable->m_pDocument = &doc;
    pTable->RenumberCells();
    doc.Add(pTable);
    pTable->m_nCurCell = 4;
    return pTable;
}

// Every cell's stored record and rectangle, in index order, with the grid's counts.
Bytes TableFuzzImage(CTable& table, CTelvaDoc& doc)
{
    CMemFile out;
    {
        CArchive ar(&out, CArchive::store);
        ar.m_pDocument = &doc;
        ar << table.m_nRows << table.m_nCols << static_cast<LONG>(table.GetCellCount());
        for (int i = 0; i < table.GetCellCount(); ++i) {
            const RECT r = table.GetCell(i)->m_rcBounds;
            ar << r.left << r.top << r.right << r.bottom;
            table.GetCell(i)->Serialize(ar);
        }
        ar.Close();
    }
    return Bytes(out.GetData(), out.GetData() + out.GetLength());
}

// FALSE when the bytes were refused.
BOOL TableFuzzPaste(CTable& table, CTelvaDoc& doc, const uint8_t* data, size_t size)
{
    return FuzzEnvironment::ReadArchiveBytes(data, size, [&](CArchive& ar) {
        ar.m_pDocument = &doc;
        table.PasteTableObject(nullptr, ar);
    });
}

Bytes TableFuzzCopyAll(CTable& table, CTelvaDoc& doc)
{
    table.m_nSelMode = CTable::kSelectAll;
    CMemFile out;
    {
        CArchive ar(&out, CArchive::store);
        ar.m_pDocument = &doc;
        table.WriteTableObject(ar);
        ar.Close();
    }
    table.m_nSelMode = CTable::kSelectNone;
    return Bytes(out.GetData(), out.GetData() + out.GetLength());
}

void TableFuzzOneSelection(const uint8_t* data, size_t size, LONG nSelMode)
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    CTable& table = *TableFuzzMakeTable(doc);
    table.m_nSelMode = nSelMode;
    table.m_nSelAnchor = table.m_nSelEnd = 1;
    const Bytes before = TableFuzzImage(table, doc);
    const int records = doc.GetUndoStack().GetUndoCount();
    if (!TableFuzzPaste(table, doc, data, size)) {
        if (TableFuzzImage(table, doc) != before || doc.GetUndoStack().GetUndoCount() != records)
            FuzzEnvironment::Fail("a refused block changed the table");
        return;
    }
    if (table.GetCellCount() != 9 || table.m_nRows != 3 || table.m_nCols != 3)
        FuzzEnvironment::Fail("a pasted block changed the grid");
    auto* pRecord = dynamic_cast<CUndoTableEditPaste*>(doc.GetUndoStack().GetNextUndo());
    if (pRecord == nullptr)
        return;   // the cell's own text paste: the text block's target covers it
    const Bytes after = TableFuzzImage(table, doc);
    table.UndoTablePaste(nullptr, pRecord);
    if (TableFuzzImage(table, doc) != before)
        FuzzEnvironment::Fail("undoing the paste did not give back the table");
    table.RedoTablePaste(nullptr, pRecord);
    if (TableFuzzImage(table, doc) != after)
        FuzzEnvironment::Fail("redoing the paste did not give back the pasted table");

    const Bytes copied = TableFuzzCopyAll(table, doc);
    CTable& again = *TableFuzzMakeTable(doc);
    again.m_nCurCell = 0;
    if (!TableFuzzPaste(again, doc, copied.data(), copied.size()) || TableFuzzImage(again, doc) != after)
        FuzzEnvironment::Fail("the pasted table copied again does not read back the same");
}

}  // namespace

int FuzzTableClipboard(const uint8_t* data, size_t size)
{
    for (LONG mode = CTable::kSelectNone; mode <= CTable::kSelectAll; ++mode)
        TableFuzzOneSelection(data, size, mode);
    return 0;
}
