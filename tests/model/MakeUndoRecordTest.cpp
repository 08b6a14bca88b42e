/*
 * Runs MakeUndoRecord with one record type over several page, master and tool settings and reads
 * back what the new record holds. The document supplies the page position at the moment of the
 * call, so it is set before each record is made.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/MakeUndoRecord.h"
#include "model/TelvaDoc.h"
#include "model/UndoPaperColor.h"

TEST(MakeUndoRecord, StampsThePagePositionTheToolAndACopyOfTheObjectsGiven)
{
    CTelvaDoc doc;
    CObList objects;
    // Only the addresses matter: these are not real objects of this type, so neither making nor
    // deleting a record may touch what they point to.
    CObject* pFirst = reinterpret_cast<CObject*>(&objects);
    CObject* pSecond = reinterpret_cast<CObject*>(&doc);
    objects.AddTail(pFirst);
    objects.AddTail(pSecond);
    const struct {
        int page;
        BOOL master;
        int tool;
    } cases[] = {{0, FALSE, 0}, {3, FALSE, 7}, {1, TRUE, 12}};
    for (const auto& c : cases) {
        doc.m_nCurrentPage = c.page;
        doc.m_bMasterMode = c.master;
        std::unique_ptr<CUndoPaperColor> record(MakeUndoRecord<CUndoPaperColor>(doc, c.tool, &objects));
        EXPECT_EQ(record->m_nAction, CUndoPaperColor::kAction);
        EXPECT_EQ(record->m_nPage, c.page);
        EXPECT_EQ(record->m_bMaster, c.master ? 1 : 0);
        EXPECT_EQ(record->m_nTool, c.tool);
        // The head and tail may only be read once the list is known to have entries.
        ASSERT_EQ(record->m_objects.GetCount(), 2) << c.page;
        EXPECT_EQ(record->m_objects.GetHead(), pFirst);
        EXPECT_EQ(record->m_objects.GetTail(), pSecond);
    }

    // The record keeps the objects as they were given: the caller's list may change afterwards.
    std::unique_ptr<CUndoPaperColor> record(MakeUndoRecord<CUndoPaperColor>(doc, 0, &objects));
    objects.RemoveAll();
    EXPECT_EQ(record->m_objects.GetCount(), 2);
    // A null list is allowed and leaves the record without objects.
    std::unique_ptr<CUndoPaperColor> none(MakeUndoRecord<CUndoPaperColor>(doc, 0, nullptr));
    EXPECT_TRUE(none->m_objects.IsEmpty());
}
