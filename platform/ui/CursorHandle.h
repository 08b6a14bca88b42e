// Internal to platform/ui: what a cursor or icon handle stands for in Qt, and the widget that
// SetCursor shapes (the window the mouse is over, or the one that captured it).
#pragma once

#include <QCursor>
#include <QIcon>

#include "platform/ui/UiTypes.h"

class QWidget;

struct HCURSOR__ {
    QCursor cursor;
    QIcon icon;
};

// NULL-safe: the arrow for NULL or a handle that is not a live cursor.
QCursor CursorToQt(HCURSOR cursor);
QIcon IconToQt(HICON icon);
bool IsLiveCursor(HCURSOR cursor);
void SetCursorWidget(QWidget* widget);
