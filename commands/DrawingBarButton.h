// Where a button of the main frame's Drawing toolbar lies on the screen, for the drop-downs that
// open beside it.
#pragma once

#include "platform/mfc/Afx.h"

class CToolBar;
class CWnd;

namespace DrawingBarButton {

constexpr int kZoomButton = 2;
constexpr int kFillButton = 5;
constexpr int kOutlineButton = 6;

// The button's screen rectangle and the bar (*ppBar); the view's top-left corner and no bar
// when the frame has no Drawing toolbar.
CRect ScreenRect(CWnd* pView, int nButton, CToolBar** ppBar);

}  // namespace DrawingBarButton
