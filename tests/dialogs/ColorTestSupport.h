// What the colour control tests share: a parent window that records the notifications its
// colour controls send, clicks, and pictures of windows kept for a look where asked.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include "dialogs/ColorMessages.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WindowMessages.h"

class RecordingParent : public CWnd {
public:
    struct Message {
        UINT message;
        WPARAM wParam;
        bool hasColour;
        COLORREF colour;
    };
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == ColorMessages::kChosen || message == ColorMessages::kSwatchPicked) {
            const bool has = lParam != 0;
            messages.push_back({message, wParam, has, has ? *reinterpret_cast<const COLORREF*>(lParam) : 0});
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<Message> messages;
};

inline void Click(CWnd& wnd, CPoint p)
{
    wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    wnd.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
}

inline QImage Grab(CWnd& wnd)
{
    wnd.UpdateWindow();
    return wnd.GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Kept in the folder QUILLOMARK_TEST_PICTURES names, when it is set, for a person to look at.
inline void SavePicture(const QImage& image, const char* name)
{
    if (const char* folder = std::getenv("QUILLOMARK_TEST_PICTURES"))
        image.save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
}

// Posted messages reach their windows.
inline void Flush()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}
