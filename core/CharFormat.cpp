/*
 * Explicitly instantiates FixedRecord for CharFormat, so its members are compiled here.
 */
#include "core/CharFormat.h"

#include "core/FixedRecordImage.h"

template struct FixedRecord<CharFormat>;
