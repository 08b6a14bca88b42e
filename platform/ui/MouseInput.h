// Internal to platform/ui: Qt's mouse events as the window messages Windows sends for them:
// capture, WM_MOUSEACTIVATE, WM_SETCURSOR, client and non-client messages, the wheel.
#pragma once

#include "platform/ui/UiTypes.h"

class QMouseEvent;
class QWheelEvent;
class QWidget;

class MouseInput {
public:
    static void Deliver(HWND hWnd, QWidget* widget, QMouseEvent* event);
    static void DeliverWheel(HWND hWnd, QWheelEvent* event);
};
