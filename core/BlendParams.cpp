/*
 * Explicitly instantiates the fixed-record base for the blend's parameter block here.
 */
#include "core/BlendParams.h"

#include "core/FixedRecordImage.h"

template struct FixedRecord<BlendParams>;
