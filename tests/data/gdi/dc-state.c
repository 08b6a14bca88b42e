/* Device-context bookkeeping of GDI: SaveDC/RestoreDC levels and what they bring back, default
   attributes and objects, attribute validation, selection rules for bitmaps, deletion of selected
   objects, and GetDeviceCaps of a screen-compatible memory DC. Prints dc-state.txt.
   Every call stands in its own statement: argument evaluation order must not matter. */
#include "oracle.h"
static FILE* out;
/* One DC, d, runs through the save, bitmap and pen sections, and each section starts from the
   state the last one left, so a new call in the middle can change later output. A and B are made
   once and serve the restore, bitmap and deletion checks in turn. */
int main(void) {
  HDC d, d2; int a, b, c, r; COLORREF bk; HBITMAP A, B; HPEN pen; HGDIOBJ o; POINT p; FLOAT f;
  out = fopen("dc-state.txt", "w");
  d = CreateCompatibleDC(NULL);
  fprintf(out, "defaults bk=%06lx text=%06lx bkmode=%d rop2=%d fill=%d stretch=%d arc=%d align=%u extra=%d map=%d\n",
          GetBkColor(d), GetTextColor(d), GetBkMode(d), GetROP2(d), GetPolyFillMode(d), GetStretchBltMode(d),
          GetArcDirection(d), GetTextAlign(d), GetTextCharacterExtra(d), GetMapMode(d));
  GetMiterLimit(d, &f); fprintf(out, "miter=%g\n", f);
  fprintf(out, "objects pen=%d brush=%d font=%d pal=%d\n", GetCurrentObject(d, OBJ_PEN) == GetStockObject(BLACK_PEN),
          GetCurrentObject(d, OBJ_BRUSH) == GetStockObject(WHITE_BRUSH), GetCurrentObject(d, OBJ_FONT) == GetStockObject(SYSTEM_FONT),
          GetCurrentObject(d, OBJ_PAL) == GetStockObject(DEFAULT_PALETTE));
  /* A setter returns the previous value, or 0 when it refuses the argument. 0 and 17 lie just
     outside the valid modes 1 to 16, and the closing GetROP2 shows what the two attempts left in
     place. */
  r = SetROP2(d, 0); fprintf(out, "setrop2 0 -> %d", r); r = SetROP2(d, 17); fprintf(out, " 17 -> %d", r); r = GetROP2(d); fprintf(out, " now %d\n", r);
  r = SetBkMode(d, 3); fprintf(out, "setbkmode 3 -> %d", r); r = SetBkMode(d, 0); fprintf(out, " 0 -> %d\n", r);
  r = SetPolyFillMode(d, 3); fprintf(out, "setpolyfillmode 3 -> %d\n", r);
  r = SetStretchBltMode(d, 5); fprintf(out, "setstretchbltmode 5 -> %d", r); r = SetStretchBltMode(d, 0); fprintf(out, " 0 -> %d\n", r);
  r = SetArcDirection(d, 3); fprintf(out, "setarcdirection 3 -> %d\n", r);
  r = SetMiterLimit(d, 0.5f, NULL); fprintf(out, "setmiterlimit 0.5 -> %d\n", r);
  /* The first call only plants 3,4; the second hands that back through p and leaves the position
     at 5,6, which the saves below capture. */
  r = MoveToEx(d, 3, 4, NULL); MoveToEx(d, 5, 6, &p); fprintf(out, "movetoex previous %ld,%ld\n", p.x, p.y);
  /* save levels */
  a = SaveDC(d); SetBkColor(d, 1); b = SaveDC(d); SetBkColor(d, 2); c = SaveDC(d); SetBkColor(d, 3);
  /* Each save came before the next colour change, so level 1 holds the default background, level 2
     holds 1 and level 3 holds 2, while the DC itself is at 3. The bk printed after a restore
     therefore tells which level came back. */
  fprintf(out, "save levels %d %d %d\n", a, b, c);
  /* With three levels stored, 0 names no level, 4 is above the top and -4 reaches below the first.
     The background read afterwards shows whether a refused restore disturbed anything. */
  r = RestoreDC(d, 0); fprintf(out, "restore 0 -> %d\n", r);
  r = RestoreDC(d, 4); fprintf(out, "restore 4 -> %d\n", r);
  r = RestoreDC(d, -4); fprintf(out, "restore -4 -> %d\n", r);
  bk = GetBkColor(d); fprintf(out, "bk after failures %06lx\n", bk);
  /* A restore discards the level it returns to and those above it. -1 takes level 3 and gives bk
     2; the following save fills level 3 again, so the next line starts with three levels. */
  r = RestoreDC(d, -1); bk = GetBkColor(d); fprintf(out, "restore -1 -> %d bk=%06lx", r, bk); r = SaveDC(d); fprintf(out, " next save %d\n", r);
  /* Going to level 2 drops levels 3 and 2 and gives bk 1, so the next save gets number 2. */
  r = RestoreDC(d, 2); bk = GetBkColor(d); fprintf(out, "restore 2 -> %d bk=%06lx", r, bk); r = SaveDC(d); fprintf(out, " next save %d\n", r);
  /* Two levels exist here, so -2 means level 1 and the default background; the next save is number
     1. */
  r = RestoreDC(d, -2); bk = GetBkColor(d); fprintf(out, "restore -2 -> %d bk=%06lx", r, bk); r = SaveDC(d); fprintf(out, " next save %d\n", r);
  /* This takes the last level, so the second restore meets an empty stack. */
  r = RestoreDC(d, 1); bk = GetBkColor(d); fprintf(out, "restore 1 -> %d bk=%06lx", r, bk); r = RestoreDC(d, -1); fprintf(out, " restore -1 -> %d\n", r);
  /* what restore brings back */
  A = CreateCompatibleBitmap(d, 4, 4); B = CreateCompatibleBitmap(d, 5, 5);
  /* The save happens with A selected and before any of the changes, so every attribute printed
     after the restore differs visibly between restored and kept. The saved position is the 5,6 set
     near the top. */
  SelectObject(d, A); a = SaveDC(d); SelectObject(d, B); SetMapMode(d, MM_ANISOTROPIC); SetWindowOrgEx(d, 5, 5, NULL); MoveToEx(d, 7, 8, NULL);
  SetROP2(d, R2_XORPEN); SetTextAlign(d, TA_BASELINE); SetBrushOrgEx(d, 3, 3, NULL);
  r = RestoreDC(d, a);
  fprintf(out, "restore r=%d bitmap_is_A=%d map=%d", r, GetCurrentObject(d, OBJ_BITMAP) == A, GetMapMode(d));
  /* The three position queries share p, so each must be printed before the next one overwrites it. */
  GetWindowOrgEx(d, &p); fprintf(out, " org=%ld,%ld", p.x, p.y);
  GetCurrentPositionEx(d, &p); fprintf(out, " cp=%ld,%ld rop2=%d align=%u", p.x, p.y, GetROP2(d), GetTextAlign(d));
  GetBrushOrgEx(d, &p); fprintf(out, " brushorg=%ld,%ld\n", p.x, p.y);
  /* bitmaps: one DC at a time */
  d2 = CreateCompatibleDC(NULL);
  /* The restore above put A back into d, so d2 asks here for a bitmap that another DC holds. A
     refused selection returns NULL. */
  o = SelectObject(d2, A); fprintf(out, "select bitmap held by other dc -> %d\n", o != NULL);
  o = SelectObject(d, A); fprintf(out, "reselect same bitmap -> same=%d\n", o == A);
  /* Selecting B is what releases A from d; the next attempt with d2 depends on it. */
  o = SelectObject(d, B); fprintf(out, "select B returns A=%d\n", o == A);
  o = SelectObject(d2, A); fprintf(out, "select A into d2 after release -> %d\n", o != NULL);
  DeleteDC(d2);
  /* deletion while selected */
  pen = CreatePen(PS_SOLID, 1, 0); SelectObject(d, pen);
  /* GetObjectType serves as a probe for the handle: it returns 0 once the handle is no longer
     valid. */
  r = DeleteObject(pen); fprintf(out, "delete selected pen -> %d", r); r = GetObjectType(pen); fprintf(out, " type %d", r);
  SelectObject(d, GetStockObject(BLACK_PEN)); r = GetObjectType(pen); fprintf(out, " after deselect type %d\n", r);
  /* The same pending deletion again, but this time the DC goes away instead of the pen being
     deselected. */
  pen = CreatePen(PS_SOLID, 1, 0); SelectObject(d, pen); r = DeleteObject(pen);
  r = DeleteDC(d); fprintf(out, "deletedc with pending pen -> %d", r); r = GetObjectType(pen); fprintf(out, " pen type %d", r);
  /* d is used on purpose after its deletion; the error colour CLR_INVALID fills all 32 bits, hence
     eight hex digits. */
  r = GetBkColor(d); fprintf(out, " stale dc bk=%08x", r); r = DeleteDC(d); fprintf(out, " delete again %d\n", r);
  /* B was still selected in d when d was deleted, so selecting it into a new DC shows whether it
     was released. */
  r = GetObjectType(B); fprintf(out, "bitmap of deleted dc type %d", r); d2 = CreateCompatibleDC(NULL); o = SelectObject(d2, B); fprintf(out, " selectable %d\n", o != NULL);
  r = DeleteObject(B); fprintf(out, "delete selected bitmap -> %d", r); r = GetObjectType(B); fprintf(out, " type %d", r);
  r = DeleteDC(d2); r = GetObjectType(B); fprintf(out, " after deletedc type %d\n", r);
  /* pixels */
  d = CreateCompatibleDC(NULL);
  /* A new memory DC holds a 1x1 monochrome bitmap, so 0,0 is its only pixel and 1,0 is already
     outside. */
  r = GetPixel(d, 0, 0); fprintf(out, "pixel of stock bitmap %06x", r); r = GetPixel(d, 1, 0); fprintf(out, " outside %08x\n", r);
  /* The screen DC is used because a bitmap compatible with the fresh memory DC would be monochrome
     and lose the colours tested below. */
  A = CreateCompatibleBitmap(GetDC(NULL), 4, 4); SelectObject(d, A);
  r = SetPixel(d, 1, 1, 0x123456); fprintf(out, "setpixel -> %06x", r); r = SetPixel(d, 4, 1, 0x123456); fprintf(out, " outside -> %08x", r);
  r = SetPixel(d, 2, 2, PALETTEINDEX(13)); fprintf(out, " paletteindex 13 -> %06x", r); r = GetPixel(d, 2, 2); fprintf(out, " reads %06x", r);
  /* PALETTERGB(1, 2, 3) is 0x02030201: the high byte selects how the colour is read. 0x20 in that
     byte is neither the palette-index nor the palette-RGB flag. */
  r = SetPixel(d, 3, 3, PALETTERGB(1, 2, 3)); fprintf(out, " palettergb -> %08x", r); r = SetPixel(d, 3, 2, 0x20112233); fprintf(out, " flag 0x20 -> %08x\n", r);
  /* The anisotropic mode must come first, since extents are ignored in MM_TEXT. Window 2 to
     viewport 1 halves coordinates. */
  SetMapMode(d, MM_ANISOTROPIC); SetWindowExtEx(d, 2, 2, NULL); SetViewportExtEx(d, 1, 1, NULL);
  /* Logical 3 maps to 1.5, so the colour read tells the rounding: pixel 1,1 holds 0x123456 and
     pixel 2,2 the palette colour. */
  r = GetPixel(d, 3, 3); fprintf(out, "mapped getpixel(3,3) %06x\n", r);
  fclose(out);
  return 0;
}
