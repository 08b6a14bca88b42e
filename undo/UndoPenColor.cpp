/*
 * Changes only how one saved outline goes back; walking the leaves and swapping the entries stays
 * with the base class.
 */
#include "undo/UndoPenColor.h"

#include "model/TelvaObj.h"

CUndoPenColor::CUndoPenColor(int nPage, int bMaster, int nTool, CObList* pObjects, int nAttribute)
    : CUndoPenFormat(kAction, nPage, bMaster, nTool, pObjects), m_nAttribute(nAttribute)
{
}

void CUndoPenColor::ApplyEntry(CTelvaObj* pLeaf, const Entry& entry)
{
    // An owner stands in for the leaf whatever its class, while the base version writes only to a
    // CDrawPenBrush.
    CTelvaObj* pTarget = entry.owner ? entry.owner : pLeaf;
    const OutlineRecord& outline = entry.outline;
    pTarget->ModifyPen(m_nAttribute, outline.style, outline.width, outline.colour, outline.dashPattern,
                       outline.miterLimit);
}
