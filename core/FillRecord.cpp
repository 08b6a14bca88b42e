/*
 * Releases a fill's colour stops; clearing the pointer makes repeated calls harmless.
 */
#include "core/FillRecord.h"

#include "core/GradientStopBlock.h"

void FillRecord::FreeStopBlock()
{
    delete stopBlock;
    stopBlock = nullptr;
}
