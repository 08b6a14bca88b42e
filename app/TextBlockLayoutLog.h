// The text blocks' part of the text layout record the display suite reads: each text block of
// the page as "block <left> <top> <right> <bottom>", then "blocktext <code> ..." with every
// character of its text and, for every character its lines hold, "blockchar <code> <x> <y>" with
// the character's composed place; all places in the view's client pixels.
#pragma once

#include <cstdio>

class CPage;
class CTelvaView;

void WriteTextBlockLayouts(CTelvaView& view, std::FILE* file, CPage* pPage);
