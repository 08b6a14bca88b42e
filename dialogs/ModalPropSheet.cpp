#include "dialogs/ModalPropSheet.h"

IMPLEMENT_DYNAMIC(CModalPropSheet, CPropertySheet)

CModalPropSheet::CModalPropSheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage)
{
}

CModalPropSheet::CModalPropSheet(LPCSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage)
{
}

CModalPropSheet::~CModalPropSheet() = default;
