/*
 * Brackets a paint handler with BeginPaint and EndPaint; the destructor detaches the DC first,
 * because EndPaint is what deletes it.
 */
#include "platform/ui/PaintDC.h"

#include "platform/mfc/ResourceException.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/Wnd.h"

IMPLEMENT_DYNAMIC(CPaintDC, CDC)

CPaintDC::CPaintDC(CWnd* pWnd) : m_ps(), m_hWnd(pWnd != nullptr ? pWnd->m_hWnd : nullptr)
{
    if (!Attach(::BeginPaint(m_hWnd, &m_ps)))
        AfxThrowResourceException();
}

CPaintDC::~CPaintDC()
{
    Detach();
    ::EndPaint(m_hWnd, &m_ps);
}
