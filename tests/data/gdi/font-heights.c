/* How GDI turns a positive LOGFONT height (the cell) into the em of a TrueType font: for
   heights 5..60 of the Liberation families, the TEXTMETRIC heights and the top of the unhinted
   outline of 'l' (its em-relative height gives the em). Output (font-heights.txt):
   "height FACE H tmHeight tmAscent tmDescent tmInternalLeading lTopFixed". */
#include "oracle.h"

int main(void) {
  static const char *faces[] = {"Liberation Sans", "Liberation Serif", "Liberation Mono"};
  static const MAT2 ident = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
  OracleSurface s = oracle_surface(8, 8); FILE *out = fopen("font-heights.txt", "wb"); int f, h;
  for (f = 0; f < 3; ++f)
    for (h = 5; h <= 60; ++h) {
      LOGFONTA lf; HFONT font, old; TEXTMETRICA tm; GLYPHMETRICS gm; BYTE buf[512]; LONG top = 0;
      DWORD size;
      memset(&lf, 0, sizeof lf); lf.lfHeight = h; strcpy(lf.lfFaceName, faces[f]);
      font = CreateFontIndirectA(&lf); old = (HFONT)SelectObject(s.dc, font);
      GetTextMetricsA(s.dc, &tm);
      size = GetGlyphOutlineA(s.dc, 'l', GGO_NATIVE | GGO_UNHINTED, &gm, sizeof buf, buf, &ident);
      if (size != GDI_ERROR && size >= sizeof(TTPOLYGONHEADER) + 12) {
        TTPOLYCURVE *c = (TTPOLYCURVE *)(buf + sizeof(TTPOLYGONHEADER));
        memcpy(&top, &c->apfx[0].y, 4);
      }
      fprintf(out, "height %s %d %ld %ld %ld %ld %ld\n", faces[f], h, tm.tmHeight, tm.tmAscent, tm.tmDescent,
              tm.tmInternalLeading, top);
      SelectObject(s.dc, old); DeleteObject(font);
    }
  fclose(out);
  return 0;
}
