#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "commands/TelvaView.h"
#include "model/TelvaDoc.h"
#include "model/UndoAction.h"
#include "tests/model/ViewTestSupport.h"

namespace telva_view_undo_tests {

namespace {

// A record that logs its runs and its deletion, and may do more while it runs.
class ScriptedAction : public CUndoAction {
public:
    ScriptedAction(int id, std::vector<int>* deleted) : CUndoAction(13, 0, 0, 0, nullptr), m_id(id), m_deleted(deleted) {}
    ~ScriptedAction() override { m_deleted->push_back(m_id); }
    void Undo(CTelvaDoc* pDoc, CObjectView*) override
    {
        ++m_undone;
        if (m_onUndo)
            m_onUndo(pDoc);
    }
    void Redo(CTelvaDoc* pDoc, CObjectView*) override
    {
        ++m_redone;
        if (m_onRedo)
            m_onRedo(pDoc);
    }
    int m_id;
    std::vector<int>* m_deleted;
    int m_undone = 0;
    int m_redone = 0;
    std::function<void(CTelvaDoc*)> m_onUndo;
    std::function<void(CTelvaDoc*)> m_onRedo;
};

class ViewUndo : public ::testing::Test {
protected:
    // The document deletes the records it still holds; the log is made before it and outlives it.
    void TearDown() override { CUndoStack::SetLevelLimit(100); }
    ScriptedAction* Push(int id)
    {
        auto* pRecord = new ScriptedAction(id, &deleted);
        doc.GetUndoStack().Push(pRecord);
        return pRecord;
    }
    ScriptedAction* Make(int id) { return new ScriptedAction(id, &deleted); }
    // The ids on the undo side (bUndo) or the redo side, oldest first.
    std::vector<int> Ids(BOOL bUndo) const
    {
        const CUndoStack& stack = doc.GetUndoStack();
        std::vector<int> ids;
        const int count = bUndo ? stack.GetUndoCount() : stack.GetRedoCount();
        for (int i = 0; i < count; ++i)
            ids.push_back(static_cast<ScriptedAction*>(bUndo ? stack.GetUndo(i) : stack.GetRedo(i))->m_id);
        return ids;
    }

    std::vector<int> deleted;
    ViewWindow window;
    CTelvaDoc& doc = *window.doc;
    CTelvaView& view = *window.view;
};

}  // namespace

TEST_F(ViewUndo, UndoAndRedoRunTheNewestRecordAndMoveIt)
{
    ScriptedAction* pFirst = Push(1);
    ScriptedAction* pSecond = Push(2);
    view.Undo();
    view.Undo();
    EXPECT_EQ(pSecond->m_undone, 1);
    EXPECT_EQ(pFirst->m_undone, 1);
    EXPECT_EQ(Ids(TRUE), std::vector<int>{});
    EXPECT_EQ(Ids(FALSE), (std::vector<int>{2, 1}));

    // The one undone last, the older action, is redone first.
    view.Redo();
    EXPECT_EQ(pFirst->m_redone, 1);
    EXPECT_EQ(pSecond->m_redone, 0);
    EXPECT_EQ(Ids(TRUE), std::vector<int>{1});
    EXPECT_EQ(Ids(FALSE), std::vector<int>{2});

    // Empty arrays: nothing happens.
    view.Redo();
    view.Redo();
    view.Undo();
    view.Undo();
    view.Undo();
    EXPECT_EQ(Ids(FALSE), (std::vector<int>{2, 1}));
    EXPECT_TRUE(deleted.empty());

    // A new edit after an Undo empties the redo array.
    Push(3);
    EXPECT_EQ(doc.GetUndoStack().GetRedoCount(), 0);
    EXPECT_EQ(deleted, (std::vector<int>{2, 1}));
}

TEST_F(ViewUndo, ARecordThatPushesWhileItIsUndoneStaysApartFromWhatItPushed)
{
    Push(1);
    ScriptedAction* pPushing = Push(2);
    pPushing->m_onUndo = [this](CTelvaDoc* pDoc) { pDoc->GetUndoStack().Push(Make(9)); };
    view.Undo();
    // The record pushed during the run stays; the record that ran moved, and was not deleted.
    EXPECT_EQ(Ids(TRUE), (std::vector<int>{1, 9}));
    EXPECT_EQ(Ids(FALSE), std::vector<int>{2});
    EXPECT_TRUE(deleted.empty());
}

TEST_F(ViewUndo, ARecordThatPushesWhileItIsRedoneIsNotLostWithTheRedoArray)
{
    Push(1);
    ScriptedAction* pPushing = Push(2);
    Push(3);
    view.Undo();
    view.Undo();
    ASSERT_EQ(Ids(FALSE), (std::vector<int>{3, 2}));
    // Pushing empties the redo array: the other record goes, the running one survives it.
    pPushing->m_onRedo = [this](CTelvaDoc* pDoc) { pDoc->GetUndoStack().Push(Make(9)); };
    view.Redo();
    EXPECT_EQ(Ids(TRUE), (std::vector<int>{1, 9, 2}));
    EXPECT_EQ(doc.GetUndoStack().GetRedoCount(), 0);
    EXPECT_EQ(deleted, std::vector<int>{3});
    EXPECT_EQ(pPushing->m_redone, 1);
}

TEST_F(ViewUndo, ARecordThatClearsTheOtherArrayWhileItRunsStillMoves)
{
    Push(1);
    ScriptedAction* pClearing = Push(2);
    Push(3);
    view.Undo();   // 3 waits in the redo array
    pClearing->m_onUndo = [](CTelvaDoc* pDoc) { pDoc->GetUndoStack().ClearRedo(); };
    view.Undo();
    EXPECT_EQ(Ids(TRUE), std::vector<int>{1});
    EXPECT_EQ(Ids(FALSE), std::vector<int>{2});
    EXPECT_EQ(deleted, std::vector<int>{3});
}

TEST_F(ViewUndo, TheUndoLevelsBoundBothArrays)
{
    CUndoStack::SetLevelLimit(1);
    Push(1);
    view.Undo();
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), 0);
    EXPECT_EQ(Ids(FALSE), std::vector<int>{1});
    view.Redo();
    EXPECT_EQ(Ids(TRUE), std::vector<int>{1});
    EXPECT_EQ(doc.GetUndoStack().GetRedoCount(), 0);
    EXPECT_TRUE(deleted.empty());

    // With two levels: a third edit drops the oldest; undoing three drops the oldest undone.
    CUndoStack::SetLevelLimit(2);
    Push(2);
    Push(3);
    EXPECT_EQ(Ids(TRUE), (std::vector<int>{2, 3}));
    EXPECT_EQ(deleted, std::vector<int>{1});
    view.Undo();
    view.Undo();
    EXPECT_EQ(Ids(FALSE), (std::vector<int>{3, 2}));
    // A redone record that fills the undo array beyond the limit pushes its oldest out.
    ScriptedAction* pPushing = static_cast<ScriptedAction*>(doc.GetUndoStack().GetRedo(1));
    pPushing->m_onRedo = [this](CTelvaDoc* pDoc) {
        pDoc->GetUndoStack().PushRedone(Make(7));
        pDoc->GetUndoStack().PushRedone(Make(8));
    };
    view.Redo();
    EXPECT_EQ(Ids(TRUE), (std::vector<int>{8, 2}));
    EXPECT_EQ(Ids(FALSE), std::vector<int>{3});
    EXPECT_EQ(deleted, (std::vector<int>{1, 7}));
}

}  // namespace telva_view_undo_tests
