/* Path calls under GDI: GetPath of figures, flattening, widening with geometric pens, the
   failures outside the right path state, and points read back under a mapping.
   Run: gdi-oracle.sh path-calls.c outdir/  ->  path-calls.txt */
#include "oracle.h"
/* Records paths in one device context and writes return values and path points to a text file. All
   the cases share that context, so the pen, arc direction, current position and last closed path
   carry over from one statement to the next, and reordering them changes the output. Reading a
   path leaves it in place, which lets a case dump it, transform it and dump it again. The mapping
   case comes last because its scaling would affect any drawing after it. */
static FILE *out;
/* The first GetPath call, with size 0, only asks for the point count; the second fills buffers of
   that size. A count of 0 (empty path) or -1 (failure) is printed with no points. */
static void dumppath(const char *name, HDC dc) {
  int n = GetPath(dc, NULL, NULL, 0), i;
  fprintf(out, "%s n=%d:", name, n);
  if (n > 0) {
    POINT *p = (POINT*)malloc(n * sizeof(POINT)); BYTE *t = (BYTE*)malloc(n);
    int m = GetPath(dc, p, t, n);
    /* The type is 6 for a move, 2 for a line and 4 for a Bezier point, plus 1 where the figure
       closes, so 3 is a closing line. */
    for (i = 0; i < m; ++i) fprintf(out, " %ld,%ld/%d", p[i].x, p[i].y, t[i]);
    free(p); free(t);
  }
  fprintf(out, "\n");
}
int main(void) {
  out = fopen("path-calls.txt", "w");
  OracleSurface s = oracle_surface(100, 100);
  HDC dc = s.dc;
  /* GetPath signals failure with -1, the BOOL calls with 0. */
  fprintf(out, "getpath nopath=%d\n", GetPath(dc, NULL, NULL, 0));
  fprintf(out, "endpath nopath=%d\n", EndPath(dc));
  fprintf(out, "closefig nopath=%d\n", CloseFigure(dc));
  fprintf(out, "abort nopath=%d\n", AbortPath(dc));
  fprintf(out, "fillpath nopath=%d\n", FillPath(dc));
  /* EndPath is held back so that the next two calls meet a path still being recorded; both need a
     closed one. */
  BeginPath(dc); Ellipse(dc, 10, 20, 50, 40); 
  fprintf(out, "getpath open=%d\n", GetPath(dc, NULL, NULL, 0));
  fprintf(out, "fillpath open=%d\n", FillPath(dc));
  EndPath(dc); dumppath("ellipse", dc);
  BeginPath(dc); Ellipse(dc, 10, 20, 51, 41); EndPath(dc); dumppath("ellipse-odd", dc);
  /* The direction stays set for the ellipse and the first rectangle, until it is switched back
     below. */
  SetArcDirection(dc, AD_CLOCKWISE);
  BeginPath(dc); Ellipse(dc, 10, 20, 50, 40); EndPath(dc); dumppath("ellipse-cw", dc);
  BeginPath(dc); Rectangle(dc, 10, 20, 50, 40); EndPath(dc); dumppath("rect-cw", dc);
  SetArcDirection(dc, AD_COUNTERCLOCKWISE);
  BeginPath(dc); Rectangle(dc, 10, 20, 50, 40); EndPath(dc); dumppath("rect", dc);
  BeginPath(dc); Rectangle(dc, 50, 40, 10, 20); EndPath(dc); dumppath("rect-inv", dc);
  BeginPath(dc); RoundRect(dc, 10, 20, 50, 40, 8, 6); EndPath(dc); dumppath("roundrect", dc);
  /* Set before BeginPath, so the path records no move of its own and its first line starts from
     5,5. */
  MoveToEx(dc, 5, 5, NULL);
  BeginPath(dc); LineTo(dc, 30, 30); LineTo(dc, 40, 10); EndPath(dc); dumppath("lineto-nomove", dc);
  BeginPath(dc); MoveToEx(dc, 10, 10, NULL); MoveToEx(dc, 20, 20, NULL); LineTo(dc, 30, 30); MoveToEx(dc, 1, 1, NULL); EndPath(dc); dumppath("moves", dc);
  BeginPath(dc); MoveToEx(dc, 10, 10, NULL); LineTo(dc, 30, 30); CloseFigure(dc); fprintf(out, "close2=%d\n", CloseFigure(dc)); LineTo(dc, 50, 10); EndPath(dc); dumppath("close-then-line", dc);
  BeginPath(dc); fprintf(out, "closefig empty=%d\n", CloseFigure(dc)); EndPath(dc); dumppath("empty", dc);
  fprintf(out, "endpath twice=%d\n", EndPath(dc));
  BeginPath(dc); { POINT pg[4] = {{10,10},{40,10},{40,40},{10,10}}; Polygon(dc, pg, 4); } EndPath(dc); dumppath("polygon-dup", dc);
  BeginPath(dc); { POINT pl[3] = {{10,10},{40,10},{40,40}}; Polyline(dc, pl, 3); } EndPath(dc); dumppath("polyline", dc);
  BeginPath(dc); MoveToEx(dc, 0, 0, NULL); { POINT bz[3] = {{0,100},{100,100},{100,0}}; PolyBezierTo(dc, bz, 3); } EndPath(dc); dumppath("bezier", dc);
  /* FlattenPath replaces the curve selected just above with line segments, so no new path may
     begin in between. */
  FlattenPath(dc); dumppath("bezier-flat", dc);
  BeginPath(dc); MoveToEx(dc, 10, 10, NULL); { POINT bz[3] = {{10,60},{60,60},{60,10}}; PolyBezierTo(dc, bz, 3); } EndPath(dc); FlattenPath(dc); dumppath("bezier50-flat", dc);
  /* The radials point right and up from the centre 30,30; counterclockwise, that leaves the upper
     right quarter. */
  BeginPath(dc); Arc(dc, 10, 10, 50, 50, 50, 30, 30, 10); EndPath(dc); dumppath("arc", dc);
  BeginPath(dc); TextOut(dc, 0,0,"",0); EndPath(dc); dumppath("text-empty", dc);
  fprintf(out, "small buffer=%d\n", GetPath(dc, (POINT*)malloc(8), (BYTE*)malloc(1), 1));
  /* widen */
  LOGBRUSH lb = {BS_SOLID, 0, 0};
  HPEN gp = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT | PS_JOIN_MITER, 10, &lb, 0, NULL);
  HPEN old = SelectObject(dc, gp);
  /* Half the width of 10 lies on each side, so the outline spans y 25 to 35, and flat caps end it
     at x 20 and 80. Square caps, used next, add 5 at each end: 15 to 85. */
  BeginPath(dc); MoveToEx(dc, 20, 30, NULL); LineTo(dc, 80, 30); EndPath(dc); fprintf(out, "widen=%d ", WidenPath(dc)); dumppath("widen-flat", dc);
  HPEN gp2 = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_SQUARE | PS_JOIN_MITER, 10, &lb, 0, NULL);
  SelectObject(dc, gp2);
  BeginPath(dc); MoveToEx(dc, 20, 30, NULL); LineTo(dc, 80, 30); EndPath(dc); fprintf(out, "widen=%d ", WidenPath(dc)); dumppath("widen-square", dc);
  HPEN gp3 = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND, 10, &lb, 0, NULL);
  SelectObject(dc, gp3);
  /* The dump must precede PathToRegion, which discards the path. */
  BeginPath(dc); MoveToEx(dc, 20, 30, NULL); LineTo(dc, 80, 30); EndPath(dc); fprintf(out, "widen=%d ", WidenPath(dc));
  { RECT b; HRGN r; dumppath("widen-round", dc); r = PathToRegion(dc); GetRgnBox(r, &b); fprintf(out, "round box %ld %ld %ld %ld\n", b.left,b.top,b.right,b.bottom); }
  SelectObject(dc, gp);
  BeginPath(dc); MoveToEx(dc, 20, 30, NULL); LineTo(dc, 80, 30); LineTo(dc, 80, 70); EndPath(dc); fprintf(out, "widen=%d ", WidenPath(dc)); dumppath("widen-miter", dc);
  SelectObject(dc, CreatePen(PS_SOLID, 10, 0));
  BeginPath(dc); MoveToEx(dc, 20, 30, NULL); LineTo(dc, 80, 30); EndPath(dc); fprintf(out, "widen pen10=%d ", WidenPath(dc)); dumppath("widen-pen10", dc);
  SelectObject(dc, CreatePen(PS_SOLID, 1, 0));
  BeginPath(dc); MoveToEx(dc, 20, 30, NULL); LineTo(dc, 80, 30); EndPath(dc); fprintf(out, "widen pen1=%d ", WidenPath(dc)); dumppath("widen-pen1", dc);
  SelectObject(dc, CreatePen(PS_SOLID, 0, 0));
  BeginPath(dc); MoveToEx(dc, 20, 30, NULL); LineTo(dc, 80, 30); EndPath(dc); fprintf(out, "widen pen0=%d ", WidenPath(dc)); dumppath("widen-pen0", dc);
  fprintf(out, "widen nopath=%d\n", WidenPath(dc));
  fprintf(out, "flatten nopath=%d\n", FlattenPath(dc));
  /* mapping */
  SetMapMode(dc, MM_ANISOTROPIC); SetWindowExtEx(dc, 3, 3, NULL); SetViewportExtEx(dc, 2, -2, NULL); SetViewportOrgEx(dc, 0, 99, NULL);
  /* Device x is 2/3 of x and device y is 99 - 2/3 of y, so 10,10 lands near 6.67,92.33. GetPath
     converts back to logical units, which exposes any rounding. */
  BeginPath(dc); MoveToEx(dc, 10, 10, NULL); LineTo(dc, 31, 20); LineTo(dc, 11, 41); EndPath(dc); dumppath("mapped", dc);
  fclose(out);
  return 0;
}
