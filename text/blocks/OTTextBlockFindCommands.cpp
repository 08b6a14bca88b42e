// The view's format commands as a selected text block takes them (paragraph format, paragraph
// style, vertical alignment, insets), and the document's style commands: which blocks use a
// style, a style changed under its old name, and a style taken away.
#include "text/blocks/OTTextBlock.h"

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "core/ParagraphStyle.h"
#include "core/RecordFields.h"
#include "core/StyledRecords.h"
#include "model/ObjectView.h"
#include "model/UndoDeleteParaStyle.h"
#include "platform/ui/MessageBox.h"
#include "text/frame/TextEditState.h"


// ---- Format entry points ---------------------------------------------------------------------------

void COTTextBlock::SetParaFormat(CObjectView* pView, ParaFormat* pFormat)
{
    if (!pFormat)
        return;
    // Without an edit state there is no selection, so flag 1 sends the change to every paragraph
    // record; with flag 0 the steps would only merge equal neighbours.
    if (!m_pTEP) {
        if (!ApplyParaFormat(pView, pFormat, 1))
            AfxMessageBox("Out Of Memory", MB_OK);
        RedrawBoxChange(pView, FALSE);
        return;
    }
    if (!ApplyParaFormat(pView, pFormat, 0))
        AfxMessageBox("Out Of Memory", MB_OK);
    // The redraw follows a failed change too, because it refreshes the formats the edit state
    // holds, which point into record lists the change may have replaced.
    RedrawFormattedEdit(pView, GetEditCaretPosition());
}

void COTTextBlock::SetCharAttribute(CObjectView* pView, const ParagraphStyle& style)
{
    // The flag follows the rule of SetParaFormat: 1 for a block without an edit state, 0 for one
    // being edited.
    if (!m_pTEP) {
        ApplyStyleRange(pView, style, 1);
        RedrawBoxChange(pView, FALSE);
        return;
    }
    ApplyStyleRange(pView, style, 0);
    RedrawFormattedEdit(pView, GetEditCaretPosition());
}

void COTTextBlock::ApplyParagraphStyle(CObjectView* pView, ParagraphStyle* pStyle)
{
    if (pStyle)
        SetCharAttribute(pView, *pStyle);
}

void COTTextBlock::SetVertAlign(CObjectView* pView, int nAlign)
{
    // The old value is overwritten without being recorded here, so an undo step must have taken it
    // through SaveVertAlign before this call.
    m_nVertAlign = static_cast<WORD>(nAlign);
    RedrawBoxChange(pView, m_pTEP != nullptr);
}

void COTTextBlock::SetTextInsets(CObjectView* pView, int left, int top, int right, int bottom)
{
    m_rcInsets.left = left;
    m_rcInsets.top = top;
    m_rcInsets.right = right;
    m_rcInsets.bottom = bottom;
    // The caret and highlight are rebuilt only when the view is editing text and this block holds
    // the edit state. A null view gives FALSE, and RedrawBoxChange then returns at once with the
    // insets already stored.
    RedrawBoxChange(pView, pView && pView->IsTextEditing() && m_pTEP);
}

void COTTextBlock::GetTextInsets(CRect& insets)
{
    insets = m_rcInsets;
}

// ---- Style references ------------------------------------------------------------------------------

BOOL COTTextBlock::UsesFont(LPCSTR lpszStyleName)
{
    // A run carries a style only where its paragraph does: the records alone tell.
    BOOL used = FALSE;
    ForEachRecordOfStyle<ParaFormat>(m_paraFormats, lpszStyleName, [&](ParaFormat&) { used = TRUE; });
    return used;
}

int COTTextBlock::ReplaceFont(const ParagraphStyle& style, LPCSTR lpszOldName)
{
    // Both passes search by the old name and write the new one along with the style's values, so a
    // style that was renamed and changed in one step still reaches its records.
    ForEachRecordOfStyle<ParaFormat>(m_paraFormats, lpszOldName, [&](ParaFormat& record) {
        CopyFieldText(record.styleName, sizeof record.styleName, style.name);
        ApplyStyleToPara(record, style);
    });
    ForEachRecordOfStyle<CharFormat>(m_charRuns, lpszOldName, [&](CharFormat& run) {
        CopyFieldText(run.styleName, sizeof run.styleName, style.name);
        ApplyStyleToRun(run, style);
    });
    return 1;
}

void COTTextBlock::CollectFonts(LPCSTR lpszStyleName, CUndoDeleteParaStyle* pCollector)
{
    ForEachRecordOfStyle<ParaFormat>(m_paraFormats, lpszStyleName, [&](ParaFormat& record) {
        // The collector is handed the record before ClearStyle, while the record still carries its
        // style. Without a collector the style is cleared all the same.
        if (pCollector)
            pCollector->NoteParagraphUse(&record);
        ClearStyle(record);
    });
    ForEachRecordOfStyle<CharFormat>(m_charRuns, lpszStyleName, [&](CharFormat& run) {
        if (pCollector)
            pCollector->NoteRunUse(&run);
        ClearStyle(run);
    });
}

BOOL COTTextBlock::UsesParagraphStyle(ParagraphStyle* pStyle)
{
    return pStyle && UsesFont(pStyle->name);
}

int COTTextBlock::ModifyParagraphStyle(ParagraphStyle* pNew, ParagraphStyle* pOld)
{
    // A null style on either side counts as nothing to do and gives 1, the same result ReplaceFont
    // gives.
    return pNew && pOld ? ReplaceFont(*pNew, pOld->name) : 1;
}

void COTTextBlock::RemoveParagraphStyle(ParagraphStyle* pStyle, CUndoAction* pRecord)
{
    // A record of another kind casts to null, and the style is then removed without its uses being
    // noted.
    if (pStyle)
        CollectFonts(pStyle->name, dynamic_cast<CUndoDeleteParaStyle*>(pRecord));
}
