// Internal to platform/ui: the Qt widget of a message-driven window. It turns Qt's events into
// the window's messages and shows its backing store, scroll bars and caret.
#pragma once

#include <QWidget>

#include "platform/ui/UiTypes.h"

class WindowWidget : public QWidget {
public:
    WindowWidget(HWND hWnd, QWidget* parent, Qt::WindowFlags flags);

    HWND Handle() const { return m_hWnd; }
    void Forget() { m_hWnd = nullptr; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    HWND m_hWnd;
};
