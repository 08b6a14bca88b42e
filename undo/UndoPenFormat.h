// A change of outline (Change Outline...): for each leaf of the objects the outline and the line
// ends it had, whether the change touched it, and the object whose outline stands for the leaf
// when that is not the leaf's own.
#pragma once

#include "core/OutlineRecord.h"
#include "undo/UndoFormatChange.h"

class CTelvaObj;

class CUndoPenFormat : public CUndoFormatChange {
public:
    static constexpr WORD kAction = 16;

    struct Entry {
        DWORD changed = 0;
        OutlineRecord outline;
        CTelvaObj* owner = nullptr;
        int startEnd = 0;   // line-end styles
        int endEnd = 0;
    };

    CUndoPenFormat(int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoPenFormat() override;

    // Keeps the current outline and line ends of every leaf, each marked changed.
    void SaveOutlines();
    // Records, before it changes, the outline of one object of a document (its Properties
    // command), and marks the document modified; nothing for an object outside a document.
    static void RecordObjectChange(CTelvaObj* pObject);
    // Keeps one leaf's current outline and line ends; changed 0 for a leaf left alone.
    void AddEntry(CTelvaObj* pLeaf, DWORD changed, CTelvaObj* owner);
    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;

    CPtrArray m_outlines;   // Entry*, owned, in leaf order

protected:
    CUndoPenFormat(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    static Entry* NewEntry(CTelvaObj* pLeaf, const Entry& like);
    // Puts a changed entry's outline on the leaf, or on its owner.
    virtual void ApplyEntry(CTelvaObj* pLeaf, const Entry& entry);
};
