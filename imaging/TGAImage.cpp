/*
 * Supplies the run-time class data that DECLARE_SERIAL declares, with schema number 1.
 */
#include "imaging/TGAImage.h"

#include "platform/mfc/Archive.h"

IMPLEMENT_SERIAL(CTGAImage, CObject, 1)
