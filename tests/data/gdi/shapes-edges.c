/* Which pixels Rectangle, FillRect, Ellipse and RoundRect cover: black pen, light grey brush, on
   white; with the pen, without it (NULL_PEN, black brush), and boxes only one or two pixels wide.
   Output: shapes-edges.bmp (96 x 64). */
#include "oracle.h"

int main(void)
{
  OracleSurface s = oracle_surface(96, 64);
  RECT r;
  SelectObject(s.dc, GetStockObject(BLACK_PEN));
  SelectObject(s.dc, GetStockObject(LTGRAY_BRUSH));
  Rectangle(s.dc, 2, 2, 12, 9);
  Rectangle(s.dc, 14, 2, 15, 9);
  Rectangle(s.dc, 17, 2, 19, 9);
  Rectangle(s.dc, 21, 2, 24, 3);
  Rectangle(s.dc, 36, 9, 26, 2); /* reversed corners */
  Ellipse(s.dc, 2, 12, 18, 24);
  Ellipse(s.dc, 20, 12, 23, 15);
  Ellipse(s.dc, 25, 12, 29, 19);
  Ellipse(s.dc, 31, 12, 33, 14);
  Ellipse(s.dc, 35, 12, 60, 28);
  Ellipse(s.dc, 62, 12, 93, 43);
  RoundRect(s.dc, 2, 30, 26, 46, 10, 8);
  RoundRect(s.dc, 28, 30, 40, 38, 0, 0);
  SelectObject(s.dc, GetStockObject(NULL_PEN));
  SelectObject(s.dc, GetStockObject(BLACK_BRUSH));
  Rectangle(s.dc, 40, 2, 50, 9);
  Rectangle(s.dc, 52, 2, 53, 9);
  Rectangle(s.dc, 55, 2, 57, 9);
  Ellipse(s.dc, 2, 48, 18, 60);
  Ellipse(s.dc, 20, 48, 23, 51);
  Ellipse(s.dc, 25, 48, 27, 52);
  Ellipse(s.dc, 29, 48, 54, 63);
  RoundRect(s.dc, 56, 46, 80, 62, 10, 8);
  SetRect(&r, 60, 2, 70, 9); FillRect(s.dc, &r, GetStockObject(BLACK_BRUSH));
  SetRect(&r, 80, 9, 72, 2); FillRect(s.dc, &r, GetStockObject(BLACK_BRUSH)); /* reversed */
  SetRect(&r, 82, 2, 83, 3); FillRect(s.dc, &r, GetStockObject(BLACK_BRUSH));
  oracle_save(&s, "shapes-edges.bmp");
  return 0;
}
