// What the view's Find and Replace commands share for the whole run: the open dialog and the texts.
#pragma once

#include "platform/win/WinTypes.h"

class CFindReplaceDialog;

struct FindReplaceState {
    CFindReplaceDialog* dialog = nullptr;
    char* findText = nullptr;      // the application's buffers
    char* replaceText = nullptr;
    LONG position = 0;
    LONG firstSearch = 1;
    LONG found = 0;
};
