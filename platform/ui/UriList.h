// The files a file manager offers by drag and drop or on the clipboard: "text/uri-list" (one
// URI a line, "#" lines comments) and GNOME's "x-special/gnome-copied-files" (the same after a
// first line "copy" or "cut"). Only local files count: "file:" URIs with no host or
// "localhost", decoded to absolute paths with no zero byte in them.
#pragma once

#include <vector>

#include "platform/mfc/String.h"
#include "platform/win/WinTypes.h"

class CUriList {
public:
    static constexpr const char* kUriListFormat = "text/uri-list";
    static constexpr const char* kCopiedFilesFormat = "x-special/gnome-copied-files";
    // At most this many files are taken from one list.
    static constexpr size_t kMaxFiles = 64;

    static std::vector<CString> LocalFiles(const BYTE* bytes, size_t size);
    // The list of one absolute path as a file manager reads it ("file:" URI, CR LF).
    static std::vector<BYTE> ListOf(const CString& path);
    static std::vector<CString> CopiedFiles(const BYTE* bytes, size_t size);
};
