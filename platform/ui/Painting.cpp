// The update region, WM_PAINT and scrolling of a window's backing store.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QWidget>
#include <QWindow>

#include <vector>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObject.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowSystem.h"

namespace {

bool Live(HWND hWnd) { return CWindowSystem::IsLive(hWnd); }

// Set on a top-level widget once PutOnScreenNow has waited for it, so that the wait happens only
// once per widget.
const char kExposeAwaited[] = "quillomarkExposeAwaited";

QRect ClientArea(HWND hWnd) { return QRect(QPoint(0, 0), CWindowSystem::ClientSize(hWnd)); }

// NULL means the whole client area; an empty or inverted rectangle means nothing.
QRegion RegionOfRect(HWND hWnd, LPCRECT rect)
{
    if (rect == nullptr)
        return QRegion(ClientArea(hWnd));
    if (rect->right <= rect->left || rect->bottom <= rect->top)
        return QRegion();
    return QRegion(QRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top));
}

// Null when the handle is not a region. The pointer leads into the GDI object itself and is good
// only as long as that object exists.
const QRegion* RegionOf(HRGN region)
{
    const GdiRegion* rgn = GdiCast<GdiRegion>(GdiHandle(region), OBJ_REGION);
    return rgn != nullptr ? &rgn->region : nullptr;
}

// Replaces the contents of the target: it is emptied first, then each rectangle is added through a
// temporary region.
void SetRegion(HRGN target, const QRegion& region)
{
    SetRectRgn(target, 0, 0, 0, 0);
    for (const QRect& part : region) {
        HRGN piece = CreateRectRgn(part.left(), part.top(), part.left() + part.width(), part.top() + part.height());
        CombineRgn(target, target, piece, RGN_OR);
        DeleteObject(piece);
    }
}

// A RECT's right and bottom lie one past the last pixel, while QRect::right() is the last pixel: a
// QRect 10 wide at 0 has right() 9 and must give 10. Hence left plus width.
RECT ToRect(const QRect& rect) { return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()}; }

void MoveStorePixels(HWND hWnd, const QRect& area, int dx, int dy)
{
    // Only pixels that start and end inside the area move. With rows 0 to 99 and dy = -10, the
    // source is rows 10 to 99, which land on rows 0 to 89.
    QRect source = area.translated(-dx, -dy) & area;
    if (source.isEmpty())
        return;
    GdiReleaseImage(&hWnd->store);
    // Source and destination usually overlap and share one image, so the pixels are copied out
    // before they are drawn back.
    QImage moving = hWnd->store.copy(source);
    QPainter painter(&hWnd->store);
    painter.setClipRect(area);
    painter.drawImage(source.topLeft() + QPoint(dx, dy), moving);
}

void MoveChildren(HWND hWnd, int dx, int dy)
{
    for (HWND child : hWnd->children) {
        QRect moved = child->placement.translated(dx, dy);
        MoveWindow(child, moved.x(), moved.y(), moved.width(), moved.height(), TRUE);
    }
}

// What UpdateWindow paints: the window, then its visible children.
void PaintWithChildren(HWND hWnd)
{
    CWindowSystem::PaintNow(hWnd);
    // A paint handler may destroy the window, after which its child list must not be read.
    if (!Live(hWnd))
        return;
    // Handlers may also create or destroy children while this runs, so it walks a copy and checks
    // each child again.
    std::vector<HWND> children = hWnd->children;
    for (HWND child : children)
        if (Live(child) && IsWindowVisible(child))
            PaintWithChildren(child);
}

// The longest a window just shown waits for the display to map it.
const int kExposeWaitMs = 1000;

// UpdateWindow leaves the pixels on the screen, as it does on Windows, also while the program
// is busy and runs no event loop (the start-up window): a top-level window that was just shown
// waits once for the display to map it, then its backing store goes out at once.
void PutOnScreenNow(HWND hWnd)
{
    QWidget* top = hWnd->outer != nullptr ? hWnd->outer->window() : nullptr;
    if (top == nullptr || !top->isVisible() || top->isMinimized())
        return;
    QWindow* window = top->windowHandle();
    if (window != nullptr && !window->isExposed() && !top->property(kExposeAwaited).toBool()) {
        // Marked before the wait, so that an UpdateWindow called from the events processed below
        // doesn't start a second one. A display that never maps the window costs this delay once.
        top->setProperty(kExposeAwaited, true);
        QElapsedTimer waited;
        waited.start();
        // User input is held back so that clicks and keys don't reach handlers in the middle of an
        // UpdateWindow call.
        while (!window->isExposed() && waited.elapsed() < kExposeWaitMs)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        // The events just processed may have destroyed the window, and its widget with it.
        if (!Live(hWnd))
            return;
    }
    // repaint() paints before it returns; update() would need the event loop to run.
    if (window != nullptr && window->isExposed())
        top->repaint();
}

}  // namespace

BOOL InvalidateRect(HWND hWnd, LPCRECT rect, BOOL erase)
{
    if (!Live(hWnd))
        return FALSE;
    CWindowSystem::AddUpdate(hWnd, RegionOfRect(hWnd, rect), erase != FALSE);
    return TRUE;
}

BOOL InvalidateRgn(HWND hWnd, HRGN region, BOOL erase)
{
    if (!Live(hWnd))
        return FALSE;
    const QRegion* rgn = region != nullptr ? RegionOf(region) : nullptr;
    // A null handle means the whole client area, but a handle that is not a region fails instead
    // of invalidating everything.
    if (region != nullptr && rgn == nullptr)
        return FALSE;
    CWindowSystem::AddUpdate(hWnd, rgn != nullptr ? *rgn : QRegion(ClientArea(hWnd)), erase != FALSE);
    return TRUE;
}

BOOL ValidateRect(HWND hWnd, LPCRECT rect)
{
    if (!Live(hWnd))
        return FALSE;
    CWindowSystem::RemoveUpdate(hWnd, RegionOfRect(hWnd, rect));
    return TRUE;
}

BOOL ValidateRgn(HWND hWnd, HRGN region)
{
    if (!Live(hWnd))
        return FALSE;
    const QRegion* rgn = region != nullptr ? RegionOf(region) : nullptr;
    CWindowSystem::RemoveUpdate(hWnd, rgn != nullptr ? *rgn : QRegion(ClientArea(hWnd)));
    return TRUE;
}

BOOL UpdateWindow(HWND hWnd)
{
    if (!Live(hWnd))
        return FALSE;
    // A hidden window counts as success; its update region stays as it is.
    if (!IsWindowVisible(hWnd))
        return TRUE;
    PaintWithChildren(hWnd);
    // Painting may have destroyed the window, so it is checked again. Child windows skip this
    // step.
    if (Live(hWnd) && hWnd->parent == nullptr)
        PutOnScreenNow(hWnd);
    return TRUE;
}

BOOL RedrawWindow(HWND hWnd, LPCRECT rectUpdate, HRGN regionUpdate, UINT flags)
{
    if (!Live(hWnd))
        return FALSE;
    const QRegion* rgn = regionUpdate != nullptr ? RegionOf(regionUpdate) : nullptr;
    // A valid region takes precedence over the rectangle; with neither, the whole client area is
    // meant.
    QRegion region = rgn != nullptr ? *rgn : RegionOfRect(hWnd, rectUpdate);
    if ((flags & RDW_INVALIDATE) != 0)
        CWindowSystem::AddUpdate(hWnd, region, (flags & RDW_ERASE) != 0);
    if ((flags & RDW_VALIDATE) != 0)
        CWindowSystem::RemoveUpdate(hWnd, region);
    if ((flags & RDW_ALLCHILDREN) != 0) {
        // Each child is redrawn over its whole client area, not just the part under the given
        // region, with the same flags. The list is copied because immediate painting can change
        // it.
        std::vector<HWND> children = hWnd->children;
        for (HWND child : children)
            RedrawWindow(child, nullptr, nullptr, flags);
    }
    if ((flags & (RDW_UPDATENOW | RDW_ERASENOW)) != 0)
        UpdateWindow(hWnd);
    return TRUE;
}

BOOL GetUpdateRect(HWND hWnd, LPRECT rect, BOOL)
{
    if (!Live(hWnd))
        return FALSE;
    QRect bounds = hWnd->update.boundingRect();
    if (rect != nullptr)
        *rect = bounds.isEmpty() ? RECT{0, 0, 0, 0} : ToRect(bounds);
    return !bounds.isEmpty();
}

// Copies the update region into the caller's region and leaves it pending; the result tells
// whether it is empty, one rectangle or several.
int GetUpdateRgn(HWND hWnd, HRGN region, BOOL)
{
    if (!Live(hWnd) || RegionOf(region) == nullptr)
        return ERROR;
    SetRegion(region, hWnd->update);
    if (hWnd->update.isEmpty())
        return NULLREGION;
    return hWnd->update.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

HDC BeginPaint(HWND hWnd, LPPAINTSTRUCT paint)
{
    if (!Live(hWnd) || paint == nullptr)
        return nullptr;
    *paint = {};
    // The region and the erase flag are read before RemoveUpdate clears the pending area, and the
    // copy becomes the DC's clip. Because the area is validated before the handler draws, anything
    // invalidated during painting stays pending for the next paint.
    QRegion region = hWnd->update;
    bool erase = hWnd->eraseNeeded;
    CWindowSystem::RemoveUpdate(hWnd, hWnd->update);
    HDC dc = GdiCreateSurfaceDC(&hWnd->store, GdiScreenDevice(),
                                [hWnd](const QRect& rect) { CWindowSystem::ShowStore(hWnd, rect); }, &region);
    paint->hdc = dc;
    paint->rcPaint = ToRect(region.boundingRect());
    paint->fErase = FALSE;
    // The background is erased only where it was asked for; a handler answering 0 leaves it
    // to the paint handler, which then sees fErase set.
    if (erase)
        paint->fErase = SendMessage(hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) == 0;
    return dc;
}

// The update region was already validated in BeginPaint, so only the DC is left to delete.
BOOL EndPaint(HWND, const PAINTSTRUCT* paint)
{
    if (paint == nullptr || paint->hdc == nullptr)
        return FALSE;
    DeleteDC(paint->hdc);
    return TRUE;
}

int ScrollWindowEx(HWND hWnd, int dx, int dy, LPCRECT scroll, LPCRECT clip, HRGN regionUpdate, LPRECT rectUpdate,
                   UINT flags)
{
    if (!Live(hWnd))
        return ERROR;
    QRect area = scroll != nullptr ? RegionOfRect(hWnd, scroll).boundingRect() : ClientArea(hWnd);
    if (clip != nullptr)
        area &= RegionOfRect(hWnd, clip).boundingRect();
    area &= ClientArea(hWnd);
    MoveStorePixels(hWnd, area, dx, dy);
    // What was waiting to be painted moves with the pixels; what scrolled in is new.
    QRegion inside = hWnd->update & area;
    // With dy = -10, a pending strip at rows 50 to 59 becomes rows 40 to 49. Pending parts outside
    // the scrolled area stay put, and parts moved out of it are dropped.
    hWnd->update = (hWnd->update - area) + (inside.translated(dx, dy) & area);
    // The strip no moved pixel covers: rows 90 to 99 when 100 rows scroll up by 10, or the whole
    // area when the distance exceeds its size.
    QRegion uncovered = QRegion(area) - QRegion(area.translated(dx, dy) & area);
    // Without SW_INVALIDATE the uncovered strip isn't queued for painting; the caller learns of it
    // through regionUpdate, rectUpdate and the result.
    if ((flags & SW_INVALIDATE) != 0)
        CWindowSystem::AddUpdate(hWnd, uncovered, (flags & SW_ERASE) != 0);
    if ((flags & SW_SCROLLCHILDREN) != 0)
        MoveChildren(hWnd, dx, dy);
    // Shows the moved pixels without waiting for the next paint.
    CWindowSystem::ShowStore(hWnd, area);
    if (regionUpdate != nullptr && RegionOf(regionUpdate) != nullptr)
        SetRegion(regionUpdate, uncovered);
    if (rectUpdate != nullptr)
        *rectUpdate = ToRect(uncovered.boundingRect());
    if (uncovered.isEmpty())
        return NULLREGION;
    return uncovered.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}
