// The Unicode file form of a paragraph's bullet settings (102 bytes): the texts in UTF-16,
// the reserved value written as 0.
#pragma once

#include "core/BulletFormatForm.h"

struct BulletFormatUnicode : BulletFormatForm<WCHAR> {};
