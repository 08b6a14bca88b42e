/*
 * Explicitly instantiates the fixed-record base for curve segments, emitting its members here.
 */
#include "core/BezierSegment.h"

#include "core/FixedRecordImage.h"

template struct FixedRecord<CBezierSegment>;
