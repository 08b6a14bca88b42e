// The full file forms of a paragraph over the form of its bullet (and so the character type of
// its texts): the narrow paragraph (ParaFormat, 398 bytes) and its Unicode form
// (ParaFormatUnicode, 538 bytes), style value and style name included.
#pragma once

#include "core/FixedRecord.h"
#include "core/ParagraphLayoutFields.h"
#include "platform/win/WinTypes.h"

template <class Bullet>
struct ParaFormatForm : ParagraphLayoutFields<Bullet>, FixedRecord<ParaFormatForm<Bullet>> {
    typedef typename Bullet::CharType Char;
    static constexpr UINT kByteSize = 12 + 100 * sizeof(Char) + ParagraphLayoutFields<Bullet>::kLayoutBytes;

    DWORD mask = 0;
    DWORD overrideMask = 0;      // travels with the style name and is cleared with it
    Char styleName[100] = {};
    LONG paragraphCount = 0;

    template <class Self, class Visitor>
    static constexpr void VisitFields(Self& self, Visitor& v)
    {
        v(self.mask, self.overrideMask);
        v.Text(self.styleName);
        v(self.paragraphCount);
        ParagraphLayoutFields<Bullet>::VisitLayout(self, v);
    }
};
