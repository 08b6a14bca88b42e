// The application object's settings, as the view's commands read and change them.
#pragma once

#include "commands/CommandSettings.h"

// Puts the application's settings behind the CCommandSettings interface, so that commands need not
// know the application class. Callers check IsApplicationRunning() first, then read values or
// copies of structures and write changes back through the setters.
class CProgramCommandSettings : public CCommandSettings {
public:
    BOOL IsApplicationRunning() override;
    BOOL GetUseGrid() override;
    void SetUseGrid(BOOL bUse) override;
    int GetBeginArrow() override;
    int GetEndArrow() override;
    void SetArrows(int nBeginArrow, int nEndArrow) override;
    ContourParams GetContourDefaults() override;
    int GetShadowOffset() override;
    int GetExtrudeRotationStep() override;
    int GetBitmapExportPad() override;
    int GetObjectNudgeSize() override;
    OptionSettings GetOptionSettings() override;
    // Writes the whole set, so start from GetOptionSettings() and change the wanted fields.
    void SetOptionSettings(const OptionSettings& settings) override;
    int GetTransformPage() override;
    void SetTransformPage(int nPage) override;
    PdfExportSettings GetPdfExportSettings() override;
    void SetPdfExportSettings(const PdfExportSettings& settings) override;
    void SetCurrentTextFormats(const ParaFormat& paragraph, const CharFormat& character) override;
};
