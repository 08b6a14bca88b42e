// A change of line ends: the start and end styles of each of the record's objects (not their
// members) before the change, or before the last call.
#pragma once

#include "undo/UndoFormatChange.h"

class CUndoLineStyle : public CUndoFormatChange {
public:
    static constexpr WORD kAction = 53;

    CUndoLineStyle(int nPage, int bMaster, int nTool, CObList* pObjects);

    // Keeps the current line ends of every object.
    void SaveLineEnds();
    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;

    CUIntArray m_startEnds;
    CUIntArray m_endEnds;
};
