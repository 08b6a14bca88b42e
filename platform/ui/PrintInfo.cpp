/*
 * Keeps a job's page limits and range in the PRINTDLG of a print dialog it owns, so the dialog and
 * the printing code share one set of numbers.
 */
#include "platform/ui/PrintInfo.h"

#include "platform/gdi/Gdi.h"
#include "platform/ui/PrintDialog.h"

CPrintInfo::CPrintInfo() : m_pPD(new CPrintDialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION))
{
    SetMinPage(1);
    SetMaxPage(0xFFFF);
    m_pPD->m_pd.nFromPage = 0xFFFF;
    m_pPD->m_pd.nToPage = 0xFFFF;
    m_strPageDesc = "Page %u\nPages %u-%u\n";
}

CPrintInfo::~CPrintInfo()
{
    // The handle is stored in the dialog's record, so the DC has to go before the dialog does.
    if (m_pPD->m_pd.hDC != nullptr)
        ::DeleteDC(m_pPD->m_pd.hDC);
    delete m_pPD;
}

void CPrintInfo::SetMinPage(UINT nMinPage) { m_pPD->m_pd.nMinPage = static_cast<WORD>(nMinPage); }

void CPrintInfo::SetMaxPage(UINT nMaxPage) { m_pPD->m_pd.nMaxPage = static_cast<WORD>(nMaxPage); }

UINT CPrintInfo::GetMinPage() const { return m_pPD->m_pd.nMinPage; }

UINT CPrintInfo::GetMaxPage() const { return m_pPD->m_pd.nMaxPage; }

UINT CPrintInfo::GetFromPage() const { return m_pPD->m_pd.nFromPage; }

UINT CPrintInfo::GetToPage() const { return m_pPD->m_pd.nToPage; }
