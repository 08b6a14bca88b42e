/* The cells of round-sweep.c where the oracle's picture disagrees with its own calls made alone:
   its regions (and the brushes it fills through them) read rows its walk never wrote, so what a
   cell shows there depends on what was drawn before. Each such call is made again here, alone
   in a column (last first), at x = 8 and y = n x the cell height for the n-th listed cell.
   Output: round-recheck-<picture>.bmp, 64 pixels wide; and round-recheck-roundrect-wide.bmp
   (64 x 48), the one cell of roundrect-wide.bmp that shows it (a 7-pixel pen inside the frame,
   corners of 7 x 21), made alone at (8, 8). */
#include "oracle.h"

typedef struct { int i, j; } Cell;

static const Cell ellipseDrawn[] = {{24, 8}, {24, 9}, {24, 10}, {24, 11}, {24, 12}, {24, 13}, {24, 14}, {24, 15},
                                    {24, 16}, {24, 17}};
static const Cell ellipseRegion[] = {{24, 6}, {24, 7}, {24, 8}, {24, 9}, {24, 10}, {24, 11}, {24, 12}, {24, 13},
                                     {24, 14}, {24, 15}, {24, 16}, {24, 17}, {13, 18}, {24, 18}, {14, 19}, {24, 19},
                                     {15, 20}, {24, 20}, {16, 21}, {24, 21}, {17, 22}, {24, 22}, {18, 23}, {24, 23},
                                     {19, 24}, {24, 24}};
static const Cell roundRegion[] = {{11, 14}, {13, 16}};

/* kind: 0 pen and grey brush, 1 null pen and black brush, 3 region; as round-sweep.c. */
static void recheck(const char *name, const Cell *cells, int count, int ellipse, int kind)
{
  int ch = ellipse ? 28 : 20, n;
  OracleSurface s = oracle_surface(64, count * ch);
  HBRUSH grey = CreateSolidBrush(RGB(192, 192, 192));
  HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
  SelectObject(s.dc, kind == 1 ? GetStockObject(NULL_PEN) : GetStockObject(BLACK_PEN));
  SelectObject(s.dc, kind == 0 ? (HGDIOBJ)grey : (HGDIOBJ)black);
  for (n = count - 1; n >= 0; --n) {
    int i = cells[n].i, j = cells[n].j, x = 8, y = n * ch;
    if (kind == 3) {
      HRGN r = ellipse ? CreateEllipticRgn(x + 1, y + 1, x + 1 + i, y + 1 + j)
                       : CreateRoundRectRgn(x + 1, y + 1, x + 26, y + 18, i, j);
      FillRgn(s.dc, r, black);
      DeleteObject(r);
    } else {
      Ellipse(s.dc, x + 1, y + 1, x + 1 + i, y + 1 + j);
    }
  }
  oracle_save(&s, name);
  SelectObject(s.dc, GetStockObject(BLACK_PEN));
  SelectObject(s.dc, GetStockObject(WHITE_BRUSH));
  DeleteObject(grey);
  DeleteObject(black);
}

int main(void)
{
  recheck("round-recheck-ellipse-pen.bmp", ellipseDrawn, 10, 1, 0);
  recheck("round-recheck-ellipse-nullpen.bmp", ellipseDrawn, 10, 1, 1);
  recheck("round-recheck-ellipse-region.bmp", ellipseRegion, 26, 1, 3);
  recheck("round-recheck-roundrect-region.bmp", roundRegion, 2, 0, 3);
  {
    OracleSurface s = oracle_surface(64, 48);
    HBRUSH grey = CreateSolidBrush(RGB(192, 192, 192));
    HPEN pen = CreatePen(PS_INSIDEFRAME, 7, RGB(0, 0, 0));
    SelectObject(s.dc, grey);
    SelectObject(s.dc, pen);
    RoundRect(s.dc, 8, 8, 48, 39, 7, 21);
    oracle_save(&s, "round-recheck-roundrect-wide.bmp");
    SelectObject(s.dc, GetStockObject(BLACK_PEN));
    SelectObject(s.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(pen);
    DeleteObject(grey);
  }
  return 0;
}
