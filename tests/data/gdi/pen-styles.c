/* Cosmetic pen styles: per style a band of 12 rows: a LineTo across (row 0), two LineTo calls
   meeting at x = 40 (row 2, the style restarts), a Polyline through x = 37 (row 4, it runs on),
   a line drawn right to left (row 6), OPAQUE with a red background (row 8), width 1 (row 10);
   then ALTERNATE, a user style and a 45-degree line. Output: pen-styles.bmp (80 x 96). */
#include "oracle.h"

int main(void)
{
  OracleSurface s = oracle_surface(80, 96);
  int style, y;
  LOGBRUSH lb = {BS_SOLID, RGB(0, 0, 0), 0};
  DWORD user[4] = {2, 1, 4, 3};
  HPEN pen;
  for (style = PS_DASH; style <= PS_DASHDOTDOT; ++style) {
    y = (style - 1) * 12;
    pen = CreatePen(style, 0, RGB(0, 0, 0));
    DeleteObject(SelectObject(s.dc, pen));
    SetBkMode(s.dc, TRANSPARENT);
    MoveToEx(s.dc, 0, y, NULL); LineTo(s.dc, 80, y);
    MoveToEx(s.dc, 0, y + 2, NULL); LineTo(s.dc, 40, y + 2); LineTo(s.dc, 80, y + 2);
    { POINT p[3] = {{0, 0}, {37, 0}, {80, 0}}; p[0].y = p[1].y = p[2].y = y + 4; Polyline(s.dc, p, 3); }
    MoveToEx(s.dc, 79, y + 6, NULL); LineTo(s.dc, -1, y + 6);
    SetBkMode(s.dc, OPAQUE); SetBkColor(s.dc, RGB(255, 0, 0));
    MoveToEx(s.dc, 0, y + 8, NULL); LineTo(s.dc, 80, y + 8);
    SetBkColor(s.dc, RGB(255, 255, 255));
    pen = CreatePen(style, 1, RGB(0, 0, 0));
    DeleteObject(SelectObject(s.dc, pen));
    MoveToEx(s.dc, 0, y + 10, NULL); LineTo(s.dc, 80, y + 10);
  }
  SetBkMode(s.dc, TRANSPARENT);
  pen = ExtCreatePen(PS_COSMETIC | PS_ALTERNATE, 1, &lb, 0, NULL);
  DeleteObject(SelectObject(s.dc, pen));
  MoveToEx(s.dc, 0, 50, NULL); LineTo(s.dc, 80, 50);
  pen = ExtCreatePen(PS_COSMETIC | PS_USERSTYLE, 1, &lb, 4, user);
  DeleteObject(SelectObject(s.dc, pen));
  MoveToEx(s.dc, 0, 52, NULL); LineTo(s.dc, 80, 52);
  pen = CreatePen(PS_DASHDOT, 0, RGB(0, 0, 0));
  DeleteObject(SelectObject(s.dc, pen));
  MoveToEx(s.dc, 2, 55, NULL); LineTo(s.dc, 42, 95);
  MoveToEx(s.dc, 44, 55, NULL); LineTo(s.dc, 79, 70);
  oracle_save(&s, "pen-styles.bmp");
  return 0;
}
