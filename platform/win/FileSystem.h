// Files, folders and the program's own location through the Win32 file calls.
#pragma once

#include <string>

#include "platform/win/WinTypes.h"

// Paths may use '\' or '/'; results are native paths. Failures set the last error.

DWORD GetFileAttributes(LPCSTR path);

// Looks for fileName in the folders of pathList (separated by ';'), or when pathList is NULL
// in the executable's folder, the current folder and then each folder of $PATH. Returns the
// length of the full path written, the size needed (terminator included) when bufferLength is
// too small, or 0 with ERROR_FILE_NOT_FOUND.
DWORD SearchPath(LPCSTR pathList, LPCSTR fileName, LPCSTR extension, DWORD bufferLength, LPSTR buffer,
                 LPSTR* filePart);

// fileName made absolute against the current folder, "." and ".." resolved by name (the file
// need not exist). Returns the length written, or the size needed (terminator included) when
// bufferLength is too small; filePart, when given, points at the name in buffer.
DWORD GetFullPathName(LPCSTR fileName, DWORD bufferLength, LPSTR buffer, LPSTR* filePart);

// The executable's module: NULL, or the handle GetModuleHandle(NULL) returns.
HMODULE GetModuleHandle(LPCSTR moduleName);
// Truncates to size - 1 characters with ERROR_INSUFFICIENT_BUFFER and returns size when too small.
DWORD GetModuleFileName(HMODULE module, LPSTR buffer, DWORD size);
// The folder of the running executable, without a trailing separator.
std::string GetExecutableFolder();

DWORD GetCurrentDirectory(DWORD bufferLength, LPSTR buffer);
BOOL SetCurrentDirectory(LPCSTR path);

// Never leaves a half-written destination: the copy is written beside it and renamed over it.
BOOL CopyFile(LPCSTR existingFile, LPCSTR newFile, BOOL failIfExists);
BOOL DeleteFile(LPCSTR path);
BOOL MoveFile(LPCSTR existingFile, LPCSTR newFile);
BOOL CreateDirectory(LPCSTR path, void* securityAttributes);
BOOL RemoveDirectory(LPCSTR path);

// A folder and a wildcard name; "." and ".." come first, as Windows lists them outside a root.
HANDLE FindFirstFile(LPCSTR pattern, LPWIN32_FIND_DATA findData);
BOOL FindNextFile(HANDLE findFile, LPWIN32_FIND_DATA findData);
BOOL FindClose(HANDLE findFile);

// $TMPDIR, $TMP or $TEMP, else /tmp, always ending in a separator.
DWORD GetTempPath(DWORD bufferLength, LPSTR buffer);
// Forms <path>/<up to 3 prefix chars><hex>.TMP in tempFileName (MAX_PATH bytes). With unique 0
// the file is created under a fresh number, which is returned.
UINT GetTempFileName(LPCSTR pathName, LPCSTR prefix, UINT unique, LPSTR tempFileName);
