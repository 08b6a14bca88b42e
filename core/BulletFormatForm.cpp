/*
 * Instantiates the fixed-record base for both character widths, narrow and Unicode.
 */
#include "core/BulletFormatForm.h"

#include "core/FixedRecordImage.h"

template struct FixedRecord<BulletFormatForm<char>>;
template struct FixedRecord<BulletFormatForm<WCHAR>>;
