// Edit > Delete All: the whole former content of the pages (pages, stories, pictures and the
// pasteboard, with the current page and the paper colour) moves into the record, and the
// document starts again with one empty page. Masters stay where they are.
#pragma once

#include "model/UndoAction.h"

class CPasteboard;

class CUndoDeleteAll : public CUndoAction {
public:
    static constexpr WORD kAction = 80;

    CUndoDeleteAll(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoDeleteAll() override;   // deletes whatever the record holds

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    // The command's own work: the document's content moves into the record and one empty page
    // of the first page's size takes its place. Nothing happens while the record holds a
    // content already.
    void TakeDocument(CTelvaDoc* pDoc);
    // The saved content goes back and the document's present content is deleted. Nothing
    // happens while the record holds no content.
    void GiveBackDocument(CTelvaDoc* pDoc);
    BOOL HoldsDocument() const { return !m_savedPages.IsEmpty(); }

    CObArray m_savedPages;             // CPage*, owned
    CPasteboard* m_pSavedPasteboard;   // owned
    CObArray m_savedStories;           // CStory*, owned
    CObArray m_savedPictures;          // CSharedDib*, owned
    COLORREF m_crPaper;
    int m_nCurrentPage;

private:
    static void DeleteAll(CObArray& objects);
    static void MoveAll(CObArray& from, CObArray& to);
};
