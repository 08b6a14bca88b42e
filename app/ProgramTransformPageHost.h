// What the program gives the Transformation panel's pages: its measurement units and page list,
// and the active document window's view with its selection.
#pragma once

#include "dialogs/TransformPageHost.h"

class CTelvaView;

class CProgramTransformPageHost : public CTransformPageHost {
public:
    int GetCurrentUnit() override;
    int GetUnitTwips(int nUnit) override;
    CString GetCurrentUnitName() override;
    BOOL IsNumericText(const CString& text) override;
    BOOL FillComboFromString(CComboBox* pBox, UINT nStringId) override;
    CWnd* GetTargetView() override;
    CPoint GetRotationAnchor(CWnd* pView) override;
    CPoint GetSelectionRectCenter(CWnd* pView) override;
    int GetMinObjectSize(CWnd* pView) override;
    int GetSelectionKind(CWnd* pView) override;
    BOOL CanSkewSelection(CWnd* pView) override;

private:
    static CTelvaView* AsView(CWnd* pView);
};
