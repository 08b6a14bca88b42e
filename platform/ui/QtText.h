// Text at the Qt edge: the program's code page 1252 strings to and from QString.
#pragma once

#include <QString>

#include "platform/mfc/String.h"

QString AnsiToQString(const char* text, int length = -1);
QString AnsiToQString(const CString& text);
// Characters code page 1252 has no byte for become '?'.
CString QStringToAnsi(const QString& text);

// Paths are not program text: they cross as the file system's bytes (see NativePath.h), so a
// name with any character survives the trip to Qt and back.
QString PathToQString(const char* path);
CString QStringToPath(const QString& path);

// A menu item's or button's text, read with Windows' prefix rules, as Qt reads it: "&x" marks
// x as the mnemonic and "&&" is a literal '&' in both; an '&' before a blank or at the end
// marks nothing visible, so Qt is not given it (Qt would underline the blank).
QString MnemonicTextToQt(const CString& text);
