// Turns a PNG picture resource into a device bitmap, as LoadBitmap gives one.
#pragma once

#include "platform/gdi/GdiTypes.h"
#include "platform/res/ResourceRecords.h"

// A 32-bit bitmap of the picture (a monochrome one for a one-bit picture), NULL when the bytes
// are no picture. Alpha is dropped, since a device bitmap has none: the picture's colour shows
// where it was transparent.
HBITMAP CreateBitmapFromPicture(const PICTURERESOURCE* picture);
