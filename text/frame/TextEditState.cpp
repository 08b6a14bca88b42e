#include "text/frame/TextEditState.h"

#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/DC.h"

void CTextEditState::ReleaseCache()
{
    // The cache bitmap cannot be deleted while it is selected, and the DC must not be deleted
    // with it selected either.
    if (cacheBitmap && cacheDC)
        ::DeleteObject(::SelectObject(cacheDC->GetSafeHdc(), cacheOldBitmap));
    cacheBitmap = 0;
    cacheOldBitmap = nullptr;
    delete cacheDC;
    cacheDC = nullptr;
}
