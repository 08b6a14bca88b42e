// The Pages panel's small owner-drawn menu button: a raised face with an arrow pointing right,
// pushed in while pressed.
#pragma once

#include "platform/ui/Button.h"

class CPagesMenuButton : public CButton {
public:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
};
