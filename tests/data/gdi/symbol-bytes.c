/* What GDI makes of a symbol font (symbol-bytes.ttf, whose only character map is the Windows
   symbol one and whose glyph for byte b, at U+F000 + b, is b pixels wide at an em of 250): its
   text metrics, the widths of every byte, an extent and glyph metrics, for LOGFONTs naming the
   symbol, ANSI and default character sets.
   Run with symbol-bytes.ttf copied into OUT: gdi-oracle.sh symbol-bytes.c OUT.
   Output (symbol-bytes.txt): a "case NAME" line, then one "key values..." line per query. */
#include "oracle.h"

int main(void) {
  static const struct { const char *name; int charset; } cases[] = {
    {"symbol", SYMBOL_CHARSET}, {"ansi", ANSI_CHARSET}, {"default", DEFAULT_CHARSET},
  };
  static const MAT2 ident = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
  static const UINT glyphs[] = {0x1F, 0x20, 0x41, 0x80, 0x93, 0xA5, 0xFF};
  OracleSurface s = oracle_surface(8, 8); FILE *out = fopen("symbol-bytes.txt", "wb"); int c, i;
  fprintf(out, "added %d\n", AddFontResourceExA("symbol-bytes.ttf", FR_PRIVATE, 0));
  for (c = 0; c < 3; ++c) {
    LOGFONTA lf; HFONT font, old; TEXTMETRICA tm; char face[64]; INT widths[256]; SIZE sz;
    memset(&lf, 0, sizeof lf);
    lf.lfHeight = -250; lf.lfWeight = 400; lf.lfCharSet = (BYTE)cases[c].charset;
    strcpy(lf.lfFaceName, "Symbol Bytes Test");
    font = CreateFontIndirectA(&lf); old = (HFONT)SelectObject(s.dc, font);
    fprintf(out, "case %s\n", cases[c].name);
    GetTextFaceA(s.dc, sizeof face, face);
    fprintf(out, "face %s\n", face);
    GetTextMetricsA(s.dc, &tm);
    fprintf(out, "tm %ld %ld %ld %ld %ld %ld %ld %ld %ld %ld %ld %d %d %d %d %d %d %d %d %d\n", tm.tmHeight,
            tm.tmAscent, tm.tmDescent, tm.tmInternalLeading, tm.tmExternalLeading, tm.tmAveCharWidth,
            tm.tmMaxCharWidth, tm.tmWeight, tm.tmOverhang, tm.tmDigitizedAspectX, tm.tmDigitizedAspectY,
            tm.tmFirstChar, tm.tmLastChar, tm.tmDefaultChar, tm.tmBreakChar, tm.tmItalic, tm.tmUnderlined,
            tm.tmStruckOut, tm.tmPitchAndFamily, tm.tmCharSet);
    fprintf(out, "widths");
    if (GetCharWidth32A(s.dc, 0, 255, widths)) for (i = 0; i < 256; ++i) fprintf(out, " %d", widths[i]);
    fprintf(out, "\n");
    GetTextExtentPoint32A(s.dc, "\x41\x80\x93\xFF", 4, &sz);
    fprintf(out, "extent %ld %ld\n", sz.cx, sz.cy);
    for (i = 0; i < (int)(sizeof glyphs / sizeof *glyphs); ++i) {
      GLYPHMETRICS gm; DWORD r = GetGlyphOutlineA(s.dc, glyphs[i], GGO_METRICS, &gm, 0, NULL, &ident);
      fprintf(out, "ggo-metrics %u %ld %u %u %ld %ld %d %d\n", glyphs[i], (long)(LONG)r, gm.gmBlackBoxX,
              gm.gmBlackBoxY, gm.gmptGlyphOrigin.x, gm.gmptGlyphOrigin.y, gm.gmCellIncX, gm.gmCellIncY);
    }
    SelectObject(s.dc, old); DeleteObject(font);
  }
  fclose(out);
  return 0;
}
