// The view's text attribute commands: vertical alignment recorded and undone on a text block,
// the paragraph marks switched in the view, the list buttons' indents and switching off, the
// text colour from its drop-down, Drop Cap's disabled button, and the text offsets of a block
// through the Text Offset dialog with undo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/res/resource.h"
#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "dialogs/ColorDropDlg.h"
#include "dialogs/TextDialogServices.h"
#include "dialogs/TextOffsetDlg.h"
#include "model/UndoStack.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/ModalLoop.h"
#include "tests/app/DrawingView.h"
#include "tests/app/EnableProbe.h"
#include "text/blocks/OTTextBlock.h"
#include "undo/UndoTextOffset.h"
#include "undo/UndoVerticalAlign.h"

namespace telva_view_text_attributes_tests {

namespace {

// Text of one character and one paragraph format; it keeps the paragraph records it is handed.
class ListText : public CTelvaObj {
public:
    // The bounds only have to be valid; the tests that use this class look at formats, not
    // positions.
    ListText() : CTelvaObj(CRect(0, 0, 1000, 1000)) {}

    // These three answers make the object pass for a text being edited, without a real text block
    // or caret behind it.
    BOOL IsTextObject() override { return TRUE; }
    BOOL HasText() override { return TRUE; }
    BOOL IsEditingText(CObjectView* /*pView*/) override { return TRUE; }
    void GetCharFormat(CharFormat* pFormat, BOOL* pAgree, int /*nFlag*/) override
    {
        *pFormat = character;
        // Each flag says that the whole text agrees on one attribute, so the view sees uniform
        // formatting.
        for (int i = 0; i < 16; ++i)
            pAgree[i] = TRUE;
    }
    // The format is stored but not applied to character. A test can thus count the calls, and the
    // state the view reads stays as the test set it.
    void SetCharFormat(CObjectView* /*pView*/, CharFormat* pFormat) override { characters.push_back(*pFormat); }
    void GetParaFormat(ParaFormat* pFormat, BOOL* pValid, int /*nFlag*/) override
    {
        *pFormat = paragraph;
        for (int i = 0; i < 12; ++i)
            pValid[i] = TRUE;
    }
    // As with characters, paragraph keeps its old values, so a second command would still see the
    // state from before the first.
    void SetParaFormat(CObjectView* /*pView*/, ParaFormat* pFormat) override { paragraphs.push_back(*pFormat); }

    CharFormat character;
    ParaFormat paragraph;
    std::vector<CharFormat> characters;
    std::vector<ParaFormat> paragraphs;
};

class TextAttributes : public DrawingView {
protected:
    // The hook and the current tool are static and would reach into the next test if they were
    // left set. The undo records and the selection are cleared before the base class takes down
    // the fixture.
    void TearDown() override
    {
        ModalLoop::SetTestHook(nullptr);
        doc.GetUndoStack().Clear();
        view.ClearSelectionList();
        CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
        DrawingView::TearDown();
    }
    template <class Obj>
    Obj* AddSelected(Obj* pObj)
    {
        // Objects added earlier stay in the document, but the new one replaces them as the only
        // selection. The modified flag is cleared last, so that a later IsModified reflects the
        // command under test and not this setup.
        doc.Add(pObj);
        view.ClearSelectionList();
        view.AddToSelectionList(pObj);
        doc.SetModifiedFlag(FALSE);
        return pObj;
    }
    // Calls the update handler directly, without command routing, and returns the probe with what
    // the handler set. The ID matters only to handlers shared by several commands, such as the
    // vertical alignment one.
    EnableProbe Update(void (CTelvaView::*handler)(CCmdUI*), UINT nID = 0)
    {
        EnableProbe probe;
        probe.m_nID = nID;
        (view.*handler)(&probe);
        return probe;
    }
};

}  // namespace

TEST_F(TextAttributes, VerticalAlignmentIsCheckedRecordedAndUndone)
{
    // A new block has alignment 1, which the top command shows as checked. The bottom command sets
    // 4, and Undo has to bring back exactly the 1.
    COTTextBlock* pBlock = AddSelected(new COTTextBlock(CRect(1440, 1440, 4320, 2880)));
    EXPECT_EQ(Update(&CTelvaView::OnUpdateVerticalAlign, ID_VERTICAL_ALIGN_TOP).check, 1);
    EXPECT_EQ(Update(&CTelvaView::OnUpdateVerticalAlign, ID_VERTICAL_ALIGN_BOTTOM).check, 0);

    view.OnVerticalAlign(ID_VERTICAL_ALIGN_BOTTOM);
    EXPECT_EQ(pBlock->m_nVertAlign, 4);
    EXPECT_EQ(LastUndoCode(), CUndoVerticalAlign::kAction);
    EXPECT_TRUE(doc.IsModified());
    const EnableProbe bottom = Update(&CTelvaView::OnUpdateVerticalAlign, ID_VERTICAL_ALIGN_BOTTOM);
    EXPECT_TRUE(bottom.enabled);
    EXPECT_EQ(bottom.check, 1);

    view.Undo();
    EXPECT_EQ(pBlock->m_nVertAlign, 1);
    view.Redo();
    EXPECT_EQ(pBlock->m_nVertAlign, 4);

    // Without one selected text block the commands are off.
    view.ClearSelectionList();
    EXPECT_FALSE(Update(&CTelvaView::OnUpdateVerticalAlign, ID_VERTICAL_ALIGN_TOP).enabled);
}

TEST_F(TextAttributes, ParagraphSignTogglesTheMarkCharacter)
{
    // 0xA0 is the no-break space in Latin-1, which shows nothing, and 0xB6 is the pilcrow. The
    // check mark of the command follows which of the two is in use.
    EXPECT_EQ(view.GetParagraphMarkChar(), 0xA0);
    view.OnShowParagraphSign();
    EXPECT_EQ(view.GetParagraphMarkChar(), 0xB6);
    const EnableProbe shown = Update(&CTelvaView::OnUpdateShowParagraphSign);
    EXPECT_TRUE(shown.enabled);
    EXPECT_EQ(shown.check, 1);
    view.OnShowParagraphSign();
    EXPECT_EQ(view.GetParagraphMarkChar(), 0xA0);
    EXPECT_EQ(Update(&CTelvaView::OnUpdateShowParagraphSign).check, 0);
}

TEST_F(TextAttributes, ListButtonsHangTheirListByAnIndentThatFollowsTheTextSize)
{
    CTelvaView::SetCurrentTool(CTelvaView::kEditTextTool);
    struct Case {
        WORD kind;
        LONG size;
        LONG leftBefore;
        LONG indent;
        LONG left;
    };
    // In each row the expected left indent is the larger of the old left indent and the list's
    // indent. In the last row 1440 is kept over 360, and the first line at -360 starts at 1080. At
    // size -600 the two kinds differ, 720 against 360, while at -1200 both use 1200.
    const Case cases[] = {
        {2, -240, 0, 360, 360},    {2, -600, 0, 720, 720},  {1, -600, 0, 360, 360},
        {1, -1200, 0, 1200, 1200}, {2, -1200, 0, 1200, 1200}, {1, -240, 1440, 360, 1440},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " size " << c.size);
        // A fresh object for each case keeps the count of received formats at one.
        ListText* pText = AddSelected(new ListText);
        pText->character.size = c.size;
        // The mask marks the paragraph fields on which the text agrees; without the list kind in
        // it the view could not tell which list is on.
        pText->paragraph.mask = 0x7FF;
        pText->paragraph.leftIndent = c.leftBefore;
        // The text starts with the other kind or with none, so the button switches its list on.
        // Starting with the same kind would switch it off instead.
        pText->paragraph.listKind = c.kind == 1 ? 2 : 0;
        if (c.kind == 2)
            view.OnNumberedLists();
        else
            view.OnBulletedLists();
        ASSERT_EQ(pText->paragraphs.size(), 1u);
        const ParaFormat& sent = pText->paragraphs[0];
        // The mask is compared as a whole, so a command that marked one more field as changed
        // would fail here.
        EXPECT_EQ(sent.mask, 0x18Au);
        EXPECT_EQ(sent.listKind, c.kind);
        EXPECT_EQ(sent.leftIndent, c.left);
        // The first line hangs back by the full indent, so the mark stands to the left of the
        // text.
        EXPECT_EQ(sent.firstLineIndent, -c.indent);
        EXPECT_EQ(sent.bullet.size, c.size);
        EXPECT_TRUE(view.IsQuickTextUpdate());
    }
}

TEST_F(TextAttributes, AListTakesThePresetTheListDialogLeftCurrent)
{
    CTelvaView::SetCurrentTool(CTelvaView::kEditTextTool);
    CTextDialogServices& services = CTextDialogServices::Get();
    // The services object is shared, so its current preset is saved here and put back right after
    // the command. That comes before the assertions, because a failing ASSERT leaves the test at
    // once.
    const int kept = services.GetCurrentListPreset(CTextDialogServices::kBullets);
    services.SetCurrentListPreset(CTextDialogServices::kBullets, 2);
    const BulletFormat preset = services.GetListPreset(CTextDialogServices::kBullets, 2).bullet;
    ListText* pText = AddSelected(new ListText);
    pText->paragraph.mask = 0x7FF;
    view.OnBulletedLists();
    services.SetCurrentListPreset(CTextDialogServices::kBullets, kept);
    ASSERT_EQ(pText->paragraphs.size(), 1u);
    EXPECT_EQ(pText->paragraphs[0].bullet.symbol, preset.symbol);
    EXPECT_STREQ(pText->paragraphs[0].bullet.faceName, preset.faceName);
}

TEST_F(TextAttributes, AListOverTheWholeTextIsSwitchedOffAndChecked)
{
    CTelvaView::SetCurrentTool(CTelvaView::kEditTextTool);
    ListText* pText = AddSelected(new ListText);
    pText->paragraph.mask = 0x7FF;
    pText->paragraph.listKind = 2;
    pText->paragraph.leftIndent = 720;
    pText->paragraph.firstLineIndent = -360;
    // List kind 2 is the numbered list, so only that button is checked, and pressing it again
    // removes the list.
    EXPECT_EQ(Update(&CTelvaView::OnUpdateNumberedLists).check, 1);
    EXPECT_EQ(Update(&CTelvaView::OnUpdateBulletedLists).check, 0);
    view.OnNumberedLists();
    ASSERT_EQ(pText->paragraphs.size(), 1u);
    EXPECT_EQ(pText->paragraphs[0].listKind, 0);
    // Only the hanging first line is taken back. The left indent of 720 stays, so the text does
    // not move when the list is switched off.
    EXPECT_EQ(pText->paragraphs[0].firstLineIndent, 0);
    EXPECT_EQ(pText->paragraphs[0].leftIndent, 720);

    // ListText did not apply the change, so the list kind is still 2. With its mask bit gone the
    // text counts as mixed, and the button shows the third state, 2.
    pText->paragraph.mask = 0x7FF & ~ParaFormat::kMaskListKind;
    EXPECT_EQ(Update(&CTelvaView::OnUpdateNumberedLists).check, 2);
}

TEST_F(TextAttributes, TheChosenColourAloneGoesToTheText)
{
    ListText* pText = AddSelected(new ListText);
    pText->character.colour = RGB(0, 0, 0);
    pText->character.mask = CharFormat::kCompleteMask;
    // The hook runs in place of the modal loop and plays the user. It must end the dialog itself.
    ModalLoop::SetTestHook([](CWnd* pWnd) {
        auto* pDrop = dynamic_cast<CColorDropDlg*>(pWnd);
        ASSERT_NE(pDrop, nullptr);
        EXPECT_TRUE(pDrop->m_bColourIsSet);
        pDrop->m_crColor = RGB(200, 10, 20);
        pDrop->EndDialog(IDOK);
    });
    view.OnCharacterColor();
    ASSERT_EQ(pText->characters.size(), 1u);
    // Although the text reported a complete mask, only the colour is sent, so other attributes in
    // a mixed text are not overwritten.
    EXPECT_EQ(pText->characters[0].mask, CharFormat::kMaskColour);
    EXPECT_EQ(pText->characters[0].colour, RGB(200, 10, 20));
    EXPECT_FALSE(view.IsQuickTextUpdate());

    EXPECT_FALSE(Update(&CTelvaView::OnUpdateDropCap).enabled);
}

TEST_F(TextAttributes, OffsetsComeFromTheDialogAndAreUndone)
{
    COTTextBlock* pBlock = AddSelected(new COTTextBlock(CRect(1440, 1440, 4320, 2880)));
    // The four members serve as left, top, right and bottom insets, not as a rectangle. They are
    // set directly, so no undo record is made for them.
    pBlock->m_rcInsets = {72, 72, 72, 72};
    EXPECT_TRUE(Update(&CTelvaView::OnUpdateTextOffset).enabled);
    ModalLoop::SetTestHook([](CWnd* pWnd) {
        auto* pDialog = dynamic_cast<CTextOffsetDlg*>(pWnd);
        ASSERT_NE(pDialog, nullptr);
        // 72 twips in inches.
        CString left;
        pDialog->GetDlgItemText(CTextOffsetDlg::kBoxes[0], left);
        EXPECT_EQ(left, "0.050");
        // Half an inch is 720 twips. The fourth box, the bottom inset, is emptied and read as 0,
        // and the two untouched boxes keep 72, which gives (720, 72, 72, 0).
        pDialog->SetDlgItemText(CTextOffsetDlg::kBoxes[0], "0.5");
        pDialog->SetDlgItemText(CTextOffsetDlg::kBoxes[3], "");
        pDialog->SendMessage(WM_COMMAND, IDOK, 0);
    });
    view.OnTextOffset();
    CRect insets;
    pBlock->GetTextInsets(insets);
    EXPECT_EQ(insets, CRect(720, 72, 72, 0));
    EXPECT_EQ(LastUndoCode(), CUndoTextOffset::kAction);
    EXPECT_TRUE(doc.IsModified());
    // One Undo restores all four insets, so both changed boxes belong to the same record.
    view.Undo();
    pBlock->GetTextInsets(insets);
    EXPECT_EQ(insets, CRect(72, 72, 72, 72));

    // Cancel records nothing.
    const INT_PTR records = UndoCount();
    ModalLoop::SetTestHook([](CWnd* pWnd) { pWnd->SendMessage(WM_COMMAND, IDCANCEL, 0); });
    view.OnTextOffset();
    EXPECT_EQ(UndoCount(), records);
}

}  // namespace telva_view_text_attributes_tests
