// A named paragraph style of the document: a paragraph format and a character format under one
// name. Stored in files as its 786-byte image.
#pragma once

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "core/ParagraphStyleForm.h"

struct ParagraphStyle : ParagraphStyleForm<char, ParaFormat, CharFormat> {};
