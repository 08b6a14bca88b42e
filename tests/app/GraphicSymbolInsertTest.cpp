// Edit > Insert Graphic Symbol in a real view: the library's symbol added to the page as a black
// curve two inches tall, two inches in from the window's left edge at its middle, selected and
// undoable; an outline without height adds nothing; without a library the command says so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BezierSegment.h"
#include "curves/CurveSubpath.h"
#include "curves/DrawBezier.h"
#include "dialogs/SymbolLibraryDlg.h"
#include "platform/ui/MessageBox.h"
#include "tests/app/DrawingView.h"
#include "text/artistic/SymbolRecord.h"

namespace graphic_symbol_insert_tests {

namespace {

// An inch-high outline: a square, and a curve piece on its top side.
CSymbolRecord* InsertTestRecord(LONG height)
{
    auto* pRecord = new CSymbolRecord;
    pRecord->SetName("D050000L_110");
    auto* pSubpath = new CCurveSubpath;
    pSubpath->closed = 1;
    const POINT corners[] = {{100, -height}, {1300, -height}, {1300, 0}, {100, 0}};
    pSubpath->AddSegmentCopy(CBezierSegment::Line(corners[0], corners[1]));
    pSubpath->AddSegmentCopy(CBezierSegment::Line(corners[1], corners[2]));
    pSubpath->AddSegmentCopy(CBezierSegment::Line(corners[2], corners[3]));
    pSubpath->AddSegmentCopy(CBezierSegment::Line(corners[3], corners[0]));
    pRecord->m_subpaths.Add(pSubpath);
    pRecord->m_nSubpathCount = 1;
    return pRecord;
}

class GraphicSymbolInsert : public DrawingView {
protected:
    LRESULT Insert(const CSymbolRecord& record)
    {
        return view.SendMessage(CTelvaView::kInsertSymbolShapeMessage, 0, reinterpret_cast<LPARAM>(&record));
    }
};

}  // namespace

TEST_F(GraphicSymbolInsert, AnInchHighSymbolIsAddedTwoInchesTallBlackSelectedAndUndoable)
{
    CSymbolRecord* pRecord = InsertTestRecord(1440);
    CRect client;
    view.GetClientRect(&client);
    view.ClientToDocRect(client);
    const INT_PTR before = UndoCount();
    EXPECT_EQ(Insert(*pRecord), 0);
    auto* pCurve = dynamic_cast<CDrawBezier*>(Last());
    ASSERT_NE(pCurve, nullptr);
    EXPECT_EQ(pCurve->m_rcBounds.left, client.left + 2880);
    EXPECT_EQ(pCurve->m_rcBounds.top, client.top + client.Height() / 2);
    EXPECT_EQ(pCurve->m_rcBounds.Height(), 2880);
    EXPECT_EQ(pCurve->m_rcBounds.Width(), 2400);
    EXPECT_EQ(pCurve->m_fill.kind, FillRecord::kSolid);
    EXPECT_EQ(pCurve->m_fill.colour, 0u);
    EXPECT_EQ(pCurve->m_outline.style, static_cast<DWORD>(PS_NULL));
    EXPECT_TRUE(view.IsSelected(pCurve));
    EXPECT_EQ(view.GetSelection().GetCount(), 1);
    EXPECT_EQ(UndoCount(), before + 1);
    EXPECT_EQ(LastUndoCode(), 13);
    // The record keeps its own outline: the dialog may send it again.
    EXPECT_EQ(static_cast<const CCurveSubpath*>(pRecord->m_subpaths[0])->GetSegment(0)->start.x, 100);
    const INT_PTR objects = Objects().GetCount();
    Insert(*pRecord);
    EXPECT_EQ(Objects().GetCount(), objects + 1);
    delete pRecord;
}

TEST_F(GraphicSymbolInsert, AnOutlineWithoutHeightAddsNothing)
{
    CSymbolRecord* pRecord = InsertTestRecord(0);
    const INT_PTR objects = Objects().GetCount();
    const INT_PTR before = UndoCount();
    Insert(*pRecord);
    EXPECT_EQ(Objects().GetCount(), objects);
    EXPECT_EQ(UndoCount(), before);
    delete pRecord;
}

TEST_F(GraphicSymbolInsert, WithoutSymbolFilesTheCommandSaysTheyAreNotInstalled)
{
    std::vector<std::string> messages;
    SetMessageBoxAnswer([&](LPCSTR text, LPCSTR, UINT) {
        messages.push_back(text);
        return IDOK;
    });
    // The tests' own folder holds no symbol library.
    view.SendMessage(WM_COMMAND, ID_EDIT_INSERT_GRAPHIC_SYMBOL, 0);
    SetMessageBoxAnswer({});
    EXPECT_EQ(messages, (std::vector<std::string>{CSymbolLibraryDlg::kNotInstalledMessage}));
}

}  // namespace graphic_symbol_insert_tests
