/*
 * Drives an undo stack with records that log their own deletion, which makes ownership and order
 * visible as lists of ids. Records are pushed onto the undo side, move to the redo side when
 * undone and come back when redone; the tests compare both sides and the deletion log after such
 * steps. The level limit is static and shared between stacks, so the fixture puts it back after
 * each test. Null document and view pointers suffice, because the records ignore them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/UndoAction.h"
#include "model/UndoStack.h"

namespace {

// A record that logs its deletion and may act on the stack while it runs.
class LoggedAction : public CUndoAction {
public:
    // The log is borrowed and written to by the destructor, so it has to outlive the record.
    LoggedAction(int id, WORD nAction, std::vector<int>* deleted)
        : CUndoAction(nAction, 0, 0, 0, nullptr), m_id(id), m_deleted(deleted)
    {
    }
    ~LoggedAction() override { m_deleted->push_back(m_id); }
    void Undo(CTelvaDoc*, CObjectView*) override
    {
        // Counted before the callback runs, so the callback already sees this run included.
        ++m_undone;
        if (m_whileRunning)
            m_whileRunning();
    }
    void Redo(CTelvaDoc*, CObjectView*) override
    {
        ++m_redone;
        if (m_whileRunning)
            m_whileRunning();
    }
    int m_id;
    std::vector<int>* m_deleted;
    int m_undone = 0;
    int m_redone = 0;
    std::function<void()> m_whileRunning;
};

// An action code whose name id is 0, as the test of the menu names shows.
constexpr WORD kUnnamedAction = 14;

class UndoStackTest : public ::testing::Test {
protected:
    // Without this a limit of 1 or 2 set by one test would trim the stacks of the tests that run
    // after it in the same process.
    void TearDown() override { CUndoStack::SetLevelLimit(100); }
    LoggedAction* Make(int id, WORD nAction = kUnnamedAction) { return new LoggedAction(id, nAction, &deleted); }
    LoggedAction* Push(int id, WORD nAction = kUnnamedAction)
    {
        // The stack owns the record from Push on. The returned pointer is good only until the
        // stack deletes the record, by trimming, by clearing or with itself.
        LoggedAction* pRecord = Make(id, nAction);
        stack.Push(pRecord);
        return pRecord;
    }
    // Lists ids from index 0, the oldest record, to the one undone next. The cast holds because
    // the tests put nothing but LoggedAction records on their stacks.
    static std::vector<int> UndoIds(const CUndoStack& s)
    {
        std::vector<int> ids;
        for (int i = 0; i < s.GetUndoCount(); ++i)
            ids.push_back(static_cast<LoggedAction*>(s.GetUndo(i))->m_id);
        return ids;
    }
    // Index 0 is the record undone first; the last id is the one redone next.
    static std::vector<int> RedoIds(const CUndoStack& s)
    {
        std::vector<int> ids;
        for (int i = 0; i < s.GetRedoCount(); ++i)
            ids.push_back(static_cast<LoggedAction*>(s.GetRedo(i))->m_id);
        return ids;
    }

    // Made before the stack, so that the stack's deletions can still be logged when it goes.
    std::vector<int> deleted;
    CUndoStack stack;
};

}  // namespace

TEST_F(UndoStackTest, UndoAndRedoRunTheNewestRecordAndMoveItAcross)
{
    LoggedAction* pFirst = Push(1);
    LoggedAction* pSecond = Push(2);
    Push(3);
    EXPECT_TRUE(stack.Undo(nullptr, nullptr));
    EXPECT_TRUE(stack.Undo(nullptr, nullptr));
    EXPECT_EQ(UndoIds(stack), std::vector<int>{1});
    // 3 was undone before 2, so 2 lies on top of the redo side.
    EXPECT_EQ(RedoIds(stack), (std::vector<int>{3, 2}));
    EXPECT_EQ(pSecond->m_undone, 1);
    EXPECT_EQ(pFirst->m_undone, 0);

    // The one undone last is redone first, and goes back to the top of the undo side.
    EXPECT_TRUE(stack.Redo(nullptr, nullptr));
    EXPECT_EQ(pSecond->m_redone, 1);
    EXPECT_EQ(UndoIds(stack), (std::vector<int>{1, 2}));
    EXPECT_EQ(RedoIds(stack), std::vector<int>{3});
    EXPECT_TRUE(deleted.empty());

    // An empty side: nothing runs and nothing moves.
    EXPECT_TRUE(stack.Redo(nullptr, nullptr));
    EXPECT_FALSE(stack.Redo(nullptr, nullptr));
    EXPECT_FALSE(stack.CanRedo());
    // The two redos brought back 1, 2 and 3, so three undos empty the side again.
    for (int i = 0; i < 3; ++i)
        stack.Undo(nullptr, nullptr);
    EXPECT_FALSE(stack.CanUndo());
    EXPECT_FALSE(stack.Undo(nullptr, nullptr));
    EXPECT_EQ(RedoIds(stack), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(pFirst->m_undone, 1);
    EXPECT_TRUE(deleted.empty());
}

TEST_F(UndoStackTest, ANewActionDeletesTheRedoSideAndARedoneRecordDoesNot)
{
    Push(1);
    Push(2);
    stack.Undo(nullptr, nullptr);
    // PushRedone puts a record on the undo side without treating it as a new action, so 2 can
    // still be redone.
    stack.PushRedone(Make(5));
    EXPECT_EQ(UndoIds(stack), (std::vector<int>{1, 5}));
    EXPECT_EQ(RedoIds(stack), std::vector<int>{2});

    stack.Push(nullptr);   // no action: the redo side stays
    EXPECT_EQ(RedoIds(stack), std::vector<int>{2});
    Push(6);
    EXPECT_EQ(UndoIds(stack), (std::vector<int>{1, 5, 6}));
    EXPECT_FALSE(stack.CanRedo());
    // Only the record on the redo side was deleted; 1 and 5 stay undoable.
    EXPECT_EQ(deleted, std::vector<int>{2});
}

TEST_F(UndoStackTest, TheLevelLimitIsSharedByEveryStackAndBoundsBothSides)
{
    const struct {
        int set;
        // Values below 1 are raised to 1, so a stack can hold at least one record.
        int kept;
    } limits[] = {{3, 3}, {1, 1}, {0, 1}, {-5, 1}};
    for (const auto& c : limits) {
        CUndoStack::SetLevelLimit(c.set);
        EXPECT_EQ(CUndoStack::GetLevelLimit(), c.kept) << c.set;
    }

    CUndoStack::SetLevelLimit(2);
    CUndoStack other;
    for (int id = 1; id <= 3; ++id) {
        Push(id);
        other.Push(Make(10 + id));
    }
    EXPECT_EQ(UndoIds(stack), (std::vector<int>{2, 3}));
    EXPECT_EQ(UndoIds(other), (std::vector<int>{12, 13}));
    // Both stacks trim for themselves: pushing 3 drops 1 from the first, then pushing 13 drops 11
    // from the other.
    EXPECT_EQ(deleted, (std::vector<int>{1, 11}));

    deleted.clear();
    for (int id = 21; id <= 23; ++id)
        stack.PushUndone(Make(id));
    // The redo side obeys the same limit of 2, so the arrival of 23 drops 21.
    EXPECT_EQ(RedoIds(stack), (std::vector<int>{22, 23}));
    EXPECT_EQ(deleted, std::vector<int>{21});

    // A lowered limit trims one record for each new one, the oldest first.
    CUndoStack::SetLevelLimit(1);
    deleted.clear();
    Push(30);
    // Lowering the limit removed nothing by itself. The push then dropped just 2, which leaves two
    // records although the limit is 1.
    EXPECT_EQ(UndoIds(stack), (std::vector<int>{3, 30}));
    EXPECT_EQ(deleted, (std::vector<int>{2, 22, 23}));   // the oldest goes before the redo side

    // At one level the record just pushed is the one kept, so its caller can go on filling it.
    CUndoStack single;
    LoggedAction* pFirst = Make(40);
    single.Push(pFirst);
    // Writing to the record after the push relies on it surviving its own push; the next push
    // deletes it, and pFirst must not be used from then on.
    pFirst->m_nPage = 4;
    single.Push(Make(41));
    EXPECT_EQ(UndoIds(single), std::vector<int>{41});
    EXPECT_EQ(deleted.back(), 40);
}

TEST_F(UndoStackTest, TheStackDeletesWhatItHoldsOnceAndNothingItHandedOut)
{
    std::vector<int> log;
    LoggedAction* pTaken = nullptr;
    {
        // The inner block destroys the stack while the log is still alive, so the deletions can be
        // read afterwards.
        CUndoStack owner;
        owner.Push(new LoggedAction(1, kUnnamedAction, &log));
        owner.Push(new LoggedAction(2, kUnnamedAction, &log));
        owner.Push(new LoggedAction(3, kUnnamedAction, &log));
        owner.Undo(nullptr, nullptr);
        // The undo has moved 3 to the redo side, so 2 is on top and leaves the stack without being
        // deleted.
        pTaken = static_cast<LoggedAction*>(owner.PopUndo());
        ASSERT_NE(pTaken, nullptr);
        EXPECT_EQ(pTaken->m_id, 2);
        EXPECT_EQ(owner.GetUndoCount(), 1);
        EXPECT_EQ(owner.GetRedoCount(), 1);
    }
    // The undo side first, each side oldest first; the record handed out is the caller's.
    EXPECT_EQ(log, (std::vector<int>{1, 3}));
    delete pTaken;
    EXPECT_EQ(log, (std::vector<int>{1, 3, 2}));

    CUndoStack empty;
    EXPECT_EQ(empty.PopUndo(), nullptr);
    EXPECT_EQ(empty.PopRedo(), nullptr);
}

TEST_F(UndoStackTest, ARunningRecordIsOnNeitherSideSoWhatItClearsNeverDeletesIt)
{
    Push(1);
    LoggedAction* pClearing = Push(2);
    // While 2 runs it is on neither side: Clear deletes 1 alone, 9 is pushed, and 2 reaches the
    // redo side only after its Undo returns.
    pClearing->m_whileRunning = [this] {
        EXPECT_EQ(UndoIds(stack), std::vector<int>{1});
        stack.Clear();
        Push(9);
    };
    stack.Undo(nullptr, nullptr);
    EXPECT_EQ(UndoIds(stack), std::vector<int>{9});
    EXPECT_EQ(RedoIds(stack), std::vector<int>{2});
    EXPECT_EQ(deleted, std::vector<int>{1});

    // Redone, it pushes again: the redo side it came from is emptied, and it survives that.
    stack.Push(nullptr);
    pClearing->m_whileRunning = [this] { Push(10); };
    stack.Redo(nullptr, nullptr);
    // 2 is taken off the redo side first, 10 is pushed while it runs, and 2 then goes on top of
    // 10.
    EXPECT_EQ(UndoIds(stack), (std::vector<int>{9, 10, 2}));
    EXPECT_FALSE(stack.CanRedo());
    EXPECT_EQ(pClearing->m_undone, 1);
    EXPECT_EQ(pClearing->m_redone, 1);
    EXPECT_EQ(deleted, std::vector<int>{1});
}

TEST_F(UndoStackTest, TheNextActionsAreNamedAsTheMenuShowsThem)
{
    EXPECT_EQ(stack.GetUndoNameId(), 0u);
    EXPECT_EQ(stack.GetRedoNameId(), 0u);
    EXPECT_EQ(stack.GetNextUndo(), nullptr);
    EXPECT_EQ(stack.GetNextRedo(), nullptr);

    LoggedAction* pMove = Push(1, 1);
    LoggedAction* pUnnamed = Push(2, kUnnamedAction);
    EXPECT_EQ(stack.GetNextUndo(), pUnnamed);
    EXPECT_EQ(stack.GetUndoNameId(), 0u);
    stack.Undo(nullptr, nullptr);
    EXPECT_EQ(stack.GetNextUndo(), pMove);
    EXPECT_EQ(stack.GetUndoNameId(), CUndoAction::GetActionNameId(1));
    EXPECT_NE(stack.GetUndoNameId(), 0u);
    // The next redo is the unnamed record, so an id of 0 does not mean that the side is empty;
    // CanRedo tells that.
    EXPECT_EQ(stack.GetRedoNameId(), 0u);
    stack.Undo(nullptr, nullptr);
    EXPECT_EQ(stack.GetNextRedo(), pMove);
    EXPECT_EQ(stack.GetRedoNameId(), CUndoAction::GetActionNameId(1));
    EXPECT_EQ(stack.GetUndoNameId(), 0u);
}

TEST_F(UndoStackTest, IndexesOutsideASideFindNothing)
{
    Push(1);
    stack.PushUndone(Make(2));
    // Each side holds one record, so 1 is the first index past the end.
    for (int index : {-1, 1, 5}) {
        EXPECT_EQ(stack.GetUndo(index), nullptr) << index;
        EXPECT_EQ(stack.GetRedo(index), nullptr) << index;
    }
    EXPECT_NE(stack.GetUndo(0), nullptr);
    EXPECT_NE(stack.GetRedo(0), nullptr);
}

TEST_F(UndoStackTest, ClearingDeletesBothSidesAndClearingRedoOnlyThatSide)
{
    Push(1);
    Push(2);
    Push(3);
    stack.Undo(nullptr, nullptr);
    stack.ClearRedo();
    EXPECT_EQ(deleted, std::vector<int>{3});
    EXPECT_EQ(UndoIds(stack), (std::vector<int>{1, 2}));

    stack.Undo(nullptr, nullptr);
    stack.Clear();
    // 3 went with ClearRedo. The undo then moved 2 across, and Clear deletes the undo side before
    // the redo side: 1, then 2.
    EXPECT_EQ(deleted, (std::vector<int>{3, 1, 2}));
    EXPECT_FALSE(stack.CanUndo());
    EXPECT_FALSE(stack.CanRedo());
    stack.Clear();   // nothing left to delete twice
    EXPECT_EQ(deleted.size(), 3u);
}
