// Paths at the file boundary: the program's paths are code page 1252 text with Windows
// separators; the system's are UTF-8 with '/'.
#pragma once

#include <string>

#include "platform/win/WinTypes.h"

// A program path as the system names it: backslashes become '/', text becomes UTF-8.
std::string NativePath(LPCSTR path);
// A system path as the program holds it: UTF-8 becomes code page 1252 ('?' for characters
// the code page lacks and for bytes that are not UTF-8).
std::string ProgramPath(const std::string& nativePath);
