/*
 * Instantiates the image functions that OutlineRecord's ToBytes and FromBytes call.
 */
#include "core/OutlineRecord.h"

#include "core/FixedRecordImage.h"

template void StoreRecordImage(const OutlineRecord& record, BYTE* out);
template BOOL LoadRecordImage(OutlineRecord& record, const BYTE* in);
