/* FrameRect with a black brush (MM_TEXT, and at twice the size under MM_ANISOTROPIC), InvertRect
   and DrawFocusRect on white, and FillRect with a white-on-black hatch while the ROP2 is
   R2_XORPEN (FillRect ignores it). Output: shapes-frames.bmp (48 x 32). */
#include "oracle.h"

int main(void)
{
  OracleSurface s = oracle_surface(48, 32);
  RECT r;
  HBRUSH hatch = CreateHatchBrush(HS_CROSS, RGB(0, 0, 0));
  SetRect(&r, 1, 1, 9, 7); FrameRect(s.dc, &r, GetStockObject(BLACK_BRUSH));
  SetRect(&r, 11, 1, 19, 7); InvertRect(s.dc, &r);
  SetRect(&r, 21, 1, 32, 8); DrawFocusRect(s.dc, &r);
  SetRect(&r, 34, 2, 45, 10); DrawFocusRect(s.dc, &r);
  SetRect(&r, 34, 12, 40, 13); DrawFocusRect(s.dc, &r);
  SetROP2(s.dc, R2_XORPEN);
  SetBkColor(s.dc, RGB(255, 255, 255));
  SetRect(&r, 34, 16, 46, 30); FillRect(s.dc, &r, hatch);
  SetROP2(s.dc, R2_COPYPEN);
  SetMapMode(s.dc, MM_ANISOTROPIC);
  SetWindowExtEx(s.dc, 1, 1, NULL);
  SetViewportExtEx(s.dc, 2, 2, NULL);
  SetRect(&r, 1, 5, 15, 15); FrameRect(s.dc, &r, GetStockObject(BLACK_BRUSH));
  oracle_save(&s, "shapes-frames.bmp");
  return 0;
}
