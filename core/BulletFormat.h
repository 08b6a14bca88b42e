// The bullet or numbering settings of a list paragraph; a 62-byte part of the paragraph image.
#pragma once

#include "core/BulletFormatForm.h"

struct BulletFormat : BulletFormatForm<char> {};
