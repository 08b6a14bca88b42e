/*
 * Bounds both shadow offsets to plus or minus 1,000,000, limits included.
 */
#include "core/ShadowParams.h"

#include "core/FixedRecordImage.h"

template struct FixedRecord<ShadowParams>;

BOOL ShadowParams::IsValid() const
{
    return dx >= -kMostDistance && dx <= kMostDistance && dy >= -kMostDistance && dy <= kMostDistance;
}
