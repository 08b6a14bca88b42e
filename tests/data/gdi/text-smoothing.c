/* Where GDI smooths text: "Quillomark" in Liberation Sans, black on white, at heights -6 to -48
   and escapements 0 and 300, in each of the three qualities. Smoothing follows the font's own
   table of sizes (its "gasp" table): some sizes are drawn in grey levels, others in one bit.
   Output (text-smoothing.txt): "text <height> <escapement> <quality> <ink> <levels>" lines:
   the ink as pixel-equivalents (the sum of 1 - grey / 255) and how many grey levels appear. */
#include "oracle.h"

int main(void)
{
  static const int heights[] = {-6, -8, -9, -10, -11, -12, -13, -14, -16, -18, -20, -24, -30, -36, -48};
  static const int qualities[3] = {DEFAULT_QUALITY, ANTIALIASED_QUALITY, NONANTIALIASED_QUALITY};
  FILE *f = fopen("text-smoothing.txt", "w");
  int h, e, q, x, y, n = sizeof heights / sizeof heights[0];
  for (h = 0; h < n; ++h)
    for (e = 0; e <= 300; e += 300)
      for (q = 0; q < 3; ++q) {
        OracleSurface s = oracle_surface(400, 200);
        LOGFONTA lf;
        HFONT font;
        int seen[256], levels = 0;
        double ink = 0;
        memset(&lf, 0, sizeof lf);
        memset(seen, 0, sizeof seen);
        lf.lfHeight = heights[h];
        lf.lfEscapement = lf.lfOrientation = e;
        lf.lfQuality = (BYTE)qualities[q];
        strcpy(lf.lfFaceName, "Liberation Sans");
        font = CreateFontIndirectA(&lf);
        SelectObject(s.dc, font);
        SetBkMode(s.dc, TRANSPARENT);
        TextOutA(s.dc, 20, 150, "Quillomark", 10);
        GdiFlush();
        for (y = 0; y < 200; ++y)
          for (x = 0; x < 400; ++x) {
            unsigned v = ((unsigned *)s.bits)[y * 400 + x] & 0xff;
            seen[v] = 1;
            ink += (255 - v) / 255.0;
          }
        for (x = 0; x < 255; ++x)
          levels += seen[x];
        fprintf(f, "text %d %d %d %.1f %d\n", heights[h], e, qualities[q], ink, levels);
        SelectObject(s.dc, GetStockObject(SYSTEM_FONT));
        DeleteObject(font);
        DeleteDC(s.dc);
        DeleteObject(s.bmp);
      }
  fclose(f);
  return 0;
}
