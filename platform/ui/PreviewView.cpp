/*
 * Shows a view's printed pages as images on a grey desk, in a window laid over the frame's pane.
 * Open replaces any earlier preview, takes over the print information and builds the window; the
 * page, page count and zoom handlers then change one setting and call UpdateShown, which composes
 * the pages and refreshes the buttons. The view draws each page itself into an image DC, and the
 * images are cached by page number. Closing tells the view and then deletes the object, so a
 * caller must not use the preview after OnPreviewClose.
 */
#include "platform/ui/PreviewView.h"

#include <algorithm>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/res/FrameworkIds.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/PrintJobs.h"
#include "platform/ui/View.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowSystem.h"
#include "platform/ui/WindowMessages.h"

namespace {

// Set by Open and cleared by the destructor of the preview it points to.
CPreviewView* g_currentPreview = nullptr;

// In pixels, around the pages and between them.
const int kDeskMargin = 16;
// The resolution of the middle zoom; the closest zoom draws at twice this.
const int kScreenDpi = 96;
const QColor kDeskColor(128, 128, 128);
// The desk of a window not shown yet (offscreen runs), for the fitted zoom.
const QSize kDefaultDesk(800, 600);

// The preview lies over the frame's pane (the MDI client, or the view of a single-document
// frame) and follows it as the frame lays itself out. Closing the frame by its title bar ends
// the preview, as Close does, and leaves the frame open.
class FrameWatcher : public QObject {
public:
    explicit FrameWatcher(CPreviewView* preview) : m_preview(preview) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && (watched == m_preview->GetHostWindow() || watched == m_preview->GetWindow())) {
            event->ignore();
            // This call deletes the watcher itself through StopWatching, so no member may be
            // touched after it. Returning true keeps the event from going any further.
            m_preview->OnPreviewClose();
            return true;
        }
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
            m_preview->FitToPane();
        return QObject::eventFilter(watched, event);
    }

private:
    CPreviewView* m_preview;
};

// The window the preview takes the place of: the frame's first pane.
HWND PaneOf(HWND frame)
{
    HWND pane = ::GetDlgItem(frame, AFX_IDW_PANE_FIRST);
    return CWindowSystem::IsLive(pane) ? pane : nullptr;
}

}  // namespace

CPreviewView* CPreviewView::Open(CView* pView, std::unique_ptr<CPrintInfo> pInfo)
{
    if (pView == nullptr || pInfo == nullptr || pInfo->m_pPD->m_pd.hDC == nullptr)
        return nullptr;
    // The earlier preview is closed before the new one is constructed, so its view gets
    // OnEndPrintPreview before the next OnBeginPrinting.
    if (g_currentPreview != nullptr)
        g_currentPreview->OnPreviewClose();
    CPreviewView* preview = new CPreviewView(pView, std::move(pInfo));
    g_currentPreview = preview;
    preview->BuildWindow();
    preview->FitToPane();
    preview->m_window->show();
    preview->m_window->raise();
    preview->m_window->setFocus(Qt::OtherFocusReason);
    // Comes after show, because the fitted zoom is worked out from the size of the scroll area's
    // viewport, which is settled once the window is laid out.
    preview->UpdateShown();
    return preview;
}

CPreviewView* CPreviewView::Current() { return g_currentPreview; }

CPreviewView::CPreviewView(CView* pView, std::unique_ptr<CPrintInfo> pInfo)
    : m_pView(pView), m_pInfo(std::move(pInfo))
{
    // The DC is only borrowed here; page size and resolution are read from it for as long as the
    // preview lives.
    m_dcPrint.Attach(m_pInfo->m_pPD->m_pd.hDC);
    m_dcPrint.m_bPrinting = TRUE;
    // A start page below the first printable one is raised to it.
    m_nCurrent = m_pInfo->m_nCurPage < m_pInfo->GetMinPage() ? m_pInfo->GetMinPage() : m_pInfo->m_nCurPage;
    m_nPages = m_pInfo->m_nNumPreviewPages == 2 ? 2 : 1;
    m_pView->OnBeginPrinting(&m_dcPrint, m_pInfo.get());
}

CPreviewView::~CPreviewView()
{
    if (g_currentPreview == this)
        g_currentPreview = nullptr;
    m_dcPrint.Detach();   // the print information deletes the DC
    StopWatching();
    // The window may be closing from one of its own buttons: it goes once that is done.
    if (m_window != nullptr)
        m_window->deleteLater();
}

// The frame that holds the view: the preview takes its pane's place.
QWidget* CPreviewView::GetHostWindow() const
{
    // The handle is tested at each use, since the frame may be destroyed while the preview still
    // exists.
    HWND frame = CWindowSystem::IsLive(m_hWndFrame) ? m_hWndFrame : nullptr;
    return frame != nullptr ? frame->outer.data() : nullptr;
}

void CPreviewView::FitToPane()
{
    HWND frame = CWindowSystem::IsLive(m_hWndFrame) ? m_hWndFrame : nullptr;
    if (m_window == nullptr || frame == nullptr)
        return;
    HWND pane = PaneOf(frame);
    // Without a pane the preview covers the frame's whole client area.
    QRect area = pane != nullptr ? pane->outer->geometry() : CWindowSystem::ClientRectInWidget(frame);
    if (m_window->geometry() != area)
        m_window->setGeometry(area);
    m_window->raise();
}

// Takes the filter off each watched object that still exists, then deletes the watcher. The
// guarded pointers of destroyed objects read as null and are skipped. A second call, such as the
// destructor's after a normal close, finds no watcher and returns.
void CPreviewView::StopWatching()
{
    if (m_watcher == nullptr)
        return;
    for (QObject* watched : m_watched)
        if (watched != nullptr)
            watched->removeEventFilter(m_watcher);
    m_watched.clear();
    delete m_watcher;
    m_watcher = nullptr;
}

void CPreviewView::BuildWindow()
{
    CWnd* top = m_pView->GetTopLevelParent();
    m_hWndFrame = top != nullptr ? top->m_hWnd : nullptr;
    HWND frame = CWindowSystem::IsLive(m_hWndFrame) ? m_hWndFrame : nullptr;
    // Without a frame (a view alone) the preview has a window of its own.
    m_window = new QWidget(frame != nullptr ? frame->widget.data() : nullptr);
    m_window->setObjectName("Print Preview");
    m_window->setWindowTitle("Print Preview");
    m_window->setAutoFillBackground(true);
    m_window->setFocusPolicy(Qt::StrongFocus);
    m_watcher = new FrameWatcher(this);
    // The frame and its pane are both watched, so a move or resize of either lays the preview out
    // again. A preview in its own window watches only that window, to catch its closing.
    if (frame != nullptr) {
        m_watched.push_back(frame->outer.data());
        if (HWND pane = PaneOf(frame))
            m_watched.push_back(pane->outer.data());
    } else {
        m_watched.push_back(m_window.data());
    }
    for (QObject* watched : m_watched)
        watched->installEventFilter(m_watcher);
    auto* buttons = new QHBoxLayout;
    // Print and Close keep no pointer to their buttons, because UpdateButtons changes only the
    // others.
    auto addButton = [&](const char* text, void (CPreviewView::*handler)()) {
        auto* button = new QPushButton(text);
        QObject::connect(button, &QPushButton::clicked, [this, handler] { (this->*handler)(); });
        buttons->addWidget(button);
        return button;
    };
    addButton("&Print...", &CPreviewView::OnPreviewPrint);
    m_next = addButton("&Next Page", &CPreviewView::OnNextPage);
    m_prev = addButton("Pre&v Page", &CPreviewView::OnPrevPage);
    m_numPages = addButton("&Two Page", &CPreviewView::OnNumPageChange);
    m_zoomIn = addButton("Zoom &In", &CPreviewView::OnZoomIn);
    m_zoomOut = addButton("Zoom &Out", &CPreviewView::OnZoomOut);
    addButton("&Close", &CPreviewView::OnPreviewClose);
    buttons->addStretch();
    m_scroll = new QScrollArea;
    m_label = new QLabel;
    m_label->setAlignment(Qt::AlignCenter);
    m_scroll->setWidget(m_label);
    // Lets the label grow to fill the view, so small pages sit centred, while larger ones can be
    // scrolled.
    m_scroll->setWidgetResizable(true);
    auto* layout = new QVBoxLayout(m_window.data());
    layout->addLayout(buttons);
    layout->addWidget(m_scroll);
    m_window->resize(kDefaultDesk + QSize(40, 80));
}

BOOL CPreviewView::RenderPage(UINT nPage, int dpi, QImage* image)
{
    HDC hdc = CreatePrinterPreviewDC(m_dcPrint.m_hDC, dpi, image);
    if (hdc == nullptr)
        return FALSE;
    CDC dc;
    dc.Attach(hdc);
    dc.m_bPrinting = TRUE;
    m_pInfo->m_nCurPage = nPage;
    // The view clears this flag in OnPrepareDC to say that the page does not exist. It is set
    // before each page because an earlier one may have left it FALSE.
    m_pInfo->m_bContinuePrinting = TRUE;
    m_pView->OnPrepareDC(&dc, m_pInfo.get());
    const BOOL printed = m_pInfo->m_bContinuePrinting;
    if (printed) {
        m_pInfo->m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        // The rectangle is the whole page in device pixels, turned into logical units by the
        // mapping the first OnPrepareDC set up. The view then prepares the DC once more with the
        // rectangle in place.
        dc.DPtoLP(&m_pInfo->m_rectDraw);
        m_pView->OnPrepareDC(&dc, m_pInfo.get());
        m_pView->OnPrint(&dc, m_pInfo.get());
    }
    dc.DeleteDC();   // ends the drawing into the image
    return printed;
}

// Finds out by drawing the page, since the view may end the document before the stated last page.
// The image stays in the cache, so moving on to that page at the same resolution does not draw it
// again.
BOOL CPreviewView::HasPage(UINT nPage)
{
    if (nPage < m_pInfo->GetMinPage() || nPage > m_pInfo->GetMaxPage())
        return FALSE;
    return GetShownPage(nPage) != nullptr;
}

const QImage* CPreviewView::GetPageAt(UINT nPage, int dpi, std::map<UINT, QImage>& cache)
{
    auto found = cache.find(nPage);
    if (found != cache.end())
        return &found->second;
    // A page found missing is remembered for both caches, whatever resolution it was tried at.
    if (m_missing.count(nPage) != 0 || nPage < m_pInfo->GetMinPage() || nPage > m_pInfo->GetMaxPage())
        return nullptr;
    QImage image;
    if (!RenderPage(nPage, dpi, &image)) {
        m_missing[nPage] = true;
        return nullptr;
    }
    // The pointer leads into the cache. A std::map does not move its entries when others are
    // added, so it stays good until the cache is cleared.
    return &(cache[nPage] = image);
}

const QImage* CPreviewView::GetPageImage(UINT nPage)
{
    return GetPageAt(nPage, m_dcPrint.GetDeviceCaps(LOGPIXELSX), m_pages);
}

const QImage* CPreviewView::GetShownPage(UINT nPage)
{
    // Zero means nothing has been composed yet.
    if (m_shownDpi <= 0)
        m_shownDpi = kScreenDpi;
    return GetPageAt(nPage, m_shownDpi, m_shownPages);
}

int CPreviewView::ShownResolution(const QSize& area, int count)
{
    const int dpi = m_dcPrint.GetDeviceCaps(LOGPIXELSX);
    if (m_zoom == zoomMiddle)
        return kScreenDpi;
    if (m_zoom == zoomIn)
        return 2 * kScreenDpi;
    const QSize page(m_dcPrint.GetDeviceCaps(HORZRES), m_dcPrint.GetDeviceCaps(VERTRES));
    if (page.isEmpty() || count < 1)
        return kScreenDpi;
    // Example: a page of 4960 by 7016 pixels at 600 dpi in an 800 by 600 area gives 768 / 4960 =
    // 0.155 across and 568 / 7016 = 0.081 down. The smaller wins, and 600 * 0.081 is cut to 48
    // dpi. The lower bounds keep the result positive when the area is smaller than its margins.
    const double across = double(area.width() - kDeskMargin * (count + 1)) / (page.width() * count);
    const double down = double(area.height() - 2 * kDeskMargin) / page.height();
    // Rounded down, so that the pages drawn at it still fit.
    return std::max(1, int(dpi * std::max(0.01, std::min(across, down))));
}

QImage CPreviewView::ComposePages(const QSize& area)
{
    // Counts the pages that may appear before drawing any, so that a last page standing alone in
    // two-page mode is fitted as one page and not as half of a pair.
    int candidates = 0;
    for (int i = 0; i < m_nPages; ++i) {
        const UINT nPage = m_nCurrent + i;
        if (nPage >= m_pInfo->GetMinPage() && nPage <= m_pInfo->GetMaxPage() && m_missing.count(nPage) == 0)
            ++candidates;
    }
    const int dpi = ShownResolution(area, candidates);
    // The cache holds images of one resolution only, so a change of scale empties it; turning
    // pages at the same scale keeps it.
    if (dpi != m_shownDpi) {
        m_shownPages.clear();
        m_shownDpi = dpi;
    }
    std::vector<const QImage*> pages;
    for (int i = 0; i < m_nPages; ++i)
        if (const QImage* page = GetShownPage(m_nCurrent + i))
            pages.push_back(page);
    if (pages.empty())
        return QImage();
    const QSize shown = pages.front()->size();
    const int count = static_cast<int>(pages.size());
    // Two pages of 400 by 565 need a desk of 2 * 400 + 3 * 16 = 848 by 565 + 32 = 597. The first
    // page's size is used for the whole row.
    QImage desk(shown.width() * count + kDeskMargin * (count + 1), shown.height() + 2 * kDeskMargin,
                QImage::Format_RGB32);
    desk.fill(kDeskColor);
    QPainter painter(&desk);
    for (int i = 0; i < count; ++i) {
        // Pixel for pixel: the page was drawn at the size it is shown.
        const QPoint corner(kDeskMargin + i * (shown.width() + kDeskMargin), kDeskMargin);
        painter.drawImage(corner, *pages[i]);
        // The frame lies outside the page, leaving its edges as they print.
        painter.setPen(Qt::black);
        painter.drawRect(QRect(corner, shown).adjusted(-1, -1, 0, 0));
    }
    return desk;
}

void CPreviewView::UpdateShown()
{
    // The fitted pages fill the scroll area's view, whatever size the zoomed pages made the label.
    QSize area = m_scroll != nullptr && m_scroll->viewport()->width() > 100 ? m_scroll->viewport()->size()
                                                                            : kDefaultDesk;
    // Must run before UpdateButtons: it settles m_shownDpi, at which HasPage then draws the
    // following page.
    m_shown = ComposePages(area);
    if (m_label != nullptr)
        m_label->setPixmap(QPixmap::fromImage(m_shown));
    UpdateButtons();
}

void CPreviewView::UpdateButtons()
{
    if (m_window == nullptr)
        return;
    m_next->setEnabled(HasPage(m_nCurrent + m_nPages));
    m_prev->setEnabled(m_nCurrent > m_pInfo->GetMinPage());
    m_numPages->setText(m_nPages == 1 ? "&Two Page" : "&One Page");
    m_zoomIn->setEnabled(m_zoom != zoomIn);
    m_zoomOut->setEnabled(m_zoom != zoomFit);
}

void CPreviewView::OnNextPage()
{
    if (!HasPage(m_nCurrent + m_nPages))
        return;
    m_nCurrent += m_nPages;
    UpdateShown();
}

void CPreviewView::OnPrevPage()
{
    UINT first = m_pInfo->GetMinPage();
    // Compared by addition because the page numbers are unsigned and a subtraction could wrap.
    // With first page 1 and two pages shown, page 5 goes back to 3 and page 2 goes to 1.
    m_nCurrent = m_nCurrent >= first + m_nPages ? m_nCurrent - m_nPages : first;
    UpdateShown();
}

void CPreviewView::OnNumPageChange()
{
    m_nPages = m_nPages == 1 ? 2 : 1;
    m_pInfo->m_nNumPreviewPages = m_nPages;
    UpdateShown();
}

void CPreviewView::OnZoomIn()
{
    // The zoom values are ordered from fitted to closest, so one step is an addition of one.
    if (m_zoom != zoomIn)
        m_zoom = static_cast<Zoom>(m_zoom + 1);
    UpdateShown();
}

void CPreviewView::OnZoomOut()
{
    if (m_zoom != zoomFit)
        m_zoom = static_cast<Zoom>(m_zoom - 1);
    UpdateShown();
}

void CPreviewView::OnPreviewPrint()
{
    // Copied out because the member is gone once the preview has been closed.
    CView* view = m_pView;
    OnPreviewClose();   // deletes this
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
}

void CPreviewView::OnPreviewClose()
{
    // Closing again from within OnEndPrintPreview or while the window is being hidden returns
    // here, so the object is deleted once.
    if (m_closing)
        return;
    m_closing = true;
    // Lets the view see in OnEndPrintPreview which page was showing.
    m_pInfo->m_nCurPage = m_nCurrent;
    POINT point = {0, 0};
    m_pView->OnEndPrintPreview(&m_dcPrint, m_pInfo.get(), point, this);
    StopWatching();
    if (m_window != nullptr)
        m_window->hide();
    delete this;
}
