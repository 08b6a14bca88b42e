// What the panels read of a table's selected cells, the format commands and paragraph styles over
// the cells with their undo, the document's style commands through the cells, and the scaling.
#include <gtest/gtest.h>

#include <cstring>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "core/ParagraphStyle.h"
#include "model/CurrentTool.h"
#include "model/UndoStack.h"
#include "tests/text/compose/MeasuringView.h"
#include "tests/text/variants/TableTestSupport.h"
#include "text/frame/TextEditState.h"

namespace table_cell_queries_test {

namespace {

// A view of the document that edits text while the test says so.
class TableQueriesEditView : public CMeasuringView {
public:
    using CMeasuringView::CMeasuringView;
    BOOL IsTextEditing() override { return TRUE; }
};

class TableCellQueries : public table_test_support::TableOnPage {
protected:
    // A 2 x 3 table with words in every cell.
    CTable& AddWordTable()
    {
        CTable& t = AddTable(CRect(0, 0, 3000, 1000), 2, 3);
        for (int i = 0; i < t.GetCellCount(); ++i)
            table_test_support::SetCellText(*t.GetCell(i), "some words");
        return t;
    }
    static CharFormat& Run(CTable& t, int cell, int run = 0)
    {
        return *static_cast<CharFormat*>(t.GetCell(cell)->m_charRuns[run]);
    }
    static ParaFormat& Para(CTable& t, int cell) { return *static_cast<ParaFormat*>(t.GetCell(cell)->m_paraFormats[0]); }
    static void SelectRows(CTable& t, int first, int last)
    {
        t.m_nSelMode = CTable::kSelectRows;
        t.m_nSelAnchor = first;
        t.m_nSelEnd = last;
    }
    static ParagraphStyle MakeStyle(const char* name)
    {
        ParagraphStyle style;
        std::strcpy(style.name, name);
        style.paragraph.alignment = 4;
        style.paragraph.lineSpacing = 100;
        style.character.size = 360;
        style.character.leading = 400;
        std::strcpy(style.character.faceName, "Times");
        return style;
    }
};

}  // namespace

// An attribute is reported uniform only when every selected cell has it throughout and with the
// first cell's value; the cells outside the selection do not count.
TEST_F(TableCellQueries, TheCharacterFormatOfSelectedCellsIsUniformOnlyWhereAllCellsAgree)
{
    struct Case {
        const char* what;
        int boldCell;          // a cell made bold, -1 none
        bool splitCell1;       // cell 1's text in two runs, the second italic
        int firstRow, lastRow;
        DWORD uniform, mixed;  // mask bits expected set and clear
    };
    const Case cases[] = {
        {"all alike", -1, false, 0, 1, CharFormat::kBold | CharFormat::kItalic | CharFormat::kMaskFace, 0},
        {"one selected cell bold", 4, false, 0, 1, CharFormat::kItalic, CharFormat::kBold},
        {"the bold cell outside the selection", 4, false, 0, 0, CharFormat::kBold, 0},
        {"a cell mixed within itself", -1, true, 0, 0, CharFormat::kBold, CharFormat::kItalic},
        {"the mixed cell outside the selection", -1, true, 1, 1, CharFormat::kItalic, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTable& t = AddWordTable();
        if (c.boldCell >= 0)
            Run(t, c.boldCell).effects |= CharFormat::kBold;
        if (c.splitCell1) {
            text_block_fixture::FillBlock(*t.GetCell(1), "ab cd\r", {3, 3}, {1});
            Run(t, 1, 1).effects |= CharFormat::kItalic;
        }
        SelectRows(t, c.firstRow, c.lastRow);
        CharFormat format;
        BOOL agree[16] = {};
        t.GetCharFormat(&format, agree, 0);
        EXPECT_EQ(format.mask & c.uniform, c.uniform);
        EXPECT_EQ(format.mask & c.mixed, 0u);
        EXPECT_STREQ(format.faceName, "Arial");
        EXPECT_EQ(t.m_nSelMode, CTable::kSelectRows);
    }
}

TEST_F(TableCellQueries, FontsAndParagraphFormatsOfDifferentCellsAreReportedMixed)
{
    CTable& t = AddWordTable();
    std::strcpy(Run(t, 5).faceName, "Times");
    Para(t, 5).alignment = 2;
    CharFormat character;
    BOOL agree[16] = {};
    // Outside editing the panels ask for every cell, whatever the selection.
    SelectRows(t, 0, 0);
    t.GetCharFormat(&character, agree, 1);
    EXPECT_EQ(t.m_nSelMode, CTable::kSelectRows);
    EXPECT_EQ(character.mask & CharFormat::kMaskFace, 0u);
    EXPECT_EQ(character.mask & CharFormat::kMaskSize, CharFormat::kMaskSize);
    ParaFormat paragraph;
    BOOL valid[12] = {};
    t.GetParaFormat(&paragraph, valid, 1);
    EXPECT_EQ(paragraph.mask & ParaFormat::kMaskAlignment, 0u);
    EXPECT_EQ(paragraph.mask & ParaFormat::kMaskLineSpacing, ParaFormat::kMaskLineSpacing);
    // Row 0 alone agrees.
    SelectRows(t, 0, 0);
    t.GetCharFormat(&character, agree, 0);
    EXPECT_EQ(character.mask & CharFormat::kMaskFace, CharFormat::kMaskFace);
    t.GetParaFormat(&paragraph, valid, 0);
    EXPECT_EQ(paragraph.mask & ParaFormat::kMaskAlignment, ParaFormat::kMaskAlignment);
    EXPECT_EQ(paragraph.alignment, 1);
}

// The format commands on a table that is not edited change every cell, as one undoable step.
TEST_F(TableCellQueries, FormatCommandsOutsideEditingChangeEveryCellInOneStep)
{
    CTable& t = AddWordTable();
    CharFormat bold;
    bold.mask = CharFormat::kBold;
    bold.effects = CharFormat::kBold;
    t.SetCharFormat(&view, &bold);
    ParaFormat centred;
    centred.mask = ParaFormat::kMaskAlignment;
    centred.alignment = 2;
    t.SetParaFormat(&view, &centred);
    for (int i = 0; i < t.GetCellCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Run(t, i).effects & CharFormat::kBold);
        EXPECT_EQ(Para(t, i).alignment, 2);
    }
    ASSERT_TRUE(doc.GetUndoStack().Undo(&doc, &view));
    ASSERT_TRUE(doc.GetUndoStack().Undo(&doc, &view));
    for (int i = 0; i < t.GetCellCount(); ++i) {
        EXPECT_FALSE(Run(t, i).effects & CharFormat::kBold);
        EXPECT_EQ(Para(t, i).alignment, 1);
    }
    EXPECT_FALSE(doc.GetUndoStack().CanUndo());
}

// Without a cell selection the edited cell's own text selection takes the format; the panels
// then read the edited cell alone.
TEST_F(TableCellQueries, InTheEditedCellTheFormatGoesToItsSelectionAndIsUndone)
{
    CTable& t = AddWordTable();
    CCurrentTool::Set(CCurrentTool::kEditTextTool);
    TableQueriesEditView editing(&doc);
    t.BeginTextEdit(&editing, FALSE);
    t.SelectCell(&editing, 4);
    COTTextComp& cell = *t.GetCell(4);
    ASSERT_NE(cell.m_pTEP, nullptr);
    CTextEditState& edit = *cell.m_pTEP;
    edit.anchorChar = edit.selectionStart = 0;
    edit.currentChar = 4;
    edit.selectionEnd = 3;
    CharFormat bold;
    bold.mask = CharFormat::kBold;
    bold.effects = CharFormat::kBold;
    t.SetCharFormat(&editing, &bold);
    ASSERT_GE(cell.m_charRuns.GetSize(), 2);
    EXPECT_TRUE(Run(t, 4, 0).effects & CharFormat::kBold);
    EXPECT_EQ(Run(t, 4, 0).length, 4);
    EXPECT_FALSE(Run(t, 4, 1).effects & CharFormat::kBold);
    EXPECT_FALSE(Run(t, 3).effects & CharFormat::kBold);
    CharFormat format;
    BOOL agree[16] = {};
    t.GetCharFormat(&format, agree, 0);
    EXPECT_EQ(format.mask & CharFormat::kBold, CharFormat::kBold);
    EXPECT_TRUE(format.effects & CharFormat::kBold);
    ASSERT_TRUE(doc.GetUndoStack().Undo(&doc, &editing));
    for (INT_PTR i = 0; i < t.GetCell(4)->m_charRuns.GetSize(); ++i)
        EXPECT_FALSE(Run(t, 4, static_cast<int>(i)).effects & CharFormat::kBold) << i;
    t.EndTextEdit(&editing);
    CCurrentTool::Set(CCurrentTool::kSelectTool);
}

TEST_F(TableCellQueries, AParagraphStyleOverSelectedRowsIsFoundChangedRemovedAndUndone)
{
    CTable& t = AddWordTable();
    ParagraphStyle style = MakeStyle("Heading");
    // While the table is edited the style goes to the selected cells only.
    CCurrentTool::Set(CCurrentTool::kEditTextTool);
    TableQueriesEditView editing(&doc);
    SelectRows(t, 1, 1);
    t.ApplyParagraphStyle(&editing, &style);
    CCurrentTool::Set(CCurrentTool::kSelectTool);
    for (int i = 0; i < t.GetCellCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(Para(t, i).styleName, i >= 3 ? "Heading" : "");
        EXPECT_EQ(Run(t, i).size, i >= 3 ? 360 : 240);
    }
    EXPECT_TRUE(t.UsesParagraphStyle(&style));
    ParagraphStyle renamed = MakeStyle("Title");
    renamed.paragraph.alignment = 2;
    t.ModifyParagraphStyle(&renamed, &style);
    EXPECT_FALSE(t.UsesParagraphStyle(&style));
    EXPECT_TRUE(t.UsesParagraphStyle(&renamed));
    EXPECT_EQ(Para(t, 4).alignment, 2);
    t.RemoveParagraphStyle(&renamed, nullptr);
    EXPECT_FALSE(t.UsesParagraphStyle(&renamed));
    EXPECT_STREQ(Para(t, 4).styleName, "");
    ASSERT_TRUE(doc.GetUndoStack().Undo(&doc, &view));
    for (int i = 0; i < t.GetCellCount(); ++i)
        EXPECT_EQ(Run(t, i).size, 240) << i;
}

// Several selected objects are styled as copies, every cell of a table's copy with them.
TEST_F(TableCellQueries, AStyleForCopiesReachesEveryCellWithoutARecord)
{
    CTable& t = AddWordTable();
    ParagraphStyle style = MakeStyle("Body");
    std::unique_ptr<CTelvaObj> copy(t.Clone());
    ASSERT_EQ(copy->ApplyParagraphStyleToAll(&view, &style), 1);
    auto& tableCopy = static_cast<CTable&>(*copy);
    for (int i = 0; i < tableCopy.GetCellCount(); ++i)
        EXPECT_STREQ(Para(tableCopy, i).styleName, "Body") << i;
    EXPECT_FALSE(t.UsesParagraphStyle(&style));
    EXPECT_FALSE(doc.GetUndoStack().CanUndo());
}

TEST_F(TableCellQueries, ScalingToARectangleScalesTheCellsWithTheTable)
{
    CTable& t = AddWordTable();
    // Twice as wide from the left edge.
    t.ScaleToRect(0, 0, 3000, 0, 0, 0, 3000, 1000);
    EXPECT_EQ(t.m_rcBounds, CRect(0, 0, 6000, 1000));
    EXPECT_EQ(t.GetCell(1)->m_rcBounds, CRect(2000, 0, 4000, 500));
    EXPECT_EQ(t.GetCell(5)->m_rcBounds.right, 6000);
}

}  // namespace table_cell_queries_test
