// The off-screen bitmap a text block draws into while it is edited, so that typing never shows
// the block cleared, and the block's frames.
#include "text/blocks/OTTextBlock.h"

#include "model/ObjectView.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"
#include "shapes/SelectionScope.h"
#include "text/frame/TextEditState.h"

void COTTextBlock::GetClientBounds(CRect& rect, CObjectView* pView)
{
    rect = m_rcBounds;
    pView->DocToClientRect(rect);
}

BOOL COTTextBlock::DrawOffscreen(CDC* pDC, CObjectView* pView)
{
    if (m_pTEP == nullptr)
        return FALSE;
    return m_pTEP->CreateCache(pDC, pView, m_rcBounds);
}

void COTTextBlock::EndEditDC()
{
    if (m_pTEP != nullptr)
        m_pTEP->ReleaseCache();
}

void COTTextBlock::DrawFrame(CDC* pDC)
{
    CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
    CBrush brush(m_pTEP != nullptr ? RGB(255, 255, 255) : m_crBack);
    CSelectionScope pens(pDC, pDC->SelectObject(&pen));
    CSelectionScope brushes(pDC, pDC->SelectObject(&brush));
    pDC->Rectangle(&m_rcBounds);
}

void COTTextBlock::DrawEditFrame(CDC* pDC)
{
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CSelectionScope pens(pDC, pDC->SelectObject(&pen));
    CSelectionScope brushes(pDC, pDC->SelectStockObject(NULL_BRUSH));
    pDC->Rectangle(&m_rcBounds);
}
