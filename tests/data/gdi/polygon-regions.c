/* Polygon regions as GDI builds them: CreatePolyPolygonRgn for a few shapes and 80 random
   polygons (a fixed LCG), and PathToRegion of the same polygon drawn into a path.
   One line per case: "mode counts... ; x y ... ; rects l t r b ..." with the region's rectangles.
   Run: gdi-oracle.sh polygon-regions.c outdir/  ->  polygon-regions.txt */
#include "oracle.h"
static FILE *out;
static unsigned seed = 12345;
static int rnd(int n) { seed = seed * 1103515245u + 12345u; return (int)((seed >> 16) % (unsigned)n); }
static void dump(HRGN r) {
  DWORD n = GetRegionData(r, 0, NULL), i; RGNDATA *d = (RGNDATA *)malloc(n); RECT *rc;
  GetRegionData(r, n, d); rc = (RECT *)d->Buffer;
  fprintf(out, " ; rects");
  for (i = 0; i < d->rdh.nCount; ++i) fprintf(out, " %ld %ld %ld %ld", rc[i].left, rc[i].top, rc[i].right, rc[i].bottom);
  fprintf(out, "\n"); free(d);
}
static void polygons(const POINT *p, const INT *counts, int n, int mode) {
  int i, total = 0;
  fprintf(out, "%d", mode);
  for (i = 0; i < n; ++i) { fprintf(out, " %d", counts[i]); total += counts[i]; }
  fprintf(out, " ;");
  for (i = 0; i < total; ++i) fprintf(out, " %ld %ld", p[i].x, p[i].y);
  dump(CreatePolyPolygonRgn(p, counts, n, mode));
}
int main(void) {
  static const POINT tri[3] = {{2,2},{12,2},{7,10}}, tri2[3] = {{2,2},{12,7},{2,12}};
  static const POINT star[5] = {{10,0},{16,19},{0,7},{20,7},{4,19}};
  static const POINT diamond[4] = {{5,0},{10,5},{5,10},{0,5}};
  static const POINT nested[8] = {{0,0},{20,0},{20,20},{0,20},{5,5},{15,5},{15,15},{5,15}};
  static const POINT two[7] = {{0,0},{10,0},{10,10},{20,20},{30,20},{30,30},{20,30}};
  INT c3 = 3, c4 = 4, c5 = 5, cn[2] = {4, 4}, ct[2] = {3, 4};
  int k;
  OracleSurface s = oracle_surface(8, 8);
  out = fopen("polygon-regions.txt", "w");
  polygons(tri, &c3, 1, ALTERNATE);
  polygons(tri2, &c3, 1, ALTERNATE);
  polygons(star, &c5, 1, ALTERNATE);
  polygons(star, &c5, 1, WINDING);
  polygons(diamond, &c4, 1, ALTERNATE);
  polygons(nested, cn, 2, ALTERNATE);
  polygons(nested, cn, 2, WINDING);
  polygons(two, ct, 2, ALTERNATE);
  for (k = 0; k < 80; ++k) {
    POINT p[8]; int n = 3 + rnd(6), i, mode = 1 + rnd(2); INT count = n;
    for (i = 0; i < n; ++i) { p[i].x = rnd(41) - 5; p[i].y = rnd(41) - 5; }
    polygons(p, &count, 1, mode);
  }
  /* A polygon drawn into a path gives the same pixels through PathToRegion. */
  SetPolyFillMode(s.dc, WINDING);
  BeginPath(s.dc); Polygon(s.dc, star, 5); EndPath(s.dc);
  fprintf(out, "path 2 5 ;"); for (k = 0; k < 5; ++k) fprintf(out, " %ld %ld", star[k].x, star[k].y);
  dump(PathToRegion(s.dc));
  fclose(out);
  return 0;
}
