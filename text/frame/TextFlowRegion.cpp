#include "text/frame/TextFlowRegion.h"

CTextFlowRegion::~CTextFlowRegion()
{
    FreeOutlines();
}

void CTextFlowRegion::FreeOutlines()
{
    for (INT_PTR i = outlines.GetSize() - 1; i >= 0; --i)
        delete outlines[i];
    outlines.RemoveAll();
}
