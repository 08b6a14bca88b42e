// File > Export to Illustrator, EPS and PDF.
#include "commands/TelvaView.h"

#include "commands/CommandSettings.h"
#include "dialogs/ExportOptionsDlg.h"
#include "dialogs/PdfExportOptionsDlg.h"
#include "export/IllustratorDocumentWriter.h"
#include "export/PdfDocumentWriter.h"
#include "model/TelvaDoc.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/MessageBox.h"

namespace {

// The settings of the run without the program's application.
PdfExportSettings& LocalPdfSettings()
{
    static PdfExportSettings settings;
    return settings;
}

// The settings of the run; the application's when there is one.
PdfExportSettings LoadPdfSettings()
{
    CCommandSettings* pSettings = CCommandSettings::Find();
    return pSettings ? pSettings->GetPdfExportSettings() : LocalPdfSettings();
}

void StorePdfSettings(const PdfExportSettings& settings)
{
    if (CCommandSettings* pSettings = CCommandSettings::Find())
        pSettings->SetPdfExportSettings(settings);
    else
        LocalPdfSettings() = settings;
}

// Writes every page as PDF with these settings; a failure is reported here.
BOOL ExportPdfFile(CTelvaView& view, const CString& path, const PdfExportSettings& settings)
{
    CDC measure;
    measure.CreateCompatibleDC(nullptr);
    CPdfDocumentWriter writer(*view.GetDocument(), &view, &measure, settings);
    CString error;
    if (!writer.WriteFile(path, error)) {
        AfxMessageBox(error, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    return TRUE;
}

// Asks the Export Options dialog the questions that apply to the page.
BOOL AskIllustratorOptions(CTelvaView& view, IllustratorExportOptions& options)
{
    CExportOptionsDlg dialog(&view);
    dialog.m_bExportTextAsCurve = options.textAsCurves;
    dialog.m_bExportGradientAsBitmap = options.gradientAsBitmap;
    dialog.m_bEnableText = options.enableText;
    dialog.m_bEnableGradient = options.enableGradient;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    options.textAsCurves = dialog.m_bExportTextAsCurve;
    options.gradientAsBitmap = dialog.m_bExportGradientAsBitmap;
    return TRUE;
}

// Writes the current page as Illustrator or EPS; a failure is reported here.
BOOL ExportIllustratorFile(CTelvaView& view, const CString& path, int kind)
{
    CDC measure;
    measure.CreateCompatibleDC(nullptr);
    CIllustratorDocumentWriter writer(*view.GetDocument(), &view, &measure, kind);
    writer.m_askOptions = [&view](IllustratorExportOptions& options) { return AskIllustratorOptions(view, options); };
    // Fills drawn as pictures take the device's resolution, whatever the view's zoom.
    const BOOL deviceResolution = view.IsUsingDeviceResolution();
    view.UseDeviceResolution(TRUE);
    CString error;
    const BOOL written = writer.WriteFile(path, error);
    view.UseDeviceResolution(deviceResolution);
    if (!written) {
        AfxMessageBox(error, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    return TRUE;
}

}  // namespace

BOOL CTelvaView::ExportVectorFile(const CString& path, const CString& extension)
{
    if (extension == "AI")
        return ExportIllustratorFile(*this, path, CIllustratorDocumentWriter::kIllustrator);
    if (extension == "EPS")
        return ExportIllustratorFile(*this, path, CIllustratorDocumentWriter::kEps);
    CPdfExportOptionsDlg options(this);
    options.SetSettings(LoadPdfSettings());
    // Cancel abandons the export before any file exists.
    if (options.DoModal() != IDOK)
        return FALSE;
    const PdfExportSettings settings = options.GetSettings();
    StorePdfSettings(settings);
    return ExportPdfFile(*this, path, settings);
}
