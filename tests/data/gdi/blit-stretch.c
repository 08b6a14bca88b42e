/* Which source pixels StretchBlt takes (blit-stretch-rows.bmp): one row per case, each a 1-pixel
   high stretch of a row of distinct colours (COLORONCOLOR), or of colours with one bit cleared
   (BLACKONWHITE: the AND shows the merged pixels) or set (WHITEONBLACK: the OR), plus mirrored
   destinations and sources; then 2-D stretches of a 6x5 block (blit-stretch-blocks.bmp). */
#include "oracle.h"
static const int cases[][2] = {{3,7}, {7,3}, {12,5}, {5,12}, {9,1}, {9,2}, {24,7}, {7,24}, {10,10}, {13,6}, {2,1}, {1,5}};
#define NCASES (int)(sizeof cases / sizeof cases[0])
static COLORREF Distinct(int i) { return RGB(i * 10, 255 - i * 10, (i * 37) & 255); }
int main(void) {
  int c, m, i, row = 0;
  int modes[3] = {COLORONCOLOR, BLACKONWHITE, WHITEONBLACK};
  OracleSurface s = oracle_surface(26, 3 * NCASES + 3 * 4);
  HDC src = CreateCompatibleDC(s.dc);
  SelectObject(src, CreateBitmap(24, 1, 1, 32, NULL));
  for (m = 0; m < 3; ++m) {
    for (i = 0; i < 24; ++i)
      SetPixel(src, i, 0, m == 0 ? Distinct(i) : m == 1 ? (0xFFFFFF & ~(1u << i)) : (1u << i));
    SetStretchBltMode(s.dc, modes[m]);
    for (c = 0; c < NCASES; ++c, ++row)
      StretchBlt(s.dc, 1, row, cases[c][1], 1, src, 0, 0, cases[c][0], 1, SRCCOPY);
  }
  SetStretchBltMode(s.dc, COLORONCOLOR);
  for (i = 0; i < 24; ++i) SetPixel(src, i, 0, Distinct(i));
  for (c = 0; c < 4; ++c) {
    int sw = cases[c][0], dw = cases[c][1];
    StretchBlt(s.dc, dw, row++, -dw, 1, src, 0, 0, sw, 1, SRCCOPY);          /* mirrored destination */
    StretchBlt(s.dc, 1, row++, dw, 1, src, sw - 1, 0, -sw, 1, SRCCOPY);      /* mirrored source */
    StretchBlt(s.dc, dw, row++, -dw, 1, src, sw - 1, 0, -sw, 1, SRCCOPY);    /* both */
  }
  oracle_save(&s, "blit-stretch-rows.bmp");

  OracleSurface b = oracle_surface(30, 10);
  HDC block = CreateCompatibleDC(s.dc);
  int x, y;
  SelectObject(block, CreateBitmap(6, 5, 1, 32, NULL));
  for (y = 0; y < 5; ++y) for (x = 0; x < 6; ++x) SetPixel(block, x, y, Distinct(y * 6 + x));
  SetStretchBltMode(b.dc, COLORONCOLOR);
  StretchBlt(b.dc, 0, 0, 4, 8, block, 0, 0, 6, 5, SRCCOPY);
  StretchBlt(b.dc, 5, 0, 9, 3, block, 0, 0, 6, 5, SRCCOPY);
  StretchBlt(b.dc, 5, 4, 9, 3, block, -2, 1, 6, 5, SRCCOPY);   /* partly outside the source */
  StretchBlt(b.dc, -3, 9, 11, -4, block, 0, 0, 6, 5, SRCCOPY); /* partly outside the target, mirrored */
  SetStretchBltMode(b.dc, BLACKONWHITE);
  StretchBlt(b.dc, 15, 0, 4, 3, block, 0, 0, 6, 5, SRCCOPY);
  SetStretchBltMode(b.dc, WHITEONBLACK);
  StretchBlt(b.dc, 20, 0, 4, 3, block, 0, 0, 6, 5, SRCCOPY);
  oracle_save(&b, "blit-stretch-blocks.bmp");
  return 0;
}
