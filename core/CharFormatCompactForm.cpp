/*
 * Explicitly instantiates FixedRecord for the narrow and the UTF-16 compact run.
 */
#include "core/CharFormatCompactForm.h"

#include "core/FixedRecordImage.h"

template struct FixedRecord<CharFormatCompactForm<char>>;
template struct FixedRecord<CharFormatCompactForm<WCHAR>>;
