// The framework's path helpers for document file names: full paths, whether two names are one
// file, and the name a title shows. Paths are the program's (code page 1252, '\' or '/').
#pragma once

#include "platform/mfc/String.h"

// The path made absolute against the current folder, with "." and ".." and doubled separators
// resolved; separators come out as '/'. Empty for an empty path.
CString AfxFullPath(LPCSTR lpszFileIn);

// TRUE when both name the same file: equal full paths (case matters, as on this system), or two
// names of one existing file (a link, another route to its folder).
BOOL AfxComparePath(LPCSTR lpszPath1, LPCSTR lpszPath2);

// The file's name without its folder, as a document's title shows it.
CString AfxGetFileTitle(LPCSTR lpszPathName);
