/* Hatch brushes filling 11 x 11 boxes with a NULL pen: per hatch a row of boxes with the brush
   origin at (0, 0) and at (3, 5), TRANSPARENT and OPAQUE (red background); then a monochrome
   pattern brush (text blue for 0 bits, background red for 1 bits) at two origins. The background
   is set before each SelectObject. Output: brush-hatches.bmp (48 x 84). */
#include "oracle.h"

int main(void)
{
  OracleSurface s = oracle_surface(48, 84);
  WORD bits[8] = {0xF0, 0xF0, 0xF0, 0x30, 0x0F, 0x0F, 0x0F, 0x01};
  HBITMAP mono = CreateBitmap(8, 8, 1, 1, bits);
  HBRUSH pattern = CreatePatternBrush(mono);
  int hatch;
  SelectObject(s.dc, GetStockObject(NULL_PEN));
  for (hatch = HS_HORIZONTAL; hatch <= HS_DIAGCROSS; ++hatch) {
    HBRUSH b = CreateHatchBrush(hatch, RGB(0, 0, 0));
    int y = hatch * 12;
    SetBkMode(s.dc, TRANSPARENT);
    SetBrushOrgEx(s.dc, 0, 0, NULL);
    SelectObject(s.dc, b);
    Rectangle(s.dc, 0, y, 12, y + 12);
    SetBrushOrgEx(s.dc, 3, 5, NULL);
    SelectObject(s.dc, GetStockObject(NULL_BRUSH));
    SelectObject(s.dc, b);
    Rectangle(s.dc, 12, y, 24, y + 12);
    SetBkMode(s.dc, OPAQUE);
    SetBkColor(s.dc, RGB(255, 0, 0));
    SelectObject(s.dc, GetStockObject(NULL_BRUSH));
    SelectObject(s.dc, b);
    Rectangle(s.dc, 24, y, 36, y + 12);
    SetBrushOrgEx(s.dc, 0, 0, NULL);
    SelectObject(s.dc, GetStockObject(NULL_BRUSH));
    SelectObject(s.dc, b);
    Rectangle(s.dc, 36, y, 48, y + 12);
    SetBkColor(s.dc, RGB(255, 255, 255));
    SelectObject(s.dc, GetStockObject(NULL_BRUSH));
    DeleteObject(b);
  }
  SetTextColor(s.dc, RGB(0, 0, 255));
  SetBkColor(s.dc, RGB(255, 0, 0));
  SetBrushOrgEx(s.dc, 0, 0, NULL);
  SelectObject(s.dc, pattern);
  Rectangle(s.dc, 0, 72, 21, 84);
  SetBrushOrgEx(s.dc, 2, 1, NULL);
  SelectObject(s.dc, GetStockObject(NULL_BRUSH));
  SelectObject(s.dc, pattern);
  Rectangle(s.dc, 24, 72, 45, 84);
  oracle_save(&s, "brush-hatches.bmp");
  return 0;
}
