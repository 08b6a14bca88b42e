// File > Export to Illustrator, EPS and PDF.
#include "app/TelvaView.h"

#include "app/TelvaApp.h"
#include "dialogs/PdfExportOptionsDlg.h"
#include "export/PdfDocumentWriter.h"
#include "model/TelvaDoc.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/MessageBox.h"

namespace {

// The settings of the run; the application's when there is one.
PdfExportSettings& RunPdfSettings()
{
    if (CTelvaApp* app = CTelvaApp::GetProgramApp())
        return app->m_pdfSettings;
    static PdfExportSettings settings;
    return settings;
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

}  // namespace

BOOL CTelvaView::ExportVectorFile(const CString& path, const CString& extension)
{
    if (extension != "PDF") {
        // The Illustrator and EPS writers are not built yet: nothing is created, so no empty or
        // partial file is left where the user expects an export.
        CString message;
        message.Format("Export to %s is not available in this version of Quillomark; nothing was written.",
                       static_cast<LPCSTR>(extension));
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    PdfExportSettings& settings = RunPdfSettings();
    CPdfExportOptionsDlg options(this);
    options.SetSettings(settings);
    // Cancel abandons the export before any file exists.
    if (options.DoModal() != IDOK)
        return FALSE;
    settings = options.GetSettings();
    return ExportPdfFile(*this, path, settings);
}
