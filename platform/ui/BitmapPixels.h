// Internal to platform/ui: a bitmap's pixels as COLORREFs, rows top first, and a 32-bit bitmap
// made from such pixels; what toolbar images and image lists keep their pictures as.
#pragma once

#include <vector>

#include "platform/gdi/GdiTypes.h"

// Reads the bitmap whatever its depth; false for no bitmap or one that cannot be read.
bool ReadBitmapPixels(HBITMAP bitmap, std::vector<COLORREF>* pixels, int* width, int* height);
// NULL when the bitmap cannot be made; the caller deletes it.
HBITMAP BitmapFromPixels(const std::vector<COLORREF>& pixels, int width, int height);
