/* StretchDIBits and SetDIBitsToDevice (dib-transfer.bmp): sub-rectangles of bottom-up and
   top-down DIBs (ySrc counts from the bottom; a top-down DIB drawn from (0, 0) is taken from the
   top), stretched and mirrored, partial scan-line buffers, raster operations, 1/4/8 bpp DIBs. */
#include "oracle.h"
/* All headers share this buffer: up, down and bi point to the same memory, and each Info call
   replaces the header and colours behind the earlier pointers. */
static char buf[sizeof(BITMAPINFOHEADER) + 256 * 4];
static DWORD bits32[2][30];
/* DIB rows are padded to 4 bytes: six pixels take 8 bytes at 8 bpp, and 4 bytes at both 4 and 1
   bpp. */
static BYTE bits8[5 * 8], bits4[5 * 4], bits1[5 * 4];
/* Red rises by 8 per index, so the colours differ for the indexes used, 0 to 30, where red and
   green stay within a byte. */
static COLORREF Distinct(int i) { return RGB(i * 8, 255 - i * 8, (i * 37) & 255); }
static BITMAPINFO *Info(int w, int h, int bpp) {
  BITMAPINFO *bi = (BITMAPINFO *)buf; memset(buf, 0, sizeof buf);
  bi->bmiHeader.biSize = sizeof(BITMAPINFOHEADER); bi->bmiHeader.biWidth = w; bi->bmiHeader.biHeight = h;
  bi->bmiHeader.biPlanes = 1; bi->bmiHeader.biBitCount = bpp;
  return bi;
}
int main(void) {
  int x, y, td, i;
  OracleSurface s = oracle_surface(40, 24);
  /* a 6x5 DIB, pixel (x, y from the top) = Distinct(y * 6 + x), stored both ways */
  for (td = 0; td < 2; ++td) for (y = 0; y < 5; ++y) for (x = 0; x < 6; ++x) {
    /* The bottom-up copy stores the picture's top row last: y 0 goes to row 4. */
    COLORREF c = Distinct(y * 6 + x); int stored = td ? y : 4 - y;
    bits32[td][stored * 6 + x] = GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c);
  }
  BITMAPINFO *up = Info(6, 5, 32);
  /* ySrc 1 with height 2 covers rows 1 and 2 from the bottom, which are rows 3 and 2 from the top.
     The upper left pixel drawn is therefore Distinct(2 * 6 + 1), or 13. */
  StretchDIBits(s.dc, 0, 0, 3, 2, 1, 1, 3, 2, bits32[0], up, DIB_RGB_COLORS, SRCCOPY);
  /* The mode holds for all stretches below. Enlarging this way repeats source pixels instead of
     blending them, which keeps the exact colours. */
  SetStretchBltMode(s.dc, COLORONCOLOR);
  StretchDIBits(s.dc, 8, 0, 7, 5, 1, 1, 3, 2, bits32[0], up, DIB_RGB_COLORS, SRCCOPY);
  /* The negative width mirrors the picture horizontally, running left from x 31. */
  StretchDIBits(s.dc, 31, 0, -6, 5, 0, 0, 6, 5, bits32[0], up, DIB_RGB_COLORS, SRCCOPY);
  SetDIBitsToDevice(s.dc, 0, 8, 4, 3, 1, 1, 0, 5, bits32[0], up, DIB_RGB_COLORS);
  SetDIBitsToDevice(s.dc, 5, 8, 6, 5, 0, 0, 1, 3, bits32[0] + 6, up, DIB_RGB_COLORS);
  /* SRCINVERT combines source and destination by XOR, so the target needs a known colour first. */
  for (y = 8; y < 13; ++y) for (x = 19; x < 25; ++x) SetPixel(s.dc, x, y, RGB(0x80, 0x40, 0x20));
  StretchDIBits(s.dc, 19, 8, 6, 5, 0, 0, 6, 5, bits32[0], up, DIB_RGB_COLORS, SRCINVERT);
  /* The source rectangle starts two columns left of the DIB and ends one row beyond it, so only
     part of it has pixels. */
  StretchDIBits(s.dc, 26, 8, 5, 5, -2, 1, 5, 5, bits32[0], up, DIB_RGB_COLORS, SRCCOPY);
  /* From here up describes a top-down DIB too, so the bottom-up draws have to be finished. */
  BITMAPINFO *down = Info(6, -5, 32);
  StretchDIBits(s.dc, 4, 0, 3, 2, 1, 1, 3, 2, bits32[1], down, DIB_RGB_COLORS, SRCCOPY);
  StretchDIBits(s.dc, 16, 0, 3, 2, 0, 0, 3, 2, bits32[1], down, DIB_RGB_COLORS, SRCCOPY);
  StretchDIBits(s.dc, 20, 0, 3, 3, 1, 0, 3, 3, bits32[1], down, DIB_RGB_COLORS, SRCCOPY);
  SetDIBitsToDevice(s.dc, 12, 8, 6, 5, 0, 0, 1, 3, bits32[1] + 6, down, DIB_RGB_COLORS);
  /* paletted DIBs, bottom-up */
  BITMAPINFO *bi = Info(6, 5, 8);
  /* Entry i is the colour of pixel i, so the 8 bpp picture looks the same as the 32 bpp one. */
  for (i = 0; i < 30; ++i) { COLORREF c = Distinct(i); bi->bmiColors[i].rgbRed = GetRValue(c); bi->bmiColors[i].rgbGreen = GetGValue(c); bi->bmiColors[i].rgbBlue = GetBValue(c); }
  for (y = 0; y < 5; ++y) for (x = 0; x < 6; ++x) bits8[(4 - y) * 8 + x] = (BYTE)(y * 6 + x);
  StretchDIBits(s.dc, 0, 16, 6, 5, 0, 0, 6, 5, bits8, bi, DIB_RGB_COLORS, SRCCOPY);
  bi = Info(6, 5, 4);
  for (i = 0; i < 16; ++i) { COLORREF c = Distinct(i * 2); bi->bmiColors[i].rgbRed = GetRValue(c); bi->bmiColors[i].rgbGreen = GetGValue(c); bi->bmiColors[i].rgbBlue = GetBValue(c); }
  /* The left pixel of a pair sits in the high nibble. The |= relies on the static array starting
     at zero, and indexes wrap after 15, so pixel 16 uses entry 0 again. */
  for (y = 0; y < 5; ++y) for (x = 0; x < 6; ++x) bits4[(4 - y) * 4 + x / 2] |= (BYTE)(((y * 6 + x) & 15) << (x & 1 ? 0 : 4));
  SetDIBitsToDevice(s.dc, 7, 16, 6, 5, 0, 0, 0, 5, bits4, bi, DIB_RGB_COLORS);
  bi = Info(6, 5, 1);
  bi->bmiColors[0].rgbRed = 255; bi->bmiColors[0].rgbGreen = 128; bi->bmiColors[1].rgbBlue = 200;
  /* The top bit is the leftmost pixel and six bits are used: row 0, 0xA4, gives 1 0 1 0 0 1, and
     row 1, 0x52, gives 0 1 0 1 0 0. */
  for (y = 0; y < 5; ++y) bits1[(4 - y) * 4] = (BYTE)(0xA4 >> y);
  SetTextColor(s.dc, RGB(0, 255, 0)); SetBkColor(s.dc, RGB(255, 0, 255));   /* a DIB's own colours count */
  StretchDIBits(s.dc, 14, 16, 12, 5, 0, 0, 6, 5, bits1, bi, DIB_RGB_COLORS, SRCCOPY);
  oracle_save(&s, "dib-transfer.bmp");
  return 0;
}
