// The spelling commands of a real view in the program's main frame: the Speller opened beside
// the edited object with its decision buttons off, each command code handed to the edited
// object's step (and dropped when no single object's text is edited), Close deleting the
// Speller, and the application's services filling it with a word and its suggestions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ProgramSpellingServices.h"
#include "core/CharFormat.h"
#include "app/TelvaApp.h"
#include "dialogs/SpellerDlg.h"
#include "model/CurrentTool.h"
#include "model/SpellingServices.h"
#include "model/TelvaDoc.h"
#include "model/UndoStack.h"
#include "platform/ui/MessageBox.h"
#include "tests/app/MainFrameWithDocument.h"
#include "tests/text/variants/TableTestSupport.h"
#include "text/frame/TextEditState.h"
#include "text/variants/OTTextComp.h"
#include "text/variants/RoTextBlock.h"
#include "text/variants/Table.h"

namespace telva_view_spelling_tests {

namespace {

// An object whose text counts as edited, logging the spelling steps the view asks of it.
class SpellLoggingObject : public CTelvaObj {
public:
    explicit SpellLoggingObject(const CRect& rect) : CTelvaObj(rect) {}
    // Says yes whatever the tool, so when a command is dropped the view's own conditions have
    // stopped it.
    BOOL IsEditingText(CObjectView*) override { return TRUE; }
    // The answer tells the view whether an unknown word was found: 1 leaves the check waiting for
    // a decision, 0 ends it with the finishing message.
    int DoSpellCheck(CObjectView*) override { return Log("check", checkAnswer); }
    int SpChange(CObjectView*) override { return Log("change", 1); }
    int SpChangeAll(CObjectView*) override { return Log("change all", 1); }
    int SpIgnore(CObjectView*) override { return Log("ignore", 1); }
    int SpIgnoreAll(CObjectView*) override { return Log("ignore all", 1); }
    void SpSuggest(int) override { Log("suggest", 0); }

    // Steps are kept in call order, so a comparison of the whole list also catches extra or
    // swapped calls.
    int Log(const char* step, int answer)
    {
        steps.emplace_back(step);
        return answer;
    }
    std::vector<std::string> steps;
    int checkAnswer = 1;
};

class ViewSpelling : public ::testing::Test {
protected:
    void SetUp() override
    {
        CMultiDocTemplate* docTemplate = nullptr;
        // Fills in main, doc and view. If it fails, SetUp returns here, before the null pointers
        // are used.
        ASSERT_NO_FATAL_FAILURE(OpenMainFrameWithDocument(app, main, docTemplate, doc, view));
        CSpellingServices::Register(&CProgramSpellingServices::Instance());
        // Answers message boxes at once and keeps their text, so no box waits for a user and a
        // test can tell when the check reported its end.
        SetMessageBoxAnswer([this](LPCSTR text, LPCSTR, UINT) {
            messages.emplace_back(text);
            return IDOK;
        });
        pObj = new SpellLoggingObject(CRect(1440, 1440, 4320, 2880));
        doc->Add(pObj);
        view->AddToSelectionList(pObj);
        // Decision codes are dropped unless the text tool is current, so the tests start with it.
        CCurrentTool::Set(CCurrentTool::kEditTextTool);
    }
    void TearDown() override
    {
        // Tool, message box answer and services are set outside this fixture and would outlast it,
        // and the answer holds a pointer to the fixture. They are put back before the frame
        // closes.
        CCurrentTool::Set(CCurrentTool::kSelectTool);
        SetMessageBoxAnswer(nullptr);
        CSpellingServices::Register(nullptr);
        CloseMainFrameWithDocument(app, main, doc);
    }
    // Null when no Speller is open. The pointer is read from the frame at each call because Close
    // deletes the dialog, and a kept one would dangle.
    CSpellerDlg* Speller() { return dynamic_cast<CSpellerDlg*>(main->m_pSpellerDialog); }
    // TRUE only if all four buttons are on; FALSE means that at least one is off. The Speller must
    // be open.
    BOOL DecisionButtonsEnabled()
    {
        BOOL all = TRUE;
        for (int id : {CSpellerDlg::kIgnoreButton, CSpellerDlg::kIgnoreAllButton, CSpellerDlg::kChangeButton,
                       CSpellerDlg::kChangeAllButton})
            all = all && Speller()->GetDlgItem(id)->IsWindowEnabled();
        return all;
    }
    // Goes straight to the view with the code in wParam, passing the dialog by; Press takes the
    // way through the dialog's button instead.
    void Send(int code) { EXPECT_EQ(view->SendMessage(WM_SPELLER_COMMAND, static_cast<WPARAM>(code), 0), 0); }
    // A 2 x 2 table of the given cell texts in place of the logging object, edited in its first
    // cell, with the Speller open beside it.
    CTable& SpellTable(std::initializer_list<const char*> texts)
    {
        // Misspellings such as qick and fxo are left out of the dictionary, so the check stops at
        // them.
        for (const char* word : {"the", "quick", "fox", "and"})
            app.m_dictionary.AddWord(word);
        // Remove takes the logging object out without deleting it, which leaves the delete to the
        // caller.
        doc->Remove(pObj);
        delete pObj;
        pObj = nullptr;
        auto* pTable = new CTable(CRect(1440, 1440, 7200, 4320), 2, 2);
        // The cells have to exist before GetCell is used below; a 2 x 2 table has room for four
        // texts.
        pTable->CreateCells(view);
        int i = 0;
        for (const char* text : texts) {
            COTTextComp* pCell = pTable->GetCell(i++);
            pCell->m_strText = CString(text) + "\r";
            // The first run has to cover the whole text with its closing return: "fox" and the
            // return make 4.
            static_cast<CharFormat*>(pCell->m_charRuns[0])->length = pCell->m_strText.GetLength();
        }
        doc->Add(pTable);
        CObList selection;
        selection.AddTail(pTable);
        view->SetSelectionList(selection);
        // Editing starts before the command is given, so the Speller finds a table whose text is
        // being edited.
        pTable->BeginTextEdit(view, FALSE);
        view->OnToolsSpCheckObject();
        EXPECT_NE(Speller(), nullptr);
        return *pTable;
    }
    void Press(int button)
    {
        // The message a real click would send: button id and BN_CLICKED in wParam, the button's
        // window in lParam. The dialog's own handler runs and passes the command on.
        Speller()->SendMessage(WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                               reinterpret_cast<LPARAM>(Speller()->GetDlgItem(button)->GetSafeHwnd()));
    }
    CString Shown()
    {
        CString shown;
        Speller()->GetDlgItemText(CSpellerDlg::kNotInDictionary, shown);
        return shown;
    }

    CTelvaApp app;
    CMainFrame* main = nullptr;
    CTelvaDoc* doc = nullptr;
    CTelvaView* view = nullptr;
    SpellLoggingObject* pObj = nullptr;
    std::vector<std::string> messages;
};

}  // namespace

TEST_F(ViewSpelling, SpellCheckObjectOpensOneSpellerWithOnlyStartOffered)
{
    view->OnToolsSpCheckObject();
    CSpellerDlg* pSpeller = Speller();
    ASSERT_NE(pSpeller, nullptr);
    ASSERT_NE(pSpeller->GetSafeHwnd(), nullptr);
    CString caption;
    pSpeller->GetWindowText(caption);
    EXPECT_STREQ(caption, "Speller: ");
    EXPECT_FALSE(DecisionButtonsEnabled());
    EXPECT_TRUE(pSpeller->GetDlgItem(CSpellerDlg::kStartButton)->IsWindowEnabled());
    EXPECT_TRUE(pObj->steps.empty()) << "the command does not start the check";
    // Again while it exists: the same Speller, its buttons as they were.
    pSpeller->EnableDecisionButtons(TRUE);
    view->OnToolsSpCheckObject();
    EXPECT_EQ(Speller(), pSpeller);
    EXPECT_TRUE(DecisionButtonsEnabled());
    // Close deletes it; the next command makes a fresh one.
    Send(CSpellerDlg::kCancel);
    // The frame's pointer must be cleared along with the deletion, since the next command decides
    // by it whether to make a new Speller.
    EXPECT_EQ(main->m_pSpellerDialog, nullptr);
    view->OnToolsSpCheckObject();
    ASSERT_NE(Speller(), nullptr);
    EXPECT_FALSE(DecisionButtonsEnabled());
}

TEST_F(ViewSpelling, EachCodeReachesTheEditedObjectsStep)
{
    view->OnToolsSpCheckObject();
    ASSERT_NE(Speller(), nullptr);
    Speller()->m_strChangeTo.Empty();
    // UpdateData(FALSE) copies the members into the controls, so the Change To field on screen is
    // empty as well.
    Speller()->UpdateData(FALSE);
    // Change and Change All wait for a Change-To text; Add and unknown codes do nothing.
    const std::vector<int> codes = {CSpellerDlg::kIgnore, CSpellerDlg::kIgnoreAll, CSpellerDlg::kChange,
                                    CSpellerDlg::kChangeAll,  CSpellerDlg::kAdd,       CSpellerDlg::kSuggest,
                                    3,                        256};
    for (int code : codes)
        Send(code);
    // Eight codes were sent and three steps remain: the two changes lack a text, and Add, 3 and
    // 256 lead to no step.
    EXPECT_EQ(pObj->steps, (std::vector<std::string>{"ignore", "ignore all", "suggest"}));
    pObj->steps.clear();
    Speller()->m_strChangeTo = "word";
    Speller()->UpdateData(FALSE);
    Send(CSpellerDlg::kChange);
    Send(CSpellerDlg::kChangeAll);
    EXPECT_EQ(pObj->steps, (std::vector<std::string>{"change", "change all"}));
    // Without text editing every decision is dropped.
    pObj->steps.clear();
    // The object still reports its text as edited; changing the tool is enough to have the
    // decisions dropped.
    CCurrentTool::Set(CCurrentTool::kSelectTool);
    for (int code : {CSpellerDlg::kIgnore, CSpellerDlg::kIgnoreAll, CSpellerDlg::kChange, CSpellerDlg::kChangeAll})
        Send(code);
    EXPECT_TRUE(pObj->steps.empty());
    EXPECT_NE(Speller(), nullptr) << "the Speller stays open";
}

TEST_F(ViewSpelling, StartOnATextWithoutUnknownWordsFinishesAtOnce)
{
    view->OnToolsSpCheckObject();
    // Zero stands for a text in which no unknown word is left.
    pObj->checkAnswer = 0;
    Send(CSpellerDlg::kStart);
    EXPECT_EQ(pObj->steps, (std::vector<std::string>{"check"}));
    EXPECT_EQ(messages, (std::vector<std::string>{"Finished the spelling check"}));
    EXPECT_FALSE(DecisionButtonsEnabled());
}

TEST_F(ViewSpelling, TheServicesShowAWordWithItsSuggestionsAndClearItAtTheEnd)
{
    for (const char* word : {"tea", "tee", "ten", "the", "cat"})
        app.m_dictionary.AddWord(word);
    view->OnToolsSpCheckObject();
    CSpellerDlg& speller = *Speller();
    CSpellingServices& services = *CSpellingServices::Find();
    EXPECT_TRUE(services.IsDictionaryWord("cat"));
    // The lookup itself distinguishes case: with only "cat" entered, "Cat" is not a dictionary
    // word.
    EXPECT_FALSE(services.IsDictionaryWord("Cat"));
    services.ShowMisspelledWord("teh");
    EXPECT_TRUE(DecisionButtonsEnabled());
    CString shown;
    speller.GetDlgItemText(CSpellerDlg::kNotInDictionary, shown);
    EXPECT_STREQ(shown, "teh");
    // Showing a word also fills Change To with a suggestion, so Change can be pressed without
    // typing.
    EXPECT_STREQ(services.GetChangeToText(), "the");
    // Four of the five words are offered; "cat" is too far from "teh" to be listed.
    ASSERT_EQ(speller.m_suggestionList.GetCount(), 4);
    CString last;
    speller.m_suggestionList.GetText(3, last);
    EXPECT_STREQ(last, "tee");
    // What the user types into Change To is what Change uses.
    speller.SetDlgItemText(CSpellerDlg::kChangeTo, "tea");
    // Read from the field as typed, without an UpdateData call in between.
    EXPECT_STREQ(services.GetChangeToText(), "tea");
    services.ClearMisspelledWord();
    speller.GetDlgItemText(CSpellerDlg::kNotInDictionary, shown);
    EXPECT_STREQ(shown, "");
    EXPECT_STREQ(services.GetChangeToText(), "");
    EXPECT_EQ(speller.m_suggestionList.GetCount(), 0);
    // Clearing empties the word, Change To and the list, but does not touch the buttons.
    EXPECT_TRUE(DecisionButtonsEnabled()) << "the buttons stay on after the end of a check";
}

TEST_F(ViewSpelling, ASuggestionPickedBecomesChangeToAndADoubleClickChangesAtOnce)
{
    for (const char* word : {"tea", "tee", "ten", "the"})
        app.m_dictionary.AddWord(word);
    view->OnToolsSpCheckObject();
    CSpellerDlg& speller = *Speller();
    CSpellingServices::Find()->ShowMisspelledWord("teh");
    const HWND list = speller.m_suggestionList.GetSafeHwnd();
    // SetCurSel does not notify the parent window, so the message that a user's click would cause
    // is sent by hand.
    auto notify = [&](WORD code) {
        speller.SendMessage(WM_COMMAND, MAKEWPARAM(CSpellerDlg::kSuggestionList, code), reinterpret_cast<LPARAM>(list));
    };
    speller.m_suggestionList.SetCurSel(2);
    notify(LBN_SELCHANGE);
    CString changeTo;
    speller.GetDlgItemText(CSpellerDlg::kChangeTo, changeTo);
    EXPECT_STREQ(changeTo, "tea");
    // A single click only fills Change To; the text is left alone until a decision is made.
    EXPECT_TRUE(pObj->steps.empty());
    speller.m_suggestionList.SetCurSel(3);
    notify(LBN_DBLCLK);
    // The double click has to put the picked word into Change To before the change runs, since the
    // change takes its text from there.
    EXPECT_STREQ(speller.m_strChangeTo, "tee");
    EXPECT_EQ(pObj->steps, (std::vector<std::string>{"change"}));
}

TEST_F(ViewSpelling, ChangeWithAnEmptiedChangeToLeavesTheWordAsItIs)
{
    // A text block as the frame tool makes it, checked through the Speller's own buttons.
    for (const char* word : {"the", "quick", "fox"})
        app.m_dictionary.AddWord(word);
    doc->Remove(pObj);
    delete pObj;
    pObj = nullptr;
    auto* block = new CRoTextBlock(CRect(1440, 1440, 7200, 4320));
    block->m_strText = "The qick fox\r";
    // Thirteen characters with the closing return; the run must span them all.
    static_cast<CharFormat*>(block->m_charRuns[0])->length = block->m_strText.GetLength();
    doc->Add(block);
    CObList selection;
    selection.AddTail(block);
    view->SetSelectionList(selection);
    block->BeginTextEdit(view, FALSE);
    view->OnToolsSpCheckObject();
    ASSERT_NE(Speller(), nullptr);
    CSpellerDlg& speller = *Speller();
    auto press = [&](int button) {
        speller.SendMessage(WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                            reinterpret_cast<LPARAM>(speller.GetDlgItem(button)->GetSafeHwnd()));
    };
    // Stops at "qick". The capitalised "The" passes although the dictionary holds only "the", so
    // the check is more lenient than the plain lookup.
    press(CSpellerDlg::kStartButton);
    ASSERT_NE(block->m_pTEP, nullptr);
    // Counted after the start, so that only what the Change buttons add is compared.
    const int undoSteps = doc->GetUndoStack().GetUndoCount();
    for (int button : {CSpellerDlg::kChangeButton, CSpellerDlg::kChangeAllButton}) {
        SCOPED_TRACE(button);
        // Emptied on each pass, as a word being shown may have put a suggestion there.
        speller.SetDlgItemText(CSpellerDlg::kChangeTo, "");
        press(button);
        EXPECT_STREQ(block->m_strText, "The qick fox\r");
        // "The " takes places 0 to 3, so the word runs from 4 to 7. The end is the last selected
        // character, not the one after it.
        EXPECT_EQ(block->m_pTEP->selectionStart, 4);
        EXPECT_EQ(block->m_pTEP->selectionEnd, 7) << "the word stays selected";
        CString shown;
        speller.GetDlgItemText(CSpellerDlg::kNotInDictionary, shown);
        EXPECT_STREQ(shown, "qick") << "and shown, waiting for a decision";
        EXPECT_EQ(doc->GetUndoStack().GetUndoCount(), undoSteps) << "nothing to undo";
    }
    // The check is still waiting at the word, so it must not have reported its end.
    EXPECT_TRUE(messages.empty());
    // With a Change-To text, the same button changes the word.
    speller.SetDlgItemText(CSpellerDlg::kChangeTo, "quick");
    // After the change the check goes on by itself; "fox" is known, so it reaches the end and
    // reports it.
    press(CSpellerDlg::kChangeButton);
    EXPECT_STREQ(block->m_strText, "The quick fox\r");
    EXPECT_EQ(messages, (std::vector<std::string>{"Finished the spelling check"}));
}

// Change through a table: each unknown word in turn, cell after cell, and the end message only
// once the last cell is checked.
TEST_F(ViewSpelling, ChangeWalksTheTableCellsAndFinishesAfterTheLast)
{
    CTable& table = SpellTable({"The qick fox", "fox", "and fxo", "fox"});
    Press(CSpellerDlg::kStartButton);
    EXPECT_STREQ(Shown(), "qick");
    EXPECT_EQ(table.m_nCurCell, 0);
    Speller()->SetDlgItemText(CSpellerDlg::kChangeTo, "quick");
    Press(CSpellerDlg::kChangeButton);
    // Cell 1 holds nothing unknown and is passed over, so one press leads from cell 0 to cell 2.
    EXPECT_EQ(table.m_nCurCell, 2);
    EXPECT_STREQ(Shown(), "fxo");
    EXPECT_TRUE(messages.empty());
    Speller()->SetDlgItemText(CSpellerDlg::kChangeTo, "fox");
    // Cell 3 has no unknown word, so this press also ends the check: the message appears once, not
    // once for each cell.
    Press(CSpellerDlg::kChangeButton);
    EXPECT_EQ(table_test_support::CellTexts(table), (std::vector<std::string>{"The quick fox\r", "fox\r", "and fox\r", "fox\r"}));
    EXPECT_EQ(messages, (std::vector<std::string>{"Finished the spelling check"}));
}

// Change All replaces the word through the rest of its cell whatever its case; the check then
// goes on into the later cells, where the word is shown again, and finishes after the last.
TEST_F(ViewSpelling, ChangeAllInATableCellMatchesTheWordInAnyCase)
{
    CTable& table = SpellTable({"qick fox Qick and QICK", "fox", "fox Qick", "fox"});
    Press(CSpellerDlg::kStartButton);
    EXPECT_STREQ(Shown(), "qick");
    Speller()->SetDlgItemText(CSpellerDlg::kChangeTo, "quick");
    Press(CSpellerDlg::kChangeAllButton);
    // The replacement is put in as typed: "Qick" and "QICK" both become "quick" and lose their
    // capitals.
    EXPECT_STREQ(table.GetCell(0)->m_strText, "quick fox quick and quick\r");
    // Change All stopped at the end of cell 0. The "Qick" in cell 2 is still there and needs a
    // decision of its own.
    EXPECT_EQ(table.m_nCurCell, 2);
    // The cell holds "Qick", but the Speller shows the word in lower case.
    EXPECT_STREQ(Shown(), "qick");
    EXPECT_TRUE(messages.empty());
    // Nothing is typed this time, so Change To must already hold "quick" when the word is shown.
    Press(CSpellerDlg::kChangeAllButton);
    EXPECT_EQ(table_test_support::CellTexts(table),
              (std::vector<std::string>{"quick fox quick and quick\r", "fox\r", "fox quick\r", "fox\r"}));
    EXPECT_EQ(messages, (std::vector<std::string>{"Finished the spelling check"}));
}

}  // namespace telva_view_spelling_tests
