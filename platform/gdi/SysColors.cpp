#include "platform/gdi/SysColors.h"

#include <atomic>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObject.h"

namespace {

constexpr int kSysColorCount = COLOR_MENUBAR + 1;

std::atomic<SysColorProvider> g_provider{nullptr};

bool IsKnownIndex(int index)
{
    return index >= 0 && index < kSysColorCount && index != 25;
}

}  // namespace

void AfxSetSysColorProvider(SysColorProvider provider)
{
    g_provider.store(provider);
}

COLORREF AfxClassicSysColor(int index)
{
    static const COLORREF classic[kSysColorCount] = {
        RGB(192, 192, 192),   // COLOR_SCROLLBAR
        RGB(0, 128, 128),     // COLOR_BACKGROUND
        RGB(0, 0, 128),       // COLOR_ACTIVECAPTION
        RGB(128, 128, 128),   // COLOR_INACTIVECAPTION
        RGB(192, 192, 192),   // COLOR_MENU
        RGB(255, 255, 255),   // COLOR_WINDOW
        RGB(0, 0, 0),         // COLOR_WINDOWFRAME
        RGB(0, 0, 0),         // COLOR_MENUTEXT
        RGB(0, 0, 0),         // COLOR_WINDOWTEXT
        RGB(255, 255, 255),   // COLOR_CAPTIONTEXT
        RGB(192, 192, 192),   // COLOR_ACTIVEBORDER
        RGB(192, 192, 192),   // COLOR_INACTIVEBORDER
        RGB(128, 128, 128),   // COLOR_APPWORKSPACE
        RGB(0, 0, 128),       // COLOR_HIGHLIGHT
        RGB(255, 255, 255),   // COLOR_HIGHLIGHTTEXT
        RGB(192, 192, 192),   // COLOR_BTNFACE
        RGB(128, 128, 128),   // COLOR_BTNSHADOW
        RGB(128, 128, 128),   // COLOR_GRAYTEXT
        RGB(0, 0, 0),         // COLOR_BTNTEXT
        RGB(192, 192, 192),   // COLOR_INACTIVECAPTIONTEXT
        RGB(255, 255, 255),   // COLOR_BTNHIGHLIGHT
        RGB(0, 0, 0),         // COLOR_3DDKSHADOW
        RGB(192, 192, 192),   // COLOR_3DLIGHT
        RGB(0, 0, 0),         // COLOR_INFOTEXT
        RGB(255, 255, 225),   // COLOR_INFOBK
        0,                    // 25: no colour
        RGB(0, 0, 255),       // COLOR_HOTLIGHT
        RGB(16, 132, 208),    // COLOR_GRADIENTACTIVECAPTION
        RGB(181, 181, 181),   // COLOR_GRADIENTINACTIVECAPTION
        RGB(0, 0, 128),       // COLOR_MENUHILIGHT
        RGB(192, 192, 192),   // COLOR_MENUBAR
    };
    return IsKnownIndex(index) ? classic[index] : 0;
}

COLORREF GetSysColor(int index)
{
    if (!IsKnownIndex(index))
        return 0;
    if (SysColorProvider provider = g_provider.load()) {
        COLORREF color = provider(index);
        if (color != CLR_INVALID)
            return color;
    }
    return AfxClassicSysColor(index);
}

HBRUSH GetSysColorBrush(int index)
{
    if (!IsKnownIndex(index))
        return nullptr;
    // Made once and kept as stock objects; recoloured in place when the provider's colour
    // changes, as the system's brushes follow a colour-scheme change.
    static HBRUSH brushes[kSysColorCount] = {};
    COLORREF color = GetSysColor(index);
    HBRUSH& brush = brushes[index];
    if (!brush) {
        brush = ::CreateSolidBrush(color);
        if (!brush)
            return nullptr;
        brush->stock = true;
    }
    brush->color = color;
    return brush;
}
