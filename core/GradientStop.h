// One colour stop of a multicolour gradient, stored byte for byte in documents and presets.
#pragma once

#include "core/FixedRecord.h"
#include "platform/win/WinTypes.h"

struct GradientStop : FixedRecord<GradientStop> {
    // The stored image: the doubles at 0 and 8, the model word at 16, the colour at 18.
    static constexpr UINT kByteSize = 22;

    double position = 0.0;    // along the gradient, percent 0 to 100
    double midpoint = 0.0;    // towards the next stop, percent; 50 for a stop made from a colour
    WORD colourModel = 0;     // 0 or 2 RGB, 1 CMYK
    BYTE colour[4] = {0, 0, 0, 0};   // R, G, B, 0 for RGB; C, M, Y, K percentages for CMYK

    // Every image is a stop: FromBytes always succeeds, Read fails only on a short image.
    template <class Self, class Visitor>
    static constexpr void VisitFields(Self& self, Visitor& v)
    {
        v(self.position, self.midpoint, self.colourModel, self.colour);
    }
};
