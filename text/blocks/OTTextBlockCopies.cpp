// The fields a copy of a block or of one of its derived blocks takes from the original.
#include "text/blocks/OTTextBlock.h"

void COTTextBlock::CopyCloneFieldsTo(COTTextBlock* pCopy) const
{
    pCopy->m_pDocument = m_pDocument;
    pCopy->m_rcBounds = m_rcBounds;
    pCopy->m_bLocked = 0;
    pCopy->m_nCellIndex = m_nCellIndex;
    CopyContentTo(pCopy);
    pCopy->UpdateLayoutWidth();
}
