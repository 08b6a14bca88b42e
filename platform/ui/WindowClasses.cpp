/*
 * Keeps the table of window classes, filled with the built-in ones at first use and changed by
 * RegisterClass and UnregisterClass. Names pass through Key on the way in and out, so they match
 * whatever their case. FindWindowClass hands out a pointer into the table, and GetClassInfo copies
 * from it.
 */
#include "platform/ui/WindowClasses.h"

#include <map>
#include <string>

#include "platform/gdi/SysColors.h"
#include "platform/ui/WindowApi.h"
#include "platform/win/CodePage.h"

namespace {

// Owns copies of the strings, since the pointers in a caller's WNDCLASS may not last.
struct ClassRecord {
    WNDCLASS cls;
    std::string name;
    std::string menuName;
};

std::string Key(LPCSTR name)
{
    std::string key = name != nullptr ? name : "";
    for (char& ch : key)
        ch = CharUpperChar(ch);
    return key;
}

// The reverse of what a window's erasing undoes: index 5 is stored as 6. Adding one keeps index 0
// apart from a null brush.
HBRUSH SystemColorBrush(int index) { return reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(index + 1)); }

std::map<std::string, ClassRecord>& Classes();

void AddBuiltIn(std::map<std::string, ClassRecord>& classes, LPCSTR name, UINT style, HBRUSH background)
{
    ClassRecord record = {};
    record.name = name;
    record.cls.style = style;
    record.cls.hCursor = LoadCursor(nullptr, IDC_ARROW);
    record.cls.hbrBackground = background;
    classes[Key(name)] = record;
}

std::map<std::string, ClassRecord>& Classes()
{
    static std::map<std::string, ClassRecord> classes = [] {
        std::map<std::string, ClassRecord> builtIn;
        AddBuiltIn(builtIn, "AfxWnd", CS_DBLCLKS, nullptr);
        AddBuiltIn(builtIn, "AfxFrameOrView", CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, SystemColorBrush(COLOR_WINDOW));
        AddBuiltIn(builtIn, "AfxMDIFrame", CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, nullptr);
        AddBuiltIn(builtIn, "AfxControlBar", CS_DBLCLKS, SystemColorBrush(COLOR_BTNFACE));
        AddBuiltIn(builtIn, "MDICLIENT", 0, SystemColorBrush(COLOR_APPWORKSPACE));
        return builtIn;
    }();
    return classes;
}

}  // namespace

const WNDCLASS* FindWindowClass(LPCSTR className)
{
    auto& classes = Classes();
    auto found = classes.find(Key(className));
    if (found == classes.end())
        return nullptr;
    ClassRecord& record = found->second;
    // Pointed at the record's own strings on each lookup, because copying a record into the map
    // leaves older pointers aimed elsewhere. The result holds until the class is unregistered.
    record.cls.lpszClassName = record.name.c_str();
    record.cls.lpszMenuName = record.menuName.empty() ? nullptr : record.menuName.c_str();
    return &record.cls;
}

BOOL RegisterClass(const WNDCLASS* wndClass)
{
    if (wndClass == nullptr || wndClass->lpszClassName == nullptr || *wndClass->lpszClassName == '\0')
        return FALSE;
    auto& classes = Classes();
    std::string key = Key(wndClass->lpszClassName);
    if (classes.count(key) != 0)
        return FALSE;   // as Windows: a class name is registered once
    ClassRecord record;
    record.cls = *wndClass;
    record.name = wndClass->lpszClassName;
    // A menu can be given as a number in place of a string. A value such as 128 has nothing above
    // its low 16 bits and must not be read as an address.
    if (wndClass->lpszMenuName != nullptr && (reinterpret_cast<UINT_PTR>(wndClass->lpszMenuName) >> 16) != 0)
        record.menuName = wndClass->lpszMenuName;
    classes[key] = record;
    return TRUE;
}

BOOL GetClassInfo(HINSTANCE, LPCSTR className, LPWNDCLASS wndClass)
{
    const WNDCLASS* found = FindWindowClass(className);
    if (found == nullptr || wndClass == nullptr)
        return FALSE;
    *wndClass = *found;
    return TRUE;
}

BOOL UnregisterClass(LPCSTR className, HINSTANCE)
{
    return Classes().erase(Key(className)) != 0;
}
