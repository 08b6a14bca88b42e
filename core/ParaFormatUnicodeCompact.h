// The Unicode compact file form of a paragraph (334 bytes), stored by version-151 Unicode
// documents: the narrow compact form with the Unicode bullet settings.
#pragma once

#include "core/BulletFormatUnicode.h"
#include "core/ParaFormatCompactForm.h"

typedef ParaFormatCompactForm<BulletFormatUnicode> ParaFormatUnicodeCompact;
