// Records a paragraph style deleted from the document, with every paragraph and character run
// that lost the style and the style value each carried. Undo gives them the style back and
// returns the style to the list; Redo clears them again and takes it out.
#pragma once

#include <vector>

#include "core/ParagraphStyle.h"
#include "model/UndoAction.h"

class CUndoDeleteParaStyle : public CUndoAction {
public:
    static constexpr WORD kAction = 138;

    // A format record that carried the style, and the style value it had then.
    template <typename Record>
    struct StyleUse {
        DWORD previousValue;
        Record* record;   // not owned: it lives in its text object
    };

    CUndoDeleteParaStyle(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    // Called by the text objects for each record they take the style from, before they clear it.
    void NoteParagraphUse(ParaFormat* pParagraph);
    void NoteRunUse(CharFormat* pRun);
    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    ParagraphStyle m_style;
    std::vector<StyleUse<ParaFormat>> m_paragraphUses;
    std::vector<StyleUse<CharFormat>> m_runUses;
};
