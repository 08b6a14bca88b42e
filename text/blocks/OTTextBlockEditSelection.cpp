// The selection of an edited text block in its two forms: a character range [anchor, active end)
// with its inclusive twin selection start .. selection end, or whole lines after a press in the
// left inset. The highlight is the screen inverted over it, so removing it draws it once more.
#include "text/blocks/OTTextBlock.h"

#include <algorithm>

#include "model/ObjectView.h"
#include "text/frame/TextEditState.h"

BOOL COTTextBlock::HasSelection() const
{
    return m_pTEP != nullptr && (m_pTEP->charMode == 0 || m_pTEP->anchorChar != m_pTEP->currentChar);
}

void COTTextBlock::CollapseSelection(int nPosition)
{
    if (!m_pTEP)
        return;
    CTextEditState& edit = *m_pTEP;
    edit.charMode = 1;
    edit.anchorChar = edit.currentChar = nPosition;
    edit.selectionStart = edit.selectionEnd = nPosition;
}

void COTTextBlock::SelectAll()
{
    if (!m_pTEP)
        return;
    CTextEditState& edit = *m_pTEP;
    const int length = m_strText.GetLength();
    edit.selectionStart = 0;
    edit.selectionEnd = std::max(length - 1, 0);
    edit.anchorChar = 0;
    edit.currentChar = length;
    edit.charMode = 1;
    edit.caretLine = 0;
    edit.caretColumn = 0;
}

void COTTextBlock::ClearSelection()
{
    if (!m_pTEP)
        return;
    CTextEditState& edit = *m_pTEP;
    edit.charMode = 1;
    edit.selectionStart = edit.selectionEnd = 0;
    edit.anchorChar = edit.currentChar = 0;
}

void COTTextBlock::RedrawSelection(CObjectView* pView)
{
    if (!m_pTEP)
        return;
    CTextEditState& edit = *m_pTEP;
    if (edit.charMode == 0)
        SetSelection(pView, edit.selectionStart, edit.selectionEnd);
    else if (edit.anchorChar != edit.currentChar)
        SetSelection(pView, std::min(edit.anchorChar, edit.currentChar),
                     std::max(edit.anchorChar, edit.currentChar) - 1);
    edit.charMode = 1;
    edit.currentChar = edit.anchorChar;
    edit.selectionEnd = edit.selectionStart;
}

void COTTextBlock::ClearSelectionHighlight(CObjectView* pView)
{
    RedrawSelection(pView);
}

int COTTextBlock::HideSelection()
{
    if (!m_pTEP)
        return 0;
    CTextEditState& edit = *m_pTEP;
    if (edit.caretLine >= m_layout.GetLineCount()) {
        edit.caretLine = 0;
        edit.caretColumn = 0;
        return 0;
    }
    const int position = GetLineStartPos(edit.caretLine) + edit.caretColumn;
    return std::clamp(position, 0, std::max(m_strText.GetLength() - 1, 0));
}

int COTTextBlock::GetCaretCharIndex()
{
    return HideSelection();
}
