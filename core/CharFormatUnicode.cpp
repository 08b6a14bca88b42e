/*
 * Explicitly instantiates FixedRecord for CharFormatUnicode, so its members are compiled here.
 */
#include "core/CharFormatUnicode.h"

#include "core/FixedRecordImage.h"

template struct FixedRecord<CharFormatUnicode>;
