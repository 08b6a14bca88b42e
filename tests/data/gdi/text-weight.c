/* How many pixels unsmoothed (NONANTIALIASED_QUALITY) Liberation Sans text covers: "Hello" and
   "Quillomark" at heights -16 and -30, rotated by escapements 0 to 2700, black on white.
   Output (text-weight.txt): "ink <height> <escapement> <text> <pixels>" lines. */
#include "oracle.h"
int main(void)
{
  FILE *f = fopen("text-weight.txt", "w");
  const int heights[2] = {-16, -30}, angles[8] = {0, 150, 300, 450, 600, 900, 1800, 2700};
  const char *texts[2] = {"Hello", "Quillomark"};
  int h, a, t, x, y;
  for (h = 0; h < 2; ++h)
    for (a = 0; a < 8; ++a)
      for (t = 0; t < 2; ++t) {
        OracleSurface s = oracle_surface(400, 400);
        LOGFONTA lf; HFONT font; int n = 0;
        memset(&lf, 0, sizeof lf);
        lf.lfHeight = heights[h]; lf.lfEscapement = lf.lfOrientation = angles[a];
        lf.lfQuality = NONANTIALIASED_QUALITY; strcpy(lf.lfFaceName, "Liberation Sans");
        font = CreateFontIndirectA(&lf);
        SelectObject(s.dc, font);
        SetBkMode(s.dc, TRANSPARENT);
        TextOutA(s.dc, 200, 200, texts[t], (int)strlen(texts[t]));
        GdiFlush();
        for (y = 0; y < 400; ++y)
          for (x = 0; x < 400; ++x)
            if ((((unsigned *)s.bits)[y * 400 + x] & 0xffffff) != 0xffffff) ++n;
        fprintf(f, "ink %d %d %s %d\n", heights[h], angles[a], texts[t], n);
        DeleteDC(s.dc); DeleteObject(s.bmp); DeleteObject(font);
      }
  fclose(f);
  return 0;
}
