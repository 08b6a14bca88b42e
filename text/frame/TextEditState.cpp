#include "text/frame/TextEditState.h"

#include <algorithm>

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

void CTextEditState::SelectRange(LONG position, LONG length)
{
    charMode = 1;
    anchorChar = position;
    currentChar = position + length;
    selectionStart = std::max<LONG>(anchorChar, 0);
    selectionEnd = std::max<LONG>(currentChar - 1, 0);
}

void CTextEditState::CollapseAt(LONG position)
{
    charMode = 1;
    anchorChar = currentChar = position;
    selectionStart = selectionEnd = position;
}

void CTextEditState::CollapseToStart()
{
    charMode = 1;
    selectionEnd = selectionStart;
    currentChar = anchorChar;
}

BOOL CTextEditState::PrepareDeletion(LONG length)
{
    if (selectionEnd >= length - 1)
        selectionEnd = std::max<LONG>(length - 2, 0);
    if (charMode == 1 && anchorChar == currentChar && selectionStart == selectionEnd)
        return FALSE;
    if (selectionStart < 0)
        selectionStart = 0;
    // Nothing but the final paragraph end was selected, or the text has nothing else.
    return selectionEnd >= selectionStart && length >= 2;
}
