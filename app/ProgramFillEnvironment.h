// The application object, its main frame and the view answering the fill renderers.
#pragma once

#include "model/FillEnvironment.h"

class CProgramFillEnvironment : public CFillEnvironment {
public:
    int GetFillBitmapLimit() override;
    int GetScreenResolutionX() override;
    int GetScreenResolutionY() override;
    BOOL IsWindowsNTPlatform() override;
    CPalette* GetMainFramePalette() override;

    BOOL IsExportingPicture(CTelvaView* pView) override;
    BOOL IsRenderingOffscreen(CTelvaView* pView) override;
    int GetPrintResolution(CTelvaView* pView) override;
    void GetZoom(CTelvaView* pView, int& num, int& den) override;
    CRect GetVisibleClientRect(CTelvaView* pView) override;
    CTelvaDoc* GetDocument(CTelvaView* pView) override;
};
