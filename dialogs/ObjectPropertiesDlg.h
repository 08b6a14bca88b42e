// An embedded or linked object's properties: the file's name (which may be changed for an
// embedded file), its type, size and place, and whether it shows as an icon.
#pragma once

#include "platform/mfc/String.h"
#include "platform/ui/Dialog.h"
#include "platform/win/WinTypes.h"

class CDataExchange;

class CObjectPropertiesDlg : public CDialog {
public:
    explicit CObjectPropertiesDlg(CWnd* pParent = nullptr);

    CString m_strName;
    CString m_strType;
    CString m_strLocation;
    ULONGLONG m_nBytes;
    int m_bDisplayAsIcon;
    BOOL m_bNameEditable;

    // "12,345 bytes".
    static CString SizeText(ULONGLONG bytes);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
