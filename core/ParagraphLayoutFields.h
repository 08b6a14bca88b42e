// The fields every file form of a paragraph shares, from the alignment to the drop capital, in
// their stored order; the forms differ only in what comes before them and in the bullet's form.
#pragma once

#include "core/ParagraphLayoutValues.h"
#include "platform/win/WinTypes.h"

template <class Bullet>
struct ParagraphLayoutFields : ParagraphLayoutValues {
    // The bytes these fields take in an image.
    static constexpr UINT kLayoutBytes = 30 + Bullet::kByteSize + kMaxTabs * 6 + 2;

    Bullet bullet;

protected:
    template <class Self, class Visitor>
    static constexpr void VisitLayout(Self& self, Visitor& v)
    {
        v(self.alignment);
        v.Distances(self.leftIndent, self.rightIndent, self.firstLineIndent, self.spaceBefore, self.spaceAfter);
        v(self.lineSpacing);
        v.Bounded(self.tabCount, static_cast<SHORT>(kMaxTabs));
        v(self.listKind, self.bullet, self.tabStops, self.tabKinds, self.dropCapLines);
    }
};
