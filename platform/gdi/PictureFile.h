// Reading picture files into packed DIBs with the platform's image readers, until the program
// reads them with codecs of its own.
#pragma once

#include "platform/win/WinTypes.h"

// The picture in the file as a new movable packed DIB: the header, an 8-bit colour table for
// pictures of 256 colours or fewer, else 24 bits per pixel, bottom-up rows; transparent parts
// show the white of the paper. Null when the file cannot be read as a picture.
HGLOBAL ReadPictureFileAsDib(LPCSTR lpszPath);
