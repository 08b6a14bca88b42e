// The view's printing protocol, as the framework drives it for File > Print and Print Preview.
#include <memory>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/res/DialogIds.h"
#include "platform/res/FrameworkIds.h"
#include "platform/ui/Document.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrameworkStrings.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PreviewView.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/PrintJobs.h"
#include "platform/ui/PrinterSettings.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"

namespace {

// The pages to print, clamped to the document's range: first, and one past the last in the
// direction of printing (0xFFFF: until OnPrepareDC says there are no more).
struct PageRun {
    UINT first;
    UINT end;
    int step;
};

UINT Clamp(UINT page, UINT low, UINT high) { return page < low ? low : (page > high ? high : page); }

PageRun PagesToPrint(const CPrintInfo& info)
{
    UINT first = Clamp(info.GetFromPage(), info.GetMinPage(), info.GetMaxPage());
    UINT last = Clamp(info.GetToPage(), info.GetMinPage(), info.GetMaxPage());
    int step = last >= first ? 1 : -1;
    UINT end = last == 0xFFFF ? 0xFFFF : last + step;
    return {first, end, step};
}

// Where the job's output goes: the file chosen in the print dialog, or one asked for now when
// printing to a file or to the PDF printer; empty for the printer itself. FALSE: cancelled.
BOOL ChooseOutputFile(CView& view, const CPrintInfo& info, CString& output)
{
    const CPrintDialog& dialog = *info.m_pPD;
    output = dialog.m_strOutputFile;
    if (!output.IsEmpty() || (!dialog.PrintToFile() && !IsPdfPrinter(dialog.GetDeviceName())))
        return TRUE;
    CString title = view.GetDocument() != nullptr ? view.GetDocument()->GetTitle() : CString();
    CString name = title.IsEmpty() ? CString() : title + "." + AfxFrameworkString(AFX_IDS_PRINTDEFAULTEXT);
    CFileDialog prompt(FALSE, AfxFrameworkString(AFX_IDS_PRINTDEFAULTEXT), name,
                       OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST,
                       AfxFrameworkString(AFX_IDS_PRINTFILTER), &view);
    CString caption = AfxFrameworkString(AFX_IDS_PRINTTOFILE);
    prompt.m_ofn.lpstrTitle = caption;
    if (prompt.DoModal() != IDOK)
        return FALSE;
    output = prompt.GetPathName();
    return TRUE;
}

// Prints the pages; FALSE when the printer failed on one of them.
BOOL PrintPages(CView& view, CDC& dc, CPrintInfo& info, const PageRun& run)
{
    for (info.m_nCurPage = run.first; info.m_nCurPage != run.end; info.m_nCurPage += run.step) {
        view.OnPrepareDC(&dc, &info);
        if (!info.m_bContinuePrinting)
            break;
        info.m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        dc.DPtoLP(&info.m_rectDraw);
        if (::StartPage(dc.m_hDC) < 0)
            return FALSE;
        view.OnPrepareDC(&dc, &info);
        view.OnPrint(&dc, &info);
        if (::EndPage(dc.m_hDC) < 0)
            return FALSE;
    }
    return TRUE;
}

}  // namespace

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* pDC, CPrintInfo*) { OnDraw(pDC); }

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CView::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT, CPreviewView*) { OnEndPrinting(pDC, pInfo); }

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    CWinApp* app = AfxGetApp();
    PRINTDLG& pd = pInfo->m_pPD->m_pd;
    pd.nFromPage = static_cast<WORD>(pInfo->GetMinPage());
    pd.nToPage = static_cast<WORD>(pInfo->GetMaxPage());
    if (pInfo->m_bPreview || pInfo->m_bDirect) {
        // No dialog: the application's printer, or the dialog once when there is none yet.
        if (pd.hDC == nullptr) {
            BOOL hasPrinter = app != nullptr ? app->GetPrinterDeviceDefaults(&pd) : pInfo->m_pPD->GetDefaults();
            if (!hasPrinter && (app == nullptr || app->DoPrintDialog(pInfo->m_pPD) != IDOK))
                return FALSE;
            if (pd.hDC == nullptr && pInfo->m_pPD->CreatePrinterDC() == nullptr)
                return FALSE;
        }
    } else {
        INT_PTR answer = app != nullptr ? app->DoPrintDialog(pInfo->m_pPD) : pInfo->m_pPD->DoModal();
        if (answer != IDOK)
            return FALSE;
    }
    if (pd.hDC == nullptr)
        return FALSE;
    if (pInfo->m_nNumPreviewPages == 0)
        pInfo->m_nNumPreviewPages = app != nullptr ? app->m_nNumPreviewPages : 1;
    pInfo->m_strPageDesc = AfxFrameworkString(AFX_IDS_PREVIEWPAGEDESC);
    return TRUE;
}

void CView::OnFilePrint()
{
    CPrintInfo printInfo;
    const MSG* message = GetCurrentMessage();
    if (message != nullptr && message->message == WM_COMMAND && LOWORD(message->wParam) == ID_FILE_PRINT_DIRECT)
        printInfo.m_bDirect = TRUE;
    if (!OnPreparePrinting(&printInfo))
        return;
    CString output;
    if (!ChooseOutputFile(*this, printInfo, output))
        return;

    CDC dcPrint;
    dcPrint.Attach(printInfo.m_pPD->m_pd.hDC);
    dcPrint.m_bPrinting = TRUE;
    OnBeginPrinting(&dcPrint, &printInfo);

    CString title = GetDocument() != nullptr ? GetDocument()->GetTitle() : CString();
    DOCINFO docInfo = {sizeof(DOCINFO), title, output.IsEmpty() ? nullptr : output.GetString(), nullptr, 0};
    if (::StartDoc(dcPrint.m_hDC, &docInfo) == SP_ERROR) {
        OnEndPrinting(&dcPrint, &printInfo);
        dcPrint.Detach();
        AfxMessageBox(AfxFrameworkString(AFX_IDP_FAILED_TO_START_PRINT));
        return;
    }
    BOOL printed = PrintPages(*this, dcPrint, printInfo, PagesToPrint(printInfo));
    if (printed)
        ::EndDoc(dcPrint.m_hDC);
    else
        ::AbortDoc(dcPrint.m_hDC);
    OnEndPrinting(&dcPrint, &printInfo);
    dcPrint.Detach();   // the print information deletes the DC
}

void CView::OnFilePrintPreview()
{
    auto printInfo = std::make_unique<CPrintInfo>();
    printInfo->m_bPreview = TRUE;
    if (!OnPreparePrinting(printInfo.get()))
        return;
    CPreviewView::Open(this, std::move(printInfo));
}
