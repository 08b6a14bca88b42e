// A named paragraph style over its file form: names of the character type Char, then the
// paragraph and the character format in the same form. The narrow style (786 bytes) and its
// Unicode form (1258 bytes) keep the same fields in one order.
#pragma once

#include "core/FixedRecord.h"
#include "platform/win/WinTypes.h"

template <class Char, class Paragraph, class Run>
struct ParagraphStyleForm : FixedRecord<ParagraphStyleForm<Char, Paragraph, Run>> {
    static constexpr UINT kByteSize = 4 + 200 * sizeof(Char) + Paragraph::kByteSize + Run::kByteSize;

    Char name[100] = {};
    Char secondName[100] = {};   // reserved text, ""
    DWORD styleValue = 0;        // reserved, 0
    Paragraph paragraph;
    Run character;

    template <class Self, class Visitor>
    static constexpr void VisitFields(Self& self, Visitor& v)
    {
        v.Text(self.name);
        v.Text(self.secondName);
        v(self.styleValue, self.paragraph, self.character);
    }
};
