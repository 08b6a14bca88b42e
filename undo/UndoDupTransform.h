// The shared body of the duplicating transforms: the sources stay as they were and transformed
// copies join the document. Undo takes the copies out, Redo puts the very same copies back.
// While the copies are out of the document (the record in the redo array) the record owns them.
#pragma once

#include "model/UndoAction.h"

class CUndoDupTransform : public CUndoAction {
public:
    ~CUndoDupTransform() override;   // deletes the held copies

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    CObList m_copies;    // the transformed copies
    CObList m_sources;   // the objects they were made from
    CObList m_held;      // owned: the copies while they are out of the document

protected:
    // How Undo clears the copies' handles from the view.
    enum class HandleClearing {
        kMoveDrag,       // the handles, the whole view under the free-rotate tool, then the copies
        kHandleDrag,     // the handles where they were drawn
        kCopies,         // the copies' area
    };
    CUndoDupTransform(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects,
                      HandleClearing clearing);

private:
    void ClearHandles(CTelvaDoc* pDoc, CObjectView* pView);
    // Every copy still in the document leaves it and is held; copies held already stay held.
    void HoldCopies(CTelvaDoc* pDoc);

    HandleClearing m_clearing;
};
