// The typed character that waited for the redraw goes into the story: the paragraph records
// and the run at the caret take it as the keyboard left them in the edit state.
#include "text/frame/TextFrame.h"

#include <algorithm>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/StoryDefaults.h"
#include "text/frame/Story.h"
#include "text/frame/TextEditState.h"

namespace {

constexpr BYTE kSymbolCharSet = 2;

CharFormat* TypingRunAt(const CStory& story, int index)
{
    return static_cast<CharFormat*>(story.runs[index]);
}

// The format a character typed beside a symbol run takes: the first later run of a text
// character set, else the nearest earlier one (run 0 is not looked at), else the default.
CharFormat TypingFormatBesideSymbols(const CStory& story, int symbolRun)
{
    for (int i = symbolRun + 1; i < story.runs.GetSize(); ++i)
        if (TypingRunAt(story, i)->charSet != kSymbolCharSet)
            return *TypingRunAt(story, i);
    for (int i = symbolRun - 1; i > 0; --i)
        if (TypingRunAt(story, i)->charSet != kSymbolCharSet)
            return *TypingRunAt(story, i);
    const CStoryDefaults* pDefaults = CStoryDefaults::Find();
    return pDefaults ? pDefaults->GetDefaultCharFormat() : CharFormat();
}

int TypingRunIndexOf(const CStory& story, const CharFormat* pRun)
{
    for (int i = 0; i < story.runs.GetSize(); ++i)
        if (TypingRunAt(story, i) == pRun)
            return i;
    return -1;
}

}  // namespace

void CTextFrame::InsertPendingIntoStory(BOOL bPlainFrame)
{
    CStory* pStory = GetStory();
    if (!pStory || !editState)
        return;
    CTextEditState& edit = *editState;
    const int length = pStory->GetTextLength();
    edit.caretIndex = std::max<LONG>(0, std::min<LONG>(edit.caretIndex, length - 1));
    if (TypingRunIndexOf(*pStory, edit.typingRun) < 0 ||
        std::find(pStory->paragraphs.GetData(), pStory->paragraphs.GetData() + pStory->paragraphs.GetSize(),
                  edit.caretParagraph) == pStory->paragraphs.GetData() + pStory->paragraphs.GetSize())
        RefreshTypingFormats();
    const char ch = edit.pendingChar;
    if (ch == CStory::kParagraphEnd)
        CountTypedParagraphEnd(bPlainFrame);
    if (bPlainFrame)
        LeaveSymbolRunForTyping();
    pStory->text.Insert(edit.caretIndex, ch);
    InsertCharEntries(*pStory, edit.caretIndex, 1);
    ++edit.caretIndex;
    if (edit.typingRun)
        ++edit.typingRun->length;
}

void CTextFrame::CountTypedParagraphEnd(BOOL bPlainFrame)
{
    CStory* pStory = GetStory();
    CTextEditState& edit = *editState;
    if (!edit.caretParagraph)
        return;
    if (!bPlainFrame || edit.caretParagraph->dropCapLines == 0) {
        ++edit.caretParagraph->paragraphCount;
        return;
    }
    // The new paragraph must not inherit the drop capital: the record splits after the
    // paragraph the end is typed into.
    int indexInRecord = 0;
    const int record = ParaRecordAt(*pStory, edit.caretIndex, &indexInRecord);
    ParaFormat* pPara = static_cast<ParaFormat*>(pStory->paragraphs[record]);
    ParaFormat* pRest = new ParaFormat(*pPara);
    pRest->paragraphCount = pPara->paragraphCount - indexInRecord;
    pRest->dropCapLines = 0;
    pPara->paragraphCount = indexInRecord + 1;
    pStory->paragraphs.InsertAt(record + 1, pRest);
}

void CTextFrame::LeaveSymbolRunForTyping()
{
    CStory* pStory = GetStory();
    CTextEditState& edit = *editState;
    const int symbolRun = TypingRunIndexOf(*pStory, edit.typingRun);
    if (symbolRun < 0 || edit.typingRun->charSet != kSymbolCharSet)
        return;
    CharFormat* pNew = new CharFormat(TypingFormatBesideSymbols(*pStory, symbolRun));
    pNew->length = 0;
    const int runStart = pStory->GetRunsLength(symbolRun);
    const int runEnd = runStart + edit.typingRun->length;
    int at = symbolRun;
    if (edit.caretIndex > runStart && edit.caretIndex < runEnd) {
        CharFormat* pBefore = new CharFormat(*edit.typingRun);
        pBefore->length = edit.caretIndex - runStart;
        edit.typingRun->length -= pBefore->length;
        pStory->runs.InsertAt(symbolRun, pBefore);
        at = symbolRun + 1;
    } else if (edit.caretIndex >= runEnd) {
        at = symbolRun + 1;
    }
    pStory->runs.InsertAt(at, pNew);
    edit.typingRun = pNew;
}
