/* Clipping and region drawing under GDI: clip boxes and clip regions after each call, with
   and without mappings, FillRgn and FrameRgn pixels (rows: "y<row>:<first>-<end>(<count>)"),
   and region calls given bad input.
   Run: gdi-oracle.sh clip-calls.c outdir/  ->  clip-calls.txt */
#include "oracle.h"
static FILE *out;
/* Prints a region's rectangle count, bounding box and rectangles. The first GetRegionData call
   only asks for the size in bytes, and the second fills the buffer. */
static void dump(const char *name, HRGN r) {
  DWORD n = GetRegionData(r, 0, NULL); RGNDATA *d = (RGNDATA*)malloc(n); DWORD i;
  GetRegionData(r, n, d);
  RECT *rc = (RECT*)d->Buffer;
  fprintf(out, "%s count=%lu box=%ld,%ld,%ld,%ld :", name, (unsigned long)d->rdh.nCount,
    d->rdh.rcBound.left,d->rdh.rcBound.top,d->rdh.rcBound.right,d->rdh.rcBound.bottom);
  /* At most 40 rectangles are listed, while the count printed before them is the full one. */
  for (i = 0; i < d->rdh.nCount && i < 40; ++i) fprintf(out, " [%ld,%ld,%ld,%ld]", rc[i].left, rc[i].top, rc[i].right, rc[i].bottom);
  fprintf(out, "\n"); free(d);
}
/* The number after "clipbox=" is the region type GetClipBox returns: 1 empty, 2 a single
   rectangle, 3 complex. The box is in logical units, unlike the device units of the clip region
   that dump prints. */
static void box(const char *name, HDC dc) { RECT b; int k = GetClipBox(dc, &b); fprintf(out, "%s clipbox=%d %ld,%ld,%ld,%ld\n", name, k, b.left, b.top, b.right, b.bottom); }
/* Lists the rows that have a non-white pixel, with the first column, one past the last, and the
   number of such pixels. Dark pixels at 2, 3 and 6 print as 2-7(3), so a count below the span
   reveals a gap. GdiFlush must come first because the bitmap's memory is read directly. */
static void rows(OracleSurface *s, const char *name) {
  int x, y; GdiFlush(); fprintf(out, "%s:", name);
  /* The mask drops the top byte of the 32-bit pixel, which holds no colour. */
  for (y = 0; y < s->h; ++y) { int l = -1, r = -1, n = 0; for (x = 0; x < s->w; ++x) { unsigned v = ((unsigned*)s->bits)[y*s->w+x] & 0xffffff; if (v != 0xffffff) { if (l < 0) l = x; r = x + 1; ++n; } } if (l >= 0) fprintf(out, " y%d:%d-%d(%d)", y, l, r, n); }
  fprintf(out, "\n");
}
int main(void) {
  out = fopen("clip-calls.txt", "w");
  OracleSurface s = oracle_surface(40, 30);
  /* GetClipRgn fills an existing region and does not create one, so r is made once and reused for
     the queries below. */
  HDC dc = s.dc; HRGN r = CreateRectRgn(0,0,1,1);
  box("none", dc);
  /* Without a clip region the call returns 0 and leaves r as it was, so nothing is dumped here. */
  fprintf(out, "getcliprgn none=%d\n", GetClipRgn(dc, r));
  fprintf(out, "intersect=%d\n", IntersectClipRect(dc, 5, 5, 20, 15)); box("intersect", dc);
  /* The query runs in its own statement before dump, so r already holds the new clip when it is
     printed. */
  fprintf(out, "getcliprgn=%d ", GetClipRgn(dc, r)); dump("clip", r);
  /* The hole lies inside the clip, so the bounding box stays 5,5,20,15 and only the region type
     shows the change. */
  fprintf(out, "exclude=%d\n", ExcludeClipRect(dc, 8, 8, 10, 10)); box("exclude", dc);
  /* (8,8) is in the hole and (7,7) just outside it. Right edges are exclusive, so x = 20 is out
     and x = 19 is in. */
  fprintf(out, "ptvisible 8,8=%d 7,7=%d 20,10=%d 19,10=%d\n", PtVisible(dc,8,8), PtVisible(dc,7,7), PtVisible(dc,20,10), PtVisible(dc,19,10));
  { RECT q = {20,5,25,10}; RECT q2 = {19,5,25,10}; RECT q3={8,8,10,10}; RECT q4={10,10,8,8}; fprintf(out, "rectvisible %d %d %d %d\n", RectVisible(dc,&q), RectVisible(dc,&q2), RectVisible(dc,&q3), RectVisible(dc,&q4)); }
  /* Moves the clip, hole included, so its box becomes 7,6,22,16. */
  fprintf(out, "offsetclip=%d\n", OffsetClipRgn(dc, 2, 1)); box("offset", dc);
  /* Removes the clip region. The same call separates the later cases, which would otherwise build
     on each other's clip. */
  fprintf(out, "selectnull=%d\n", SelectClipRgn(dc, NULL)); box("selnull", dc);
  fprintf(out, "ext copy null=%d\n", ExtSelectClipRgn(dc, NULL, RGN_COPY));
  /* A null region is only accepted with RGN_COPY, so this is the failing counterpart of the call
     above. */
  fprintf(out, "ext and null=%d\n", ExtSelectClipRgn(dc, NULL, RGN_AND));
  /* Reaches past the top left of the surface, so the combinations below show how the surface
     bounds take part when no clip is set. */
  HRGN a = CreateRectRgn(-10, -10, 10, 10);
  fprintf(out, "ext or noclip=%d\n", ExtSelectClipRgn(dc, a, RGN_OR)); box("or-noclip", dc);
  SelectClipRgn(dc, NULL);
  fprintf(out, "ext and noclip=%d\n", ExtSelectClipRgn(dc, a, RGN_AND)); box("and-noclip", dc);
  SelectClipRgn(dc, NULL);
  /* Cutting away the corner leaves an L shape, which the box alone cannot show, so the rectangles
     are dumped as well. */
  fprintf(out, "ext diff noclip=%d\n", ExtSelectClipRgn(dc, a, RGN_DIFF)); box("diff-noclip", dc);
  fprintf(out, "getcliprgn=%d ", GetClipRgn(dc, r)); dump("diffclip", r);
  SelectClipRgn(dc, NULL);
  fprintf(out, "ext xor noclip=%d\n", ExtSelectClipRgn(dc, a, RGN_XOR)); box("xor-noclip", dc);
  fprintf(out, "getcliprgn=%d ", GetClipRgn(dc, r)); dump("xorclip", r);
  SelectClipRgn(dc, NULL);
  /* The region misses the 40 x 30 surface altogether. The clip box describes what is visible,
     while the dump shows the region that was selected. */
  fprintf(out, "select outside=%d\n", SelectClipRgn(dc, CreateRectRgn(100,100,120,120))); box("outside", dc);
  fprintf(out, "getcliprgn=%d ", GetClipRgn(dc, r)); dump("outside", r);
  SelectClipRgn(dc, NULL);
  fprintf(out, "intersect empty=%d\n", IntersectClipRect(dc, 5, 5, 5, 10)); box("intersect-empty", dc);
  SelectClipRgn(dc, NULL);
  /* The corners are given in reverse order, to show whether the rectangle is put in order or taken
     as empty. */
  fprintf(out, "intersect inv=%d\n", IntersectClipRect(dc, 20, 15, 5, 5)); box("intersect-inv", dc);
  SelectClipRgn(dc, NULL);
  fprintf(out, "exclude inv=%d\n", ExcludeClipRect(dc, 20, 15, 5, 5)); box("exclude-inv", dc);
  SelectClipRgn(dc, NULL);
  fprintf(out, "offset noclip=%d\n", OffsetClipRgn(dc, 2, 1)); box("offset noclip", dc);
  SelectClipRgn(dc, NULL);
  /* mapping */
  SetMapMode(dc, MM_ANISOTROPIC); SetWindowExtEx(dc, 100, 100, NULL); SetViewportExtEx(dc, 300, 200, NULL);
  /* Device x is now (x - 10) * 3 + 5 and device y is (y - 20) * 2 + 3. */
  SetWindowOrgEx(dc, 10, 20, NULL); SetViewportOrgEx(dc, 5, 3, NULL);
  box("zoom none", dc);
  /* The corners (11,21) and (17,30) map to device (8,5) and (26,23). */
  fprintf(out, "zoom intersect=%d\n", IntersectClipRect(dc, 11, 21, 17, 30)); box("zoom intersect", dc);
  fprintf(out, "getcliprgn=%d ", GetClipRgn(dc, r)); dump("zoomclip", r);
  /* The offset is in logical units, so 1,1 moves the clip by 3,2 device pixels. */
  fprintf(out, "offsetclip=%d\n", OffsetClipRgn(dc, 1, 1)); fprintf(out, "getcliprgn=%d ", GetClipRgn(dc, r)); dump("zoomoffset", r);
  /* SelectClipRgn takes device coordinates, so these numbers are not scaled by the mapping. */
  SelectClipRgn(dc, CreateRectRgn(7, 5, 20, 14)); box("zoom select", dc);
  /* The points are logical: (10,20) maps to device (5,3) and (10,21) to (5,5), both left of the
     clip, while (11,21) maps to (8,5) inside it. */
  fprintf(out, "ptvisible 10,20=%d 11,21=%d 10,21=%d\n", PtVisible(dc,10,20), PtVisible(dc,11,21), PtVisible(dc,10,21));
  SelectClipRgn(dc, NULL);
  /* y now runs upwards: logical 21 maps to device 1 and 18 to device 7, so a top greater than the
     bottom is in order on the device. */
  SetWindowExtEx(dc, 100, 100, NULL); SetViewportExtEx(dc, 300, -200, NULL);
  fprintf(out, "flip intersect=%d\n", IntersectClipRect(dc, 11, 21, 17, 18)); box("flip intersect", dc);
  fprintf(out, "getcliprgn=%d ", GetClipRgn(dc, r)); dump("flipclip", r);
  SelectClipRgn(dc, NULL);
  /* At two thirds scale the edges 1 and 8 fall at 0.67 and 5.33, so the dump shows how they are
     rounded. */
  SetWindowExtEx(dc, 3, 3, NULL); SetViewportExtEx(dc, 2, 2, NULL); SetWindowOrgEx(dc, 0, 0, NULL); SetViewportOrgEx(dc, 0, 0, NULL);
  fprintf(out, "frac intersect=%d\n", IntersectClipRect(dc, 1, 1, 8, 8)); box("frac", dc);
  fprintf(out, "getcliprgn=%d ", GetClipRgn(dc, r)); dump("fracclip", r);
  SelectClipRgn(dc, NULL);
  /* FillRgn in mapped coordinates */
  SetWindowExtEx(dc, 1, 1, NULL); SetViewportExtEx(dc, 2, 2, NULL); SetViewportOrgEx(dc, 3, 1, NULL);
  /* FillRgn reads its region in logical units. With device x = 2x + 3 and y = 2y + 1, this one
     covers 5 to 11 by 3 to 7. */
  HRGN f = CreateRectRgn(1, 1, 4, 3);
  FillRgn(dc, f, GetStockObject(BLACK_BRUSH)); rows(&s, "fillrgn x2 org3,1");
  /* rows counts anything not white, so the surface is whitened between cases. The oversized
     rectangle covers it under the scaled mappings too. */
  PatBlt(dc, -100, -100, 300, 300, WHITENESS);
  SetWindowExtEx(dc, 3, 3, NULL); SetViewportExtEx(dc, 2, 2, NULL); SetViewportOrgEx(dc, 0, 0, NULL);
  HRGN f2 = CreateRectRgn(1, 1, 8, 8);
  FillRgn(dc, f2, GetStockObject(BLACK_BRUSH)); rows(&s, "fillrgn 2/3");
  PatBlt(dc, -100, -100, 300, 300, WHITENESS);
  /* Changing the mode does not reset the origins, so both are set to zero here. */
  SetMapMode(dc, MM_TEXT); SetViewportOrgEx(dc, 0, 0, NULL); SetWindowOrgEx(dc, 0, 0, NULL);
  /* R2_NOT inverts the target and ignores the brush colour. It stays set for FillRgn and PaintRgn,
     and shows whether they follow the drawing mode. */
  SetROP2(dc, R2_NOT);
  FillRgn(dc, CreateRectRgn(2,2,6,4), GetStockObject(BLACK_BRUSH)); rows(&s, "fillrgn R2_NOT");
  PatBlt(dc, 0, 0, 40, 30, WHITENESS);
  /* PaintRgn has no brush argument and uses the selected one. */
  SelectObject(dc, GetStockObject(BLACK_BRUSH));
  PaintRgn(dc, CreateRectRgn(2,2,6,4)); rows(&s, "paintrgn R2_NOT");
  PatBlt(dc, 0, 0, 40, 30, WHITENESS);
  SetROP2(dc, R2_COPYPEN);
  InvertRgn(dc, CreateRectRgn(2,2,6,4)); rows(&s, "invertrgn");
  PatBlt(dc, 0, 0, 40, 30, WHITENESS);
  /* The vertical edges are 2 wide and the horizontal ones 1 high, so a middle row spans 2-20 but
     counts only 4 pixels. */
  FrameRgn(dc, CreateRectRgn(2,2,20,12), GetStockObject(BLACK_BRUSH), 2, 1); rows(&s, "framergn 2x1");
  PatBlt(dc, 0, 0, 40, 30, WHITENESS);
  { HRGN h = CreateRectRgn(2,2,30,20), hole = CreateRectRgn(10, 8, 11, 9); CombineRgn(h, h, hole, RGN_DIFF);
    /* The one-pixel hole gives the region an inner edge, so the output also shows the frame drawn
       around it. */
    FrameRgn(dc, h, GetStockObject(BLACK_BRUSH), 3, 3); rows(&s, "framergn hole 3x3"); }
  PatBlt(dc, 0, 0, 40, 30, WHITENESS);
  fprintf(out, "framergn 0=%d\n", FrameRgn(dc, CreateRectRgn(2,2,20,12), GetStockObject(BLACK_BRUSH), 0, 0)); rows(&s, "framergn 0x0");
  PatBlt(dc, 0, 0, 40, 30, WHITENESS);
  SetMapMode(dc, MM_ANISOTROPIC); SetWindowExtEx(dc, 1, 1, NULL); SetViewportExtEx(dc, 2, 2, NULL);
  /* Region and border are both given in logical units at scale 2, so the rows show the border's
     thickness after mapping. */
  FrameRgn(dc, CreateRectRgn(1,1,10,6), GetStockObject(BLACK_BRUSH), 1, 1); rows(&s, "framergn x2");
  SetMapMode(dc, MM_TEXT);
  /* misc region */
  { POINT p1[1] = {{1,1}}; fprintf(out, "poly1=%p poly0=%p\n", (void*)CreatePolygonRgn(p1, 1, ALTERNATE), (void*)CreatePolygonRgn(p1, 0, ALTERNATE)); }
  { HRGN h = CreateRectRgn(-2000000000, -2000000000, 2000000000, 2000000000); RECT b; int k = GetRgnBox(h, &b); fprintf(out, "huge %d %ld %ld %ld %ld\n", k, b.left, b.top, b.right, b.bottom); }
  { HRGN h = CreateRectRgn(0x7fffff00, 0, 0x7fffffff, 10); RECT b; int k = GetRgnBox(h, &b); fprintf(out, "huge2 %d %ld %ld %ld %ld\n", k, b.left, b.top, b.right, b.bottom); fprintf(out, "offset huge=%d\n", OffsetRgn(h, 0x7fffffff, 0)); k = GetRgnBox(h, &b); fprintf(out, "after %d %ld %ld %ld %ld\n", k, b.left, b.top, b.right, b.bottom);}
  { HRGN h = CreateEllipticRgn(-2000000000, -2000000000, 2000000000, 2000000000); fprintf(out, "huge ellipse %p\n", (void*)h); }
  { RECT e = {5,5,5,10}; fprintf(out, "rectinrgn empty=%d\n", RectInRegion(CreateRectRgn(0,0,10,10), &e)); }
  { HRGN e = CreateRectRgn(0,0,0,0); fprintf(out, "offset empty=%d\n", OffsetRgn(e, 5, 5)); }
  /* From here to the CombineRgn call, null handles stand where a region is required, and only the
     return values are recorded. */
  fprintf(out, "equal null=%d\n", EqualRgn(NULL, CreateRectRgn(0,0,1,1)));
  fprintf(out, "ptinrgn null=%d\n", PtInRegion(NULL, 0, 0));
  fprintf(out, "combine null dest=%d\n", CombineRgn(NULL, CreateRectRgn(0,0,1,1), NULL, RGN_COPY));
  { POINT pp[7] = {{0,0},{10,0},{10,10},{20,20},{30,20},{30,30},{20,30}}; INT cnt[2] = {3, 4}; dump("polypoly", CreatePolyPolygonRgn(pp, cnt, 2, ALTERNATE)); }
  { POINT pp[7] = {{0,0},{10,0},{10,10},{20,20},{30,20},{30,30},{20,30}}; INT cnt[2] = {3, 1}; fprintf(out, "polypoly bad=%p\n", (void*)CreatePolyPolygonRgn(pp, cnt, 2, ALTERNATE)); }
  { POINT pp[8] = {{0,0},{20,0},{20,20},{0,20},{5,5},{15,5},{15,15},{5,15}}; INT cnt[2] = {4, 4}; dump("nestedA", CreatePolyPolygonRgn(pp, cnt, 2, ALTERNATE)); dump("nestedW", CreatePolyPolygonRgn(pp, cnt, 2, WINDING)); }
  { POINT pp[3] = {{0,0},{20,0},{20,20}}; fprintf(out, "badmode=%p\n", (void*)CreatePolygonRgn(pp, 3, 7)); }
  fclose(out);
  return 0;
}
