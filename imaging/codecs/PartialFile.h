// What a writer that failed half way leaves behind: the partial file is removed, but only when
// it is an ordinary file (a device or pipe the user named is never unlinked).
#pragma once

#include "platform/win/WinTypes.h"

class CPartialFile {
public:
    static void Remove(LPCSTR path);
};
