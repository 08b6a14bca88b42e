// Hands a file to the desktop's default program for its type: "xdg-open" found on PATH, started
// with the path as its one argument (no shell ever reads the path), and left to run on its own.
#pragma once

#include "platform/mfc/String.h"
#include "platform/win/WinTypes.h"

class CDesktopOpener {
public:
    // FALSE when the path is not absolute or the opener could not be started.
    static BOOL Open(const CString& path);
    static constexpr const char* kOpener = "xdg-open";
};
