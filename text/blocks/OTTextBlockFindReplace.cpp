// Replace for a text block being edited: the selection replaced by a text in the format of the
// run it starts in, once or for every match, each replacement its own undo step.
#include "text/blocks/OTTextBlock.h"

#include <algorithm>
#include <cstring>

#include "core/CharFormat.h"
#include "core/FormatRecordArrays.h"
#include "core/ParaFormat.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "platform/ui/MessageBox.h"
#include "text/frame/TextEditState.h"
#include "undo/UndoTextEdit.h"
#include "undo/UndoTextState.h"

void COTTextBlock::ReplaceSel(CObjectView* pView, LPCSTR text)
{
    if (!m_pTEP || !text || m_charRuns.GetSize() == 0)
        return;
    CTextEditState& edit = *m_pTEP;
    if (edit.selectionEnd < edit.selectionStart)
        std::swap(edit.selectionStart, edit.selectionEnd);
    // The whole text as it was is recorded first; a record that could not be filled would undo
    // to a text that never was, so nothing is replaced then.
    CUndoTextState* pRecord = RecordWholeText(pView, CUndoTextEdit::kAction);
    if (!pRecord && GetFormatDocument(pView)) {
        AfxMessageBox("Out Of Memory", MB_OK);
        return;
    }
    if (pRecord)
        PushTextRecord(pView, pRecord);

    const int n = static_cast<int>(std::strlen(text));
    const int first = std::clamp<int>(edit.selectionStart, 0, std::max(m_strText.GetLength() - 1, 0));
    // A bare caret replaces nothing: the text goes in at it.
    const BOOL selected = HasSelection();
    const int count = selected ? edit.selectionEnd - first + 1 : 0;
    int offset = 0;
    const int run = GetFormatRunAt(first, &offset);
    CharFormat& startRun = *static_cast<CharFormat*>(m_charRuns[run]);
    if (count < startRun.length) {
        DeleteSelectionFormats();
        startRun.length += n;
    } else {
        CharFormat* pRun = NewRecordCopy(startRun);
        if (!pRun) {
            AfxMessageBox("Out Of Memory", MB_OK);
            return;
        }
        pRun->length = n;
        DeleteSelectionFormats();
        if (n > 0)
            m_charRuns.InsertAt(std::min<INT_PTR>(run, m_charRuns.GetSize()), pRun);
        else
            delete pRun;
    }
    if (selected)
        CutSelectedText();
    m_strText.Insert(first, text);
    // Paragraph ends in the replacement are paragraphs of the record they land in.
    const LONG ends = static_cast<LONG>(std::count(text, text + n, '\r'));
    if (ends > 0) {
        const int record = GetFormatParaAt(first, nullptr);
        if (record >= 0)
            static_cast<ParaFormat*>(m_paraFormats[record])->paragraphCount += ends;
    }
    m_charExtra.InsertAt(std::min<INT_PTR>(first, m_charExtra.GetSize()), 0, n);
    m_charPos.InsertAt(std::min<INT_PTR>(first, m_charPos.GetSize()), CPoint(0, 0), n);
    FitTextCharArrays();

    const int caret = std::min(first + n, m_strText.GetLength() - 1);
    edit.selectionStart = edit.selectionEnd = caret;
    edit.anchorChar = edit.currentChar = caret;
    edit.charMode = 1;
    RefreshAfterTextEdit(pView);
}

void COTTextBlock::ReplaceAll(CObjectView* pView, LPCSTR findText, LPCSTR replaceText, DWORD bMatchCase)
{
    // The selection holds a match when the view calls; each search starts after the text just
    // put in, so a replacement holding the search text is not searched again.
    do {
        ReplaceSel(pView, replaceText);
    } while (FindNext(pView, findText, TRUE, static_cast<int>(bMatchCase)));
}
