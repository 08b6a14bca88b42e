/*
 * Explicitly instantiates FixedRecord for OutlineRecord, emitting its member definitions here.
 */
#include "model/OutlineRecord.h"

#include "core/FixedRecordImage.h"

template struct FixedRecord<OutlineRecord>;
