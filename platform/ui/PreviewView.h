// The print preview: the view's pages drawn as they print into page images at the scale they
// are shown (the printer's page at a lower resolution), one or two at a time, fitted to the
// window or zoomed, with Print, Next, Previous, One/Two Page, Zoom
// In, Zoom Out and Close. It takes the place of the frame's pane in the frame's client area.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include <QImage>
#include <QPointer>
#include <QWidget>

#include "platform/gdi/mfc/DC.h"
#include "platform/ui/UiTypes.h"

class CView;
struct CPrintInfo;
class QLabel;
class QObject;
class QPushButton;
class QScrollArea;

class CPreviewView {
public:
    enum Zoom { zoomFit = 0, zoomMiddle = 1, zoomIn = 2 };

    // Opens the preview of the view for the prepared print information (printer DC in its
    // dialog); the window deletes itself when closed. NULL when the printer DC is missing.
    static CPreviewView* Open(CView* pView, std::unique_ptr<CPrintInfo> pInfo);
    // The preview now open, or NULL.
    static CPreviewView* Current();

    UINT GetCurrentPage() const { return m_nCurrent; }   // the first page shown
    int GetPagesShown() const { return m_nPages; }
    Zoom GetZoom() const { return m_zoom; }
    // The page's image at the printer's resolution; NULL for a page the view does not print.
    const QImage* GetPageImage(UINT nPage);
    // What the window shows now: the pages on the grey desk at the zoom.
    const QImage& GetShownImage() const { return m_shown; }
    QWidget* GetWindow() const { return m_window.data(); }
    // The frame window the preview lies in, over its pane; NULL for a view without a frame.
    QWidget* GetHostWindow() const;
    // Lays the preview over the frame's pane again (the frame was resized or laid out).
    void FitToPane();

    void OnNextPage();
    void OnPrevPage();
    void OnNumPageChange();   // one page <-> two pages
    void OnZoomIn();
    void OnZoomOut();
    void OnPreviewPrint();   // closes the preview and prints through the view's File > Print
    void OnPreviewClose();

    ~CPreviewView();

private:
    CPreviewView(CView* pView, std::unique_ptr<CPrintInfo> pInfo);
    void BuildWindow();
    void StopWatching();
    // Draws the page through the view into an image at the resolution; FALSE when the view has
    // no such page.
    BOOL RenderPage(UINT nPage, int dpi, QImage* image);
    // The page drawn at the resolution, from the cache; NULL for a page the view does not print.
    const QImage* GetPageAt(UINT nPage, int dpi, std::map<UINT, QImage>& cache);
    const QImage* GetShownPage(UINT nPage);
    BOOL HasPage(UINT nPage);
    void UpdateShown();
    void UpdateButtons();
    // The resolution the pages are drawn at for the zoom: the fitted one fits `count` pages
    // side by side into the area.
    int ShownResolution(const QSize& area, int count);
    QImage ComposePages(const QSize& area);

    CView* m_pView;
    std::unique_ptr<CPrintInfo> m_pInfo;
    CDC m_dcPrint;
    std::map<UINT, QImage> m_pages;        // at the printer's resolution
    std::map<UINT, QImage> m_shownPages;   // at m_shownDpi
    int m_shownDpi = 0;
    std::map<UINT, bool> m_missing;
    UINT m_nCurrent = 1;
    int m_nPages = 1;
    Zoom m_zoom = zoomFit;
    QImage m_shown;
    HWND m_hWndFrame = nullptr;
    QPointer<QWidget> m_window;
    QObject* m_watcher = nullptr;
    std::vector<QPointer<QObject>> m_watched;
    QScrollArea* m_scroll = nullptr;
    QLabel* m_label = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_prev = nullptr;
    QPushButton* m_numPages = nullptr;
    QPushButton* m_zoomIn = nullptr;
    QPushButton* m_zoomOut = nullptr;
    bool m_closing = false;
};
