// Internal to platform/ui: hands the focus that Qt gives a document window's subwindow on to the
// document window, which passes it to its active view.
#pragma once

#include <QObject>

#include "platform/ui/UiTypes.h"

class MDIChildFocusForwarder : public QObject {
public:
    MDIChildFocusForwarder(QObject* subWindow, HWND child);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ForwardFocus();

    HWND m_hWndChild;
};
