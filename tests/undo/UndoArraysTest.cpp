/*
 * Checks how a document's undo stack owns its records, and what a base record keeps of the values
 * it is built with. Records that bump a shared counter in their destructor pass through the undo
 * and redo arrays, so each deletion shows up as a number beside the array counts. The level limit
 * is static and outlives a single document, so the fixture puts it back to 100 after each of its
 * tests. The remaining tests build base records directly and need no counter.
 */
#include <gtest/gtest.h>

#include "model/TelvaDoc.h"
#include "model/Page.h"
#include "model/UndoAction.h"

namespace undo_arrays_tests {

namespace {

// A record that counts its own deletions.
class CountedAction : public CUndoAction {
public:
    CountedAction(int id, int* deleted) : CUndoAction(13, 0, 0, 0, nullptr), m_id(id), m_deleted(deleted) {}
    // The counter belongs to the fixture, so it outlives the documents local to the test bodies,
    // whose destructors still write to it.
    ~CountedAction() override { ++*m_deleted; }
    int m_id;
    int* m_deleted;
};

class UndoArrays : public ::testing::Test {
protected:
    void TearDown() override { CUndoStack::SetLevelLimit(100); }
    CountedAction* Make(int id) { return new CountedAction(id, &deleted); }
    static int IdAt(const CUndoStack& stack, int i) { return static_cast<CountedAction*>(stack.GetUndo(i))->m_id; }
    int deleted = 0;
};

}  // namespace

TEST_F(UndoArrays, TheOldestRecordFallsOffPastTheLimit)
{
    CTelvaDoc doc;
    for (int i = 1; i <= 101; ++i)
        doc.GetUndoStack().Push(Make(i));
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), 100);
    // Pushing 1 to 101 deletes record 1, so index 0, the oldest end, now holds record 2.
    EXPECT_EQ(IdAt(doc.GetUndoStack(), 0), 2);
    EXPECT_EQ(deleted, 1);
    // A null push neither adds an entry nor displaces one.
    doc.GetUndoStack().Push(nullptr);
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), 100);
}

TEST_F(UndoArrays, NewEditsEmptyTheRedoArray)
{
    CTelvaDoc doc;
    doc.GetUndoStack().Push(Make(1));
    doc.GetUndoStack().Push(Make(2));
    CUndoAction* undone = doc.GetUndoStack().PopUndo();
    doc.GetUndoStack().PushUndone(undone);
    EXPECT_EQ(doc.GetUndoStack().GetRedoCount(), 1);
    doc.GetUndoStack().Push(Make(3));
    EXPECT_EQ(doc.GetUndoStack().GetRedoCount(), 0);
    // Only record 2, waiting for redo, is deleted; record 1 is still in the undo array.
    EXPECT_EQ(deleted, 1);
}

TEST_F(UndoArrays, LimitsBelowOneCountAsOne)
{
    CUndoStack::SetLevelLimit(0);
    EXPECT_EQ(CUndoStack::GetLevelLimit(), 1);
    CTelvaDoc doc;
    CountedAction* first = Make(1);
    doc.GetUndoStack().Push(first);
    // The record just pushed stays alive for its caller to fill.
    first->m_nPage = 4;
    EXPECT_EQ(deleted, 0);
    // This push deletes the first record, so its pointer must not be used from here on.
    doc.GetUndoStack().Push(Make(2));
    EXPECT_EQ(deleted, 1);
    ASSERT_EQ(doc.GetUndoStack().GetUndoCount(), 1);
    EXPECT_EQ(IdAt(doc.GetUndoStack(), 0), 2);
}

TEST_F(UndoArrays, TheDocumentDeletesWhatItHolds)
{
    {
        CTelvaDoc doc;
        doc.GetUndoStack().Push(Make(1));
        doc.GetUndoStack().PushUndone(Make(2));
    }
    // The inner scope has ended the document, which held one record in each array.
    EXPECT_EQ(deleted, 2);
}

TEST(UndoAction, BaseRecordsKeepTheirStampAndObjects)
{
    CObList selection;
    // Not a real object, only a distinct address to count; it must never be dereferenced.
    CObject* marker = reinterpret_cast<CObject*>(&selection);
    selection.AddTail(marker);
    CUndoAction record(60, 3, 1, 55, &selection);
    EXPECT_EQ(record.m_nAction, 60);
    EXPECT_EQ(record.m_nPage, 3);
    EXPECT_EQ(record.m_bMaster, 1);
    EXPECT_EQ(record.m_nTool, 55);
    EXPECT_EQ(record.m_objects.GetCount(), 1);
    EXPECT_EQ(record.GetDescription(), "Undo");
}

TEST(UndoAction, ActionNames)
{
    const struct {
        WORD code;
        UINT id;
    } cases[] = {{1, 195}, {5, 305}, {13, 206}, {14, 0}, {60, 243}, {84, 267}, {85, 266}, {122, 304}, {123, 0}, {144, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CUndoAction::GetActionNameId(c.code), c.id) << c.code;
    CUndoAction unnamed(14, 0, 0, 0, nullptr);
    EXPECT_TRUE(unnamed.GetTraceLine("Undo: ").IsEmpty());
}

TEST(UndoAction, ActivatingShowsTheRecordedPage)
{
    CTelvaDoc doc;
    doc.m_pages.Add(new CPage);
    doc.m_pages.Add(new CPage);
    CUndoAction record(1, 1, 0, 0, nullptr);
    record.ActivatePage(&doc, nullptr);
    // Starting at -1 keeps outputs left unwritten from passing as a valid position.
    int page = -1, master = -1;
    doc.GetCurrentPagePos(page, master);
    EXPECT_EQ(page, 1);
    EXPECT_EQ(master, 0);
}

}  // namespace undo_arrays_tests
