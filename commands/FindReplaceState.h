// What the view's Find and Replace commands share for the whole run: the open dialog, the texts
// last searched for and replaced with (in the application's buffers), and the dialog's options.
// The application makes one and registers it; without one (a view tested alone) the commands
// keep a state of their own.
#pragma once

#include "platform/win/WinTypes.h"

class CFindReplaceDialog;

struct FindReplaceState {
    // The size of the application's buffers the two texts live in.
    static constexpr int kTextCapacity = 1024;

    CFindReplaceDialog* dialog = nullptr;
    char* findText = nullptr;      // the application's buffers
    char* replaceText = nullptr;
    LONG position = 0;
    LONG firstSearch = 1;
    LONG found = 0;
    BOOL findOnly = TRUE;          // the open dialog's kind: Find, or Replace when 0
    BOOL searchDown = TRUE;
    BOOL matchCase = FALSE;

    static void Register(FindReplaceState* pState);
    // The registered state, else the commands' own.
    static FindReplaceState& Current();
    // The texts are copied into their buffers, cut to fit; a missing buffer keeps nothing.
    void StoreFindText(LPCSTR text);
    void StoreReplaceText(LPCSTR text);
};
