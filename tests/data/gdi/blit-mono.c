/* Colour to monochrome by the source DC's background colour, monochrome to colour by the
   destination's text and background colours, monochrome to monochrome unchanged, solid brushes
   on a monochrome bitmap, and the SRCAND + SRCINVERT transparent blit (blit-mono.bmp). */
#include "oracle.h"
static const COLORREF colors[8] = {RGB(255,0,0), RGB(254,0,0), RGB(0,0,0), RGB(255,255,255),
  RGB(0,255,0), RGB(128,128,128), RGB(255,0,1), RGB(200,200,200)};
int main(void) {
  int x, y;
  OracleSurface s = oracle_surface(24, 12);
  HDC colorDC = CreateCompatibleDC(s.dc);
  SelectObject(colorDC, CreateBitmap(8, 2, 1, 32, NULL));
  for (y = 0; y < 2; ++y) for (x = 0; x < 8; ++x) SetPixel(colorDC, x, y, colors[(x + y) % 8]);
  HDC monoDC = CreateCompatibleDC(s.dc);
  SelectObject(monoDC, CreateBitmap(8, 2, 1, 1, NULL));
  SetBkColor(colorDC, RGB(255, 0, 0));
  SetTextColor(colorDC, RGB(0, 0, 255));     /* the source's text colour plays no part */
  SetBkColor(monoDC, RGB(0, 255, 0));        /* nor do the monochrome destination's colours */
  SetTextColor(monoDC, RGB(255, 0, 255));
  BitBlt(monoDC, 0, 0, 8, 2, colorDC, 0, 0, SRCCOPY);
  SetTextColor(s.dc, RGB(0, 0, 160));
  SetBkColor(s.dc, RGB(255, 255, 96));
  BitBlt(s.dc, 0, 0, 8, 2, monoDC, 0, 0, SRCCOPY);
  for (y = 0; y < 2; ++y) for (x = 0; x < 8; ++x) SetPixel(s.dc, 9 + x, y, RGB(0x12, 0x34, 0x56));
  BitBlt(s.dc, 9, 0, 8, 2, monoDC, 0, 0, SRCINVERT);
  PatBlt(monoDC, 0, 0, 8, 2, WHITENESS);
  SetBkColor(colorDC, RGB(0, 255, 0));
  BitBlt(monoDC, 0, 0, 8, 2, colorDC, 0, 0, SRCAND);
  BitBlt(s.dc, 0, 3, 8, 2, monoDC, 0, 0, SRCCOPY);
  for (x = 0; x < 8; ++x) {
    HBRUSH b = CreateSolidBrush(colors[x]);
    HGDIOBJ old = SelectObject(monoDC, b);
    PatBlt(monoDC, x, 0, 1, 2, PATCOPY);
    SelectObject(monoDC, old); DeleteObject(b);
  }
  BitBlt(s.dc, 0, 6, 8, 2, monoDC, 0, 0, SRCCOPY);
  HDC mono2 = CreateCompatibleDC(s.dc);
  SelectObject(mono2, CreateBitmap(8, 2, 1, 1, NULL));
  SetBkColor(mono2, RGB(255, 0, 0)); SetTextColor(mono2, RGB(0, 255, 0));
  BitBlt(mono2, 0, 0, 8, 2, monoDC, 0, 0, SRCCOPY);
  BitBlt(s.dc, 9, 6, 8, 2, mono2, 0, 0, SRCCOPY);
  {
    /* mask: 1 where transparent; image: black where transparent */
    HDC maskDC = CreateCompatibleDC(s.dc), imgDC = CreateCompatibleDC(s.dc);
    SelectObject(maskDC, CreateBitmap(4, 3, 1, 1, NULL));
    SelectObject(imgDC, CreateBitmap(4, 3, 1, 32, NULL));
    for (y = 0; y < 3; ++y) for (x = 0; x < 4; ++x) {
      int opaque = (x + y) % 3 != 0;
      SetPixel(maskDC, x, y, opaque ? RGB(0,0,0) : RGB(255,255,255));
      SetPixel(imgDC, x, y, opaque ? colors[(x * 3 + y) % 8] : RGB(0,0,0));
    }
    for (y = 0; y < 3; ++y) for (x = 0; x < 4; ++x) SetPixel(s.dc, 18 + x, 9 + y, RGB(x * 60, 90, y * 100));
    SetTextColor(s.dc, RGB(0, 0, 0)); SetBkColor(s.dc, RGB(255, 255, 255));
    BitBlt(s.dc, 18, 9, 4, 3, maskDC, 0, 0, SRCAND);
    BitBlt(s.dc, 18, 9, 4, 3, imgDC, 0, 0, SRCINVERT);
  }
  oracle_save(&s, "blit-mono.bmp");
  return 0;
}
