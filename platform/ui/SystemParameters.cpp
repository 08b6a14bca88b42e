/*
 * Answers the work-area query from Qt's primary screen, or with 1024 by 768 when there is no
 * screen.
 */
#include "platform/ui/SystemParameters.h"

#include <QGuiApplication>
#include <QScreen>

BOOL SystemParametersInfo(UINT uiAction, UINT, void* pvParam, UINT)
{
    if (uiAction != SPI_GETWORKAREA || pvParam == nullptr)
        return FALSE;
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    auto* rect = static_cast<RECT*>(pvParam);
    rect->left = area.left();
    rect->top = area.top();
    // RECT edges are exclusive; QRect::right() would give 1023 for width 1024.
    rect->right = area.left() + area.width();
    rect->bottom = area.top() + area.height();
    return TRUE;
}
