// The narrow compact file form of a paragraph (294 bytes), stored by documents of versions 150
// and 151.
#pragma once

#include "core/BulletFormat.h"
#include "core/ParaFormatCompactForm.h"

typedef ParaFormatCompactForm<BulletFormat> ParaFormatCompact;
