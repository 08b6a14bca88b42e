// The Unicode file form of a character run (316 bytes): the run without its style name and
// style value, the face name in UTF-16. Version-200 Unicode documents store runs this way.
#pragma once

#include "core/CharRunFullValues.h"
#include "core/FixedRecord.h"
#include "platform/win/WinTypes.h"

struct CharFormatUnicode : CharRunFullValues, FixedRecord<CharFormatUnicode> {
    static constexpr UINT kByteSize = 316;
    // Bytes 8 to 211 stand where the narrow run keeps its style value and name; this form does
    // not carry them.
    static constexpr UINT kUncarriedBytes = 204;

    WCHAR faceName[32] = {};

    template <class Self, class Visitor>
    static constexpr void VisitFields(Self& self, Visitor& v)
    {
        VisitLead(self, v);
        v.Gap(kUncarriedBytes);
        VisitBody(self, v);
    }
};
