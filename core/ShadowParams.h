// The shadow's parameter block, copied whole between the Shadow page, the effect, its undo record
// and the document file.
#pragma once

#include "core/FixedRecord.h"
#include "platform/win/WinTypes.h"

struct ShadowParams : FixedRecord<ShadowParams> {
    static constexpr UINT kByteSize = 20;
    static constexpr LONG kSimple = 0;
    // Far beyond the pasteboard, and small enough that moving any point by it stays in range.
    static constexpr LONG kMostDistance = 1000000;

    LONG type = kSimple;             // 0 simple, anything else soft
    LONG position = 3;               // the Shadow page's grid cell; the build does not read it
    LONG dx = 72;                    // the shadow lies at (-dx, -dy) from its owner
    LONG dy = 72;
    COLORREF colour = 0x808080;

    BOOL IsValid() const;
    BOOL IsSoft() const { return type != kSimple; }

    template <class Self, class Visitor>
    static constexpr void VisitFields(Self& self, Visitor& v)
    {
        v(self.type, self.position, self.dx, self.dy, self.colour);
    }
};
