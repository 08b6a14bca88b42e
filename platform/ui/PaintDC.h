// The DC of a paint handler: clipped to the update region, which it validates.
#pragma once

#include "platform/gdi/mfc/DC.h"
#include "platform/ui/UiTypes.h"

class CWnd;

class CPaintDC : public CDC {
    DECLARE_DYNAMIC(CPaintDC)
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps;

protected:
    HWND m_hWnd;
};
