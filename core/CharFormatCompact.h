// The narrow compact file form of a character run (62 bytes), stored by documents of versions 150
// and 151; it keeps only the fields that existed then.
#pragma once

#include "core/CharFormatCompactForm.h"

struct CharFormatCompact : CharFormatCompactForm<char> {};
