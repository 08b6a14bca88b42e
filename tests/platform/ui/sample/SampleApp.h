// The sample MDI program's application: one template of rectangle drawings.
#pragma once

#include "platform/ui/WinApp.h"

class CSampleApp : public CWinApp {
public:
    CSampleApp() : CWinApp("Sample") {}

    BOOL InitInstance() override;

protected:
    DECLARE_MESSAGE_MAP()
};
