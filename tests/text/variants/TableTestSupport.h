// Tables for the table tests: a grid built as the table tool builds it, with texts and shades
// put into its cells, and its record stored and loaded as a version 200 document does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/TelvaDoc.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/model/TestObjectView.h"
#include "tests/text/blocks/TextBlockFixture.h"
#include "tests/text/variants/RoTextTestSupport.h"
#include "text/variants/OTTextComp.h"
#include "text/variants/Table.h"

namespace table_test_support {

inline std::unique_ptr<CTable> MakeTable(const CRect& bounds, int rows, int columns)
{
    auto table = std::make_unique<CTable>(bounds, rows, columns);
    CTestObjectView view;
    table->CreateCells(&view);
    return table;
}

// The cell's text becomes the words and a closing paragraph end, in one 12-point Arial run.
inline void SetCellText(COTTextComp& cell, const char* words)
{
    const CString text = CString(words) + "\r";
    text_block_fixture::FillBlock(cell, text, {text.GetLength()}, {1});
}

// The texts of the table's cells, in index order.
inline std::vector<std::string> CellTexts(const CTable& table)
{
    std::vector<std::string> out;
    for (int i = 0; i < table.GetCellCount(); ++i)
        out.push_back(static_cast<LPCSTR>(table.GetCell(i)->m_strText));
    return out;
}

using ro_text_test_support::LoadObject;
using ro_text_test_support::StoreObject;
inline Bytes StoreRecord(CObject& obj) { return StoreObject(obj); }
inline void LoadRecord(CObject& obj, const Bytes& bytes) { LoadObject(obj, bytes); }

// The archive error loading the bytes raises, -1 when they load.
inline int RecordLoadError(CObject& obj, const Bytes& bytes)
{
    CTelvaDoc doc;
    doc.m_nFormatVersion = 200;
    return LoadErrorCause(doc, bytes, [&](CArchive& ar) { obj.Serialize(ar); });
}

// A table on a page of a new document, selected in a view of that document, for the commands
// and undo records that go through the document's stack.
class TableOnPage : public ::testing::Test {
protected:
    void SetUp() override { doc.OnNewDocument(); }

    CTable& AddTable(const CRect& bounds, int rows, int cols)
    {
        auto* pTable = new CTable(bounds, rows, cols);
        pTable->CreateCells(&view);
        doc.Add(pTable);
        CObList selection;
        selection.AddTail(pTable);
        view.SetSelectionList(selection);
        return *pTable;
    }

    CTelvaDoc doc;
    CTestObjectView view{&doc};
};

}  // namespace table_test_support
