/* Wide pens: Rectangle with PS_SOLID 3 and 4 and PS_INSIDEFRAME 3 and 4, an Ellipse with a
   PS_SOLID 4 pen, LineTo with widths 2, 4 and 5, geometric pens with flat caps and miter joins
   and with square caps and bevel joins, a geometric PS_DASH and a geometric user style; black on
   white, NULL brush. Output: pen-wide.bmp (100 x 80). */
#include "oracle.h"

static void pen(HDC dc, HPEN p) { DeleteObject(SelectObject(dc, p)); }

int main(void)
{
  OracleSurface s = oracle_surface(100, 80);
  LOGBRUSH lb = {BS_SOLID, RGB(0, 0, 0), 0};
  DWORD user[4] = {2, 1, 4, 3};
  SelectObject(s.dc, GetStockObject(NULL_BRUSH));
  pen(s.dc, CreatePen(PS_SOLID, 3, RGB(0, 0, 0)));
  Rectangle(s.dc, 4, 4, 14, 12);
  pen(s.dc, CreatePen(PS_SOLID, 4, RGB(0, 0, 0)));
  Rectangle(s.dc, 20, 4, 30, 12);
  pen(s.dc, CreatePen(PS_INSIDEFRAME, 3, RGB(0, 0, 0)));
  Rectangle(s.dc, 34, 2, 46, 12);
  pen(s.dc, CreatePen(PS_INSIDEFRAME, 4, RGB(0, 0, 0)));
  Rectangle(s.dc, 48, 2, 62, 14);
  pen(s.dc, CreatePen(PS_SOLID, 4, RGB(0, 0, 0)));
  Ellipse(s.dc, 68, 4, 94, 22);
  pen(s.dc, CreatePen(PS_SOLID, 2, RGB(0, 0, 0)));
  MoveToEx(s.dc, 4, 20, NULL); LineTo(s.dc, 20, 20); LineTo(s.dc, 20, 28);
  pen(s.dc, CreatePen(PS_SOLID, 4, RGB(0, 0, 0)));
  MoveToEx(s.dc, 26, 20, NULL); LineTo(s.dc, 42, 20);
  pen(s.dc, CreatePen(PS_SOLID, 5, RGB(0, 0, 0)));
  MoveToEx(s.dc, 48, 20, NULL); LineTo(s.dc, 64, 28);
  pen(s.dc, ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_MITER, 5, &lb, 0, NULL));
  { POINT p[3] = {{4, 36}, {20, 36}, {20, 48}}; Polyline(s.dc, p, 3); }
  pen(s.dc, ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_SQUARE | PS_JOIN_BEVEL, 5, &lb, 0, NULL));
  { POINT p[3] = {{30, 36}, {46, 36}, {46, 48}}; Polyline(s.dc, p, 3); }
  pen(s.dc, ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_DASH, 3, &lb, 0, NULL));
  MoveToEx(s.dc, 0, 60, NULL); LineTo(s.dc, 100, 60);
  pen(s.dc, ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_USERSTYLE, 2, &lb, 4, user));
  MoveToEx(s.dc, 0, 70, NULL); LineTo(s.dc, 100, 70);
  oracle_save(&s, "pen-wide.bmp");
  return 0;
}
