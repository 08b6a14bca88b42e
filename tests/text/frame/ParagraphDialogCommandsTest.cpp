// Text > Paragraph..., Bullets... and Numbering... on a text frame shown in a real view, and the
// Paragraph Styles window on its document: what reaches the paragraphs, what undo takes back,
// and the style names the window makes, keeps and refuses.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "commands/ParagraphStylesDlg.h"
#include "commands/TelvaView.h"
#include "core/ParaFormat.h"
#include "core/ParagraphStyle.h"
#include "dialogs/ParagraphDlg.h"
#include "dialogs/ParagraphStyleOptionsDlg.h"
#include "model/CurrentTool.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "model/UndoStack.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ModalLoop.h"
#include "tests/dialogs/DialogCheckRun.h"
#include "tests/model/ViewTestSupport.h"
#include "tests/text/frame/StoryTestSupport.h"
#include "text/frame/TextFrame.h"

namespace paragraph_dialog_commands_tests {

namespace {

// The commands run through the real view and panel, while Answer plays the user in the modal
// windows they open. Undo counts, paragraph records and the panel's list then show the effect;
// texts of message boxes are read from the base class's messages.
class ParagraphDialogCommands : public DialogCheckRun {
protected:
    void SetUp() override
    {
        DialogCheckRun::SetUp();
        doc.m_pages.Add(new CPage);
        // Leaves Normal as the one style, which the entry indexes in the tests count on: 0 is the
        // no-style entry, 1 is Normal, 2 the first style made with New.
        doc.ResetParagraphStyles();
    }
    void TearDown() override
    {
        DialogCheckRun::TearDown();
        // The current tool is shared state that AddEditedFrame switches, so it goes back to select
        // before another test runs.
        CCurrentTool::Set(CCurrentTool::kSelectTool);
    }
    // A frame of two paragraphs, selected.
    CTextFrame* AddSelectedFrame()
    {
        CStory* pStory = new CStory(1);
        // One run of 8 characters spans both words and their paragraph ends, and a single
        // paragraph record counts for 2 paragraphs, so record 0 stands for both until an edit
        // splits it.
        FillStory(*pStory, "one\rtwo\r", {8}, {2});
        doc.AddStory(pStory);
        CTextFrame* pFrame = new CTextFrame(CRect(1440, 1440, 5760, 2880));
        AddFrameOfStory(doc, *pStory, pFrame);
        CObList selection;
        selection.AddTail(pFrame);
        view.SetSelectionList(selection);
        return pFrame;
    }
    CTextFrame* AddEditedFrame()
    {
        CTextFrame* pFrame = AddSelectedFrame();
        CCurrentTool::Set(CCurrentTool::kEditTextTool);
        // Position 1 lies inside "one", so the commands act on the first paragraph, which the
        // tests check as record 0.
        pFrame->BeginTextEditAt(&view, 1, FALSE);
        return pFrame;
    }
    // Each modal window that opens gets the next act, which ends it.
    void Answer(std::vector<std::function<void(CDialog&)>> acts)
    {
        // Replaces acts left from an earlier call. They are kept in a member because the hook runs
        // after this method has returned.
        pending = std::move(acts);
        ModalLoop::SetTestHook([this](CWnd* wnd) {
            ASSERT_FALSE(pending.empty());
            auto act = pending.front();
            // Removed before it runs, since an act may itself open a modal window, and that nested
            // call of the hook must find the next act at the front. The copy in act keeps the
            // function alive after the erase.
            pending.erase(pending.begin());
            act(*static_cast<CDialog*>(wnd));
        });
    }
    // Reads the rows from the list box from top to bottom, so a test sees what the panel shows and
    // not just what the document's style array holds.
    std::vector<std::string> Entries()
    {
        std::vector<std::string> names;
        auto* pList = static_cast<CListBox*>(panel.GetDlgItem(CParagraphStylesDlg::kStyleList));
        for (int i = 0; i < pList->GetCount(); ++i) {
            CString text;
            pList->GetText(i, text);
            names.push_back(text.GetString());
        }
        return names;
    }
    void OpenPanel()
    {
        // The panel reaches its view through this callback, which is set before the window is
        // created.
        panel.m_activeView = [this]() { return &view; };
        ASSERT_TRUE(panel.CreateModeless());
    }
    void SelectEntry(int index)
    {
        panel.SendDlgItemMessage(CParagraphStylesDlg::kStyleList, LB_SETCURSEL, static_cast<WPARAM>(index));
    }

    // Must stay ahead of doc and view, which bind to its objects during construction. Members are
    // destroyed in reverse order, so the panel goes before the window and its document.
    ViewWindow window;
    CTelvaDoc& doc = *window.doc;
    CTelvaView& view = *window.view;
    CParagraphStylesDlg panel;
    std::vector<std::function<void(CDialog&)>> pending;
};

}  // namespace

TEST_F(ParagraphDialogCommands, ParagraphOkSetsTheCaretsParagraphAndUndoTakesItBack)
{
    CTextFrame* pFrame = AddEditedFrame();
    CStory& story = *pFrame->GetStory();
    Answer({[](CDialog& shown) { Click(shown, IDCANCEL); }});
    view.OnTextParagraph();
    // Cancel must leave no undo step, so the count of 1 further down belongs to the OK alone.
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), 0);
    Answer({[](CDialog& shown) {
        shown.SetDlgItemText(CParagraphDlg::kLeftEdit, "0.5");
        shown.SetDlgItemText(CParagraphDlg::kSpaceBeforeEdit, "6");
        Click(shown, IDOK);
    }});
    view.OnTextParagraph();
    // The field is in inches and the record in twips: 0.5 * 1440 = 720. Space before is typed in
    // points: 6 * 20 = 120.
    EXPECT_EQ(ParagraphOf(story, 0).leftIndent, 720);
    EXPECT_EQ(ParagraphOf(story, 0).spaceBefore, 120);
    // Two changed fields still make one step, so a single Undo takes the whole dialog back.
    ASSERT_EQ(doc.GetUndoStack().GetUndoCount(), 1);
    EXPECT_TRUE(doc.IsModified());
    ASSERT_TRUE(doc.GetUndoStack().Undo(&doc, &view));
    EXPECT_EQ(ParagraphOf(story, 0).leftIndent, 0);
}

TEST_F(ParagraphDialogCommands, ASelectedFrameNotEditedTakesTheFormatInEveryParagraph)
{
    CTextFrame* pFrame = AddSelectedFrame();
    CStory& story = *pFrame->GetStory();
    // Precondition of the test: with no text edit running there is no caret to narrow the command
    // to one paragraph.
    ASSERT_FALSE(view.IsTextEditing());
    std::string shown;
    Answer({[&](CDialog& dialog) {
        CString text;
        dialog.GetDlgItemText(CParagraphDlg::kLeftEdit, text);
        // Read before the field is overwritten, to show that the dialog opened with the frame's
        // present indent of 0. The 0.25 typed next becomes 0.25 * 1440 = 360 twips.
        shown = text.GetString();
        dialog.SetDlgItemText(CParagraphDlg::kLeftEdit, "0.25");
        Click(dialog, IDOK);
    }});
    view.OnTextParagraph();
    EXPECT_EQ(shown, "0.000");
    // One record covers both paragraphs, as before.
    for (INT_PTR i = 0; i < story.paragraphs.GetSize(); ++i)
        EXPECT_EQ(ParagraphOf(story, static_cast<int>(i)).leftIndent, 360) << i;
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), 1);
}

TEST_F(ParagraphDialogCommands, BulletsAndNumberingMakeListsOfTheParagraph)
{
    CTextFrame* pFrame = AddEditedFrame();
    CStory& story = *pFrame->GetStory();
    Answer({[](CDialog& shown) { Click(shown, IDOK); }});
    view.OnTextBullets();
    EXPECT_EQ(ParagraphOf(story, 0).listKind, 1);
    // Nothing was typed, so this indent comes from the dialog's own proposal, accepted with OK.
    EXPECT_EQ(ParagraphOf(story, 0).leftIndent, 120);
    Answer({[](CDialog& shown) { Click(shown, IDOK); }});
    view.OnTextNumbering();
    EXPECT_EQ(ParagraphOf(story, 0).listKind, 2);
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), 2);
    // Takes back the numbering step alone: the paragraph returns to the bullet list, kind 1, and
    // not to plain text.
    ASSERT_TRUE(doc.GetUndoStack().Undo(&doc, &view));
    EXPECT_EQ(ParagraphOf(story, 0).listKind, 1);
}

TEST_F(ParagraphDialogCommands, NewNamesTheSmallestFreeStyleNumber)
{
    OpenPanel();
    EXPECT_EQ(Entries(), (std::vector<std::string>{CParagraphStylesDlg::kNoStyleEntry, "Normal"}));
    Click(panel, CParagraphStylesDlg::kNewButton);
    Click(panel, CParagraphStylesDlg::kNewButton);
    EXPECT_EQ(Entries(), (std::vector<std::string>{CParagraphStylesDlg::kNoStyleEntry, "Normal", "Style 1", "Style 2"}));
    // Entry 2 is "Style 1". Deleting it leaves a gap below "Style 2", and the next New must fill
    // that gap with 1 and not go on to 3.
    SelectEntry(2);
    Click(panel, CParagraphStylesDlg::kDeleteButton);
    EXPECT_EQ(doc.FindParagraphStyle("Style 1"), nullptr);
    Click(panel, CParagraphStylesDlg::kNewButton);
    EXPECT_NE(doc.FindParagraphStyle("Style 1"), nullptr);
    // "[No Paragraph Style]" is no style to delete.
    SelectEntry(0);
    Click(panel, CParagraphStylesDlg::kDeleteButton);
    // Still four rows: the no-style entry, Normal, "Style 2" and the "Style 1" made again.
    EXPECT_EQ(Entries().size(), 4u);
}

TEST_F(ParagraphDialogCommands, NewRefusesWhenEveryNumberedNameIsTaken)
{
    // Fills the document's array directly, from "Style 1" to the last allowed number, so that no
    // free name is left when the panel opens.
    for (int n = 1; n <= CParagraphStylesDlg::kLastStyleNumber; ++n) {
        auto* pStyle = new ParagraphStyle;
        std::snprintf(pStyle->name, sizeof pStyle->name, "Style %d", n);
        doc.m_paragraphStyles.Add(pStyle);
    }
    // An empty name is the sign that nothing is free; New answers it with one message and adds no
    // style.
    EXPECT_TRUE(CParagraphStylesDlg::FreeStyleName(doc).IsEmpty());
    OpenPanel();
    const INT_PTR before = doc.m_paragraphStyles.GetSize();
    Click(panel, CParagraphStylesDlg::kNewButton);
    EXPECT_EQ(doc.m_paragraphStyles.GetSize(), before);
    ASSERT_EQ(messages.size(), 1u);
}

TEST_F(ParagraphDialogCommands, ModifyRenamesInPlaceAndRefusesNamesThatCannotBeFound)
{
    OpenPanel();
    Click(panel, CParagraphStylesDlg::kNewButton);
    Click(panel, CParagraphStylesDlg::kNewButton);
    // Starts the count afresh after the two New clicks, so the check at the end measures Modify
    // alone.
    doc.GetUndoStack().Clear();
    SelectEntry(2);
    struct Case {
        const char* typed;
        bool refused;
    };
    // The cases run in sequence on the same style, still called "Style 1" until the last one. Its
    // own name is therefore accepted, while the name of another style is refused, and "Body" has
    // to come last because it really renames.
    const Case cases[] = {{"", true}, {"Normal", true}, {"Style 2", true}, {"Style 1", false}, {"Body", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        messages.clear();
        bool stayedOpen = false;
        Answer({[&](CDialog& shown) {
            shown.SetDlgItemText(CParagraphStyleOptionsDlg::kNameEdit, c.typed);
            Click(shown, IDOK);
            // A refusal is recognised by its message. The dialog is then still open and needs the
            // Cancel below to end its modal loop.
            stayedOpen = !messages.empty();
            if (stayedOpen)
                Click(shown, IDCANCEL);
        }});
        Click(panel, CParagraphStylesDlg::kModifyButton);
        EXPECT_EQ(stayedOpen, c.refused);
        EXPECT_EQ(messages.size(), c.refused ? 1u : 0u);
    }
    // "Body" stands where "Style 1" was, ahead of "Style 2": the rename keeps the style's place in
    // the list.
    EXPECT_EQ(Entries(), (std::vector<std::string>{CParagraphStylesDlg::kNoStyleEntry, "Normal", "Body", "Style 2"}));
    EXPECT_NE(doc.FindParagraphStyle("Body"), nullptr);
    // The style is used nowhere: renaming it is no step of the document's.
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), 0);
}

TEST_F(ParagraphDialogCommands, ALongNameIsCutToWhatTheRecordHolds)
{
    CParagraphStyleOptionsDlg options(&doc);
    std::strcpy(options.m_style.name, "Normal");
    options.m_strName = "Normal";
    // Longer than the limit, so the length after OK shows the cut and not the typed length.
    const std::string longName(150, 'x');
    ModalLoop::SetTestHook([&](CWnd* wnd) {
        auto* shown = static_cast<CDialog*>(wnd);
        shown->SetDlgItemText(CParagraphStyleOptionsDlg::kNameEdit, longName.c_str());
        shown->SendMessage(WM_COMMAND, IDOK, 0);
    });
    ASSERT_EQ(options.DoModal(), IDOK);
    EXPECT_EQ(options.m_strName.GetLength(), CParagraphStyleOptionsDlg::kMaxNameLength);
    // The same name as it had is no clash with itself.
    EXPECT_TRUE(options.CheckName("Normal").IsEmpty());
}

TEST_F(ParagraphDialogCommands, ApplyingNoStyleSendsAnUnnamedRecordAndTheListFollowsTheText)
{
    CTextFrame* pFrame = AddEditedFrame();
    CStory& story = *pFrame->GetStory();
    OpenPanel();
    SelectEntry(1);
    Click(panel, CParagraphStylesDlg::kApplyButton);
    EXPECT_EQ(std::string(ParagraphOf(story, 0).styleName), "Normal");
    // Makes the list follow the caret's paragraph, whose style name was just set to Normal.
    panel.SelectCurrentStyle();
    EXPECT_EQ(panel.SendDlgItemMessage(CParagraphStylesDlg::kStyleList, LB_GETCURSEL), 1);
    SelectEntry(0);
    Click(panel, CParagraphStylesDlg::kApplyButton);
    EXPECT_EQ(std::string(ParagraphOf(story, 0).styleName), "");
    // Moves the selection off entry 0 first; otherwise the check below would pass even if
    // SelectCurrentStyle did nothing.
    SelectEntry(1);
    panel.SelectCurrentStyle();
    EXPECT_EQ(panel.SendDlgItemMessage(CParagraphStylesDlg::kStyleList, LB_GETCURSEL), 0);
}

TEST_F(ParagraphDialogCommands, AStyleModifiedThroughItsParagraphDialogIndentsTheTextItIsAppliedTo)
{
    CTextFrame* pFrame = AddEditedFrame();
    CStory& story = *pFrame->GetStory();
    OpenPanel();
    Click(panel, CParagraphStylesDlg::kNewButton);
    SelectEntry(2);
    // The first click opens the Paragraph dialog inside this act, and the second act answers it.
    // Only after that one closes does this act go on to press OK in the options dialog.
    Answer({[](CDialog& options) { Click(options, CParagraphStyleOptionsDlg::kParagraphButton);
                                   Click(options, IDOK); },
            [](CDialog& paragraph) { paragraph.SetDlgItemText(CParagraphDlg::kLeftEdit, "1.5");
                                     Click(paragraph, IDOK); }});
    Click(panel, CParagraphStylesDlg::kModifyButton);
    const ParagraphStyle* pStyle = doc.FindParagraphStyle("Style 1");
    ASSERT_NE(pStyle, nullptr);
    // The style itself holds the indent before it is applied to text: 1.5 * 1440 = 2160 twips.
    EXPECT_EQ(pStyle->paragraph.leftIndent, 2160);
    SelectEntry(2);
    Click(panel, CParagraphStylesDlg::kApplyButton);
    EXPECT_EQ(std::string(ParagraphOf(story, 0).styleName), "Style 1");
    EXPECT_EQ(ParagraphOf(story, 0).leftIndent, 2160);
}

}  // namespace paragraph_dialog_commands_tests
