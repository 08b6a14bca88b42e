/* Which pixels the brush fills under pens of each width: a Rectangle, an Ellipse, a RoundRect,
   a Pie, a Chord and a concave Polygon with a blue brush, per row a pen of 1, 2, 3, 4 and 7
   pixels, first cosmetic (CreatePen PS_SOLID), then geometric (ExtCreatePen, round ends and
   joins), then inside the frame (CreatePen PS_INSIDEFRAME), all red, on white, drawn once under
   each of five ROP2 codes: XOR shows where the brush and the pen overlap. Output:
   shapes-wide-<rop>.bmp (216 x 540 each; cells of 36 x 36). */
#include "oracle.h"

static const int widths[5] = {1, 2, 3, 4, 7};

static HPEN MakePen(int row)
{
  int width = widths[row % 5];
  LOGBRUSH lb;
  lb.lbStyle = BS_SOLID;
  lb.lbColor = RGB(255, 0, 0);
  lb.lbHatch = 0;
  if (row < 5)
    return CreatePen(PS_SOLID, width, RGB(255, 0, 0));
  if (row < 10)
    return ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND, width, &lb, 0, NULL);
  return CreatePen(PS_INSIDEFRAME, width, RGB(255, 0, 0));
}

static void DrawCell(HDC dc, int shape, int x, int y)
{
  POINT star[6] = {{x + 3, y + 3}, {x + 32, y + 6}, {x + 18, y + 14}, {x + 30, y + 31}, {x + 4, y + 27}, {x + 12, y + 16}};
  switch (shape) {
  case 0: Rectangle(dc, x + 4, y + 5, x + 31, y + 30); break;
  case 1: Ellipse(dc, x + 4, y + 4, x + 32, y + 31); break;
  case 2: RoundRect(dc, x + 4, y + 5, x + 32, y + 31, 15, 11); break;
  case 3: Pie(dc, x + 3, y + 4, x + 33, y + 32, x + 33, y + 4, x + 3, y + 26); break;
  case 4: Chord(dc, x + 3, y + 4, x + 33, y + 32, x + 30, y + 2, x + 2, y + 30); break;
  default: Polygon(dc, star, 6); break;
  }
}

static void DrawAll(HDC dc, int rop)
{
  int row, shape;
  HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  SetROP2(dc, rop);
  for (row = 0; row < 15; ++row) {
    HPEN pen = MakePen(row);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    for (shape = 0; shape < 6; ++shape)
      DrawCell(dc, shape, shape * 36, row * 36);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
  }
  SetROP2(dc, R2_COPYPEN);
  SelectObject(dc, oldBrush);
  DeleteObject(brush);
}

int main(void)
{
  static const int rops[5] = {R2_XORPEN, R2_NOTXORPEN, R2_NOT, R2_MASKPEN, R2_COPYPEN};
  static const char* names[5] = {"shapes-wide-xor.bmp", "shapes-wide-notxor.bmp", "shapes-wide-not.bmp",
                                 "shapes-wide-mask.bmp", "shapes-wide-copy.bmp"};
  int i;
  for (i = 0; i < 5; ++i) {
    OracleSurface s = oracle_surface(216, 540);
    DrawAll(s.dc, rops[i]);
    oracle_save(&s, names[i]);
  }
  return 0;
}
