// Puts the bytes of a finished export at its path: written to a private temporary file in the
// target's folder and renamed over the target only when all of them are on disk, so a failed
// export leaves neither a truncated file nor a stray temporary one.
#pragma once

#include <cstddef>
#include <functional>

#include "platform/mfc/Afx.h"

class CFile;

class CExportFileTarget {
public:
    // FALSE with the reason in `error` when the bytes could not be stored at the path.
    static BOOL Store(const CString& path, const BYTE* data, size_t size, CString& error);
    // Runs the writer on a file in memory and stores what it wrote; a file or archive exception
    // the writer raises fails with `failure` as the reason and stores nothing.
    // An existing file the user may not change (read-only, or a folder) is not replaced: FALSE
    // with the reason naming the file.
    static BOOL CheckReplaceable(const CString& path, CString& error);
    // The written temporary file takes the mode and owner of the file it is about to replace, or
    // for a new file the mode new files get (umask).
    static void TakeOverMode(const CString& temporary, const CString& target);
    static BOOL WriteThroughMemory(const CString& path, const std::function<void(CFile&)>& write,
                                   const char* failure, CString& error);
};
