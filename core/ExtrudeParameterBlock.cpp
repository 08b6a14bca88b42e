/*
 * Explicitly instantiates the FixedRecord members for the narrow extrude block.
 */
#include "core/ExtrudeParameterBlock.h"

#include "core/FixedRecordImage.h"

template struct FixedRecord<ExtrudeParameterBlockForm<char>>;
