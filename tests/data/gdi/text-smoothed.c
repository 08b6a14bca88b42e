/* Smoothed text as GDI draws it: Liberation Sans "Quillomark" at heights -18, -24, -30 and -48,
   at escapements 0, 300, 450 and 900, black on white, one per 240 x 240 cell (text from the cell's
   middle); then, in text-smoothed-glyphs.bmp, each of the letters "AQgkmw&%" alone at -30 in
   cells of 48 x 48, in black on white and in red on a light blue background.
   Output: text-smoothed.bmp (960 x 960), text-smoothed-glyphs.bmp (384 x 96). */
#include "oracle.h"

static HFONT MakeFont(int height, int escapement)
{
  LOGFONTA lf;
  memset(&lf, 0, sizeof lf);
  lf.lfHeight = height;
  lf.lfEscapement = lf.lfOrientation = escapement;
  strcpy(lf.lfFaceName, "Liberation Sans");
  return CreateFontIndirectA(&lf);
}

int main(void)
{
  static const int heights[4] = {-18, -24, -30, -48}, angles[4] = {0, 300, 450, 900};
  static const char letters[] = "AQgkmw&%";
  int h, a, i;
  OracleSurface s = oracle_surface(960, 960);
  OracleSurface g = oracle_surface(384, 96);
  HBRUSH blue = CreateSolidBrush(RGB(200, 220, 255));
  RECT r = {0, 48, 384, 96};
  SetBkMode(s.dc, TRANSPARENT);
  for (h = 0; h < 4; ++h)
    for (a = 0; a < 4; ++a) {
      HFONT font = MakeFont(heights[h], angles[a]);
      HGDIOBJ old = SelectObject(s.dc, font);
      TextOutA(s.dc, a * 240 + 100, h * 240 + 140, "Quillomark", 10);
      SelectObject(s.dc, old);
      DeleteObject(font);
    }
  oracle_save(&s, "text-smoothed.bmp");
  FillRect(g.dc, &r, blue);
  SetBkMode(g.dc, TRANSPARENT);
  {
    HFONT font = MakeFont(-30, 0);
    HGDIOBJ old = SelectObject(g.dc, font);
    for (i = 0; i < 8; ++i) {
      SetTextColor(g.dc, RGB(0, 0, 0));
      TextOutA(g.dc, i * 48 + 12, 8, &letters[i], 1);
      SetTextColor(g.dc, RGB(255, 0, 0));
      TextOutA(g.dc, i * 48 + 12, 56, &letters[i], 1);
    }
    SelectObject(g.dc, old);
    DeleteObject(font);
  }
  oracle_save(&g, "text-smoothed-glyphs.bmp");
  DeleteObject(blue);
  return 0;
}
