// Replace on an artistic text being edited: the selection replaced by a text in the style of the
// run it starts in, the glyphs built again, once or for every match.
#include <algorithm>
#include <cstring>
#include <memory>

#include "core/CharFormat.h"
#include "model/ObjectView.h"
#include "text/artistic/ArtTextEditState.h"
#include "text/artistic/ArtisticTextBlock.h"
#include "text/artistic/GlyphOutline.h"
#include "undo/UndoTextEdit.h"
#include "undo/UndoTextState.h"

void CArtisticTextBlock::ReplaceSel(CObjectView* pView, LPCSTR text)
{
    if (!m_pEditState || !text || m_styleRuns.GetSize() == 0 || m_strText.IsEmpty())
        return;
    CArtTextEditState& edit = *m_pEditState;
    // Change, Change All and Replace are undone as any other edit of the text is.
    std::unique_ptr<CUndoTextState> pRecord(MakeTextUndoRecord(pView, CUndoTextEdit::kAction));
    const int length = m_strText.GetLength();
    // The final paragraph end is never replaced, and a bare caret replaces nothing: the text
    // goes in at it.
    const BOOL selected = edit.HasSelection();
    const int first = std::clamp<int>(std::min(edit.m_nFirstSelected, edit.m_nLastSelected), 0, length - 1);
    const int last = std::min<int>(std::max(edit.m_nFirstSelected, edit.m_nLastSelected), length - 2);
    const int count = selected && last >= first ? last - first + 1 : 0;
    edit.m_nFirstSelected = first;
    edit.m_nLastSelected = first + count - 1;
    const int n = static_cast<int>(std::strlen(text));

    const int k = RunIndexAt(first);
    CharFormat* pRun = GetStyleRun(k);
    if (count < pRun->length) {
        if (count > 0)
            RemoveSelectedRuns();
        pRun->length += n;
    } else {
        auto* pCopy = new CharFormat(*pRun);
        pCopy->length = n;
        RemoveSelectedRuns();
        // A run of no characters would break the runs' cover of the text.
        if (n > 0)
            m_styleRuns.InsertAt(std::min<INT_PTR>(k, m_styleRuns.GetSize()), pCopy);
        else
            delete pCopy;
    }
    m_strText = m_strText.Left(first) + text + m_strText.Mid(first + count);
    UpdateLineLengths();
    RebuildGlyphs(pView, FALSE, FALSE);
    KeepGlyphPerCharacter();

    PushTextUndoRecord(pView, pRecord.release());
    const int collapsed = std::min(first + n, m_strText.GetLength() - 1);
    edit.m_nFirstSelected = edit.m_nLastSelected = edit.m_nAnchor = edit.m_nEnd = collapsed;
    SetCaretIndex(collapsed);
    if (!pView)
        return;
    pView->SetQuickTextUpdate(TRUE);
    pView->InvalidateObject(this);
    pView->UpdateViewWindow();
}

void CArtisticTextBlock::KeepGlyphPerCharacter()
{
    // A view that gave no DC built nothing: the text still has one glyph per byte, so that it
    // is stored as a record that reads again.
    const int length = m_strText.GetLength();
    while (m_glyphs.GetSize() > length) {
        const int at = static_cast<int>(std::max<INT_PTR>(m_glyphs.GetSize() - 2, 0));
        FreeGlyphAt(at);
        m_glyphs.RemoveAt(at);
    }
    while (m_glyphs.GetSize() < length)
        m_glyphs.InsertAt(std::max<INT_PTR>(m_glyphs.GetSize() - 1, 0), new CGlyphOutline);
}

void CArtisticTextBlock::ReplaceAll(CObjectView* pView, LPCSTR findText, LPCSTR replaceText, DWORD bMatchCase)
{
    // The selection holds a match when the view calls; each search starts after the text just
    // put in, so a replacement holding the search text is not searched again.
    do {
        ReplaceSel(pView, replaceText);
    } while (FindNext(pView, findText, TRUE, static_cast<int>(bMatchCase)));
}
