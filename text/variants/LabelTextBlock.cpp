#include "text/variants/LabelTextBlock.h"

#include "model/ObjectView.h"

// The record is the rotatable block's: the text block's record, then the four corners.
IMPLEMENT_SERIAL(CLabelTextBlock, CRoTextBlock, 1)

CLabelTextBlock::CLabelTextBlock()
{
    m_rcInsets = {0, 0, 0, 0};
}

CLabelTextBlock::CLabelTextBlock(const CRect& rect) : CRoTextBlock(CRect(rect.TopLeft(), rect.TopLeft()))
{
    m_rcInsets = {0, 0, 0, 0};
    m_nLayoutWidth = 0;
}

CLabelTextBlock::~CLabelTextBlock() = default;

CTelvaObj* CLabelTextBlock::Clone()
{
    // The default construction holds no records, so the copies are the copy's only ones.
    auto* pCopy = new CLabelTextBlock;
    pCopy->m_pDocument = m_pDocument;
    pCopy->m_rcBounds = m_rcBounds;
    CopyContentTo(pCopy);
    for (int i = 0; i < 4; ++i)
        pCopy->m_corners[i] = m_corners[i];
    pCopy->m_bLocked = 0;
    return pCopy;
}

void CLabelTextBlock::SetTextInsets(CObjectView* /*pView*/, int /*left*/, int /*top*/, int /*right*/,
                                    int /*bottom*/)
{
}

// A label draws no frame of its own: its text, turned with it, or its outline while dragged.
void CLabelTextBlock::Draw(CDC* pDC, CObjectView* pView)
{
    if (pView && pView->GetTrackMode() != 0) {
        DrawWireframe(pDC, pView);
        return;
    }
    COTTextBlock::Draw(pDC, pView);
}
