#include "core/OutlineRecord.h"

#include "core/FixedRecordImage.h"

template struct FixedRecord<OutlineRecord>;
