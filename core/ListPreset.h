// One preset of the Bullet or Numbering dialog: the list settings and the two indents shown with it.
#pragma once

#include "core/BulletFormat.h"
#include "platform/win/WinTypes.h"

struct ListPreset {
    BulletFormat bullet;
    LONG firstIndent = 0;    // twips
    LONG secondIndent = 0;   // twips
};
