/*
 * Instantiates the fixed-size record code for the 28-byte path placement.
 */
#include "text/artistic/TextPathPlacement.h"

#include "core/FixedRecordImage.h"

template struct FixedRecord<TextPathPlacement>;
