// The text editing records: each calls its object back with its own values, the toggles
// exchange their value with the object's, and the records free what they own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "tests/undo/RecordTestFixture.h"
#include "undo/UndoAddText.h"
#include "undo/UndoInsertChars.h"
#include "undo/UndoTextEdit.h"
#include "undo/UndoTextOffset.h"
#include "undo/UndoTextPaste.h"
#include "undo/UndoTextPasteQuick.h"
#include "undo/UndoVerticalAlign.h"
#include "undo/UndoWrapText.h"

namespace undo_text_editing_tests {

namespace {

// A text object that notes each text step it is asked for.
class TextProbe : public CountedObj {
public:
    explicit TextProbe(const CRect& bounds) : CountedObj(bounds) {}
    // This step receives plain numbers instead of a record, so they go into the text of the call
    // and nothing is added to records.
    void UndoEditPaste(CObjectView*, int nPosition, int nCount) override
    {
        calls.push_back("UndoEditPaste " + std::to_string(nPosition) + " " + std::to_string(nCount));
    }
    void RedoEditPaste(CObjectView*, CUndoAction* pRecord) override { Note("RedoEditPaste", pRecord); }
    void SwapPasteText(CObjectView*, CUndoAction* pRecord) override { Note("SwapPasteText", pRecord); }
    void SwapEditText(CObjectView*, CUndoAction* pRecord) override { Note("SwapEditText", pRecord); }
    void UndoInsertChars(CObjectView*, CUndoAction* pRecord) override { Note("UndoInsertChars", pRecord); }
    void RedoInsertChars(CObjectView*, CUndoAction* pRecord) override { Note("RedoInsertChars", pRecord); }
    void UndoVertAlign(CObjectView*, CUndoAction* pRecord) override { Note("UndoVertAlign", pRecord); }
    void RedoVertAlign(CObjectView*, CUndoAction* pRecord) override { Note("RedoVertAlign", pRecord); }
    // Hands the block over to the record: the pointer moves, m_bHeld marks the record as its
    // owner, and the probe's pointer is cleared so that the block has one owner at a time. The
    // cast is valid only for a CUndoAddText.
    void DetachText(CObjectView*, CUndoAction* pRecord) override
    {
        CUndoAddText* pAdd = static_cast<CUndoAddText*>(pRecord);
        pAdd->m_pTextObject = textBlock;
        pAdd->m_bHeld = 1;
        textBlock = nullptr;
        Note("DetachText", pRecord);
    }
    // The reverse handover. The record's pointer and flag are both cleared, so a record discarded
    // after a Redo has no claim on the block the object is using.
    void ReattachText(CObjectView*, CUndoAction* pRecord) override
    {
        CUndoAddText* pAdd = static_cast<CUndoAddText*>(pRecord);
        textBlock = pAdd->m_pTextObject;
        pAdd->m_pTextObject = nullptr;
        pAdd->m_bHeld = 0;
        Note("ReattachText", pRecord);
    }
    void GetTextInsets(CRect& insets) override { insets = m_insets; }
    void SetTextInsets(CObjectView*, int l, int t, int r, int b) override { m_insets.SetRect(l, t, r, b); }

    void Note(const char* what, CUndoAction* pRecord)
    {
        calls.push_back(what);
        records.push_back(pRecord);
    }
    std::vector<std::string> calls;
    std::vector<CUndoAction*> records;
    // The probe does not delete this, so a test that sets it has to end with the block in the
    // hands of the record.
    CObject* textBlock = nullptr;
    // Four different values, so that an exchange that mixes up two sides shows in the result.
    CRect m_insets{10, 20, 30, 40};
};

class UndoTextEditing : public RecordTest {
protected:
    TextProbe* AddProbe()
    {
        TextProbe* pProbe = AddObject(new TextProbe(CRect(100, 100, 2000, 1000)));
        SelectOnly({pProbe});
        return pProbe;
    }
    // Undo and Redo through the document's stack, as Edit > Undo and Edit > Redo run them.
    void Push(CUndoAction* pRecord) { doc.GetUndoStack().Push(pRecord); }
    // A failed ASSERT returns from this helper only; the test that called it carries on with its
    // next line.
    void Undo() { ASSERT_TRUE(doc.GetUndoStack().Undo(&doc, &view)); }
    void Redo() { ASSERT_TRUE(doc.GetUndoStack().Redo(&doc, &view)); }
};

}  // namespace

TEST_F(UndoTextEditing, EachRecordCallsItsObjectBackWithItself)
{
    TextProbe* pProbe = AddProbe();
    // All five records are made while the table is built, before the first one is pushed, and they
    // share the one probe.
    const struct {
        CUndoAction* record;
        const char* undo;
        const char* redo;
    } cases[] = {
        {MakeRecord<CUndoTextEdit>(CUndoTextEdit::kAction), "SwapEditText", "SwapEditText"},
        {MakeRecord<CUndoTextPasteQuick>(CUndoTextPasteQuick::kAction), "SwapPasteText", "SwapPasteText"},
        {MakeRecord<CUndoTextPaste>(CUndoTextPaste::kAction), "UndoEditPaste 7 1", "RedoEditPaste"},
        {MakeRecord<CUndoInsertChars>(CUndoInsertChars::kAction), "UndoInsertChars", "RedoInsertChars"},
        {MakeRecord<CUndoVerticalAlign>(CUndoVerticalAlign::kAction), "UndoVertAlign", "RedoVertAlign"},
    };
    for (const auto& c : cases) {
        // Only records derived from CUndoTextState have a position and a length; for the others
        // the cast gives null and the step is skipped.
        if (CUndoTextState* pText = dynamic_cast<CUndoTextState*>(c.record)) {
            // 7 and 1 return in the expected "UndoEditPaste 7 1". As they differ, swapped
            // arguments would be noticed.
            pText->m_nPosition = 7;
            pText->m_nLength = 1;
        }
        // The probe serves every case, so calls left from the case before would break the count of
        // two and the positions checked below.
        pProbe->calls.clear();
        pProbe->records.clear();
        Push(c.record);
        Undo();
        Redo();
        // Has to be an ASSERT, because the next lines index entries 0 and 1.
        ASSERT_EQ(pProbe->calls.size(), 2u) << c.undo;
        EXPECT_EQ(pProbe->calls[0], c.undo);
        EXPECT_EQ(pProbe->calls[1], c.redo);
        // Compares addresses: the object must be given the very record being replayed, not a copy.
        // The paste case has one entry here, from its Redo.
        for (CUndoAction* pSeen : pProbe->records)
            EXPECT_EQ(pSeen, c.record) << c.undo;
        // Each step leaves the object selected for the next.
        EXPECT_EQ(view.GetSelection().GetCount(), 1);
    }
}

TEST_F(UndoTextEditing, CodesNameTheirActions)
{
    // The expected codes are literal numbers, so a changed constant fails even where the name
    // lookup was changed along with it.
    const struct {
        WORD code;
        WORD expected;
        UINT stringId;
    } cases[] = {
        {CUndoAddText::kAction, 25, 220},       {CUndoWrapText::kAction, 26, 221},
        {CUndoInsertChars::kAction, 64, 247},   {CUndoVerticalAlign::kAction, 68, 251},
        {CUndoTextOffset::kAction, 86, 268},    {CUndoTextPaste::kAction, 87, 269},
        {CUndoTextEdit::kAction, 115, 297},     {CUndoTextPasteQuick::kAction, 117, 299},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.code, c.expected);
        EXPECT_EQ(CUndoAction::GetActionNameId(c.code), c.stringId) << c.code;
    }
}

TEST_F(UndoTextEditing, TogglesExchangeTheirValueWithTheObjects)
{
    TextProbe* pProbe = AddProbe();
    CUndoTextOffset* pOffset = MakeRecord<CUndoTextOffset>(CUndoTextOffset::kAction);
    // Undo and Redo are the same exchange, so the record holds whichever insets the object does
    // not: (10, 20, 30, 40) while undone, (1, 2, 3, 4) after the Redo.
    pOffset->m_insets.SetRect(1, 2, 3, 4);
    Push(pOffset);
    Undo();
    EXPECT_EQ(pProbe->m_insets, CRect(1, 2, 3, 4));
    EXPECT_EQ(pOffset->m_insets, CRect(10, 20, 30, 40));
    Redo();
    EXPECT_EQ(pProbe->m_insets, CRect(10, 20, 30, 40));
    EXPECT_EQ(pOffset->m_insets, CRect(1, 2, 3, 4));

    // A Wrap Text dialog that was cancelled left the object's own mode in the record.
    pProbe->m_nWrapMode = 2;
    CUndoWrapText* pWrap = MakeRecord<CUndoWrapText>(CUndoWrapText::kAction);
    pWrap->m_nWrapMode = 2;
    Push(pWrap);
    Undo();
    EXPECT_EQ(pProbe->m_nWrapMode, 2);
    // With 2 on both sides the Undo had nothing visible to exchange. Giving the undone record
    // another value shows that Redo does exchange: the object gets 1 and the record gets 2.
    pWrap->m_nWrapMode = 1;
    Redo();
    EXPECT_EQ(pProbe->m_nWrapMode, 1);
    EXPECT_EQ(pWrap->m_nWrapMode, 2);
}

TEST_F(UndoTextEditing, AddTextHoldsTheBlockOnlyWhileUndone)
{
    TextProbe* pProbe = AddProbe();
    pProbe->textBlock = new CountedObj(CRect(0, 0, 10, 10));
    // Counted after the block is made, so it includes both the probe and the block; the final
    // alive - 1 means that only the block went.
    const int alive = CountedObj::s_nAlive;
    Push(MakeRecord<CUndoAddText>(CUndoAddText::kAction));
    Undo();
    EXPECT_EQ(pProbe->textBlock, nullptr);
    Redo();
    EXPECT_NE(pProbe->textBlock, nullptr);
    // The block must be back in the record before the record is dropped; after the Redo alone it
    // would still belong to the probe.
    Undo();
    // A new action drops the undone record, which deletes the block it holds.
    RecordSomethingElse();
    EXPECT_EQ(CountedObj::s_nAlive, alive - 1);
}

TEST_F(UndoTextEditing, TextStateRecordsFreeTheRecordsTheyHold)
{
    // The destructor owns every copy; DeleteContent empties the record for a new content.
    CUndoTextEdit record(CUndoTextEdit::kAction, 0, 0, 0, nullptr);
    record.m_text = "abc\r";
    // The array stores a bare pointer, so removing the entry alone would leak the format;
    // DeleteContent has to delete it as well.
    record.m_runs.Add(new CharFormat);
    record.m_paragraphs.Add(new ParaFormat);
    record.DeleteContent();
    EXPECT_TRUE(record.m_text.IsEmpty());
    EXPECT_EQ(record.m_runs.GetSize(), 0);
    EXPECT_EQ(record.m_paragraphs.GetSize(), 0);
    record.m_runs.Add(new CharFormat);   // freed by the destructor, which the sanitizer checks
}

TEST_F(UndoTextEditing, ARecordWhoseObjectIsGoneDoesNothing)
{
    TextProbe* pProbe = AddProbe();
    Push(MakeRecord<CUndoTextEdit>(CUndoTextEdit::kAction));
    // The probe leaves the page but stays alive, so its calls can still be read after the Undo.
    // The test then owns it and deletes it at the end.
    doc.Remove(pProbe);
    // The helper also asserts that the stack reports success, so a record that finds nothing to
    // change still counts as undone.
    Undo();
    EXPECT_TRUE(pProbe->calls.empty());
    delete pProbe;
}

}  // namespace undo_text_editing_tests
