// The page sides Document Setup allows, in twips: a quarter inch to 40 inches. A stored page
// size outside them can only come from a damaged file.
#pragma once

#include "platform/mfc/Afx.h"

constexpr LONG kMinPageSide = 360;
constexpr LONG kMaxPageSide = 57600;
// The most columns Document Setup gives a page. More can only come from a damaged file, and
// each column's guides are drawn down the whole page.
constexpr LONG kMaxPageColumns = 20;

// Taken as 64-bit values, so that the difference of two damaged coordinates is measured
// without overflow.
inline bool IsAllowedPageSize(LONGLONG cx, LONGLONG cy)
{
    return cx >= kMinPageSide && cx <= kMaxPageSide && cy >= kMinPageSide && cy <= kMaxPageSide;
}
