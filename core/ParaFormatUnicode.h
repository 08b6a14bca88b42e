// The Unicode full form of a paragraph (538 bytes): style value and style name included, texts
// in UTF-16. Held inside the Unicode paragraph style and used on the way to the Unicode stream.
#pragma once

#include "core/BulletFormatUnicode.h"
#include "core/ParaFormatForm.h"

struct ParaFormatUnicode : ParaFormatForm<BulletFormatUnicode> {};
