// The extrude parameter block as Unicode documents store it (596 bytes): the text in UTF-16.
#pragma once

#include "core/ExtrudeParameterBlockForm.h"

struct ExtrudeParameterBlockUnicode : ExtrudeParameterBlockForm<WCHAR> {};
