// What the view does for the Multicolor Gradient window: offer it picked colours, and keep it on
// the selection's gradient.
#pragma once

#include "platform/win/WinTypes.h"

class CTelvaView;
struct FillRecord;

namespace GradientPanelUpdates {

// The fill of the single selected object, or of the first selected one that takes a fill,
// into the record (which the caller fills beforehand); FALSE when none gave one.
BOOL GetSelectionFill(CTelvaView& view, FillRecord& fill);
// A fill or outline colour picked while the window shows a selected stop colours the stop;
// TRUE when it did.
BOOL OfferPickedColor(WPARAM kind, COLORREF colour);
// The window, when there is one, follows the selection's multicolour gradient.
void FollowSelection(CTelvaView& view);

}  // namespace GradientPanelUpdates
