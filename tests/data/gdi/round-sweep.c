/* Rounded rectangles and ellipses over a sweep of sizes. Each picture is a grid of cells, one per
   size pair (the first size across, the second down, 1 to 24):
   - roundrect-sweep-<kind>.bmp (672 x 480, cells 28 x 20): the box (1, 1, 26, 18) of each cell
     with corners of i x j, drawn by RoundRect with a black pen and a grey brush ("pen"), the null
     pen and a black brush ("nullpen"), a black pen and the null brush ("nullbrush"), or filled
     black as CreateRoundRectRgn's region ("region");
   - ellipse-sweep-<kind>.bmp (672 x 672, cells 28 x 28): Ellipse (1, 1, 1 + i, 1 + j) of each
     cell, the same four ways (the region from CreateEllipticRgn);
   - roundrect-wide.bmp (720 x 240): RoundRect (8, 52, 61, 91, 21, 15) with a 3-pixel pen, then a
     box of 40 x 30 per cell with corners of 3, 7, 11, 15, 21 and 30 across and pens of 2, 3, 5
     and 7 pixels down, cosmetic (left half) and inside the frame (right half). */
#include "oracle.h"

static void sweep(const char *name, int ellipse, int kind)
{
  int cw = 28, ch = ellipse ? 28 : 20, i, j;
  OracleSurface s = oracle_surface(24 * cw, 24 * ch);
  HBRUSH grey = CreateSolidBrush(RGB(192, 192, 192));
  HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
  SelectObject(s.dc, kind == 1 ? GetStockObject(NULL_PEN) : GetStockObject(BLACK_PEN));
  SelectObject(s.dc, kind == 0 ? (HGDIOBJ)grey : kind == 1 ? (HGDIOBJ)black : GetStockObject(NULL_BRUSH));
  for (j = 1; j <= 24; ++j)
    for (i = 1; i <= 24; ++i) {
      int x = (i - 1) * cw, y = (j - 1) * ch;
      if (kind == 3) {
        HRGN r = ellipse ? CreateEllipticRgn(x + 1, y + 1, x + 1 + i, y + 1 + j)
                         : CreateRoundRectRgn(x + 1, y + 1, x + 26, y + 18, i, j);
        FillRgn(s.dc, r, black);
        DeleteObject(r);
      } else if (ellipse) {
        Ellipse(s.dc, x + 1, y + 1, x + 1 + i, y + 1 + j);
      } else {
        RoundRect(s.dc, x + 1, y + 1, x + 26, y + 18, i, j);
      }
    }
  oracle_save(&s, name);
  SelectObject(s.dc, GetStockObject(BLACK_PEN));
  SelectObject(s.dc, GetStockObject(WHITE_BRUSH));
  DeleteObject(grey);
  DeleteObject(black);
}

static void wide(void)
{
  static const int corners[6] = {3, 7, 11, 15, 21, 30};
  static const int pens[4] = {2, 3, 5, 7};
  OracleSurface s = oracle_surface(720, 240);
  HBRUSH grey = CreateSolidBrush(RGB(192, 192, 192));
  HPEN pen = CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
  int i, j, inside;
  SelectObject(s.dc, grey);
  SelectObject(s.dc, pen);
  RoundRect(s.dc, 8, 52, 61, 91, 21, 15);
  SelectObject(s.dc, GetStockObject(BLACK_PEN));
  DeleteObject(pen);
  for (inside = 0; inside < 2; ++inside)
    for (j = 0; j < 4; ++j) {
      pen = CreatePen(inside ? PS_INSIDEFRAME : PS_SOLID, pens[j], RGB(0, 0, 0));
      SelectObject(s.dc, pen);
      for (i = 0; i < 6; ++i) {
        int x = 72 + inside * 336 + i * 48, y = 8 + j * 56;
        RoundRect(s.dc, x, y, x + 40, y + 30 + (i % 3), corners[i], corners[(i + j) % 6]);
      }
      SelectObject(s.dc, GetStockObject(BLACK_PEN));
      DeleteObject(pen);
    }
  oracle_save(&s, "roundrect-wide.bmp");
  SelectObject(s.dc, GetStockObject(WHITE_BRUSH));
  DeleteObject(grey);
}

int main(void)
{
  static const char *kinds[4] = {"pen", "nullpen", "nullbrush", "region"};
  char name[64];
  int k;
  for (k = 0; k < 4; ++k) {
    sprintf(name, "roundrect-sweep-%s.bmp", kinds[k]);
    sweep(name, 0, k);
    sprintf(name, "ellipse-sweep-%s.bmp", kinds[k]);
    sweep(name, 1, k);
  }
  wide();
  return 0;
}
