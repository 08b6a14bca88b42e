// Internal to platform/ui: the one caret of the program. It is drawn over the backing store when
// the owner's widget paints, never into it, so it cannot disturb what the window drew.
#pragma once

#include "platform/ui/UiTypes.h"

class QPainter;
class QPoint;

void CaretWindowDestroyed(HWND hWnd);
// Draws the caret of hWnd, if it owns one that is shown and in its visible blink phase.
void PaintCaret(HWND hWnd, QPainter& painter, const QPoint& clientOrigin);
