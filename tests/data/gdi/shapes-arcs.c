/* Arc, Chord and Pie with a black pen and light grey brush, counter-clockwise and clockwise, and
   ArcTo from (0, 0). Output: shapes-arcs.bmp (96 x 48). */
#include "oracle.h"

int main(void)
{
  OracleSurface s = oracle_surface(96, 48);
  SelectObject(s.dc, GetStockObject(LTGRAY_BRUSH));
  Arc(s.dc, 2, 2, 22, 18, 22, 10, 12, 2);
  Chord(s.dc, 26, 2, 46, 18, 46, 10, 36, 2);
  Pie(s.dc, 50, 2, 70, 18, 70, 10, 60, 2);
  Pie(s.dc, 72, 2, 94, 22, 72, 22, 94, 2);
  SetArcDirection(s.dc, AD_CLOCKWISE);
  Arc(s.dc, 2, 24, 22, 40, 22, 32, 12, 24);
  Chord(s.dc, 26, 24, 46, 40, 46, 32, 36, 24);
  Pie(s.dc, 50, 24, 70, 40, 70, 32, 60, 24);
  SetArcDirection(s.dc, AD_COUNTERCLOCKWISE);
  MoveToEx(s.dc, 72, 46, NULL);
  ArcTo(s.dc, 74, 26, 94, 46, 94, 36, 84, 26);
  oracle_save(&s, "shapes-arcs.bmp");
  return 0;
}
