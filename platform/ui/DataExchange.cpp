/*
 * Looks up dialog controls for a data exchange and breaks the exchange off when validation fails.
 * The Prepare calls record the last control, which Fail uses to return the focus; both ways of
 * failing end in a CUserException, which CDialog::UpdateData catches and turns into FALSE.
 */
#include "platform/ui/DataExchange.h"

#include <cstdio>

#include "platform/mfc/UserException.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/Wnd.h"

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
{
}

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    HWND control = m_pDlgWnd != nullptr ? ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC) : nullptr;
    if (control == nullptr) {
        char text[64];
        std::snprintf(text, sizeof(text), "The dialog has no control with id %d.", nIDC);
        AfxMessageBox(text, MB_ICONSTOP);
        AfxThrowUserException();
    }
    m_hWndLastControl = control;
    // Cleared on every preparation, so that a list prepared after an edit control is not sent
    // EM_SETSEL by Fail. PrepareEditCtrl must set the flag after this call.
    m_bEditLastControl = FALSE;
    return control;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND control = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return control;
}

void CDataExchange::Fail()
{
    if (!m_bSaveAndValidate)
        AfxThrowUserException();   // loading never fails on the user's account
    if (m_hWndLastControl != nullptr && ::IsWindow(m_hWndLastControl)) {
        ::SetFocus(m_hWndLastControl);
        if (m_bEditLastControl)
            ::SendMessage(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    AfxThrowUserException();
}
