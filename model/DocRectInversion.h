// Highlights shown by inverting the view's client area over a document rectangle: inverting the
// same rectangle again takes the highlight away.
#pragma once

#include "platform/mfc/Afx.h"

class CObjectView;

class CDocRectInversion {
public:
    // Nothing for an empty rectangle or a view without a client DC.
    static void Invert(CObjectView* pView, const CRect& rect);
};
