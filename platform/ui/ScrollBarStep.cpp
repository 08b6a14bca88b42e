/*
 * Turns a scroll code into the position it asks for, without clamping: position 95 with a page of
 * 10 pages down to 105.
 */
#include "platform/ui/ScrollBarStep.h"

BOOL CScrollBarStep::Target(const SCROLLINFO& info, UINT nSBCode, int* pPosition)
{
    const int old = info.nPos;
    const int page = static_cast<int>(info.nPage);
    switch (nSBCode) {
    case SB_LINEUP: *pPosition = old - 1; return TRUE;
    case SB_LINEDOWN: *pPosition = old + 1; return TRUE;
    case SB_PAGEUP: *pPosition = old - page; return TRUE;
    case SB_PAGEDOWN: *pPosition = old + page; return TRUE;
    case SB_THUMBTRACK: *pPosition = info.nTrackPos; return TRUE;
    case SB_TOP: *pPosition = info.nMin; return TRUE;
    case SB_BOTTOM: *pPosition = info.nMax; return TRUE;
    // Codes that ask for no position, such as SB_ENDSCROLL, leave *pPosition untouched.
    default: return FALSE;
    }
}
