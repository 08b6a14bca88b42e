/* What each binary raster operation leaves when a pen of RGB(0x12, 0x34, 0x56) draws over
   RGB(0xA5, 0xC3, 0xE1). Output: pen-rop2.txt, one "rop result" line per mode, the result as
   the DIB pixel 0xRRGGBB (GDI applies the operation to the whole 32-bit pixel; the layer keeps
   the alpha byte). */
#include "oracle.h"

int main(void)
{
  OracleSurface s = oracle_surface(4, 1);
  DWORD *px = (DWORD *)s.bits;
  FILE *f = fopen("pen-rop2.txt", "w");
  int rop;
  SelectObject(s.dc, CreatePen(PS_SOLID, 0, RGB(0x12, 0x34, 0x56)));
  for (rop = R2_BLACK; rop <= R2_WHITE; ++rop) {
    px[0] = 0x00A5C3E1;
    SetROP2(s.dc, rop);
    MoveToEx(s.dc, 0, 0, NULL);
    LineTo(s.dc, 1, 0);
    GdiFlush();
    fprintf(f, "%d %06lx\n", rop, (unsigned long)(px[0] & 0xFFFFFF));
  }
  fclose(f);
  return 0;
}
