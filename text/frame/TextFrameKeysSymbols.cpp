// Special characters at the caret: a symbol in a face of its own and the page-number field.
// Each is one recorded step; undo cuts the character, redo puts it back with the run it made.
#include "text/frame/TextFrame.h"

#include <algorithm>
#include <cstring>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/CurrentTool.h"
#include "model/MakeUndoRecord.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "text/frame/Story.h"
#include "text/frame/TextEditState.h"
#include "undo/UndoTextPaste.h"

namespace {

constexpr char kPageNumberPlaceholder = 'A';

CharFormat* SymbolRunAt(const CStory& story, int index)
{
    return static_cast<CharFormat*>(story.runs[index]);
}

// The index of the run that begins at pos, the run holding pos split there first.
int SymbolRunBoundary(CStory& story, int pos)
{
    const int index = story.GetRunIndex(pos);
    const int start = story.GetRunStart(pos);
    if (pos == start || index >= story.runs.GetSize())
        return index;
    CharFormat* pRun = SymbolRunAt(story, index);
    CharFormat* pBefore = new CharFormat(*pRun);
    pBefore->length = pos - start;
    pRun->length -= pBefore->length;
    story.runs.InsertAt(index, pBefore);
    return index + 1;
}

}  // namespace

void CTextFrame::InsertSymbol(CObjectView* pView, UINT nChar, LPCSTR faceName, BYTE charSet)
{
    CharFormat face;
    std::strncpy(face.faceName, faceName ? faceName : "", sizeof(face.faceName) - 1);
    face.charSet = charSet;
    InsertSpecialChar(pView, nChar, &face);
}

void CTextFrame::InsertSymbol(CObjectView* pView, UINT nChar, LPCSTR fontName)
{
    InsertSymbol(pView, nChar, fontName, DEFAULT_CHARSET);
}

void CTextFrame::InsertPageNumber(CObjectView* pView)
{
    InsertSpecialChar(pView, static_cast<UINT>(kPageNumberPlaceholder), nullptr);
}

void CTextFrame::InsertSpecialChar(CObjectView* pView, UINT nChar, const CharFormat* pFace)
{
    // A symbol is a printing character: a control character would corrupt the text.
    if (!IsTypableChar(nChar) || nChar == '\t') {
        if (pView)
            pView->Beep();
        return;
    }
    if (!GetStory() && !MakeStoryForEdit(pView))
        return;
    CStory* pStory = GetStory();
    CTelvaDoc* pDoc = pView ? pView->GetDocument() : m_pDocument;
    if (!pStory || pStory->runs.GetSize() == 0)
        return;
    const int pos = std::max(0, std::min(GetCaretCharIndex(), pStory->GetTextLength() - 1));
    const char ch = static_cast<char>(nChar);
    CUndoTextPaste* pRecord =
        pDoc ? MakeUndoRecord<CUndoTextPaste>(*pDoc, CCurrentTool::Get(), CObjectView::SelectionHint(pView))
             : nullptr;
    if (pRecord) {
        pRecord->m_nPosition = pos;
        pRecord->m_nLength = 1;
        pRecord->m_text = CString(ch);
    }
    pStory->text.Insert(pos, ch);
    InsertCharEntries(*pStory, pos, 1);
    const int runIndex = SymbolRunBoundary(*pStory, pos);
    CharFormat* pRun = SymbolRunAt(*pStory, std::min<int>(runIndex, static_cast<int>(pStory->runs.GetSize()) - 1));
    const BOOL joinsRun = pFace && std::strncmp(pRun->faceName, pFace->faceName, sizeof(pRun->faceName)) == 0;
    if (joinsRun) {
        ++pRun->length;
    } else {
        CharFormat* pNew = new CharFormat(*pRun);
        pNew->length = 1;
        if (pFace) {
            std::memcpy(pNew->faceName, pFace->faceName, sizeof(pNew->faceName));
            pNew->charSet = pFace->charSet;
        } else {
            pNew->effects |= CharFormat::kPageNumberField;
        }
        pStory->runs.InsertAt(runIndex, pNew);
        if (pRecord)
            pRecord->m_runs.Add(new CharFormat(*pNew));
    }
    if (pRecord)
        pDoc->GetUndoStack().Push(pRecord);
    if (pDoc)
        pDoc->SetModifiedFlag(TRUE);
    if (editState)
        editState->caretIndex = pos + 1;
    RefreshAfterEdit(pView);
    SetCaretIndex(pos + 1);
}
