// Typing: the characters of one key message, all of one code, typed where the caret stood. A
// text frame undoes them in the frame of its story that holds them by then, which may lie on
// another page; the record keeps that page from then on.
#pragma once

#include "model/UndoAction.h"

class CTelvaObj;

class CUndoInsertChars : public CUndoAction {
public:
    static constexpr WORD kAction = 64;

    CUndoInsertChars(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoInsertChars() override;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    LONG m_nPosition = 0;     // the caret position where typing began
    LONG m_nCount = 0;        // characters typed
    LONG m_nChar = 0;         // the character code typed
    LONG m_nBlockValue = 0;   // text blocks' own

private:
    typedef void (CTelvaObj::*Step)(CObjectView* pView, CUndoAction* pRecord);
    void Replay(CTelvaDoc* pDoc, CObjectView* pView, Step step);
};
