// Text at the Qt edge: the program's code page 1252 strings to and from QString.
#pragma once

#include <QString>

#include "platform/mfc/String.h"

QString AnsiToQString(const char* text, int length = -1);
QString AnsiToQString(const CString& text);
// Characters code page 1252 has no byte for become '?'.
CString QStringToAnsi(const QString& text);
