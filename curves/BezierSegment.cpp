/*
 * Explicitly instantiates the FixedRecord template for CBezierSegment in this translation unit.
 */
#include "curves/BezierSegment.h"

#include "core/FixedRecordImage.h"

template struct FixedRecord<CBezierSegment>;
