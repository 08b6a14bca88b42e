/* Geometric pens 2 to 12 pixels wide with every end cap (round, square, flat) and join (round,
   bevel, miter), black on white, along a polyline with horizontal, vertical, diagonal and sharp
   turns in a 60 x 60 cell per style (a row per width); then CreatePen's wide pens and a closed
   Polygon under MM_ANISOTROPIC stretching x by 3 and y by 2.
   Output: pen-wide-joins.bmp (540 x 660), pen-wide-mapped.bmp (300 x 200). */
#include "oracle.h"

static const POINT line[6] = {{8, 10}, {40, 10}, {40, 28}, {20, 48}, {52, 42}, {30, 36}};

int main(void)
{
  OracleSurface s = oracle_surface(540, 660), m = oracle_surface(300, 200);
  LOGBRUSH lb = {BS_SOLID, RGB(0, 0, 0), 0};
  const DWORD caps[3] = {PS_ENDCAP_ROUND, PS_ENDCAP_SQUARE, PS_ENDCAP_FLAT};
  const DWORD joins[3] = {PS_JOIN_ROUND, PS_JOIN_BEVEL, PS_JOIN_MITER};
  int w, c, j, k;
  SelectObject(s.dc, GetStockObject(NULL_BRUSH));
  for (w = 2; w <= 12; ++w)
    for (c = 0; c < 3; ++c)
      for (j = 0; j < 3; ++j) {
        POINT p[6];
        HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | caps[c] | joins[j], w, &lb, 0, NULL);
        HGDIOBJ old = SelectObject(s.dc, pen);
        for (k = 0; k < 6; ++k) { p[k].x = line[k].x + (c * 3 + j) * 60; p[k].y = line[k].y + (w - 2) * 60; }
        Polyline(s.dc, p, 6);
        SelectObject(s.dc, old);
        DeleteObject(pen);
      }
  oracle_save(&s, "pen-wide-joins.bmp");
  SetMapMode(m.dc, MM_ANISOTROPIC);
  SetWindowExtEx(m.dc, 1, 1, NULL);
  SetViewportExtEx(m.dc, 3, 2, NULL);
  SelectObject(m.dc, GetStockObject(NULL_BRUSH));
  for (w = 1; w <= 4; ++w) {
    HPEN pen = CreatePen(PS_SOLID, w, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(m.dc, pen);
    MoveToEx(m.dc, 4 + (w - 1) * 24, 6, NULL);
    LineTo(m.dc, 20 + (w - 1) * 24, 6);
    LineTo(m.dc, 20 + (w - 1) * 24, 40);
    LineTo(m.dc, 6 + (w - 1) * 24, 60);
    SelectObject(m.dc, old);
    DeleteObject(pen);
  }
  { POINT pg[4] = {{10, 75}, {60, 70}, {80, 95}, {20, 90}};
    HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT | PS_JOIN_MITER, 3, &lb, 0, NULL);
    HGDIOBJ old = SelectObject(m.dc, pen);
    Polygon(m.dc, pg, 4);
    SelectObject(m.dc, old);
    DeleteObject(pen); }
  oracle_save(&m, "pen-wide-mapped.bmp");
  return 0;
}
