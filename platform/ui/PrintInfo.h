// What the framework's printing and preview tell the view about the job: the page range, the
// page being printed, preview or not, and the part of the page to draw.
#pragma once

#include "platform/mfc/Rect.h"
#include "platform/mfc/String.h"
#include "platform/ui/UiTypes.h"

class CPrintDialog;

struct CPrintInfo {
    CPrintInfo();
    ~CPrintInfo();   // deletes the print dialog and the printer DC it made
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    CPrintDialog* m_pPD;
    BOOL m_bDocObject = FALSE;
    DWORD m_dwFlags = 0;
    UINT m_nOffsetPage = 0;
    UINT m_nJobNumber = 0;
    BOOL m_bDirect = FALSE;            // print without the dialog (ID_FILE_PRINT_DIRECT)
    BOOL m_bPreview = FALSE;
    BOOL m_bContinuePrinting = TRUE;   // OnPrepareDC clears it to end a job of unknown length
    UINT m_nCurPage = 1;
    UINT m_nNumPreviewPages = 0;       // 0: the application's choice
    CString m_strPageDesc;             // "Page %u\nPages %u-%u\n"
    LPVOID m_lpUserData = nullptr;
    CRect m_rectDraw;                  // the printable area, in logical units

    void SetMinPage(UINT nMinPage);
    void SetMaxPage(UINT nMaxPage);
    UINT GetMinPage() const;
    UINT GetMaxPage() const;           // 0xFFFF: not known
    UINT GetFromPage() const;
    UINT GetToPage() const;
    UINT GetOffsetPage() const { return m_nOffsetPage; }
};
