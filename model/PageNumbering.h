// The document's page-numbering settings, kept and stored as one 192-byte block.
#pragma once

#include "core/CharFormat.h"
#include "platform/win/WinTypes.h"

class CArchive;

struct PageNumbering {
    static constexpr UINT kByteSize = 192;
    static constexpr WORD kMaxPosition = 1;
    static constexpr WORD kMaxAlignment = 2;
    static constexpr BYTE kMaxStyle = 4;

    WORD position = 1;     // 0 in the top margin, 1 in the bottom margin
    WORD alignment = 2;    // 0 left, 1 centre, 2 right
    WORD start = 0;        // page i is numbered i + start + 1
    BYTE style = 0;        // list numbering style 0 to 4
    BYTE firstPage = 0;    // 0 leaves the first page without a number
    CharFormat format;

    template <class Self, class Visitor>
    static constexpr void VisitFields(Self& self, Visitor& v)
    {
        v.Bounded(self.position, kMaxPosition);
        v.Bounded(self.alignment, kMaxAlignment);
        v(self.start);
        v.Bounded(self.style, kMaxStyle);
        v(self.firstPage, self.format);
    }

    void ToBytes(BYTE* out) const;
    // FALSE, the settings left as they were, when a field holds a value outside its range or
    // the format's texts are damaged.
    BOOL FromBytes(const BYTE* in);
    void Write(CArchive& ar) const;
    // Raises the archive's error for a short or damaged block.
    void Read(CArchive& ar);
};
