/*
 * Instantiates the storing and loading members of FixedRecord for GradientStop in one source.
 */
#include "core/GradientStop.h"

#include "core/FixedRecordImage.h"

template struct FixedRecord<GradientStop>;
