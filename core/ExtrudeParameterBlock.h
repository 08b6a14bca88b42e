// The extrude effect's parameter block (340 bytes), copied whole between the Extrude dialog,
// the effect, its undo record and the document file.
#pragma once

#include "core/ExtrudeParameterBlockForm.h"

struct ExtrudeParameterBlock : ExtrudeParameterBlockForm<char> {};
