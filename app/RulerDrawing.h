// What the two rulers share: their window class, label font, the zoomed twips-to-pixels mapping
// and the mouse-position line drawn so that drawing it again takes it away.
#pragma once

#include "app/RulerUnit.h"
#include "platform/mfc/Point.h"
#include "platform/win/WinTypes.h"

class CControlBar;
class CFont;
class CTelvaView;
class CWnd;
struct RulerInfo;

// The pasteboard's extent past the zero point, twips.
const int kRulerExtent = 57600;
// The ruler's own thickness, borders aside, pixels.
const int kRulerThickness = 15;

// LOGPIXELSX or LOGPIXELSY of the screen.
int RulerScreenResolution(int index);
// The view the ruler follows: the active view of its frame, when it is a document view.
CTelvaView* GetRulerView(const CControlBar* pBar);
// Creates the ruler's window with the arrow cursor and the button-face background.
BOOL CreateRulerWindow(CControlBar* pBar, CWnd* pParentWnd, DWORD dwStyle, UINT nID);
// The labels' 10-pixel Symbol font.
void CreateRulerLabelFont(CFont& font);
// Pixels per inch at the record's zoom; 0 until the view has told its zoom.
double RulerPixelsPerInch(int resolution, const RulerInfo& info);
inline int RulerTwipsToPixels(int twips, double pixelsPerInch)
{
    return static_cast<int>(twips * pixelsPerInch / 1440);
}
// Copies the view's record when it differs from the stored one, and the current unit when its
// size differs (units of equal size draw the same scale); TRUE when either changed.
BOOL TakeRulerInfo(RulerInfo& stored, RulerUnit& unit, const RulerInfo& info);
// What the bar's borders take across it, pixels.
int RulerBorderSpace(const CControlBar& bar, BOOL bHorz);
// Draws the dotted blue line from a to b in ruler coordinates (origin at client point origin),
// first drawing the old one again to remove it when erase is set.
void DrawRulerMouseLine(CWnd* pRuler, CPoint origin, BOOL erase, CPoint oldA, CPoint oldB, CPoint newA, CPoint newB);
