/*
 * Empties a span list and zeroes its count in one step.
 */
#include "text/frame/TextFlowData.h"

void CTextFlowData::FreeTopSpans()
{
    topSpans.RemoveAll();
    topSpanCount = 0;
}

void CTextFlowData::FreeBottomSpans()
{
    bottomSpans.RemoveAll();
    bottomSpanCount = 0;
}
