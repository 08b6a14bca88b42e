// A change of outline colour from the colour palette: kept as the outline records are, but put
// back through the one attribute the change set, and without touching the line ends.
#pragma once

#include "undo/UndoPenFormat.h"

class CUndoPenColor : public CUndoPenFormat {
public:
    static constexpr WORD kAction = 12;

    // nAttribute: the outline attribute the command changed, as ModifyPen numbers them.
    CUndoPenColor(int nPage, int bMaster, int nTool, CObList* pObjects, int nAttribute);

    int m_nAttribute;

protected:
    void ApplyEntry(CTelvaObj* pLeaf, const Entry& entry) override;
};
