/*
 * Deletes the stop block and clears the pointer, so repeated calls are harmless.
 */
#include "model/FillRecord.h"

#include "model/GradientStopBlock.h"

void FillRecord::FreeStopBlock()
{
    delete stopBlock;
    stopBlock = nullptr;
}
