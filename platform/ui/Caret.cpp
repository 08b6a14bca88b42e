/*
 * Keeps the state of the program's single caret: its owner, place, hide count and blink phase. The
 * API calls change this shared state and have the caret's area shown again, while the drawing
 * itself is done in PaintCaret. A caret is created hidden, so CreateCaret needs a ShowCaret after
 * it.
 */
#include "platform/ui/Caret.h"

#include <QPainter>
#include <QTimer>

#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowSystem.h"

namespace {

const UINT kDefaultBlinkTime = 530;

struct CaretState {
    HWND owner = nullptr;
    QRect rect;          // client coordinates of the owner
    bool gray = false;
    int hideCount = 1;   // a new caret is hidden until ShowCaret
    bool blinkOn = true;
    UINT blinkTime = kDefaultBlinkTime;
    QTimer* timer = nullptr;
};

CaretState& Caret()
{
    static CaretState caret;
    return caret;
}

void ShowCaretArea()
{
    CaretState& caret = Caret();
    if (CWindowSystem::IsLive(caret.owner))
        CWindowSystem::ShowStore(caret.owner, caret.rect);
}

// Starts a full visible phase, so that a caret just moved or shown is seen at once. The timer is
// made on first use and then kept.
void RestartBlink()
{
    CaretState& caret = Caret();
    if (caret.timer == nullptr) {
        caret.timer = new QTimer();
        QObject::connect(caret.timer, &QTimer::timeout, [] {
            Caret().blinkOn = !Caret().blinkOn;
            ShowCaretArea();
        });
    }
    caret.blinkOn = true;
    caret.timer->start(static_cast<int>(caret.blinkTime));
}

// A null handle stands for whichever window owns the caret.
bool OwnedBy(HWND hWnd) { return hWnd == nullptr || hWnd == Caret().owner; }

}  // namespace

BOOL CreateCaret(HWND hWnd, HBITMAP bitmap, int width, int height)
{
    if (!CWindowSystem::IsLive(hWnd))
        return FALSE;
    DestroyCaret();
    CaretState& caret = Caret();
    caret.owner = hWnd;
    caret.rect = QRect(0, 0, width > 0 ? width : 1, height > 0 ? height : 16);
    // The handle value 1 is the API's way to ask for a gray caret, not a bitmap.
    caret.gray = reinterpret_cast<UINT_PTR>(bitmap) == 1;
    caret.hideCount = 1;
    RestartBlink();
    return TRUE;
}

BOOL DestroyCaret()
{
    CaretState& caret = Caret();
    if (caret.owner == nullptr)
        return FALSE;
    // Must precede the clearing of the owner, which ShowCaretArea needs to find the window.
    ShowCaretArea();
    caret.owner = nullptr;
    if (caret.timer != nullptr)
        caret.timer->stop();
    return TRUE;
}

BOOL HideCaret(HWND hWnd)
{
    CaretState& caret = Caret();
    if (caret.owner == nullptr || !OwnedBy(hWnd))
        return FALSE;
    // Hides add up: a shown caret hidden twice needs two ShowCaret calls.
    ++caret.hideCount;
    ShowCaretArea();
    return TRUE;
}

BOOL ShowCaret(HWND hWnd)
{
    CaretState& caret = Caret();
    if (caret.owner == nullptr || !OwnedBy(hWnd) || caret.hideCount == 0)
        return FALSE;
    --caret.hideCount;
    if (caret.hideCount == 0)
        RestartBlink();
    ShowCaretArea();
    return TRUE;
}

BOOL SetCaretPos(int x, int y)
{
    CaretState& caret = Caret();
    if (caret.owner == nullptr)
        return FALSE;
    // Shows the old place before the rectangle moves; without it the caret could stay visible
    // there.
    ShowCaretArea();
    caret.rect.moveTo(x, y);
    RestartBlink();
    ShowCaretArea();
    return TRUE;
}

BOOL GetCaretPos(LPPOINT point)
{
    CaretState& caret = Caret();
    if (point == nullptr || caret.owner == nullptr)
        return FALSE;
    point->x = caret.rect.x();
    point->y = caret.rect.y();
    return TRUE;
}

UINT GetCaretBlinkTime() { return Caret().blinkTime; }

BOOL SetCaretBlinkTime(UINT ms)
{
    // Zero restores the default. A running timer takes the new time at the next RestartBlink.
    Caret().blinkTime = ms > 0 ? ms : kDefaultBlinkTime;
    return TRUE;
}

void CaretWindowDestroyed(HWND hWnd)
{
    if (Caret().owner == hWnd)
        DestroyCaret();
}

void PaintCaret(HWND hWnd, QPainter& painter, const QPoint& clientOrigin)
{
    const CaretState& caret = Caret();
    if (caret.owner != hWnd || caret.hideCount != 0 || !caret.blinkOn)
        return;
    painter.save();
    // XOR with white inverts the pixels, so the caret stands out on light and dark alike. Gray
    // flips just the top bit: 0 becomes 128 and 255 becomes 127.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(caret.rect.translated(clientOrigin), caret.gray ? QColor(128, 128, 128) : QColor(255, 255, 255));
    painter.restore();
}
