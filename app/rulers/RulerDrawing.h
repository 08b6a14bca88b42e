// What the two rulers share besides their scale (CRulerAxis): their window class, label font, the
// twips-to-pixels rounding, the mouse-position line drawn so that drawing it again takes it
// away, and the masked pictures of the markers.
#pragma once

#include "platform/mfc/Point.h"
#include "platform/mfc/Size.h"
#include "platform/win/WinTypes.h"

class CBitmap;
class CControlBar;
class CDC;
class CFont;
class CTelvaView;
class CWnd;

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
inline int RulerTwipsToPixels(int twips, double pixelsPerInch)
{
    return static_cast<int>(twips * pixelsPerInch / 1440);
}
// What the bar's borders take across it, pixels.
int RulerBorderSpace(const CControlBar& bar, BOOL bHorz);
// Draws the dotted blue line from a to b in ruler coordinates (origin at client point origin),
// first drawing the old one again to remove it when erase is set.
void DrawRulerMouseLine(CWnd* pRuler, CPoint origin, BOOL erase, CPoint oldA, CPoint oldB, CPoint newA, CPoint newB);
// Loads the marker picture nId in the button colours and its mask from nId + 1; FALSE, both
// left empty, when either is missing.
BOOL LoadRulerPicture(UINT nId, CBitmap* pImage, CBitmap* pMask, CSize* pSize);
// Draws a picture through its mask at a point: the mask's white lets the background show.
void DrawRulerPicture(CDC* pDC, CBitmap* pImage, CBitmap* pMask, CPoint at, CSize size);
