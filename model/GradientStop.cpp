/*
 * Instantiates the FixedRecord template for GradientStop in this one place.
 */
#include "model/GradientStop.h"

#include "core/FixedRecordImage.h"

template struct FixedRecord<GradientStop>;
