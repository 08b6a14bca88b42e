/*
 * Holds a window's DC for as long as the object lives.
 */
#include "platform/ui/ClientDC.h"

#include "platform/mfc/ResourceException.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/Wnd.h"

IMPLEMENT_DYNAMIC(CClientDC, CDC)

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd != nullptr ? pWnd->m_hWnd : nullptr)
{
    if (!Attach(::GetDC(m_hWnd)))
        AfxThrowResourceException();
}

// Detach comes first, so the CDC base no longer holds the released DC.
CClientDC::~CClientDC() { ::ReleaseDC(m_hWnd, Detach()); }
