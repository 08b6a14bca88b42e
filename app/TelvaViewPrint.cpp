// Printing and preview: the page range, the paper asked of the printer, the twips mapping of
// the printer DC and which pages lie on a printed sheet.
#include "commands/TelvaView.h"

#include "app/MainFrame.h"
#include "model/TelvaDoc.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/PrintRecords.h"
#include "platform/ui/WinApp.h"
#include "platform/win/Arithmetic.h"
#include "platform/win/GlobalMemory.h"
#include "platform/win/RegisteredIds.h"

namespace {

constexpr int kPrintTwipsPerInch = 1440;
constexpr int kTenthsMmPerInch = 254;
constexpr DWORD kPaperFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_DUPLEX;
constexpr short kDuplexHorizontal = 3;

// A custom paper of the sheet's size; a square sheet counts as landscape.
void SetPaper(DEVMODE& devMode, CSize sheet)
{
    const LONG w = sheet.cx * kTenthsMmPerInch / kPrintTwipsPerInch;
    const LONG h = sheet.cy * kTenthsMmPerInch / kPrintTwipsPerInch;
    devMode.dmFields |= kPaperFields;
    devMode.dmPaperSize = 0;
    devMode.dmOrientation = h > w ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE;
    devMode.dmPaperLength = static_cast<short>(h > w ? h : w);
    devMode.dmPaperWidth = static_cast<short>(h > w ? w : h);
}

// The main frame's bars that make way for a preview; a frame not the program's has none.
void SetPreviewBarsHidden(bool bHide)
{
    CMainFrame* pFrame = CMainFrame::GetProgramFrame();
    if (pFrame == nullptr)
        return;
    if (bHide)
        pFrame->HidePreviewBars();
    else
        pFrame->RestorePreviewBars();
}

}  // namespace

UINT CTelvaView::s_msgPrinterChanged = RegisterWindowMessage("QuillomarkPrinterChanged");

int CTelvaView::GetPrintSheetCount() const
{
    const CTelvaDoc* pDoc = GetDocument();
    const int pages = static_cast<int>(pDoc->m_pages.GetSize());
    if (!m_bPrintSpreads)
        return pages;
    // An odd booklet's middle page gets a sheet of its own, beside a blank partner.
    return m_bCatalogPrinting ? (pages + 1) / 2 : pDoc->GetSpreadCount();
}

BOOL CTelvaView::OnPreparePrinting(CPrintInfo* pInfo)
{
    CTelvaDoc* pDoc = GetDocument();
    const UINT first = static_cast<UINT>(pDoc->m_pageNumbering.start) + 1;
    pInfo->m_nOffsetPage = first;
    pInfo->m_nCurPage = first;
    if (pInfo->m_bPreview) {
        pInfo->m_nNumPreviewPages = 1;
        m_bPrintSpreads = FALSE;
        m_bCatalogPrinting = FALSE;
    }
    pInfo->SetMinPage(first);
    pInfo->SetMaxPage(first + static_cast<UINT>(GetPrintSheetCount()) - 1);
    m_nDrawPageNumber = static_cast<int>(pInfo->m_nCurPage);
    m_nPrintPage = static_cast<int>(pInfo->m_nCurPage);
    m_nFirstPageNumber = static_cast<int>(first);
    if (pDoc->IsFacingPages() && !m_bPrintSpreads)
        pDoc->AssignSpreadObjects();
    if (pInfo->m_bPreview)
        SetPreviewBarsHidden(true);

    PRINTDLG& pd = pInfo->m_pPD->m_pd;
    CWinApp* pApp = AfxGetApp();
    if (pApp && pApp->GetPrinterDeviceDefaults(&pd) && pd.hDevMode && pd.hDevNames) {
        DEVMODE* pDevMode = static_cast<DEVMODE*>(GlobalLock(pd.hDevMode));
        if (pDevMode) {
            CSize sheet = pDoc->GetPageSize();
            if (m_bPrintSpreads)
                sheet.cx *= 2;
            SetPaper(*pDevMode, sheet);
            if (m_bPrintSpreads)
                pDevMode->dmDuplex = m_bCatalogPrinting ? kDuplexHorizontal : DMDUP_SIMPLEX;
            GlobalUnlock(pd.hDevMode);
        }
    }
    if (DoPreparePrinting(pInfo))
        return TRUE;
    // No preview follows, so no OnEndPrinting to show the bars again.
    if (pInfo->m_bPreview)
        SetPreviewBarsHidden(false);
    return FALSE;
}

void CTelvaView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    CScrollView::OnBeginPrinting(pDC, pInfo);
    const CSize page = GetDocument()->GetPageSize();
    pInfo->m_rectDraw.SetRect(0, 0, page.cx, page.cy);
}

void CTelvaView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    m_printDpi = CSize(pDC->GetDeviceCaps(LOGPIXELSX), pDC->GetDeviceCaps(LOGPIXELSY));
    // Logical (0, 0) is the corner of the paper, not of its printable area.
    m_ptPrintOrigin = CPoint(MulDiv(pDC->GetDeviceCaps(PHYSICALOFFSETX), kPrintTwipsPerInch, m_printDpi.cx),
                             MulDiv(pDC->GetDeviceCaps(PHYSICALOFFSETY), kPrintTwipsPerInch, m_printDpi.cy));
    pDC->SetMapMode(MM_ANISOTROPIC);
    pDC->SetWindowExt(kPrintTwipsPerInch, kPrintTwipsPerInch);
    pDC->SetViewportExt(m_printDpi);
    pDC->SetWindowOrg(m_ptPrintOrigin);
    m_nDrawPageNumber = static_cast<int>(pInfo->m_nCurPage);
    m_nPrintPage = static_cast<int>(pInfo->m_nCurPage);
    // Curves are cut at the printer's resolution, as a picture export cuts them at its own.
    const RenderSettings saved = m_renderSettings;
    m_renderSettings.dpiX = m_printDpi.cx;
    m_renderSettings.dpiY = m_printDpi.cy;
    DrawPrintSheet(pDC);
    m_renderSettings = saved;
}

void CTelvaView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    CScrollView::OnEndPrinting(pDC, pInfo);
    // The spread choices hold for one File > Print only.
    m_bPrintSpreads = FALSE;
    m_bCatalogPrinting = FALSE;
    if (pInfo->m_bPreview)
        SetPreviewBarsHidden(false);
}

LRESULT CTelvaView::OnPrinterChanged(WPARAM, LPARAM)
{
    CDC printerDC;
    CWinApp* pApp = AfxGetApp();
    if (pApp != nullptr && pApp->CreatePrinterDC(printerDC))
        printerDC.DeleteDC();
    return 0;
}

void CTelvaView::DrawPrintSheet(CDC* pDC)
{
    CTelvaDoc* pDoc = GetDocument();
    CRect paper;
    pDC->GetClipBox(&paper);
    pDC->FillSolidRect(&paper, pDoc->GetPaperColor());
    const CSize page = pDoc->GetPageSize();
    if (!m_bPrintSpreads) {
        pDoc->DrawDocument(pDC, this, CRect(0, 0, 2 * page.cx, page.cy));
        return;
    }
    // Sheets count from the first page number, whatever the numbering offset.
    const int sheet = m_nPrintPage - m_nFirstPageNumber;
    const int sides[2] = {pDoc->GetSpreadLeftPage(sheet, m_bCatalogPrinting),
                          pDoc->GetSpreadRightPage(sheet, m_bCatalogPrinting)};
    const CPoint origin = pDC->GetWindowOrg();
    const int printPage = m_nDrawPageNumber;
    for (int side = 0; side < 2; ++side) {
        if (sides[side] < 0)
            continue;
        // The document prints a page at the sheet's left; the right side is a page width over.
        pDC->SetWindowOrg(origin.x - side * page.cx, origin.y);
        m_nDrawPageNumber = m_nFirstPageNumber + sides[side];
        pDoc->DrawDocument(pDC, this, CRect(0, 0, 2 * page.cx, page.cy));
    }
    pDC->SetWindowOrg(origin);
    m_nDrawPageNumber = printPage;
}
