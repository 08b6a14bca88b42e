// The Unicode compact file form of a character run (94 bytes), stored by version-151 Unicode
// documents: the narrow compact form with the face name in UTF-16.
#pragma once

#include "core/CharFormatCompactForm.h"

struct CharFormatUnicodeCompact : CharFormatCompactForm<WCHAR> {};
