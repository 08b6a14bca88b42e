// A plain modal property sheet, captioned by a string id or a text.
#pragma once

#include "platform/ui/PropertySheet.h"

class CModalPropSheet : public CPropertySheet {
    DECLARE_DYNAMIC(CModalPropSheet)
public:
    explicit CModalPropSheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CModalPropSheet(LPCSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CModalPropSheet() override;

    int m_nExtra = 0;
};
