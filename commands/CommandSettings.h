// What the view's commands read and change of the program's settings: the grid switch, the
// current arrowheads, the effect roll-ups' defaults, the nudge step and the export padding, the
// Options dialog's settings, the Transformation panel's page and the PDF export settings of the
// run. The application registers one when it starts; where no program application runs (a view
// alone in a test) Find() answers null and the commands keep their own defaults.
#pragma once

#include "core/ContourParams.h"
#include "dialogs/OptionSettings.h"
#include "export/PdfExportSettings.h"
#include "platform/mfc/Afx.h"

class CCommandSettings {
public:
    virtual ~CCommandSettings() = default;

    static void Register(CCommandSettings* pSettings);
    // The registered settings while the program's application runs, else null.
    static CCommandSettings* Find();

    // FALSE where the registered settings have no application to answer for.
    virtual BOOL IsApplicationRunning() = 0;

    virtual BOOL GetUseGrid() = 0;
    virtual void SetUseGrid(BOOL bUse) = 0;
    // The arrowheads new outlines get, as the Outline dialog last left them.
    virtual int GetBeginArrow() = 0;
    virtual int GetEndArrow() = 0;
    virtual void SetArrows(int nBeginArrow, int nEndArrow) = 0;
    // What a new Contour roll-up starts from.
    virtual ContourParams GetContourDefaults() = 0;
    virtual int GetShadowOffset() = 0;
    virtual int GetExtrudeRotationStep() = 0;
    virtual int GetBitmapExportPad() = 0;
    virtual int GetObjectNudgeSize() = 0;
    // The application's part of the Options dialog's settings; the drawing defaults and the
    // undo limit the commands read and set themselves.
    virtual OptionSettings GetOptionSettings() = 0;
    virtual void SetOptionSettings(const OptionSettings& settings) = 0;
    // The Transformation panel page shown last.
    virtual int GetTransformPage() = 0;
    virtual void SetTransformPage(int nPage) = 0;
    virtual PdfExportSettings GetPdfExportSettings() = 0;
    virtual void SetPdfExportSettings(const PdfExportSettings& settings) = 0;
    // The paragraph and character format new text receives.
    virtual void SetCurrentTextFormats(const struct ParaFormat& paragraph, const struct CharFormat& character) = 0;
};
