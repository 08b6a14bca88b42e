/* Where GDI puts text: pixels of TextOut/ExtTextOut for the alignments, background modes, raster
   operations, escapement, underline and strike-out, and the numbers of DrawText, TabbedTextOut
   and GetTextFace. Output (text-output.txt): one "key values..." line per observation; "bbox"
   lines give the box of pixels that differ from white (left top right bottom, exclusive; all -1
   when none), "rows" lines give a rendering as one string of '#' and '.' per row. */
#include "oracle.h"

/* Draws text on one shared white surface and writes what came out, pixels or returned numbers, to
   one text file. Most observations run in the same order: clear, draw, then bbox or rows, which
   read the surface's memory directly. The device context keeps its font, alignment, background
   mode and spacing between steps, so a block that changes one of these sets it back for the steps
   after it. main has to create the surface and open the file first, because the drawing and
   reporting helpers work on these two globals. */
static FILE *out;
static OracleSurface s;

/* A stored pixel has blue in its low byte while a COLORREF has red there, so the channels are
   swapped: a stored 0x00FF0000 comes back as RGB(255, 0, 0). The top byte is dropped. x and y must
   lie inside the surface, and the caller must have called GdiFlush. */
static COLORREF px(int x, int y) {
  const DWORD *p = (const DWORD *)s.bits + (size_t)y * s.w + x;
  return RGB((*p >> 16) & 255, (*p >> 8) & 255, *p & 255);
}

/* The flush comes first so that drawing GDI still holds in its batch cannot land on top of the
   fresh white. Only pixels change; the current position and the selected objects survive. */
static void clear(void) { GdiFlush(); memset(s.bits, 255, (size_t)s.w * s.h * 4); }

/* The box of pixels of the given colour (or of any non-white pixel when color is CLR_INVALID). */
static void bbox(const char *name, COLORREF color) {
  /* The box starts inside out, so the first matching pixel sets all four sides, and r stays -1
     when nothing matches. */
  int l = s.w, t = s.h, r = -1, b = -1, x, y;
  GdiFlush();
  for (y = 0; y < s.h; ++y)
    for (x = 0; x < s.w; ++x) {
      COLORREF c = px(x, y);
      /* px leaves the top byte zero, so no pixel can equal CLR_INVALID and it is free to mean any
         colour but white. */
      if (color == CLR_INVALID ? c != RGB(255, 255, 255) : c == color) {
        if (x < l) l = x; if (y < t) t = y; if (x > r) r = x; if (y > b) b = y;
      }
    }
  /* One is added to the right and bottom to make them exclusive: a lone pixel at (12, 15) prints
     12 15 13 16. */
  if (r < 0) fprintf(out, "bbox %s -1 -1 -1 -1\n", name);
  else fprintf(out, "bbox %s %d %d %d %d\n", name, l, t, r + 1, b + 1);
}

/* right and bottom are exclusive and must stay within the surface. The box 10, 10, 50, 27 gives 17
   strings of 40 characters. */
static void rows(const char *name, int left, int top, int right, int bottom) {
  int x, y;
  GdiFlush();
  fprintf(out, "rows %s %d %d", name, left, top);
  for (y = top; y < bottom; ++y) {
    fprintf(out, " ");
    for (x = left; x < right; ++x) fputc(px(x, y) == RGB(255, 255, 255) ? '.' : '#', out);
  }
  fprintf(out, "\n");
}

static HFONT font(const char *face, int height, int weight, int escapement, int underline, int strike) {
  LOGFONTA lf; memset(&lf, 0, sizeof lf);
  /* A negative height asks for the em height, not the cell height. Angles are in tenths of a
     degree, and orientation follows escapement because GDI's compatible graphics mode expects the
     two to be equal. */
  lf.lfHeight = height; lf.lfWeight = weight; lf.lfEscapement = escapement; lf.lfOrientation = escapement;
  /* Without smoothing each glyph pixel has the full text colour, which the exact colour match in
     bbox relies on. */
  lf.lfUnderline = (BYTE)underline; lf.lfStrikeOut = (BYTE)strike; lf.lfQuality = NONANTIALIASED_QUALITY;
  strcpy(lf.lfFaceName, face);
  return CreateFontIndirectA(&lf);
}

/* The rectangle is printed after the call because DT_CALCRECT changes it. That flag also
   suppresses drawing, so the bbox line of such a case is all -1. */
static void drawtext(const char *name, const char *text, int w, int h, UINT format) {
  RECT r = {10, 10, 10 + w, 10 + h}; int height;
  clear();
  height = DrawTextA(s.dc, text, -1, &r, format);
  fprintf(out, "drawtext %s %d %ld %ld %ld %ld\n", name, height, r.left, r.top, r.right, r.bottom);
  bbox(name, CLR_INVALID);
}

int main(void) {
  HFONT f16, old; char buf[64]; int n; POINT cp; SIZE sz; DWORD ext;
  s = oracle_surface(400, 300);
  out = fopen("text-output.txt", "wb");
  f16 = font("Liberation Sans", -16, 400, 0, 0, 0);
  old = (HFONT)SelectObject(s.dc, f16);

  /* With no buffer the call returns the length the name needs. The two calls below fill the buffer
     with x first, so nothing left from before can pass for an answer. */
  n = GetTextFaceA(s.dc, 0, NULL); fprintf(out, "textface-null %d\n", n);
  memset(buf, 'x', sizeof buf); n = GetTextFaceA(s.dc, 5, buf); fprintf(out, "textface-5 %d %s\n", n, buf);
  memset(buf, 'x', sizeof buf); n = GetTextFaceA(s.dc, sizeof buf, buf); fprintf(out, "textface-64 %d %s\n", n, buf);

  /* These are read before the first change to any of them, so they show the values the surface
     came with. */
  fprintf(out, "defaults align %u bkmode %d extra %d\n", GetTextAlign(s.dc), GetBkMode(s.dc), GetTextCharacterExtra(s.dc));
  SetBkMode(s.dc, TRANSPARENT);

  clear(); TextOutA(s.dc, 10, 10, "Hello", 5); bbox("top-left", CLR_INVALID); rows("hello", 10, 10, 50, 27);
  clear(); TextOutA(s.dc, 10, 10, "O", 1); rows("O", 10, 10, 24, 27);
  clear(); TextOutA(s.dc, 10, 10, "gjy", 3); rows("gjy", 10, 10, 34, 27);
  /* SetTextAlign replaces the whole set of flags, so each call here also drops the one before.
     From here y = 30 is the baseline, then the bottom, of the text. */
  SetTextAlign(s.dc, TA_BASELINE); clear(); TextOutA(s.dc, 10, 30, "Hello", 5); bbox("baseline", CLR_INVALID);
  SetTextAlign(s.dc, TA_BOTTOM); clear(); TextOutA(s.dc, 10, 30, "Hello", 5); bbox("bottom", CLR_INVALID);
  SetTextAlign(s.dc, TA_CENTER); clear(); TextOutA(s.dc, 100, 10, "Hello", 5); bbox("center", CLR_INVALID);
  SetTextAlign(s.dc, TA_RIGHT); clear(); TextOutA(s.dc, 100, 10, "Hello", 5); bbox("right", CLR_INVALID);
  SetTextAlign(s.dc, TA_RIGHT | TA_BASELINE); clear(); TextOutA(s.dc, 100, 30, "Hello", 5); bbox("right-baseline", CLR_INVALID);
  /* With TA_UPDATECP the text starts at the current position and the coordinates passed are
     ignored; 500, 500 would be off the surface. The second call carries on where the first
     stopped, so the box spans both pieces. */
  SetTextAlign(s.dc, TA_UPDATECP); MoveToEx(s.dc, 10, 10, NULL); clear();
  TextOutA(s.dc, 500, 500, "Hel", 3); GetCurrentPositionEx(s.dc, &cp); fprintf(out, "updatecp %ld %ld\n", cp.x, cp.y);
  TextOutA(s.dc, 500, 500, "lo", 2); GetCurrentPositionEx(s.dc, &cp); fprintf(out, "updatecp %ld %ld\n", cp.x, cp.y);
  bbox("updatecp", CLR_INVALID);
  SetTextAlign(s.dc, TA_UPDATECP | TA_RIGHT); MoveToEx(s.dc, 100, 10, NULL);
  TextOutA(s.dc, 0, 0, "Hel", 3); GetCurrentPositionEx(s.dc, &cp); fprintf(out, "updatecp-right %ld %ld\n", cp.x, cp.y);
  /* Both flags are zero, so this also turns TA_UPDATECP off; otherwise the coordinates of later
     calls would be ignored. */
  SetTextAlign(s.dc, TA_TOP | TA_LEFT);

  SetBkMode(s.dc, OPAQUE); SetBkColor(s.dc, RGB(255, 0, 0));
  /* The first box holds just the red background, the second the background and the glyphs
     together. */
  clear(); TextOutA(s.dc, 10, 10, "Hi", 2); bbox("opaque-bk", RGB(255, 0, 0)); bbox("opaque-all", CLR_INVALID);
  GetTextExtentPoint32A(s.dc, "Hi", 2, &sz); fprintf(out, "extent-hi %ld %ld\n", sz.cx, sz.cy);
  SetTextCharacterExtra(s.dc, 5); clear(); TextOutA(s.dc, 10, 10, "Hi", 2); bbox("opaque-extra", RGB(255, 0, 0));
  SetTextCharacterExtra(s.dc, 0);
  SetBkMode(s.dc, TRANSPARENT);

  SetTextColor(s.dc, RGB(0, 0, 255)); clear(); TextOutA(s.dc, 10, 10, "Hi", 2); bbox("blue", RGB(0, 0, 255));
  SetTextColor(s.dc, RGB(0, 0, 0));
  /* Black XORed into white changes nothing, so a box of -1 would mean that text obeys the raster
     operation, and a real box that it does not. */
  SetROP2(s.dc, R2_XORPEN); clear(); TextOutA(s.dc, 10, 10, "Hi", 2); TextOutA(s.dc, 10, 10, "Hi", 2);
  bbox("xor-twice", CLR_INVALID); SetROP2(s.dc, R2_COPYPEN);

  {
    /* The spacing array replaces the font's own advances, so the three letters start at x = 12, 32
       and 52. */
    RECT r = {10, 10, 60, 30}; INT dx[3] = {20, 20, 20};
    SetBkColor(s.dc, RGB(0, 255, 0));
    /* ETO_OPAQUE fills the rectangle even though the background mode is transparent here, and with
       an empty string as well. */
    clear(); ExtTextOutA(s.dc, 12, 12, ETO_OPAQUE, &r, "Hi", 2, NULL); bbox("eto-opaque-green", RGB(0, 255, 0));
    bbox("eto-opaque-all", CLR_INVALID);
    clear(); ExtTextOutA(s.dc, 12, 12, ETO_CLIPPED, &r, "Hello World", 11, NULL); bbox("eto-clipped", CLR_INVALID);
    clear(); ExtTextOutA(s.dc, 12, 12, 0, NULL, "iii", 3, dx); bbox("eto-dx", CLR_INVALID); rows("eto-dx", 12, 12, 60, 20);
    clear(); ExtTextOutA(s.dc, 12, 12, ETO_OPAQUE, &r, "", 0, NULL); bbox("eto-empty-opaque", RGB(0, 255, 0));
    SetBkMode(s.dc, OPAQUE); clear(); ExtTextOutA(s.dc, 12, 12, 0, NULL, "iii", 3, dx); bbox("eto-dx-opaque", RGB(0, 255, 0));
    SetBkMode(s.dc, TRANSPARENT);
  }

  {
    HFONT u = font("Liberation Sans", -16, 400, 0, 1, 0), st = font("Liberation Sans", -16, 400, 0, 0, 1);
    SelectObject(s.dc, u); clear(); TextOutA(s.dc, 10, 10, "ace", 3); bbox("underline", CLR_INVALID); rows("underline", 10, 10, 40, 30);
    SelectObject(s.dc, st); clear(); TextOutA(s.dc, 10, 10, "ace", 3); rows("strikeout", 10, 10, 40, 30);
    /* The fonts go out of the device context before they are deleted, as a selected object must
       not be. */
    SelectObject(s.dc, f16); DeleteObject(u); DeleteObject(st);
  }

  {
    HFONT ub = font("Liberation Sans", -32, 700, 0, 1, 0), sb = font("Liberation Sans", -32, 700, 0, 0, 1);
    SelectObject(s.dc, ub); clear(); TextOutA(s.dc, 10, 10, "i", 1); rows("underline-bold-32", 10, 10, 30, 50);
    SelectObject(s.dc, sb); clear(); TextOutA(s.dc, 10, 10, "i", 1); rows("strikeout-bold-32", 10, 10, 30, 50);
    SelectObject(s.dc, f16); DeleteObject(ub); DeleteObject(sb);
    SetBkMode(s.dc, OPAQUE); SetBkColor(s.dc, RGB(255, 0, 0)); SetTextAlign(s.dc, TA_CENTER);
    /* When the letter's width is odd, half of it is no whole pixel, and the red box shows which
       side gets the rest. */
    clear(); TextOutA(s.dc, 100, 10, "e", 1); bbox("center-odd-bk", RGB(255, 0, 0));
    SetTextAlign(s.dc, TA_TOP | TA_LEFT); SetBkMode(s.dc, TRANSPARENT);
  }

  {
    /* Tenths of a degree, counter-clockwise. The text starts at (200, 150), the middle of the
       surface, to leave room in each direction. */
    static const int angles[] = {900, 450, 1800, 2700};
    int k;
    for (k = 0; k < 4; ++k) {
      HFONT r = font("Liberation Sans", -16, 400, angles[k], 0, 0); char name[32];
      SelectObject(s.dc, r); clear(); TextOutA(s.dc, 200, 150, "Hello", 5);
      sprintf(name, "escapement-%d", angles[k]); bbox(name, CLR_INVALID);
      GetTextExtentPoint32A(s.dc, "Hello", 5, &sz); fprintf(out, "extent-%s %ld %ld\n", name, sz.cx, sz.cy);
      SetBkMode(s.dc, OPAQUE); SetBkColor(s.dc, RGB(255, 0, 0)); clear(); TextOutA(s.dc, 200, 150, "Hello", 5);
      sprintf(name, "escapement-bk-%d", angles[k]); bbox(name, RGB(255, 0, 0)); SetBkMode(s.dc, TRANSPARENT);
      SelectObject(s.dc, f16); DeleteObject(r);
    }
  }

  drawtext("single", "Hello World", 200, 100, DT_CALCRECT | DT_SINGLELINE);
  /* The lines end once in a bare line feed and once in a carriage return with line feed, to show
     that both break. */
  drawtext("multi", "A\nBB\r\nCCC", 200, 100, DT_CALCRECT);
  drawtext("multi-draw", "A\nBB\r\nCCC", 200, 100, 0);
  drawtext("wordbreak", "The quick brown fox jumps over the lazy dog", 80, 100, DT_CALCRECT | DT_WORDBREAK);
  drawtext("wordbreak-draw", "The quick brown fox jumps over the lazy dog", 80, 100, DT_WORDBREAK);
  drawtext("wordbreak-long", "Supercalifragilistic is long", 50, 100, DT_CALCRECT | DT_WORDBREAK);
  drawtext("wordbreak-newline", "one two\nthree four five", 60, 100, DT_CALCRECT | DT_WORDBREAK);
  drawtext("center-vcenter", "Hello", 200, 100, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  drawtext("right-bottom", "Hello", 200, 100, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE);
  drawtext("vcenter-multi", "Hello\nWorld", 200, 100, DT_VCENTER);
  drawtext("prefix-calc", "&File", 200, 100, DT_CALCRECT | DT_SINGLELINE);
  drawtext("noprefix-calc", "&File", 200, 100, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  drawtext("prefix-draw", "&File", 200, 100, DT_SINGLELINE);
  rows("prefix-draw", 10, 10, 40, 30);
  drawtext("ampersand-calc", "A&&B", 200, 100, DT_CALCRECT | DT_SINGLELINE);
  drawtext("tabs-calc", "a\tb", 200, 100, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS);
  drawtext("tabs-noexpand-calc", "a\tb", 200, 100, DT_CALCRECT | DT_SINGLELINE);
  /* The text is a string literal, so DT_MODIFYSTRING, which writes the shortened text back, must
     not be added. */
  drawtext("ellipsis", "Hello wonderful World", 60, 100, DT_SINGLELINE | DT_END_ELLIPSIS);
  drawtext("ellipsis-calc", "Hello wonderful World", 60, 100, DT_SINGLELINE | DT_END_ELLIPSIS | DT_CALCRECT);
  drawtext("empty-calc", "", 200, 100, DT_CALCRECT);
  drawtext("empty-calc-single", "", 200, 100, DT_CALCRECT | DT_SINGLELINE);
  drawtext("trailing-newline-calc", "Hello\n", 200, 100, DT_CALCRECT);
  drawtext("extleading-calc", "A\nB", 200, 100, DT_CALCRECT | DT_EXTERNALLEADING);
  /* The rectangle ends at x = 30 and y = 20, less than the text needs, so the box shows whether
     the drawing was cut there. */
  drawtext("noclip", "Hello World", 20, 10, DT_SINGLELINE);
  drawtext("noclip-flag", "Hello World", 20, 10, DT_SINGLELINE | DT_NOCLIP);

  ext = GetTabbedTextExtentA(s.dc, "a\tb", 3, 0, NULL); fprintf(out, "tabextent-default %u %u\n", LOWORD(ext), HIWORD(ext));
  {
    INT stops[2] = {50, 120}, one = 30;
    /* The result packs the width in the low word and the height in the high word. Two stops are
       given as a list; a single one, as in the next call, repeats at its multiples: 30, 60, 90. */
    ext = GetTabbedTextExtentA(s.dc, "a\tb\tc", 5, 2, stops); fprintf(out, "tabextent-stops %u %u\n", LOWORD(ext), HIWORD(ext));
    ext = GetTabbedTextExtentA(s.dc, "a\tb\tc", 5, 1, &one); fprintf(out, "tabextent-one %u %u\n", LOWORD(ext), HIWORD(ext));
    ext = GetTabbedTextExtentA(s.dc, "a\tb\tc\td", 7, 2, stops); fprintf(out, "tabextent-past %u %u\n", LOWORD(ext), HIWORD(ext));
    /* The last argument is the x from which stops are counted: with 10 the first stop falls at 60,
       with 0 at 50. */
    clear(); n = TabbedTextOutA(s.dc, 10, 10, "a\tb", 3, 2, stops, 10);
    fprintf(out, "tabbedtextout %u %u\n", LOWORD(n), HIWORD(n)); bbox("tabbedtextout", CLR_INVALID);
    clear(); n = TabbedTextOutA(s.dc, 10, 10, "a\tb", 3, 2, stops, 0);
    fprintf(out, "tabbedtextout-origin0 %u %u\n", LOWORD(n), HIWORD(n)); bbox("tabbedtextout-origin0", CLR_INVALID);
  }

  {
    HFONT tw;
    /* 1440 units map to 96 pixels, 15 units to a pixel, so the height of -240 is 16 pixels and 150
       is pixel 10: the size and place of the first case. The extents are ignored in MM_TEXT, so
       the mode is set first. */
    SetMapMode(s.dc, MM_ANISOTROPIC); SetWindowExtEx(s.dc, 1440, 1440, NULL); SetViewportExtEx(s.dc, 96, 96, NULL);
    tw = font("Liberation Sans", -240, 400, 0, 0, 0); SelectObject(s.dc, tw);
    clear(); TextOutA(s.dc, 150, 150, "Hello", 5); bbox("twips", CLR_INVALID);
    {
      RECT r = {150, 150, 1650, 1650}; int h = DrawTextA(s.dc, "A\nB", -1, &r, DT_CALCRECT);
      fprintf(out, "twips-drawtext %d %ld %ld %ld %ld\n", h, r.left, r.top, r.right, r.bottom);
    }
    /* 20 units are one and a third pixels, so the value read back and the extent show how a
       fraction is treated. */
    SetTextCharacterExtra(s.dc, 20); fprintf(out, "twips-extra %d\n", GetTextCharacterExtra(s.dc));
    GetTextExtentPoint32A(s.dc, "Hello", 5, &sz); fprintf(out, "twips-extra-extent %ld %ld\n", sz.cx, sz.cy);
    SetTextCharacterExtra(s.dc, 0);
    SelectObject(s.dc, f16); DeleteObject(tw); SetMapMode(s.dc, MM_TEXT);
  }

  SelectObject(s.dc, old); DeleteObject(f16);
  fclose(out);
  return 0;
}
