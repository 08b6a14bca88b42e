/* How GDI shows colours on a monochrome device bitmap: SetPixel and GetNearestColor take the nearer
   of black and white; a pen's colour is compared with the background colour; a solid brush is
   dithered with an 8x8 pattern from the brush origin (but not on a 1 bpp DIB section).
   Prints monochrome.txt. */
#include "oracle.h"
static FILE* out;
static HDC mem;
static int PenPixel(COLORREF c) {
  HPEN p = CreatePen(PS_SOLID, 1, c); HGDIOBJ op = SelectObject(mem, p);
  MoveToEx(mem, 0, 1, NULL); LineTo(mem, 5, 1);
  SelectObject(mem, op); DeleteObject(p);
  return GetPixel(mem, 2, 1) != 0;
}
static unsigned long long BrushPattern(COLORREF c) {
  HBRUSH br = CreateSolidBrush(c); RECT rc = {0, 0, 8, 8}; unsigned long long pat = 0; int x, y;
  FillRect(mem, &rc, br); DeleteObject(br);
  for (y = 0; y < 8; ++y) for (x = 0; x < 8; ++x) pat = (pat << 1) | (GetPixel(mem, x, y) != 0);
  return pat;
}
int main(void) {
  COLORREF colors[] = {RGB(0,0,0), RGB(255,255,255), RGB(128,128,128), RGB(127,127,127), RGB(128,127,127), RGB(128,128,127),
                       RGB(255,0,0), RGB(0,255,0), RGB(0,0,255), RGB(255,255,0), RGB(0,255,255), RGB(255,0,255),
                       RGB(192,192,192), RGB(64,64,64), RGB(200,100,50), RGB(50,100,200), RGB(254,254,254), RGB(1,1,1)};
  COLORREF backgrounds[] = {RGB(255,255,255), RGB(128,128,128), RGB(0,0,0), RGB(255,0,0), RGB(192,192,192)};
  int i, j, n = sizeof colors / sizeof colors[0];
  HBITMAP mono;
  out = fopen("monochrome.txt", "w");
  mem = CreateCompatibleDC(NULL);
  mono = CreateCompatibleBitmap(mem, 16, 16);
  SelectObject(mem, mono);
  for (i = 0; i < n; ++i) {
    COLORREF set = SetPixel(mem, 0, 0, colors[i]), got = GetPixel(mem, 0, 0), nearest = GetNearestColor(mem, colors[i]);
    fprintf(out, "pixel %06lx set=%06lx get=%06lx nearest=%06lx\n", colors[i], set, got, nearest);
  }
  for (j = 0; j < 5; ++j) {
    SetBkColor(mem, backgrounds[j]);
    fprintf(out, "pen background %06lx:", backgrounds[j]);
    for (i = 0; i < n; ++i) fprintf(out, " %d", PenPixel(colors[i]));
    fprintf(out, "\n");
  }
  SetBkColor(mem, RGB(255,255,255));
  for (i = 0; i < n; ++i) fprintf(out, "brush %06lx %016llx\n", colors[i], BrushPattern(colors[i]));
  for (i = 0; i <= 255; i += 15) fprintf(out, "brush gray %d %016llx\n", i, BrushPattern(RGB(i, i, i)));
  SetBrushOrgEx(mem, 3, 2, NULL);
  fprintf(out, "brush origin 3,2 %06lx %016llx\n", RGB(100,150,200), BrushPattern(RGB(100,150,200)));
  fclose(out);
  return 0;
}
