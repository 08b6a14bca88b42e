// The fill of a filled and outlined object; a multicolour gradient owns its colour-stop block.
#pragma once

#include "platform/win/WinTypes.h"

struct GradientStopBlock;

struct FillRecord {
    // Fill kinds.
    static constexpr LONG kSolid = 0;
    static constexpr LONG kNone = 1;
    static constexpr LONG kHatch = 2;
    static constexpr LONG kPattern = 3;
    static constexpr LONG kBitmap = 5;
    static constexpr LONG kGradient = 20;
    static constexpr LONG kTexture = 21;
    static constexpr LONG kPicture = 22;
    // Gradient kinds (the sub-kind of kind 20).
    static constexpr LONG kLinear = 0;
    static constexpr LONG kCenterLinear = 1;
    static constexpr LONG kRadial = 2;
    static constexpr LONG kConical = 3;
    static constexpr LONG kSquare = 4;
    static constexpr LONG kMultiColor = 5;

    static constexpr int kPathSize = 256;
    // Size of the record in its original block form, with a 32-bit block pointer at offset 280.
    static constexpr UINT kByteSize = 284;

    LONG kind = kSolid;
    COLORREF colour = 0;        // solid colour, hatch background, pattern set bits, gradient "To"
    COLORREF secondColour = 0;  // hatch lines, pattern clear bits, gradient "From"
    LONG subKind = 0;           // hatch style, pattern number or gradient kind
    char picturePath[kPathSize] = {};   // NUL-terminated (kinds 5, 21, 22)
    SHORT gradientSteps = 0;
    SHORT gradientAngle = 0;    // degrees
    SHORT centerOffsetX = 0;    // percent
    SHORT centerOffsetY = 0;    // percent
    // Owned; only a multicolour gradient has one. Copy records with CDrawUtils::CopyFill.
    GradientStopBlock* stopBlock = nullptr;

    bool IsMultiColorGradient() const { return kind == kGradient && subKind == kMultiColor; }
    // Deletes the owned colour-stop block, if any, and clears the pointer.
    void FreeStopBlock();
};
