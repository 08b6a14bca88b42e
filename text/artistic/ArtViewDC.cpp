/*
 * Paints through a client DC got from the view; a null view or DC ends construction early, with
 * members still null for the destructor.
 */
#include "text/artistic/ArtViewDC.h"

#include "model/ObjectView.h"
#include "platform/gdi/mfc/DC.h"
#include "text/artistic/ArtisticTextBlock.h"

CArtViewDC::CArtViewDC(CObjectView* pView)
{
    if (!pView)
        return;
    m_pDC = pView->CreateClientDC();
    if (!m_pDC)
        return;
    pView->PrepareDC(m_pDC);
    m_pOldPalette = CArtisticTextBlock::SelectAppPalette(m_pDC);
}

CArtViewDC::~CArtViewDC()
{
    // Deselected before its DC is deleted.
    if (m_pDC && m_pOldPalette)
        m_pDC->SelectPalette(m_pOldPalette, FALSE);
    delete m_pDC;
}
