/*
 * Explicitly instantiates the FixedRecord members for the UTF-16 extrude block.
 */
#include "core/ExtrudeParameterBlockUnicode.h"

#include "core/FixedRecordImage.h"

template struct FixedRecord<ExtrudeParameterBlockForm<WCHAR>>;
