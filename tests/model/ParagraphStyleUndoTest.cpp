/*
 * Drives the undo records for adding, changing and deleting paragraph styles, then one reordering
 * on facing pages. The style commands run on the document and leave a record on its undo stack.
 * The tests fetch the newest record and call its Undo and Redo directly, then look the style up by
 * name. Recording depends on an active view, which the fixture supplies and one test leaves out on
 * purpose.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "commands/TelvaView.h"
#include "core/ParagraphStyle.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoDeleteParaStyle.h"
#include "model/UndoModifyParaStyle.h"
#include "model/UndoNewParaStyle.h"
#include "tests/model/ViewTestSupport.h"

namespace paragraph_style_undo_tests {

namespace {

// The style is allocated with new because the document's list takes it over. When the document
// turns a style down, it stays with the caller.
ParagraphStyle* MakeStyle(const char* name, LONG leftIndent)
{
    ParagraphStyle* pStyle = new ParagraphStyle;
    strcpy(pStyle->name, name);
    pStyle->paragraph.leftIndent = leftIndent;
    return pStyle;
}

// A document shown in the active view, as the style commands need.
class StyleRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.m_pages.Add(new CPage);
        doc.ResetParagraphStyles();
    }
    // The newest record has the highest index. The result is null both for an empty stack and for
    // a newest record of another class, so callers check it before use.
    template <typename Record>
    Record* LastRecord()
    {
        const INT_PTR n = doc.GetUndoStack().GetUndoCount();
        return n ? dynamic_cast<Record*>(doc.GetUndoStack().GetUndo(n - 1)) : nullptr;
    }
    // The window must stay declared ahead of the two references, since members are initialised in
    // order of declaration and both are bound through it.
    ViewWindow window;
    CTelvaDoc& doc = *window.doc;
    CTelvaView& view = *window.view;
};

}  // namespace

TEST_F(StyleRecords, NewStyleUndoRemovesItAndRedoAddsACopy)
{
    ASSERT_EQ(CTelvaDoc::GetActiveView(), &view);
    CTelvaObj* selected = new CTelvaObj(CRect(0, 0, 10, 10));
    doc.Add(selected);
    // The selection has to exist before the style is added, because the record notes the selected
    // objects at that moment.
    view.AddToSelectionList(selected);
    doc.AddParagraphStyle(MakeStyle("Heading", 360));
    auto* record = LastRecord<CUndoNewParaStyle>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_nAction, 136);
    EXPECT_STREQ(record->m_style.name, "Heading");
    EXPECT_EQ(record->m_objects.GetCount(), 1);

    // Emptied first, so that the one selected object seen after Undo must have been put back by
    // the record.
    view.ClearSelectionList();
    record->Undo(&doc, &view);
    EXPECT_EQ(doc.FindParagraphStyle("Heading"), nullptr);
    EXPECT_EQ(view.GetSelection().GetCount(), 1);
    record->Redo(&doc, &view);
    ParagraphStyle* back = doc.FindParagraphStyle("Heading");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->paragraph.leftIndent, 360);

    // A name already in the list adds nothing and records nothing.
    const INT_PTR records = doc.GetUndoStack().GetUndoCount();
    // Same name but another indent: the name alone decides. The refused style was not taken over,
    // hence the delete.
    ParagraphStyle* twin = MakeStyle("Heading", 0);
    doc.AddParagraphStyle(twin);
    delete twin;
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), records);
}

TEST_F(StyleRecords, ModifyUndoPutsTheOldStyleBack)
{
    ParagraphStyle* body = MakeStyle("Body", 100);
    // Put straight into the list, so that no record of an addition gets onto the undo stack.
    doc.m_paragraphStyles.Add(body);
    ParagraphStyle changed = *body;
    strcpy(changed.name, "Text");
    changed.paragraph.leftIndent = 720;
    // This call only records. It must come before the assignment below, while body still holds the
    // old values; afterwards both halves of the record would read "Text" and 720.
    doc.ModifyParagraphStyle(&changed, body);
    *body = changed;   // the dialog copies the new values in place
    auto* record = LastRecord<CUndoModifyParaStyle>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_nAction, 137);
    EXPECT_STREQ(record->m_styleA.name, "Text");
    EXPECT_STREQ(record->m_styleB.name, "Body");

    // Cleared so that the check after Undo shows that undoing marks the document as changed.
    doc.SetModifiedFlag(FALSE);
    // The name changed along with the indent, so the record has to find the style as "Text" to
    // restore "Body" and 100, and as "Body" to redo.
    record->Undo(&doc, &view);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.FindParagraphStyle("Text"), nullptr);
    ASSERT_NE(doc.FindParagraphStyle("Body"), nullptr);
    EXPECT_EQ(doc.FindParagraphStyle("Body")->paragraph.leftIndent, 100);
    record->Redo(&doc, &view);
    EXPECT_EQ(doc.FindParagraphStyle("Body"), nullptr);
    ASSERT_NE(doc.FindParagraphStyle("Text"), nullptr);
    EXPECT_EQ(doc.FindParagraphStyle("Text")->paragraph.leftIndent, 720);
}

TEST_F(StyleRecords, DeleteUndoGivesTheNotedRecordsTheirStyleBack)
{
    doc.m_paragraphStyles.Add(MakeStyle("Quote", 200));
    doc.DeleteParagraphStyle(doc.FindParagraphStyle("Quote"));
    EXPECT_EQ(doc.FindParagraphStyle("Quote"), nullptr);
    auto* record = LastRecord<CUndoDeleteParaStyle>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_nAction, 138);
    EXPECT_STREQ(record->m_style.name, "Quote");

    // What a text object does for each record it takes the style from.
    ParaFormat paragraphs[3];
    CharFormat run;
    // The note has to be taken before the fields are cleared, since it saves the mask, 7 here.
    // Undo later writes through the noted addresses, so the paragraphs and the run must still
    // exist then.
    for (ParaFormat& p : paragraphs) {
        p.overrideMask = 7;
        record->NoteParagraphUse(&p);
        p.styleName[0] = '\0';
        p.overrideMask = 0;
    }
    run.overrideMask = 3;
    record->NoteRunUse(&run);
    run.overrideMask = 0;

    record->Undo(&doc, &view);
    for (const ParaFormat& p : paragraphs) {
        EXPECT_STREQ(p.styleName, "Quote");
        EXPECT_EQ(p.overrideMask, 7u);
    }
    EXPECT_STREQ(run.styleName, "Quote");
    EXPECT_EQ(run.overrideMask, 3u);
    ASSERT_NE(doc.FindParagraphStyle("Quote"), nullptr);
    EXPECT_EQ(doc.FindParagraphStyle("Quote")->paragraph.leftIndent, 200);

    // Redo clears the names and masks of the noted records again, with no new notes needed.
    record->Redo(&doc, &view);
    EXPECT_STREQ(paragraphs[1].styleName, "");
    EXPECT_EQ(paragraphs[1].overrideMask, 0u);
    EXPECT_STREQ(run.styleName, "");
    EXPECT_EQ(doc.FindParagraphStyle("Quote"), nullptr);
}

// No view window is created here, so there is no active view. Adding still works but leaves no
// record, while deleting does nothing at all.
TEST(StyleRecordsWithoutView, NothingIsRecordedOrDeleted)
{
    CTelvaDoc doc;
    doc.ResetParagraphStyles();
    doc.AddParagraphStyle(MakeStyle("Heading", 0));   // added without a record
    EXPECT_NE(doc.FindParagraphStyle("Heading"), nullptr);
    doc.DeleteParagraphStyle(doc.FindParagraphStyle("Heading"));
    EXPECT_NE(doc.FindParagraphStyle("Heading"), nullptr);
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), 0);
}

TEST(FacingReorder, MovingToFrontStaysOnTheObjectsOwnPage)
{
    ViewWindow window;
    CTelvaDoc& doc = *window.doc;
    doc.m_bFacingPages = TRUE;
    for (int i = 0; i < 3; ++i)
        doc.m_pages.Add(new CPage);
    CPage* left = static_cast<CPage*>(doc.m_pages[1]);
    CPage* right = static_cast<CPage*>(doc.m_pages[2]);
    CTelvaObj* a = new CTelvaObj(CRect(0, 0, 10, 10));
    CTelvaObj* b = new CTelvaObj(CRect(0, 0, 10, 10));
    CTelvaObj* c = new CTelvaObj(CRect(0, 0, 10, 10));
    left->Add(a);
    left->Add(b);
    right->Add(c);
    doc.m_nCurrentPage = 1;
    window.view->AddToSelectionList(a);
    // Front is the tail of the list, so the left page goes from a, b to b, a. If the two facing
    // pages were handled as one list, a could end up above c on the right page.
    doc.ReorderSelection(CTelvaDoc::kToFront, window.view);
    ASSERT_EQ(left->m_objects.GetCount(), 2);
    EXPECT_EQ(left->m_objects.GetHead(), b);
    EXPECT_EQ(left->m_objects.GetTail(), a);
    ASSERT_EQ(right->m_objects.GetCount(), 1);
    EXPECT_EQ(right->m_objects.GetHead(), c);
}

}  // namespace paragraph_style_undo_tests
