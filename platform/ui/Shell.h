// The shell calls the program makes: opening a file or web address with the desktop's chosen
// application, and registering the program's document type with the desktop.
#pragma once

#include <string>
#include <vector>

#include "platform/win/WinTypes.h"

#ifndef SE_ERR_NOASSOC
#define SE_ERR_NOASSOC 31
#endif

// Opens file (a program path, or a URL with a scheme) through xdg-open for operation "open"
// or NULL, without waiting for it. Returns a value above 32 on success; ERROR_FILE_NOT_FOUND
// for a missing file, SE_ERR_NOASSOC when xdg-open cannot run or for other operations.
HINSTANCE ShellExecute(HANDLE window, LPCSTR operation, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                       int showCommand);

// The full name of program in a folder of $PATH; empty when no folder holds it.
std::string FindProgramOnPath(const std::string& program);
// Starts argv[0], looked up on $PATH, with the rest of argv as its arguments: no shell, and no
// waiting for it. FALSE when it cannot be started.
BOOL StartDetachedProgram(const std::vector<std::string>& argv);

// Writes a MIME type application/x-<name in lower case, dots removed> matching "*"+extension
// and a desktop entry that opens such files with executablePath, under $XDG_DATA_HOME
// (default ~/.local/share). Files already holding the same text are left untouched. FALSE
// when an argument is unusable or a file cannot be written.
BOOL RegisterDocumentFileType(LPCSTR documentTypeName, LPCSTR extension, LPCSTR description,
                              LPCSTR executablePath);
