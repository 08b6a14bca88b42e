// Clearing the texts of a table's selected cells: the selection as it was and one detached text
// per cleared cell, in the order clearing takes the cells. Undo gives the texts back; redo
// clears the cells again and keeps their texts anew.
#pragma once

#include <memory>
#include <vector>

#include "model/UndoAction.h"
#include "text/frame/TextSnapshot.h"

class CUndoTableEditDelete : public CUndoAction {
public:
    static constexpr WORD kAction = 78;

    CUndoTableEditDelete(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoTableEditDelete() override;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    // Frees the held texts and makes room for count new ones.
    void ResetSnapshots(int nCount);
    int GetSnapshotCount() const { return static_cast<int>(m_snapshots.size()); }
    CTextSnapshot& GetSnapshot(int nIndex) { return *m_snapshots[static_cast<size_t>(nIndex)]; }

    LONG m_nSelMode = 0;
    LONG m_nSelAnchor = 0;
    LONG m_nSelEnd = 0;

private:
    void DeleteSnapshots();
    std::vector<std::unique_ptr<CTextSnapshot>> m_snapshots;   // their records owned
};
