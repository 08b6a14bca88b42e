/*
 * Instantiates the block's record members and range-checks offset, steps and direction, not the
 * colours or method.
 */
#include "core/ContourParams.h"

#include "core/FixedRecordImage.h"

template struct FixedRecord<ContourParams>;

BOOL ContourParams::IsValid() const
{
    return offset >= 0 && offset <= kMostOffset && steps >= 0 && steps <= kMostSteps && direction <= kInside;
}
