/* Blit geometry, printed (blit-geometry.txt): a row of 8 source pixels, blue 0..7, blitted
   into a row of 30 grey pixels ("." where unchanged); for BLACKONWHITE the source is white with
   blue bit i cleared and the cleared bits are printed. Source rectangles partly or wholly
   outside the source, mirroring and scaling mappings, negative extents, null brushes, failures. */
#include "oracle.h"
/* The helpers and the cases share these two DCs, so a mapping, brush or stretch mode set in main
   holds until main changes it. */
static HDC src, dst;
/* Pixels are set and read in device units, whatever mapping a case gives the DCs. */
static void Plain(HDC dc) { SaveDC(dc); SetMapMode(dc, MM_TEXT); SetWindowOrgEx(dc, 0, 0, NULL); SetViewportOrgEx(dc, 0, 0, NULL); }
/* Repaints both rows before a case. Plain saves each DC's state and RestoreDC(-1) pops it again,
   so the mapping under test is back in place for the blit. With bow set, pixel 3 gets blue 0xF7,
   which is 255 without bit 3. */
static void Reset(int bow) {
  int i;
  Plain(src); Plain(dst);
  for (i = 0; i < 8; ++i) SetPixel(src, i, 0, bow ? RGB(255, 255, 255 & ~(1 << i)) : RGB(0, 0, i));
  for (i = 0; i < 30; ++i) SetPixel(dst, i, 0, RGB(0x77, 0x77, 0x77));
  RestoreDC(src, -1); RestoreDC(dst, -1);
}
/* Prints the call's result and the 30 target pixels. A COLORREF keeps blue in its high byte, so
   source pixel 5 appears as 050000. With bow set the blue bits are inverted: pixels 2 and 3 merged
   by AND give 0xF3 and print as c. */
static void Show(const char *name, BOOL r, int bow) {
  int i; Plain(dst); printf("%s r=%d:", name, r);
  for (i = 0; i < 30; ++i) { COLORREF c = GetPixel(dst, i, 0);
    if (c == RGB(0x77, 0x77, 0x77)) printf(" .");
    else if (bow) printf(" %x", ~GetBValue(c) & 0xFF);
    else printf(" %06lx", (unsigned long)c); }
  printf("\n"); RestoreDC(dst, -1);
}
/* The call is pasted in as an expression, so it runs after Reset and before Show. */
#define CASE(name, bow, call) do { BOOL r; Reset(bow); r = (call); Show(name, r, bow); } while (0)
int main(void) {
  src = CreateCompatibleDC(NULL); dst = CreateCompatibleDC(NULL);
  /* A new memory DC holds a 1 x 1 monochrome bitmap, so a colour bitmap of the needed width must
     be selected first. */
  SelectObject(src, CreateBitmap(8, 1, 1, 32, NULL));
  SelectObject(dst, CreateBitmap(30, 1, 1, 32, NULL));
  SetStretchBltMode(dst, COLORONCOLOR);
  /* Target pixel 2 + k corresponds to source pixel k - 3, so source pixel 0 belongs at target 5
     and the first three have no source. */
  CASE("copy from x-3", 0, StretchBlt(dst, 2, 0, 10, 1, src, -3, 0, 10, 1, SRCCOPY));
  CASE("notsrccopy from x-3", 0, StretchBlt(dst, 2, 0, 10, 1, src, -3, 0, 10, 1, NOTSRCCOPY));
  CASE("copy from x5", 0, StretchBlt(dst, 2, 0, 6, 1, src, 5, 0, 6, 1, SRCCOPY));
  CASE("shrink 10->4 from x-3", 0, StretchBlt(dst, 2, 0, 4, 1, src, -3, 0, 10, 1, SRCCOPY));
  CASE("enlarge 10->23 from x-3", 0, StretchBlt(dst, 2, 0, 23, 1, src, -3, 0, 10, 1, SRCCOPY));
  CASE("shrink 20->7 from x-5", 0, StretchBlt(dst, 2, 0, 7, 1, src, -5, 0, 20, 1, SRCCOPY));
  CASE("source wholly outside", 0, StretchBlt(dst, 2, 0, 4, 1, src, -20, 0, 10, 1, SRCCOPY));
  CASE("mergecopy from x-4", 0, BitBlt(dst, 0, 0, 12, 1, src, -4, 0, MERGECOPY));
  CASE("patcopy ignores the source", 0, BitBlt(dst, 2, 0, 8, 1, src, -4, 0, PATCOPY));
  /* The mirroring comes from the width of -7, as dst is still in MM_TEXT here. */
  CASE("dest mirrored by the mapping", 0, StretchBlt(dst, 16, 0, -7, 1, src, 0, 0, 3, 1, SRCCOPY));
  CASE("source mirrored", 0, StretchBlt(dst, 0, 0, 7, 1, src, 3, 0, -3, 1, SRCCOPY));
  CASE("shrink source mirrored", 0, StretchBlt(dst, 0, 0, 3, 1, src, 7, 0, -7, 1, SRCCOPY));
  CASE("stretch 8->14 at x-3", 0, StretchBlt(dst, -3, 0, 14, 1, src, 0, 0, 8, 1, SRCCOPY));
  CASE("bitblt x5 w-3", 0, BitBlt(dst, 5, 0, -3, 1, src, 2, 0, SRCCOPY));
  CASE("patblt x5 w-3", 0, PatBlt(dst, 5, 0, -3, 1, PATCOPY));
  /* In this mode dropped pixels are ANDed into the kept ones, so these cases pass bow = 1 to show
     which source pixels were merged. */
  SetStretchBltMode(dst, BLACKONWHITE);
  CASE("and-merge 10->4 from x-3", 1, StretchBlt(dst, 2, 0, 4, 1, src, -3, 0, 10, 1, SRCCOPY));
  CASE("and-merge 20->3 from x-5", 1, StretchBlt(dst, 2, 0, 3, 1, src, -5, 0, 20, 1, SRCCOPY));
  SetStretchBltMode(dst, COLORONCOLOR);
  /* Device x is now 20 - x, so logical 2 to 7 runs from 18 down to 13. */
  SetMapMode(dst, MM_ANISOTROPIC); SetWindowExtEx(dst, 1, 1, NULL); SetViewportExtEx(dst, -1, 1, NULL); SetViewportOrgEx(dst, 20, 0, NULL);
  CASE("viewport extent -1", 0, BitBlt(dst, 2, 0, 5, 1, src, 0, 0, SRCCOPY));
  /* Logical 1 to 2 lies at device 2.33 to 4.67, so the width drawn depends on how the edges are
     rounded. */
  SetWindowExtEx(dst, 3, 1, NULL); SetViewportExtEx(dst, 7, 1, NULL); SetViewportOrgEx(dst, 0, 0, NULL);
  CASE("scale 7/3 x1 w1", 0, BitBlt(dst, 1, 0, 1, 1, src, 0, 0, SRCCOPY));
  CASE("scale 7/3 x1 w3", 0, BitBlt(dst, 1, 0, 3, 1, src, 2, 0, SRCCOPY));
  SetMapMode(dst, MM_TEXT);
  /* Source device x is 7 - x / 2, so logical 0 to 8 covers device 7 down to 3, mirrored and
     halved. */
  SetMapMode(src, MM_ANISOTROPIC); SetWindowExtEx(src, 2, 1, NULL); SetViewportExtEx(src, -1, 1, NULL); SetViewportOrgEx(src, 7, 0, NULL);
  CASE("source viewport -1/2", 0, BitBlt(dst, 0, 0, 8, 1, src, 0, 0, SRCCOPY));
  /* MM_TEXT leaves the origins alone, so the viewport origin is cleared separately. */
  SetMapMode(src, MM_TEXT); SetViewportOrgEx(src, 0, 0, NULL);
  SelectObject(dst, GetStockObject(NULL_BRUSH));
  CASE("null brush patcopy", 0, PatBlt(dst, 0, 0, 5, 1, PATCOPY));
  CASE("null brush mergecopy", 0, BitBlt(dst, 0, 0, 5, 1, src, 0, 0, MERGECOPY));
  CASE("null brush dstinvert", 0, PatBlt(dst, 0, 0, 5, 1, DSTINVERT));
  /* Puts a real brush back, so the following results do not depend on the null brush. */
  SelectObject(dst, GetStockObject(WHITE_BRUSH));
  CASE("no source for srccopy", 0, BitBlt(dst, 0, 0, 5, 1, NULL, 0, 0, SRCCOPY));
  CASE("no source for patcopy", 0, BitBlt(dst, 0, 0, 5, 1, NULL, 0, 0, PATCOPY));
  CASE("patblt with srccopy", 0, PatBlt(dst, 0, 0, 5, 1, SRCCOPY));
  CASE("source width 0", 0, StretchBlt(dst, 0, 0, 5, 1, src, 0, 0, 0, 1, SRCCOPY));
  CASE("dest width 0", 0, StretchBlt(dst, 0, 0, 0, 1, src, 0, 0, 3, 1, SRCCOPY));
  CASE("nop", 0, BitBlt(dst, 0, 0, 5, 1, src, 0, 0, 0x00AA0029));
  return 0;
}
