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
};
