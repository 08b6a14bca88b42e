// Paths at the file boundary.
//
// The rule: a path the program holds is the file system's own bytes (on Linux nearly always
// UTF-8), as the dialogs, the command line, dropped files and the system's folder calls hand it
// over; only '\' is read as '/'. Code page 1252 is the form of a path a document stores (and of
// names in settings written before); NativePath reads that form too: a path that is not valid
// UTF-8 is taken as code page 1252 text. StoredPath gives the form a document keeps, and
// DisplayPath the program text shown to the user.
#pragma once

#include <string>

#include "platform/win/WinTypes.h"

// A path as the system names it: backslashes become '/'; UTF-8 stays as it is, any other text is
// read as code page 1252 and becomes UTF-8.
std::string NativePath(LPCSTR path);
// A system path as code page 1252 text: UTF-8 becomes code page 1252 ('?' for characters the
// code page lacks and for bytes that are not UTF-8).
std::string ProgramPath(const std::string& nativePath);
// The path as a document stores it: code page 1252 when that spells the name exactly (so the
// stored documents of before read it as ever), else the system's UTF-8 bytes, which NativePath
// reads back as they are. Separators are kept.
std::string StoredPath(const std::string& path);
// True when the path is in the code page 1252 form (its bytes are not UTF-8).
bool IsCodePagePath(const std::string& path);
// The path as program text for menus, titles and messages (code page 1252, '?' where it has no
// character).
std::string DisplayPath(const std::string& path);
