/* One-pixel lines in every direction: a fan of LineTo calls from the middle of each 28 x 28 cell
   to every point of a 25 x 25 square around it; then random polygons filled with a NULL pen,
   ALTERNATE in the top half and WINDING below. Output: shapes-lines.bmp (700 x 700),
   shapes-polygons.bmp (640 x 640). */
#include "oracle.h"

static unsigned seed = 12345;
static int rnd(int n) { seed = seed * 1103515245 + 12345; return (seed >> 16) % n; }

int main(void)
{
  OracleSurface s = oracle_surface(700, 700);
  int i, j, k;
  for (j = 0; j < 25; ++j)
    for (i = 0; i < 25; ++i) {
      MoveToEx(s.dc, i * 28 + 14, j * 28 + 14, NULL);
      LineTo(s.dc, i * 28 + 14 + i - 12, j * 28 + 14 + j - 12);
    }
  oracle_save(&s, "shapes-lines.bmp");

  s = oracle_surface(640, 640);
  SelectObject(s.dc, GetStockObject(NULL_PEN));
  SelectObject(s.dc, GetStockObject(BLACK_BRUSH));
  for (j = 0; j < 16; ++j)
    for (i = 0; i < 16; ++i) {
      POINT p[6];
      int n = 3 + rnd(4);
      for (k = 0; k < n; ++k) {
        p[k].x = i * 40 + 4 + rnd(32);
        p[k].y = j * 40 + 4 + rnd(32);
      }
      SetPolyFillMode(s.dc, j < 8 ? ALTERNATE : WINDING);
      Polygon(s.dc, p, n);
    }
  oracle_save(&s, "shapes-polygons.bmp");
  return 0;
}
