/*
 * Takes a deleted paragraph style back into the document and out again, along with its uses. The
 * use lists hold raw pointers to format records inside text objects, so those records must still
 * exist at the same addresses when Undo or Redo runs.
 */
#include "model/UndoDeleteParaStyle.h"

#include <cstdio>

#include "model/TelvaDoc.h"

namespace {

template <typename Record>
void GiveStyleBack(const std::vector<CUndoDeleteParaStyle::StyleUse<Record>>& uses, const char* name)
{
    for (const auto& use : uses) {
        // Style names fit the field by construction; a longer one is cut, never left unterminated.
        snprintf(use.record->styleName, sizeof(use.record->styleName), "%s", name);
        // Redo zeroes the mask in the record, but previousValue stays here, so a later Undo can
        // restore it again.
        use.record->overrideMask = use.previousValue;
    }
}

template <typename Record>
void ClearStyle(const std::vector<CUndoDeleteParaStyle::StyleUse<Record>>& uses)
{
    for (const auto& use : uses) {
        use.record->styleName[0] = '\0';
        use.record->overrideMask = 0;
    }
}

}  // namespace

CUndoDeleteParaStyle::CUndoDeleteParaStyle(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

void CUndoDeleteParaStyle::NoteParagraphUse(ParaFormat* pParagraph)
{
    // The mask is read at the time of the call, so a note made after clearing would save 0.
    m_paragraphUses.push_back({pParagraph->overrideMask, pParagraph});
}

void CUndoDeleteParaStyle::NoteRunUse(CharFormat* pRun)
{
    m_runUses.push_back({pRun->overrideMask, pRun});
}

void CUndoDeleteParaStyle::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    SelectList(pView, m_objects);
    GiveStyleBack(m_paragraphUses, m_style.name);
    GiveStyleBack(m_runUses, m_style.name);
    // The document gets its own heap copy; m_style stays in the record, and Redo uses its name to
    // find and delete that copy.
    pDoc->m_paragraphStyles.Add(new ParagraphStyle(m_style));
    pDoc->RefreshParagraphStyles();
}

void CUndoDeleteParaStyle::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    SelectList(pView, m_objects);
    ClearStyle(m_paragraphUses);
    ClearStyle(m_runUses);
    pDoc->DeleteParagraphStyleByName(m_style.name);
    pDoc->RefreshParagraphStyles();
}
