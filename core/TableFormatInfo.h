// The Format Table record: the grid, shade, cell size and gutter values the Format Table dialog
// shows and the table applies, ten 32-bit values; dwMask says which of them are meant.
#pragma once

#include "platform/mfc/Afx.h"

struct CTableFormatInfo {
    static constexpr DWORD kGridColor = 0x1;
    static constexpr DWORD kShade = 0x2;
    static constexpr DWORD kGridWidth = 0x8;
    static constexpr DWORD kCellWidth = 0x10;
    static constexpr DWORD kCellHeight = 0x20;
    static constexpr DWORD kGutterX = 0x40;
    static constexpr DWORD kGutterY = 0x80;

    DWORD dwMask = 0;
    COLORREF crGrid = 0;
    COLORREF crShade = 0;
    LONG nGridWidth = 0;    // twips
    LONG nCellWidth = 0;    // twips
    LONG nCellHeight = 0;   // twips
    LONG nGutterX = 0;      // twips
    LONG nGutterY = 0;      // twips
    LONG bNoFill = 0;       // 1: cell shades are not painted
    LONG bNoGrid = 0;       // 1: grid lines are not painted
};

static_assert(sizeof(CTableFormatInfo) == 40, "the Format Table record is ten 32-bit values");
