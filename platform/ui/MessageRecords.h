// Records that window messages carry by pointer in their LPARAM.
#pragma once

#include "platform/win/WinTypes.h"

// What WM_CREATE hands OnCreate: the creation arguments of the window.
struct CREATESTRUCT {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HANDLE hMenu;
    HANDLE hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
};
typedef CREATESTRUCT* LPCREATESTRUCT;

// The header every WM_NOTIFY record starts with.
struct NMHDR {
    HANDLE hwndFrom;
    UINT_PTR idFrom;
    UINT code;
};
typedef NMHDR* LPNMHDR;
