/* Beziers as GDI cuts them: the points FlattenPath leaves for ellipses, rounded rectangles, arcs
   and single curves of many sizes and shapes, and the pixels PolyBezier and PolyBezierTo draw,
   also under a mapping that stretches x by 3 and y by 2. The control points are whole numbers
   from the case index (BezierCase in PathTest.cpp makes the same ones).
   Output: bezier-points.txt, bezier-draw.bmp (400 x 300), bezier-mapped.bmp (400 x 300). */
#include "oracle.h"
static FILE *out;

static void dumppath(const char *name, int index, HDC dc) {
  int n = GetPath(dc, NULL, NULL, 0), i;
  fprintf(out, "%s %d n=%d:", name, index, n);
  if (n > 0) {
    POINT *p = (POINT*)malloc(n * sizeof(POINT)); BYTE *t = (BYTE*)malloc(n);
    int m = GetPath(dc, p, t, n);
    for (i = 0; i < m; ++i) fprintf(out, " %ld,%ld/%d", p[i].x, p[i].y, t[i]);
    free(p); free(t);
  }
  fprintf(out, "\n");
}

/* Four control points inside a size x size square from the case index. */
static void bezier_case(int i, int size, POINT *p) {
  int k;
  for (k = 0; k < 4; ++k) {
    p[k].x = (i * (17 + 6 * k) + k * 41 + 5) % (size + 1);
    p[k].y = (i * (29 + 10 * k) + k * 23 + 13) % (size + 1);
  }
}

int main(void) {
  int i;
  OracleSurface s = oracle_surface(400, 300), m = oracle_surface(400, 300);
  HDC dc = s.dc;
  out = fopen("bezier-points.txt", "w");
  for (i = 0; i < 16; ++i) {
    BeginPath(dc); Ellipse(dc, 10 + i, 20, 14 + i + i * 13, 23 + i * 11); EndPath(dc); FlattenPath(dc);
    dumppath("ellipse", i, dc);
  }
  for (i = 0; i < 8; ++i) {
    BeginPath(dc); RoundRect(dc, 5, 7, 40 + i * 19, 30 + i * 9, 6 + i * 5, 4 + i * 7); EndPath(dc); FlattenPath(dc);
    dumppath("roundrect", i, dc);
  }
  for (i = 0; i < 8; ++i) {
    BeginPath(dc); Pie(dc, 3, 4, 60 + i * 23, 40 + i * 17, 100 - i * 31, i * 13, i * 7, 90 - i * 11); EndPath(dc); FlattenPath(dc);
    dumppath("pie", i, dc);
  }
  for (i = 0; i < 40; ++i) {
    POINT p[4];
    bezier_case(i, 20 + (i % 8) * 40, p);
    BeginPath(dc); MoveToEx(dc, p[0].x, p[0].y, NULL); PolyBezierTo(dc, p + 1, 3); EndPath(dc); FlattenPath(dc);
    dumppath("curve", i, dc);
  }
  fclose(out);
  /* Drawn: twelve curves in 100 x 100 cells, then one path of three curves. */
  for (i = 0; i < 11; ++i) {
    POINT p[4]; int k;
    bezier_case(i + 3, 96, p);
    for (k = 0; k < 4; ++k) { p[k].x += (i % 4) * 100 + 2; p[k].y += (i / 4) * 100 + 2; }
    if (i % 2) PolyBezier(dc, p, 4);
    else { MoveToEx(dc, p[0].x, p[0].y, NULL); PolyBezierTo(dc, p + 1, 3); }
  }
  { POINT p[10] = {{305, 205}, {390, 200}, {395, 290}, {350, 250}, {300, 210}, {310, 295}, {340, 280},
                   {370, 265}, {320, 220}, {396, 296}};
    PolyBezier(dc, p, 10); }
  oracle_save(&s, "bezier-draw.bmp");
  SetMapMode(m.dc, MM_ANISOTROPIC);
  SetWindowExtEx(m.dc, 1, 1, NULL);
  SetViewportExtEx(m.dc, 3, 2, NULL);
  SetWindowOrgEx(m.dc, -2, -3, NULL);
  for (i = 0; i < 8; ++i) {
    POINT p[4]; int k;
    bezier_case(i + 20, 30, p);
    for (k = 0; k < 4; ++k) { p[k].x += (i % 4) * 32; p[k].y += (i / 4) * 70; }
    PolyBezier(m.dc, p, 4);
  }
  oracle_save(&m, "bezier-mapped.bmp");
  return 0;
}
