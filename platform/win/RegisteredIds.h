// Registered window messages and clipboard formats: one table of names, as on Windows.
#pragma once

#include "platform/win/WinTypes.h"

// Ids run from 0xC000 upward in order of first registration; a name registered again, in any
// case, gets its first id, whichever of the two calls registered it. 0 for a NULL, empty or
// over-long (above 255 characters) name.
UINT RegisterWindowMessage(LPCSTR name);
UINT RegisterClipboardFormat(LPCSTR name);
// The name as first registered, truncated to maxCount - 1 characters; returns the characters
// copied, 0 for an id that was never registered.
int GetClipboardFormatName(UINT format, LPSTR buffer, int maxCount);
