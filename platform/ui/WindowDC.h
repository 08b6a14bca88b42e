// A DC on a whole window; the layer's windows draw their frames through Qt, so this is the
// client area's DC under another name.
#pragma once

#include "platform/gdi/mfc/DC.h"
#include "platform/ui/UiTypes.h"

class CWnd;

class CWindowDC : public CDC {
    DECLARE_DYNAMIC(CWindowDC)
public:
    explicit CWindowDC(CWnd* pWnd);
    ~CWindowDC() override;

protected:
    HWND m_hWnd;
};
