// The numbers of a character run that both full file forms keep: the narrow run (CharFormat)
// and its Unicode form (CharFormatUnicode). The forms differ only in what stands between the
// mask and the effects and in the character type of the face name.
#pragma once

#include "core/CharRunValues.h"
#include "platform/win/WinTypes.h"

struct CharRunFullValues : CharRunValues {
    LONG leading = 0;
    BYTE kerning = 0;
    BYTE auxByte = 0;
    LONG auxValue1 = 0;
    LONG auxValue2 = 0;
    LONG auxValue3 = 0;

protected:
    // The fields before the form's own part, in their stored order.
    template <class Self, class Visitor>
    static constexpr void VisitLead(Self& self, Visitor& v)
    {
        v(self.length, self.mask);
    }
    // The fields after it, the form's face name last.
    template <class Self, class Visitor>
    static constexpr void VisitBody(Self& self, Visitor& v)
    {
        v(self.effects, self.size, self.leading, self.spacing, self.baselineShift, self.colour);
        v(self.charSet, self.pitchAndFamily, self.kerning, self.auxByte);
        v(self.auxValue1, self.auxValue2, self.auxValue3);
        v.Text(self.faceName);
    }
};
