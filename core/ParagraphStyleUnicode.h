// The Unicode form of a paragraph style (1258 bytes), stored by Unicode documents: names in
// UTF-16, the Unicode full paragraph form and the Unicode character form.
#pragma once

#include "core/CharFormatUnicode.h"
#include "core/ParaFormatUnicode.h"
#include "core/ParagraphStyleForm.h"

struct ParagraphStyleUnicode : ParagraphStyleForm<WCHAR, ParaFormatUnicode, CharFormatUnicode> {};
