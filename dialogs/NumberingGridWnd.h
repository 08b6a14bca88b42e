// The numbering grid of the Numbering dialog: the four numbering presets, each showing its
// first item with prefix and suffix in its own font.
#pragma once

#include "dialogs/BulletGridWnd.h"

class CNumberingGridWnd : public CBulletGridWnd {
public:
    CNumberingGridWnd();

protected:
    CString CellText(const BulletFormat& format) const override;
    int HeightDivisor() const override { return 3; }
};
