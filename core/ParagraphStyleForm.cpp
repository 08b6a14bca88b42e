/*
 * Explicitly instantiates the FixedRecord base of the narrow and the Unicode paragraph style
 * forms.
 */
#include "core/ParagraphStyleForm.h"

#include "core/FixedRecordImage.h"
#include "core/ParagraphStyle.h"
#include "core/ParagraphStyleUnicode.h"

template struct FixedRecord<ParagraphStyleForm<char, ParaFormat, CharFormat>>;
template struct FixedRecord<ParagraphStyleForm<WCHAR, ParaFormatUnicode, CharFormatUnicode>>;
