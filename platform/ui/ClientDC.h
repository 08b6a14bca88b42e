// A DC on a window's client area: drawing goes straight into its backing store and shows at once.
#pragma once

#include "platform/gdi/mfc/DC.h"
#include "platform/ui/UiTypes.h"

class CWnd;

class CClientDC : public CDC {
    DECLARE_DYNAMIC(CClientDC)
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

protected:
    HWND m_hWnd;
};
