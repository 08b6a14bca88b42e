/* Scan-line ranges of GetDIBits and SetDIBits for bottom-up and top-down DIBs as tall as the
   bitmap, shorter and taller; what GetDIBits reports without bits; the default colour tables;
   monochrome conversions of SetDIBits, SetDIBitsToDevice and StretchDIBits. Printed: the output
   is dib-scans.txt. Rows are named by the bitmap row (from the top) they hold, "ee" untouched,
   "zz" zeroed, ".." unchanged. */
#include "oracle.h"
/* Info hands out this one buffer each time, so a header or colour table must be printed before the
   next Info call clears it. */
static char buf[sizeof(BITMAPINFOHEADER) + 256 * 4 + 64];
static DWORD bits[4096];
/* Builds an uncompressed DIB header with an empty colour table. A negative h makes the DIB
   top-down. Because everything is zeroed first, any field or table entry that a later GetDIBits
   call does not fill prints as 0. */
static BITMAPINFO *Info(int w, int h, int bpp) {
  BITMAPINFO *bi = (BITMAPINFO *)buf; memset(buf, 0, sizeof buf);
  bi->bmiHeader.biSize = sizeof(BITMAPINFOHEADER); bi->bmiHeader.biWidth = w; bi->bmiHeader.biHeight = h;
  bi->bmiHeader.biPlanes = 1; bi->bmiHeader.biBitCount = bpp;
  return bi;
}
static void hdr(const char *what, int ret, BITMAPINFO *bi) {
  BITMAPINFOHEADER *h = &bi->bmiHeader;
  printf("%s ret=%d w=%ld h=%ld planes=%d bpp=%d comp=%lu img=%lu used=%lu\n", what, ret, (long)h->biWidth,
    (long)h->biHeight, h->biPlanes, h->biBitCount, (unsigned long)h->biCompression, (unsigned long)h->biSizeImage,
    (unsigned long)h->biClrUsed);
}
int main(void) {
  BITMAPINFO *bi; int x, y, r, i, td, hh;
  HDC screen = GetDC(NULL), mem = CreateCompatibleDC(screen);
  HBITMAP color = CreateCompatibleBitmap(screen, 5, 6), mono = CreateBitmap(5, 6, 1, 1, NULL);
  HGDIOBJ old = SelectObject(mem, color);
  /* Green carries the row as y * 40, and the constant blue 7 keeps even the black-most pixel, row
     0 at x 0, different from a zeroed buffer. */
  for (y = 0; y < 6; ++y) for (x = 0; x < 5; ++x) SetPixel(mem, x, y, RGB(x * 50, y * 40, 7));
  /* GetDIBits requires that the bitmap is not selected into a DC, so the old one goes back first. */
  SelectObject(mem, old);
  /* A bit count of 0 with no buffer asks only for the bitmap's own format, which comes back in the
     header. */
  bi = Info(0, 0, 0); r = GetDIBits(mem, color, 0, 0, NULL, bi, DIB_RGB_COLORS); hdr("color bpp0", r, bi);
  bi = Info(0, 0, 0); r = GetDIBits(mem, mono, 0, 0, NULL, bi, DIB_RGB_COLORS); hdr("mono bpp0", r, bi);
  bi = Info(5, 6, 8); r = GetDIBits(mem, color, 0, 6, NULL, bi, DIB_RGB_COLORS); hdr("color 8 no bits", r, bi);
  printf("table8:"); for (i = 0; i < 256; ++i) printf(" %02x%02x%02x", bi->bmiColors[i].rgbRed, bi->bmiColors[i].rgbGreen, bi->bmiColors[i].rgbBlue); printf("\n");
  bi = Info(5, 6, 4); r = GetDIBits(mem, color, 0, 6, bits, bi, DIB_RGB_COLORS); hdr("color 4", r, bi);
  printf("table4:"); for (i = 0; i < 16; ++i) printf(" %02x%02x%02x", bi->bmiColors[i].rgbRed, bi->bmiColors[i].rgbGreen, bi->bmiColors[i].rgbBlue); printf("\n");
  /* At 4 bpp five pixels need 20 bits, padded to 4 bytes, so one DWORD is one row and bits[0] is
     the bottom row. The 1 bpp rows below are padded to the same size. */
  printf("bits4:"); for (i = 0; i < 6; ++i) printf(" %08lx", (unsigned long)bits[i]); printf("\n");
  bi = Info(5, 6, 1); r = GetDIBits(mem, color, 0, 6, bits, bi, DIB_RGB_COLORS); hdr("color 1", r, bi);
  printf("bits1:"); for (i = 0; i < 6; ++i) printf(" %08lx", (unsigned long)bits[i]); printf("\n");
  for (td = 0; td < 2; ++td) for (hh = 0; hh < 3; ++hh) {
    int heights[3] = {6, 4, 9}, starts[2] = {1, 0}, counts[2] = {3, 20}, q;
    for (q = 0; q < 2; ++q) {
      bi = Info(5, td ? -heights[hh] : heights[hh], 32);
      /* The fill is repeated for each call so that rows left alone can be told from rows written
         by the previous call. */
      for (i = 0; i < 4096; ++i) bits[i] = 0xEEEEEEEE;
      r = GetDIBits(mem, color, starts[q], counts[q], bits, bi, DIB_RGB_COLORS);
      printf("get td=%d h=%d start=%d lines=%d ret=%d rows:", td, heights[hh], starts[q], counts[q], r);
      /* At 32 bpp a row is 5 DWORDs, so bits[y * 5] is the first pixel of buffer row y. Ten rows
         are read, one more than the tallest DIB, to show a write past its end. */
      for (y = 0; y < 10; ++y) { DWORD v = bits[y * 5];
        /* Byte 1 of the pixel is green, and dividing by 40 recovers the row: 0x00007807 has green
           0x78 = 120, which prints as 03. */
        if (v == 0xEEEEEEEE) printf(" ee"); else if (v == 0) printf(" zz"); else printf(" %02lu", (unsigned long)((v >> 8) & 0xFF) / 40); }
      printf("\n");
    }
  }
  SelectObject(mem, color);
  for (td = 0; td < 2; ++td) for (hh = 0; hh < 3; ++hh) {
    int heights[3] = {6, 4, 8};
    /* White marks a row that SetDIBits did not touch; the buffer values 0x10 and up never produce
       it. */
    PatBlt(mem, 0, 0, 5, 6, WHITENESS);
    bi = Info(5, td ? -heights[hh] : heights[hh], 32);
    /* buffer row k holds 0x10 + k in blue */
    for (y = 0; y < heights[hh]; ++y) for (x = 0; x < 5; ++x) bits[y * 5 + x] = 0x10 + y;
    r = SetDIBits(mem, color, 1, 2, bits, bi, DIB_RGB_COLORS);
    printf("set td=%d h=%d start=1 lines=2 ret=%d rows:", td, heights[hh], r);
    /* Blue is the high byte of a COLORREF, so buffer row 2, stored as 0x12, reads back as 0x120000
       and prints k2. */
    for (y = 0; y < 6; ++y) { COLORREF c = GetPixel(mem, 0, y); if (c == RGB(255,255,255)) printf(" .."); else printf(" k%lu", (unsigned long)(c >> 16) - 0x10); }
    printf("\n");
  }
  {
    /* The first colour equals the background set below, the next two are near-white and white, and
       127 and 128 straddle the middle grey. Together they separate a match against the background
       from a match against white or a brightness threshold. */
    COLORREF cs[8] = {RGB(255,0,0), RGB(254,255,255), RGB(255,255,255), RGB(0,255,0), RGB(127,127,127), RGB(128,128,128), RGB(200,200,200), RGB(0,0,255)};
    HBITMAP m8 = CreateBitmap(8, 1, 1, 1, NULL); HDC m2 = CreateCompatibleDC(screen); SelectObject(m2, m8);
    SetBkColor(m2, RGB(255, 0, 0));
    /* A COLORREF keeps red in the low byte, a 32 bpp DIB keeps it in bits 16 to 23, so the
       channels are swapped: 0x0000FF becomes 0xFF0000. */
    bi = Info(8, 1, 32); for (i = 0; i < 8; ++i) bits[i] = GetRValue(cs[i]) << 16 | GetGValue(cs[i]) << 8 | GetBValue(cs[i]);
    /* The default bitmap taken from mem stands in while SetDIBits writes m8, which must not be
       selected then; m8 returns for GetPixel. */
    SelectObject(m2, old); SetDIBits(m2, m8, 0, 1, bits, bi, DIB_RGB_COLORS); SelectObject(m2, m8);
    printf("mono setdibits:"); for (i = 0; i < 8; ++i) printf(" %d", GetPixel(m2, i, 0) ? 1 : 0); printf("\n");
    /* This and the stretch below draw the same eight pixels over the whole of m8, so the three
       printed lines compare directly. */
    SetDIBitsToDevice(m2, 0, 0, 8, 1, 0, 0, 0, 1, bits, bi, DIB_RGB_COLORS);
    printf("mono setdibitstodevice:"); for (i = 0; i < 8; ++i) printf(" %d", GetPixel(m2, i, 0) ? 1 : 0); printf("\n");
    StretchDIBits(m2, 0, 0, 8, 1, 0, 0, 8, 1, bits, bi, DIB_RGB_COLORS, SRCCOPY);
    printf("mono stretchdibits:"); for (i = 0; i < 8; ++i) printf(" %d", GetPixel(m2, i, 0) ? 1 : 0); printf("\n");
  }
  return 0;
}
