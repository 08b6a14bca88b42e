// The speller's steps on a text frame. The check walks the story from the spell position through
// this frame's share of it and then through the following frames of the chain; Ignore, Ignore All,
// Change and Change All come back here and move on to the next unknown word, until the finish
// message ends the check.
#include "text/frame/TextFrame.h"

#include <algorithm>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/ObjectView.h"
#include "model/SpellingServices.h"
#include "platform/ui/MessageBox.h"
#include "text/frame/Story.h"
#include "text/frame/SpellCheckSteps.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextEditState.h"
#include "undo/UndoTextEdit.h"

namespace {

const char kFrameSpellFinished[] = "Finished the spelling check";

// Plain A to Z only, whatever the system's language. The same test is handed to CheckWord and
// marks the word ends in FrameSpellMatchesAt.
BOOL FrameSpellIsLetter(char ch)
{
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

char FrameSpellLower(char ch)
{
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

// What the Change-To field may put into a story: tabs and printing characters, never paragraph
// ends or other control characters typed or pasted into the field.
CString FrameSpellStoryChars(LPCSTR text)
{
    CString chars;
    // The cast matters where char is signed: accented characters would be negative there and be
    // dropped as control characters. A null text gives an empty string.
    for (const char* p = text ? text : ""; *p; ++p)
        if (*p == '\t' || static_cast<unsigned char>(*p) >= 32)
            chars += *p;
    return chars;
}

// A whole-word match of the lower-case word at pos, ignoring the text's case.
BOOL FrameSpellMatchesAt(const CString& text, int pos, const CString& word)
{
    const int length = word.GetLength();
    // Keeps the comparison below inside the text.
    if (pos + length > text.GetLength())
        return FALSE;
    for (int i = 0; i < length; ++i)
        if (FrameSpellLower(text[pos + i]) != FrameSpellLower(word[i]))
            return FALSE;
    // Only letters join a word: "cat" is found in "cat's" and "cat9" but not in "cats".
    const BOOL startsWord = pos == 0 || !FrameSpellIsLetter(text[pos - 1]);
    const BOOL endsWord = pos + length >= text.GetLength() || !FrameSpellIsLetter(text[pos + length]);
    return startsWord && endsWord;
}

}  // namespace

// ---- The words --------------------------------------------------------------------------------

int CTextFrame::SpCheckWord()
{
    CStory* pStory = GetStory();
    // The frame's lastChar goes along with the story's whole text, as the text itself does not
    // show where this frame's share ends. Without an edit state or a story the answer is 0.
    return editState && pStory && CSpellCheckSteps::CheckWord(*editState, pStory->text, lastChar, FrameSpellIsLetter);
}

int CTextFrame::IsWordIgnored(int /*nIgnored*/)
{
    return editState && CSpellCheckSteps::IsIgnored(editState->wordUnderCheck);
}

void CTextFrame::SpAddIgnored(int /*nIgnored*/)
{
    CSpellingServices* pServices = CSpellingServices::Find();
    if (!pServices || !editState || editState->wordUnderCheck.IsEmpty())
        return;
    CStringArray& ignored = pServices->GetIgnoredWords();
    const CString& word = editState->wordUnderCheck;
    INT_PTR at = 0;
    // Keeps the list in ascending, case-sensitive order: "cat" goes between "bar" and "foo". The
    // loop stops at the first entry not smaller, so an equal word can only be there, and it is not
    // added twice.
    while (at < ignored.GetSize() && ignored[at].Compare(word) < 0)
        ++at;
    if (at < ignored.GetSize() && ignored[at] == word)
        return;
    ignored.InsertAt(at, word);
}

// ---- The check ----------------------------------------------------------------------------------

int CTextFrame::DoSpellCheck(CObjectView* pView)
{
    redrawMode = 2;
    if (pView)
        pView->SetQuickTextUpdate(TRUE);
    if (!editState) {
        // A check needs the frame edited as the user edits it: caret, caches and view state, not
        // a bare edit state.
        if (!pView || !GetStory())
            return FALSE;
        BeginTextEdit(pView, FALSE);
        // Beginning the edit can leave the frame without an edit state, so it is tested again
        // before the reference below is taken.
        if (!editState)
            return FALSE;
    }
    CTextEditState& edit = *editState;
    // No word under check: this is a new check, which starts where the user left the caret.
    if (edit.wordUnderCheck.IsEmpty()) {
        // A bare caret is charMode 1 with the anchor and the current character equal; anything
        // else counts as a selection. ReplaceSel and FindNextObject use the same rule.
        const BOOL hasSelection = !(edit.charMode == 1 && edit.anchorChar == edit.currentChar);
        edit.spellPosition = hasSelection ? edit.selectionStart : edit.caretIndex;
    }
    // A blank, not an empty string: empty means that no check is running and would make the next
    // call start from the caret again.
    edit.wordUnderCheck = " ";
    edit.secondWord = " ";
    edit.ignoredWords.RemoveAll();
    if (CSpellCheckSteps::PresentNextUnknownWord(
            edit, [this]() { return SpCheckWord(); }, [this]() { return IsWordIgnored(); },
            [this, pView]() {
                if (pView)
                    SetCharSelection(pView);
            }))
        return TRUE;
    // This frame has no further word to show. Emptying the word makes the next DoSpellCheck on it
    // a new check.
    edit.wordUnderCheck.Empty();
    return FALSE;
}

int CTextFrame::ContinueSpellCheck(CObjectView* pView)
{
    // Each pass either stops at an unknown word and returns TRUE, or moves the edit to the next
    // frame of the chain. FALSE means that the check cannot go on: the chain is at its end, the
    // frame has no place in it, or the next frame could not be edited.
    CTextFrame* pFrame = this;
    while (!pFrame->DoSpellCheck(pView)) {
        CStory* pStory = pFrame->GetStory();
        const int index = pFrame->GetChainIndex();
        // In a chain of three frames, index 2 ends the walk.
        if (!pStory || index < 0 || index >= pStory->GetFrameCount() - 1)
            return FALSE;
        pFrame->EditLinkedFrame(pView, index + 1);
        const StoryFrameEntry* pEntry = pStory->GetFrameEntry(index + 1);
        CTextFrame* pNext = pEntry ? pEntry->frame : nullptr;
        if (!pNext || !pNext->editState)
            return FALSE;
        // The check goes on: the next frame's words from its first character.
        pNext->editState->spellPosition = pNext->firstChar;
        // Must not stay empty, or DoSpellCheck would replace the spell position set above with the
        // caret's.
        pNext->editState->wordUnderCheck = " ";
        pFrame = pNext;
    }
    return TRUE;
}

// ---- The speller's buttons ----------------------------------------------------------------------

int CTextFrame::SpIgnore(CObjectView* pView)
{
    if (!editState)
        return FALSE;
    CTextEditState& edit = *editState;
    // The word is inverted on the screen, so inverting it once more clears it. This has to come
    // before the collapse, which gives up the range.
    if (pView && edit.selectionEnd >= edit.selectionStart && edit.anchorChar != edit.currentChar)
        SetSelection(pView, edit.selectionStart, edit.selectionEnd);
    edit.CollapseToStart();
    // Steps over the ignored word: five letters at 120 continue the check at 125.
    edit.spellPosition += edit.wordUnderCheck.GetLength();
    if (!ContinueSpellCheck(pView))
        AfxMessageBox(kFrameSpellFinished, MB_OK);
    return TRUE;
}

int CTextFrame::SpIgnoreAll(CObjectView* pView)
{
    if (!editState || editState->wordUnderCheck.IsEmpty())
        return FALSE;
    // The word goes into the list first, because SpIgnore moves on at once and puts another word
    // in wordUnderCheck.
    SpAddIgnored();
    return SpIgnore(pView);
}

int CTextFrame::SpIgnoreAll2(CObjectView* pView)
{
    return SpIgnoreAll(pView);
}

int CTextFrame::SpChange(CObjectView* pView)
{
    CSpellingServices* pServices = CSpellingServices::Find();
    // Without the speller there is no Change-To text, and the word must not simply go.
    if (!editState || !pServices)
        return FALSE;
    // Works on the selection, not on wordUnderCheck. An empty Change-To text deletes the selected
    // word.
    ReplaceSel(pView, pServices->GetChangeToText());
    // The spell position stays at the word's start, so the replacement is checked in its turn.
    if (!ContinueSpellCheck(pView))
        AfxMessageBox(kFrameSpellFinished, MB_OK);
    return TRUE;
}

int CTextFrame::SpChangeNext(CObjectView* pView)
{
    return SpChangeAll(pView);
}

int CTextFrame::SpChangeAll(CObjectView* pView)
{
    CSpellingServices* pServices = CSpellingServices::Find();
    // The single blank stands for a check without a found word and must not be replaced throughout
    // the text.
    if (!editState || !pServices || editState->wordUnderCheck.IsEmpty() || editState->wordUnderCheck == " ")
        return FALSE;
    // A copy, as the edit state that holds the word may be gone after ChangeAllInObject.
    const CString word = editState->wordUnderCheck;
    const CString replacement = pServices->GetChangeToText();
    if (replacement.IsEmpty())
        return FALSE;
    findTarget = this;
    pServices->ChangeAllInObject(pView, this, word, replacement);
    // The replacing may have ended the edit. It is begun again at this frame's place in the chain;
    // if that fails, the result is still TRUE, as the changes are made.
    if (!editState) {
        const int index = GetChainIndex();
        if (index >= 0)
            EditLinkedFrame(pView, index);
        if (!editState)
            return TRUE;
        editState->wordUnderCheck = word;
    }
    // Taken only now, since a reference from before the replacing could point to an edit state
    // that no longer exists.
    CTextEditState& edit = *editState;
    edit.selectionStart = edit.spellPosition;
    edit.CollapseToStart();
    edit.caretIndex = edit.selectionStart;
    if (!ContinueSpellCheck(pView))
        AfxMessageBox(kFrameSpellFinished, MB_OK);
    return TRUE;
}

// ---- Replacing and finding ----------------------------------------------------------------------

void CTextFrame::InsertPlainChars(CStory& story, int position, const CString& chars)
{
    // Text, character entries, run length and paragraph count must grow together. The run and the
    // paragraph are looked up before the text changes, while the position still fits them. Three
    // characters put into a run of 20 make it 23. The story must have at least one run and one
    // paragraph record, which ReplaceSel checks.
    const int length = chars.GetLength();
    const int run = story.GetRunIndex(position);
    const int paragraph = ParaRecordAt(story, position, nullptr);
    story.text = story.text.Left(position) + chars + story.text.Mid(position);
    InsertCharEntries(story, position, length);
    static_cast<CharFormat*>(story.runs[run])->length += length;
    int ends = 0;
    for (int i = 0; i < length; ++i)
        if (chars[i] == CStory::kParagraphEnd)
            ++ends;
    static_cast<ParaFormat*>(story.paragraphs[paragraph])->paragraphCount += ends;
}

void CTextFrame::ReplaceSel(CObjectView* pView, LPCSTR text)
{
    CStory* pStory = GetStory();
    if (!editState || !pStory || pStory->runs.GetSize() == 0 || pStory->paragraphs.GetSize() == 0)
        return;
    const CString chars = FrameSpellStoryChars(text);
    CTextEditState& edit = *editState;
    const BOOL hasSelection = !(edit.charMode == 1 && edit.anchorChar == edit.currentChar);
    // With nothing to remove or insert, it leaves before an undo step is recorded.
    if (!hasSelection && chars.IsEmpty())
        return;
    // The record is made before the first change to the story; without one the story is left
    // alone.
    CUndoTextEdit* pRecord = RecordWholeStory(pView, GetCaretCharIndex());
    if (!pRecord)
        return;
    PushEditRecord(pView, pRecord);
    int position = hasSelection ? edit.selectionStart : edit.caretIndex;
    // The replacement takes the format of the first character it replaces.
    const CharFormat firstFormat = *static_cast<CharFormat*>(pStory->runs[pStory->GetRunIndex(position)]);
    if (hasSelection && edit.PrepareDeletion(pStory->GetTextLength())) {
        // PrepareDeletion may have moved the selection, so the start is read again.
        position = edit.selectionStart;
        RemoveRangeFormats();
        // The selection's end is included, hence the + 1: removing 2 to 4 from "a cat sat" leaves
        // the two blanks side by side.
        pStory->text = pStory->text.Left(edit.selectionStart) + pStory->text.Mid(edit.selectionEnd + 1);
        if (pStory->GetTextLength() == 1)
            ResetStoryContent(*pStory);
        FitCharArrays(*pStory);
    }
    // Insertion stays in front of the story's last character: with six characters left, position 6
    // becomes 5.
    position = std::max(0, std::min(position, pStory->GetTextLength() - 1));
    if (!chars.IsEmpty())
        InsertPlainChars(*pStory, position, chars);
    // The inserted characters first joined the run found at the position, whose format may differ
    // from that of the replaced text.
    if (hasSelection && !chars.IsEmpty())
        FormatInsertedChars(*pStory, position, chars.GetLength(), firstFormat);
    FinishPaste(pView, position, chars.GetLength());
}

void CTextFrame::FormatInsertedChars(CStory& story, int position, int length, const CharFormat& format)
{
    // The front is split first: splitting there later could add a run before "after" and make that
    // index wrong. The runs from first up to, but not including, after then cover exactly the
    // inserted characters.
    const int first = story.SplitRunAt(position);
    const int after = story.SplitRunAt(position + length);
    if (first < 0 || after < 0)
        return;
    for (int i = first; i < after; ++i) {
        CharFormat& run = *static_cast<CharFormat*>(story.runs[i]);
        // Assigning the format overwrites the length too, so the run's own length is saved and put
        // back; the run lengths must go on matching the text.
        const LONG count = run.length;
        run = format;
        run.length = count;
    }
    // Merging waits until the loop is done, as it can change the run indexes the loop relies on.
    story.MergeRuns(nullptr);
}

BOOL CTextFrame::FindNextObject(CTelvaObj** ppObj, CObjectView* pView, LPCSTR text)
{
    CStory* pStory = GetStory();
    const CString word = text ? CString(text) : CString();
    if (!pStory || word.IsEmpty())
        return FALSE;
    int from = 0;
    if (editState) {
        const CTextEditState& edit = *editState;
        const BOOL hasSelection = !(edit.charMode == 1 && edit.anchorChar == edit.currentChar);
        // Starts after the selection, so repeated calls move from match to match; without an edit
        // state the search starts at 0.
        from = hasSelection ? edit.selectionEnd + 1 : edit.caretIndex;
    }
    const CString& story = pStory->text;
    int found = -1;
    // Searches the story's whole remaining text, past this frame's share, and does not wrap round
    // to the beginning.
    for (int pos = std::max(from, 0); pos + word.GetLength() <= story.GetLength(); ++pos) {
        if (FrameSpellMatchesAt(story, pos, word)) {
            found = pos;
            break;
        }
    }
    if (found < 0)
        return FALSE;
    CTextFrame* pFrame = this;
    // The match may lie in another frame of the chain; the edit then moves there, and that frame
    // is the one reported.
    const int holder = FindFrameHolding(*pStory, found);
    if (holder >= 0 && holder != GetChainIndex()) {
        EditLinkedFrameAt(pView, holder, found);
        const StoryFrameEntry* pEntry = pStory->GetFrameEntry(holder);
        if (pEntry && pEntry->frame)
            pFrame = pEntry->frame;
    }
    // Without an edit state there is nothing to hold the selection, and *ppObj stays as it was.
    if (!pFrame->editState)
        return FALSE;
    pFrame->editState->SelectRange(found, word.GetLength());
    pFrame->editState->caretIndex = found;
    if (ppObj)
        *ppObj = pFrame;
    return TRUE;
}
