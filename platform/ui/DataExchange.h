// The state of one UpdateData pass between a dialog's controls and its members: which way data
// goes, and the control last prepared, which Fail puts the focus back on.
#pragma once

#include "platform/ui/UiTypes.h"

class CWnd;

// The framework's validation prompts; a program's string table may replace them.
#define AFX_IDP_PARSE_INT 0xF110
#define AFX_IDP_PARSE_REAL 0xF111
#define AFX_IDP_PARSE_INT_RANGE 0xF112
#define AFX_IDP_PARSE_REAL_RANGE 0xF113
#define AFX_IDP_PARSE_STRING_SIZE 0xF114
#define AFX_IDP_PARSE_UINT 0xF116

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    HWND m_hWndLastControl = nullptr;
    BOOL m_bEditLastControl = FALSE;

    // The control nIDC of the dialog. A missing one is the program's mistake: it is told in a
    // message box and the exchange fails.
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    // Focus back on the last control (an edit's text selected), then CUserException.
    [[noreturn]] void Fail();
};
