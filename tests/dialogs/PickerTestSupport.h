// What the picker, sample and colour dialog tests share: a top-level window that hosts child
// controls and counts the pick notifications they send it, and grabbing what a window shows.
#pragma once

#include <cstdlib>
#include <string>

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include "platform/gdi/Gdi.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WindowMapEntries.h"

class PickerHostWnd : public CWnd {
public:
    int picks = 0;
    WPARAM lastCode = 0;
    LPARAM lastValue = 0;

    BOOL CreateTop(int width = 400, int height = 400)
    {
        return CreateEx(0, nullptr, "host", WS_OVERLAPPED | WS_VISIBLE, 0, 0, width, height, nullptr, nullptr);
    }

protected:
    LRESULT OnPicked(WPARAM wParam, LPARAM lParam)
    {
        ++picks;
        lastCode = wParam;
        lastValue = lParam;
        return 0;
    }
    // As a dialog does: owner-drawn controls draw themselves.
    LRESULT OnDrawItem(WPARAM wParam, LPARAM lParam)
    {
        CWnd* control = GetDlgItem(static_cast<int>(wParam));
        LRESULT result = 0;
        return control != nullptr && control->OnChildNotify(WM_DRAWITEM, wParam, lParam, &result) ? TRUE : FALSE;
    }
    DECLARE_MESSAGE_MAP()
};

inline QImage GrabWindow(CWnd& wnd)
{
    wnd.UpdateWindow();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    return wnd.GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Keeps a copy of the picture under $QUILLOMARK_PICTURE_DIR for a person to look at.
inline void KeepPicture(const QImage& picture, const char* name)
{
    const char* folder = std::getenv("QUILLOMARK_PICTURE_DIR");
    if (folder != nullptr)
        picture.save(QString::fromUtf8((std::string(folder) + "/" + name + ".png").c_str()));
}

inline bool IsBlack(QRgb pixel) { return (pixel & 0xFFFFFF) == 0; }

inline QRgb AsQRgb(COLORREF c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)); }
