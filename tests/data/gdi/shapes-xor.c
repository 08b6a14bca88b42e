/* Figures drawn once with a white pen and R2_XORPEN on black: a self-crossing Polyline, a
   Polyline running back over itself, a bow-tie Polygon with a white brush (its fill and outline
   overlap) and a Rectangle and Ellipse with a white brush (they do not). Output: shapes-xor.bmp
   (64 x 40). */
#include "oracle.h"

int main(void)
{
  OracleSurface s = oracle_surface(64, 40);
  POINT cross[5] = {{2, 2}, {20, 12}, {20, 2}, {2, 12}, {2, 3}};
  POINT back[4] = {{24, 2}, {42, 2}, {32, 2}, {52, 2}};
  POINT bowtie[4] = {{2, 16}, {20, 26}, {20, 16}, {2, 26}};
  PatBlt(s.dc, 0, 0, 64, 40, BLACKNESS);
  SetROP2(s.dc, R2_XORPEN);
  SelectObject(s.dc, GetStockObject(WHITE_PEN));
  SelectObject(s.dc, GetStockObject(WHITE_BRUSH));
  Polyline(s.dc, cross, 5);
  Polyline(s.dc, back, 4);
  Polygon(s.dc, bowtie, 4);
  Rectangle(s.dc, 24, 6, 34, 14);
  Ellipse(s.dc, 36, 6, 50, 20);
  Ellipse(s.dc, 24, 22, 60, 38);
  oracle_save(&s, "shapes-xor.bmp");
  return 0;
}
