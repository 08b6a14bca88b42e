/* Arc, Chord and Pie over many boxes and radial points: a black pen and light grey brush in
   48 x 48 cells (boxes 3 to 44 wide and high), in 130 x 130 cells (boxes up to 126), and the same
   shapes with a dotted pen and under R2_NOTXORPEN. The radial points are whole numbers from the
   cell index (see ArcSweepCase in ShapesTest.cpp, which makes the same ones).
   Output: arc-sweep-small.bmp (576 x 480), arc-sweep-large.bmp (650 x 520),
   arc-sweep-styles.bmp (576 x 240). */
#include "oracle.h"

typedef struct { int left, top, right, bottom, x1, y1, x2, y2, kind, clockwise; } ArcCase;

static ArcCase arc_case(int i, int cell, int maxSize)
{
  ArcCase c;
  int w = 3 + (i * 7 + i / 5) % (maxSize - 2), h = 3 + (i * 11 + i / 3) % (maxSize - 2);
  int cx = (i % (cell == 48 ? 12 : 5)) * cell, cy = (i / (cell == 48 ? 12 : 5)) * cell;
  int reach = cell / 2 + (i % 4) * 9;
  c.left = cx + 1 + i % 3; c.top = cy + 1 + i % 2; c.right = c.left + w; c.bottom = c.top + h;
  c.x1 = c.left + w / 2 + (i * 13) % (2 * reach + 1) - reach;
  c.y1 = c.top + h / 2 + (i * 29 + 7) % (2 * reach + 1) - reach;
  c.x2 = c.left + w / 2 + (i * 31 + 3) % (2 * reach + 1) - reach;
  c.y2 = c.top + h / 2 + (i * 17 + 11) % (2 * reach + 1) - reach;
  c.kind = i % 3; c.clockwise = (i / 3) % 2;
  return c;
}

static void draw(HDC dc, ArcCase c)
{
  SetArcDirection(dc, c.clockwise ? AD_CLOCKWISE : AD_COUNTERCLOCKWISE);
  if (c.kind == 0) Arc(dc, c.left, c.top, c.right, c.bottom, c.x1, c.y1, c.x2, c.y2);
  else if (c.kind == 1) Chord(dc, c.left, c.top, c.right, c.bottom, c.x1, c.y1, c.x2, c.y2);
  else Pie(dc, c.left, c.top, c.right, c.bottom, c.x1, c.y1, c.x2, c.y2);
}

int main(void)
{
  int i;
  OracleSurface s = oracle_surface(576, 480), l = oracle_surface(650, 520), t = oracle_surface(576, 240);
  SelectObject(s.dc, GetStockObject(LTGRAY_BRUSH));
  for (i = 0; i < 120; ++i) draw(s.dc, arc_case(i, 48, 44));
  oracle_save(&s, "arc-sweep-small.bmp");
  SelectObject(l.dc, GetStockObject(LTGRAY_BRUSH));
  for (i = 0; i < 20; ++i) draw(l.dc, arc_case(i, 130, 126));
  oracle_save(&l, "arc-sweep-large.bmp");
  SelectObject(t.dc, GetStockObject(LTGRAY_BRUSH));
  SelectObject(t.dc, CreatePen(PS_DOT, 1, RGB(0, 0, 0)));
  for (i = 0; i < 24; ++i) draw(t.dc, arc_case(i, 48, 44));
  SelectObject(t.dc, GetStockObject(BLACK_PEN));
  SetROP2(t.dc, R2_NOTXORPEN);
  for (i = 24; i < 48; ++i) draw(t.dc, arc_case(i, 48, 44));
  SetROP2(t.dc, R2_COPYPEN);
  SetArcDirection(t.dc, AD_COUNTERCLOCKWISE);
  oracle_save(&t, "arc-sweep-styles.bmp");
  return 0;
}
