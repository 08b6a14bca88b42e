/* Elliptic and rounded-rectangle regions as GDI builds them. One line per region:
   "E left top right bottom ; rects l t r b ..." for CreateEllipticRgn and
   "R left top right bottom width height ; rects ..." for CreateRoundRectRgn.
   Run: gdi-oracle.sh ellipse-regions.c outdir/  ->  ellipse-regions.txt */
#include "oracle.h"
static FILE *out;
/* Wine leaves stray rectangles at the tips of narrow ellipses: only those inside the box count. */
static void dump(HRGN r, int l, int t, int rt, int b) {
  DWORD n = GetRegionData(r, 0, NULL), i; RGNDATA *d = (RGNDATA *)malloc(n); RECT *rc;
  GetRegionData(r, n, d); rc = (RECT *)d->Buffer;
  fprintf(out, " ; rects");
  for (i = 0; i < d->rdh.nCount; ++i)
    if (rc[i].left < rc[i].right && rc[i].left >= l && rc[i].right <= rt && rc[i].top >= t && rc[i].bottom <= b)
      fprintf(out, " %ld %ld %ld %ld", rc[i].left, rc[i].top, rc[i].right, rc[i].bottom);
  fprintf(out, "\n"); free(d);
}
int main(void) {
  static const int sizes[] = {5, 6, 7, 8, 9, 10, 11, 13, 16, 21, 25, 32, 41, 100};
  static const int rr[][6] = {{0,0,20,10,6,6}, {0,0,20,10,0,0}, {0,0,20,10,2,2}, {0,0,20,10,40,40},
                              {20,10,0,0,-6,-6}, {3,4,40,30,9,7}, {3,4,40,30,16,30}, {-5,-5,25,15,10,10}};
  int i, j, n = sizeof sizes / sizeof sizes[0];
  out = fopen("ellipse-regions.txt", "w");
  for (i = 0; i < n; ++i)
    for (j = 0; j < n; ++j) {
      fprintf(out, "E 3 2 %d %d", 3 + sizes[i], 2 + sizes[j]);
      dump(CreateEllipticRgn(3, 2, 3 + sizes[i], 2 + sizes[j]), 3, 2, 3 + sizes[i], 2 + sizes[j]);
    }
  fprintf(out, "E 10 10 0 0"); dump(CreateEllipticRgn(10, 10, 0, 0), 0, 0, 10, 10);
  for (i = 0; i < (int)(sizeof rr / sizeof rr[0]); ++i) {
    fprintf(out, "R %d %d %d %d %d %d", rr[i][0], rr[i][1], rr[i][2], rr[i][3], rr[i][4], rr[i][5]);
    dump(CreateRoundRectRgn(rr[i][0], rr[i][1], rr[i][2], rr[i][3], rr[i][4], rr[i][5]), -100, -100, 100, 100);
  }
  fclose(out);
  return 0;
}
