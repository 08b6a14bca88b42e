// The character typed in the middle of a text block goes into the text: at the caret, with a
// kerning slot of 0 and one more character in the typing run. A character typed into a run of
// the symbol character set would come out as a symbol, so it gets a run of its own in the format
// of the nearest run that is not of that set. Text is single-byte code page 1252, which has no
// lead bytes: every character is one byte here.
#include "text/blocks/OTTextBlock.h"

#include <algorithm>
#include <memory>

#include "core/CharFormat.h"
#include "core/FormatRecordArrays.h"
#include "core/ParaFormat.h"
#include "model/TextBlockDefaults.h"
#include "text/frame/TextEditState.h"

const CharFormat* COTTextBlock::FindNonSymbolRun(int nRunIndex) const
{
    const int runs = static_cast<int>(m_charRuns.GetSize());
    const auto runAt = [this](int i) { return static_cast<const CharFormat*>(m_charRuns[i]); };
    for (int i = std::max(nRunIndex, 0); i < runs; ++i)
        if (runAt(i)->charSet != SYMBOL_CHARSET)
            return runAt(i);
    // Backwards the first run is not looked at.
    for (int i = std::min(nRunIndex, runs) - 1; i >= 1; --i)
        if (runAt(i)->charSet != SYMBOL_CHARSET)
            return runAt(i);
    return nullptr;
}

int COTTextBlock::FindTypingRunIndex()
{
    CTextEditState& edit = *m_pTEP;
    for (INT_PTR i = 0; i < m_charRuns.GetSize(); ++i)
        if (m_charRuns[i] == edit.typingRun)
            return static_cast<int>(i);
    // A run that left the block meanwhile is never written to: the caret's run stands in.
    const int run = std::clamp(GetCaretRunIndex(edit.caretIndex), 0, static_cast<int>(m_charRuns.GetSize()) - 1);
    edit.typingRun = static_cast<CharFormat*>(m_charRuns[run]);
    return run;
}

CharFormat* COTTextBlock::PrepareTypingRun()
{
    CTextEditState& edit = *m_pTEP;
    if (m_charRuns.GetSize() == 0)
        return nullptr;
    const int typingRun = FindTypingRunIndex();
    if (edit.typingRun->charSet != SYMBOL_CHARSET)
        return edit.typingRun;
    std::unique_ptr<CharFormat> pNew;
    const CharFormat* pModel = FindNonSymbolRun(typingRun);
    pNew.reset(NewRecordCopy(pModel ? *pModel : CTextBlockDefaults::Get().GetDefaultCharFormat()));
    if (!pNew)
        return edit.typingRun;
    pNew->length = 0;
    // The new run goes exactly where the character goes: between the two halves of the run that
    // holds the caret's position, or before that run when the caret is at its start. (Placed
    // before the typing run instead, a caret at a symbol run's end would give the symbol run's
    // first character the new format and the typed one the symbol's.)
    const int position = edit.caretIndex;
    int insertAt = static_cast<int>(m_charRuns.GetSize());
    if (position < m_strText.GetLength()) {
        const int holder = GetCharRunIndex(position);
        const int offset = GetCharRunOffset(position);
        insertAt = holder;
        if (offset > 0) {
            CharFormat* pHolder = static_cast<CharFormat*>(m_charRuns[holder]);
            CharFormat* pHead = NewRecordCopy(*pHolder);
            if (!pHead)
                return edit.typingRun;
            pHead->length = offset;
            pHolder->length -= offset;
            m_charRuns.InsertAt(holder, pHead);
            insertAt = holder + 1;
        }
    }
    m_charRuns.InsertAt(insertAt, pNew.get());
    edit.typingRun = pNew.release();
    return edit.typingRun;
}

void COTTextBlock::InsertPendingChar(BOOL bOwnSymbolRun)
{
    CTextEditState& edit = *m_pTEP;
    const int position = std::clamp<int>(edit.caretIndex, 0, m_strText.GetLength());
    if (edit.pendingChar == '\r' && edit.caretParagraph)
        ++edit.caretParagraph->paragraphCount;
    CharFormat* pRun = nullptr;
    if (bOwnSymbolRun)
        pRun = PrepareTypingRun();
    else if (m_charRuns.GetSize() > 0)
        pRun = static_cast<CharFormat*>(m_charRuns[FindTypingRunIndex()]);
    m_strText.Insert(position, edit.pendingChar);
    m_charExtra.InsertAt(std::min<INT_PTR>(position, m_charExtra.GetSize()), LONG{});
    edit.caretIndex = position + 1;
    if (pRun)
        ++pRun->length;
}
