// Bold, Italic and Underline as the view hands them to the single selected object: what goes
// into the format record, when the buttons are enabled and checked, and when the document is
// marked modified.
#include <gtest/gtest.h>

#include <vector>

#include "core/CharFormat.h"
#include "model/UndoStack.h"
#include "platform/ui/CmdUI.h"
#include "tests/app/DrawingView.h"

namespace telva_view_char_commands_tests {

namespace {

// A text object whose text has one format: it answers the queries with it and takes what a
// format record names, recording an undo step only when that changes something.
class FormattedText : public CTelvaObj {
public:
    // The document is kept by reference because SetCharFormat pushes its undo steps there, so it
    // must outlive this object.
    explicit FormattedText(CTelvaDoc& doc) : CTelvaObj(CRect(0, 0, 1000, 1000)), m_doc(doc) {}

    BOOL IsTextObject() override { return TRUE; }
    BOOL HasText() override { return TRUE; }
    BOOL UsesTextRuler() override { return TRUE; }
    BOOL IsEditingText(CObjectView* /*pView*/) override { return editing; }
    // One flag answers both this query and IsArtisticText, so a test that sets singleLine turns
    // both on together.
    BOOL IsSingleLineText() override { return singleLine; }
    BOOL IsArtisticText() override { return singleLine; }
    void GetCharFormat(CharFormat* pFormat, BOOL* pAgree, int nFlag) override
    {
        // The flags are kept in call order, which lets a test tell a query made while editing (0)
        // from one for the whole text (1).
        queriedRanges.push_back(nFlag);
        *pFormat = text;
        // The array must have room for 16 entries. They all say TRUE, so mixed text is expressed
        // by a bit missing from the mask of text instead.
        for (int i = 0; i < 16; ++i)
            pAgree[i] = TRUE;
    }
    void SetCharFormat(CObjectView* pView, CharFormat* pFormat) override
    {
        // Sampled during the call, since the view may have left quick update again by the time the
        // command returns.
        quickUpdateWhenSet = pView->IsQuickTextUpdate();
        applied.push_back(*pFormat);
        // Bits outside the mask keep their old value: italic text given mask bold and effects bold
        // becomes bold and italic, and given mask bold and effects 0 it stays italic.
        const DWORD effects = (text.effects & ~pFormat->mask) | (pFormat->effects & pFormat->mask);
        // Equal effects alone do not mean no change. Mixed text can have the bold bit in its
        // effects but not in its mask; switching bold on then leaves the effects as they were, yet
        // the mask gains the bit and a step is due.
        if (effects == text.effects && (text.mask & pFormat->mask) == pFormat->mask)
            return;
        text.effects = effects;
        text.mask |= pFormat->mask;
        m_doc.GetUndoStack().Push(new CUndoAction(50, 0, 0, 0, nullptr));
    }

    CTelvaDoc& m_doc;
    CharFormat text;
    BOOL editing = TRUE;
    BOOL singleLine = FALSE;
    std::vector<int> queriedRanges;
    std::vector<CharFormat> applied;
    BOOL quickUpdateWhenSet = FALSE;
};

class ButtonProbe : public CCmdUI {
public:
    void Enable(BOOL bOn) override
    {
        // Set here because the override does not call the base; in MFC this flag tells that a
        // handler has decided the state.
        m_bEnableChanged = TRUE;
        enabled = bOn;
    }
    void SetCheck(int nCheck) override { check = nCheck; }
    BOOL enabled = -1;
    // Starts outside the states 0, 1 and 2 used here, so a handler that sets no check fails the
    // comparison.
    int check = -1;
};

class CharCommands : public DrawingView {
protected:
    void SetUp() override
    {
        DrawingView::SetUp();
        // The tool is static state shared by the views, so it is set anew for each test.
        CTelvaView::SetCurrentTool(CTelvaView::kEditTextTool);
        pText = new FormattedText(doc);
        // Recognisable values, by which a test can tell that a sent record was filled from the
        // text's own format.
        pText->text.size = -300;
        pText->text.colour = RGB(0, 128, 0);
        doc.Add(pText);
        view.AddToSelectionList(pText);
        // Cleared last, after the object is added, so that a later IsModified speaks for the
        // command under test alone.
        doc.SetModifiedFlag(FALSE);
    }
    void TearDown() override
    {
        // The undo steps and the selection go first, while the document and its object are still
        // there; the base tears down after that.
        doc.GetUndoStack().Clear();
        view.ClearSelectionList();
        DrawingView::TearDown();
    }
    // Calls the handler directly through a member pointer, without command routing, and returns
    // what it asked for.
    ButtonProbe Update(void (CTelvaView::*handler)(CCmdUI*))
    {
        ButtonProbe probe;
        (view.*handler)(&probe);
        return probe;
    }

    FormattedText* pText = nullptr;
};

}  // namespace

TEST_F(CharCommands, BoldSwitchesOnOverMixedTextAndOffWhereAllIsBoldSendingOnlyItsBit)
{
    // Bold is switched off only where mask and effects both hold the bit. The mixed case has it in
    // the effects but not in the mask, so it counts as not yet bold and the command sends the bit.
    struct Case {
        const char* what;
        DWORD mask, effects;   // what the query answers
        DWORD sent;            // the effects sent
    };
    const Case cases[] = {
        {"mixed", CharFormat::kItalic, CharFormat::kBold | CharFormat::kItalic, CharFormat::kBold},
        {"none bold", CharFormat::kBold, CharFormat::kItalic, CharFormat::kBold},
        {"all bold", CharFormat::kBold, CharFormat::kBold | CharFormat::kUnderline, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pText->text.mask = c.mask;
        pText->text.effects = c.effects;
        // SetCharFormat appends here and also alters text, so both are reset for each case.
        pText->applied.clear();
        view.OnCharacterBold();
        ASSERT_EQ(pText->applied.size(), 1u);
        const CharFormat& sent = pText->applied[0];
        EXPECT_EQ(sent.mask, CharFormat::kBold);
        EXPECT_EQ(sent.effects, c.sent);
        // The rest of the record is the text's own, which the mask keeps from being applied.
        EXPECT_EQ(sent.size, -300);
        EXPECT_TRUE(pText->quickUpdateWhenSet);
    }
    // Three commands made one query each, all with flag 0 because the text is being edited.
    EXPECT_EQ(pText->queriedRanges, std::vector<int>(3, 0));
}

TEST_F(CharCommands, EachEffectTogglesItsOwnBit)
{
    struct Case {
        void (CTelvaView::*command)();
        DWORD bit;
    };
    const Case cases[] = {
        {&CTelvaView::OnCharacterBold, CharFormat::kBold},
        {&CTelvaView::OnCharacterItalic, CharFormat::kItalic},
        {&CTelvaView::OnCharacterUnderline, CharFormat::kUnderline},
    };
    for (const Case& c : cases) {
        // Only the log is cleared. The text keeps the bits set by earlier commands, so the mask
        // check shows that a later command does not send them along.
        pText->applied.clear();
        (view.*c.command)();
        ASSERT_EQ(pText->applied.size(), 1u);
        EXPECT_EQ(pText->applied[0].mask, c.bit);
        EXPECT_EQ(pText->applied[0].effects, c.bit);
        EXPECT_NE(pText->text.effects & c.bit, 0u);
    }
}

TEST_F(CharCommands, OnlyAChangeMarksTheDocumentModified)
{
    pText->text.mask = CharFormat::kBold;
    pText->text.effects = 0;
    // From known not bold to bold is a real change, so the object pushes a step and the view marks
    // the document.
    view.OnCharacterBold();
    EXPECT_EQ(UndoCount(), 1);
    EXPECT_TRUE(doc.IsModified());

    doc.SetModifiedFlag(FALSE);
    // The object records nothing for a format it has already.
    CharFormat bold;
    bold.mask = CharFormat::kBold;
    bold.effects = CharFormat::kBold;
    // The text now has bold in both mask and effects, so SetCharFormat returns before its push and
    // the flag must stay clear.
    view.SetSelectedCharFormat(pText, bold);
    EXPECT_EQ(UndoCount(), 1);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(CharCommands, TheButtonsShowTheEffectOfTheTextAndAreDisabledWithoutOneTextObject)
{
    struct Case {
        const char* what;
        DWORD mask, effects;
        int check;
    };
    // The check follows the mask first: without the bit in it the state is 2, undetermined, even
    // though the effects hold bold.
    const Case cases[] = {
        {"bold throughout", CharFormat::kBold, CharFormat::kBold, 1},
        {"no bold", CharFormat::kBold, 0, 0},
        {"mixed", 0, CharFormat::kBold, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pText->text.mask = c.mask;
        pText->text.effects = c.effects;
        const ButtonProbe probe = Update(&CTelvaView::OnUpdateCharacterBold);
        EXPECT_TRUE(probe.enabled);
        EXPECT_EQ(probe.check, c.check);
    }
    // A frame that is selected but not edited answers for its whole text.
    pText->editing = FALSE;
    // Drops the queries of the loop above, so that just the one for Italic is compared.
    pText->queriedRanges.clear();
    EXPECT_TRUE(Update(&CTelvaView::OnUpdateCharacterItalic).enabled);
    EXPECT_EQ(pText->queriedRanges, std::vector<int>{1});

    pText->editing = TRUE;
    // For single-line artistic text Underline is unavailable while Bold stays available, even
    // during editing.
    pText->singleLine = TRUE;
    EXPECT_FALSE(Update(&CTelvaView::OnUpdateCharacterUnderline).enabled);
    EXPECT_TRUE(Update(&CTelvaView::OnUpdateCharacterBold).enabled);

    view.ClearSelectionList();
    const ButtonProbe none = Update(&CTelvaView::OnUpdateCharacterBold);
    EXPECT_FALSE(none.enabled);
    // With no object to ask, the check is the undetermined state rather than off.
    EXPECT_EQ(none.check, 2);
    EXPECT_FALSE(Update(&CTelvaView::OnUpdateTextFormat).enabled);
}

TEST_F(CharCommands, TheCommonRuleEnablesEditedTextAndObjectsHoldingTextButNotArtisticText)
{
    EXPECT_TRUE(Update(&CTelvaView::OnUpdateTextFormat).enabled);
    pText->editing = FALSE;
    EXPECT_TRUE(Update(&CTelvaView::OnUpdateTextFormat).enabled);
    // Editing is still off here; text that is artistic and not being edited is the case the rule
    // turns down.
    pText->singleLine = TRUE;
    EXPECT_FALSE(Update(&CTelvaView::OnUpdateTextFormat).enabled);
}

TEST_F(CharCommands, TheSelectionsFormatIsReadOnlyWhileItsTextIsEdited)
{
    pText->text.size = -444;
    CharFormat read;
    EXPECT_TRUE(view.GetSelCharFormat(read));
    EXPECT_EQ(read.size, -444);
    pText->editing = FALSE;
    // A marker value: the refused call must leave the caller's record untouched.
    read.size = 1;
    EXPECT_FALSE(view.GetSelCharFormat(read));
    EXPECT_EQ(read.size, 1);
}

}  // namespace telva_view_char_commands_tests
