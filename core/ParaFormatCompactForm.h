// The compact file forms of a paragraph, narrow and Unicode, which differ only in the form of
// their bullet settings: the paragraph without its style name and style value.
#pragma once

#include "core/FixedRecord.h"
#include "core/ParagraphLayoutFields.h"
#include "platform/win/WinTypes.h"

template <class Bullet>
struct ParaFormatCompactForm : ParagraphLayoutFields<Bullet>, FixedRecord<ParaFormatCompactForm<Bullet>> {
    static constexpr UINT kByteSize = 8 + ParagraphLayoutFields<Bullet>::kLayoutBytes;

    DWORD mask = 0;
    LONG paragraphCount = 0;

    template <class Self, class Visitor>
    static constexpr void VisitFields(Self& self, Visitor& v)
    {
        v(self.mask, self.paragraphCount);
        ParagraphLayoutFields<Bullet>::VisitLayout(self, v);
    }
};
