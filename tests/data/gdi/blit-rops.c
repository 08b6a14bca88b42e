/* Ternary raster operations: the listed ROP codes on a table of S and D values with a solid P
   (blit-rops-table), a colour pattern brush and a hatch tiled from a brush origin
   (blit-rops-pattern), and the six hatch tiles (blit-rops-hatch). */
#include "oracle.h"
static const DWORD ropList[17] = {SRCCOPY, SRCPAINT, SRCAND, SRCINVERT, SRCERASE, NOTSRCCOPY, NOTSRCERASE,
  MERGECOPY, MERGEPAINT, PATCOPY, PATPAINT, PATINVERT, DSTINVERT, BLACKNESS, WHITENESS, 0x00220326, 0x00B8074A};
static const COLORREF sVals[4] = {RGB(0,0,0), RGB(255,255,255), RGB(0xCC,0xCC,0xCC), RGB(0x3C,0xC3,0x5A)};
static const COLORREF dVals[4] = {RGB(0,0,0), RGB(255,255,255), RGB(0xAA,0x55,0xF0), RGB(0x5A,0x0F,0xC3)};
int main(void) {
  int r, x, y;
  OracleSurface s = oracle_surface(6 * 5, 3 * 5);
  HDC src = CreateCompatibleDC(s.dc);
  SelectObject(src, CreateBitmap(4, 4, 1, 32, NULL));
  for (y = 0; y < 4; ++y) for (x = 0; x < 4; ++x) SetPixel(src, x, y, sVals[x]);
  SelectObject(s.dc, CreateSolidBrush(RGB(0xF0, 0x96, 0x0F)));
  for (r = 0; r < 17; ++r) {
    int bx = (r % 6) * 5, by = (r / 6) * 5;
    for (y = 0; y < 4; ++y) for (x = 0; x < 4; ++x) SetPixel(s.dc, bx + x, by + y, dVals[y]);
    BitBlt(s.dc, bx, by, 4, 4, src, 0, 0, ropList[r]);
  }
  oracle_save(&s, "blit-rops-table.bmp");

  OracleSurface t = oracle_surface(40, 20);
  HBITMAP pb = CreateBitmap(8, 8, 1, 32, NULL);
  HDC pdc = CreateCompatibleDC(s.dc);
  HGDIOBJ old = SelectObject(pdc, pb);
  for (y = 0; y < 8; ++y) for (x = 0; x < 8; ++x) SetPixel(pdc, x, y, RGB(x * 32, y * 32, (x ^ y) & 1 ? 255 : 0));
  SelectObject(pdc, old); DeleteDC(pdc);
  for (y = 0; y < 20; ++y) for (x = 0; x < 40; ++x) SetPixel(t.dc, x, y, RGB(x * 6, y * 12, 0x55));
  SetBrushOrgEx(t.dc, 3, 5, NULL);
  SelectObject(t.dc, CreatePatternBrush(pb));
  PatBlt(t.dc, 1, 1, 11, 9, PATCOPY);
  PatBlt(t.dc, 13, 1, 11, 9, PATINVERT);
  /* Wine starts a pattern brush's tile at a phase that moves with the destination (and twice
     with the source x) when the operation also reads a source; GDI and the layer align it to the
     brush origin as PatBlt does. Those operations take a solid brush here. */
  SelectObject(t.dc, CreateSolidBrush(RGB(0x5A, 0xC3, 0x96)));
  BitBlt(t.dc, 25, 1, 4, 4, src, 0, 0, MERGECOPY);
  BitBlt(t.dc, 30, 1, 4, 4, src, 0, 0, 0x00B8074A);
  SelectObject(t.dc, CreateHatchBrush(HS_DIAGCROSS, RGB(255, 0, 0)));
  SetBkColor(t.dc, RGB(0, 0, 255));
  PatBlt(t.dc, 1, 11, 11, 8, PATCOPY);
  /* In TRANSPARENT mode a hatch leaves its background pixels alone. (Wine keeps the brush as it
     first drew it until it is selected again, so it is selected afresh.) */
  SetBkMode(t.dc, TRANSPARENT);
  SelectObject(t.dc, CreateHatchBrush(HS_DIAGCROSS, RGB(255, 0, 0)));
  PatBlt(t.dc, 13, 11, 11, 8, PATCOPY);
  PatBlt(t.dc, 25, 11, 11, 8, PATINVERT);
  oracle_save(&t, "blit-rops-pattern.bmp");

  OracleSurface h = oracle_surface(6 * 9, 9);
  for (r = 0; r < 6; ++r) {
    HBRUSH b = CreateHatchBrush(r, RGB(0, 0, 0));
    HGDIOBJ prev = SelectObject(h.dc, b);
    PatBlt(h.dc, r * 9, 0, 8, 8, PATCOPY);
    SelectObject(h.dc, prev); DeleteObject(b);
  }
  oracle_save(&h, "blit-rops-hatch.bmp");
  return 0;
}
