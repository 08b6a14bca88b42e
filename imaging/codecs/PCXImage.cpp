/*
 * Registers CPCXImage for serialization by name, with schema number 1.
 */
#include "imaging/codecs/PCXImage.h"

#include "platform/mfc/Archive.h"

IMPLEMENT_SERIAL(CPCXImage, CObject, 1)
