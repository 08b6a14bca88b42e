// What the text-state records share: where the step happened, how many characters it concerns
// and a detached copy of text with its paragraph records and runs. The text classes fill it and
// exchange their content with it; the record owns whatever records it holds at the time.
#pragma once

#include "model/UndoAction.h"

class CTelvaObj;

class CUndoTextState : public CUndoAction {
public:
    CUndoTextState(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoTextState() override;

    // Deletes the held records and empties the text.
    void DeleteContent();
    // Deletes what it holds and takes the text and the records of both lists, which are left
    // empty.
    void TakeContent(const CString& text, CPtrArray& runs, CPtrArray& paragraphs);

    LONG m_nPosition = 0;    // where the caret goes
    LONG m_nLength = 0;      // characters inserted or removed
    LONG m_nCellIndex = 0;   // a text block's cell index, by which a table finds the cell
    CRect m_rect;            // the text classes' own
    CString m_text;
    CPtrArray m_paragraphs;  // ParaFormat*, owned
    CPtrArray m_runs;        // CharFormat*, owned

protected:
    // The opening of Undo and Redo: the record's page shown, the handles and the selection's
    // area repainted, the record's objects selected and the window brought up to date. The
    // first of them still in the document, or null.
    CTelvaObj* OpenForExchange(CTelvaDoc* pDoc, CObjectView* pView);
    // Page and selection only; the first object still in the document, or null.
    CTelvaObj* OpenQuietly(CTelvaDoc* pDoc, CObjectView* pView);
};
