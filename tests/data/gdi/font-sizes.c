/* What GDI reports for the three faces documents name most, at 10, 12 and 24 points: in twips
   (MM_TWIPS, and MM_ANISOTROPIC with 1440 units to the 96 pixels of an inch as the program's
   measuring DC has it; heights -200, -240, -480) and at the pixel sizes of those points on a
   96 dpi screen (MM_TEXT, heights -13, -16, -32), regular, bold and italic: text metrics, the
   widths of the code page's characters and the extents of a few strings; for the regular style
   in the measuring DC's mapping and at 16 pixels, the kerning pairs too.
   Output (font-sizes.txt): a "case NAME" line, then one "key values..." line per query.
   The GDI it ran on had the Liberation faces installed under the three names, as Windows has the
   faces themselves (without them it falls back to Liberation Sans for all three):
     export WINEPREFIX=/tmp/gdi-oracle-prefix
     for p in "Arial:Liberation Sans" "Times New Roman:Liberation Serif" "Courier New:Liberation Mono"; do
       wine64 reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${p%%:*}" /d "${p#*:}" /f; done
   then gdi-oracle.sh font-sizes.c OUT (the prefix is the one the script uses). */
#include "oracle.h"

static FILE *out;

static const char *faces[] = {"Arial", "Times New Roman", "Courier New"};
static const char *tags[] = {"arial", "times", "courier"};
static const struct { const char *tag; int mode, height; } sizes[] = {
  {"twips-200", MM_TWIPS, -200}, {"twips-240", MM_TWIPS, -240}, {"twips-480", MM_TWIPS, -480},
  {"inch-200", MM_ANISOTROPIC, -200}, {"inch-240", MM_ANISOTROPIC, -240}, {"inch-480", MM_ANISOTROPIC, -480},
  {"px-13", MM_TEXT, -13}, {"px-16", MM_TEXT, -16}, {"px-32", MM_TEXT, -32},
};
static const struct { const char *tag; int weight, italic; } styles[] = {
  {"regular", 400, 0}, {"bold", 700, 0}, {"italic", 400, 1},
};
static const char *texts[] = {
  "The quick brown fox jumps over the lazy dog.", "AVATAR Wave", "1234567890", "iiiiiiiiii",
  "WWWWWWWWWW", "\x80 \x93quoted\x94 \xe9t\xe9 \xdf\xfc", "x",
};

int main(void) {
  OracleSurface s = oracle_surface(64, 64); int f, z, y, i;
  out = fopen("font-sizes.txt", "wb");
  fprintf(out, "caps %d %d %d %d %d %d\n", GetDeviceCaps(s.dc, LOGPIXELSX), GetDeviceCaps(s.dc, LOGPIXELSY),
          GetDeviceCaps(s.dc, HORZSIZE), GetDeviceCaps(s.dc, VERTSIZE), GetDeviceCaps(s.dc, HORZRES),
          GetDeviceCaps(s.dc, VERTRES));
  for (f = 0; f < 3; ++f)
    for (z = 0; z < 9; ++z)
      for (y = 0; y < 3; ++y) {
        LOGFONTA lf; HFONT font, old; TEXTMETRICA tm; char face[64]; INT widths[224]; SIZE sz;
        memset(&lf, 0, sizeof lf);
        lf.lfHeight = sizes[z].height; lf.lfWeight = styles[y].weight; lf.lfItalic = (BYTE)styles[y].italic;
        lf.lfCharSet = ANSI_CHARSET;
        strcpy(lf.lfFaceName, faces[f]);
        SetMapMode(s.dc, sizes[z].mode);
        if (sizes[z].mode == MM_ANISOTROPIC) {
          SetWindowExtEx(s.dc, 1440, 1440, NULL); SetViewportExtEx(s.dc, 96, 96, NULL);
        }
        font = CreateFontIndirectA(&lf); old = (HFONT)SelectObject(s.dc, font);
        fprintf(out, "case %s-%s-%s\n", tags[f], sizes[z].tag, styles[y].tag);
        GetTextFaceA(s.dc, sizeof face, face);
        fprintf(out, "face %s\n", face);
        GetTextMetricsA(s.dc, &tm);
        fprintf(out, "tm %ld %ld %ld %ld %ld %ld %ld %ld\n", tm.tmHeight, tm.tmAscent, tm.tmDescent,
                tm.tmInternalLeading, tm.tmExternalLeading, tm.tmAveCharWidth, tm.tmMaxCharWidth, tm.tmWeight);
        fprintf(out, "widths");
        if (GetCharWidth32A(s.dc, 32, 255, widths)) for (i = 0; i < 224; ++i) fprintf(out, " %d", widths[i]);
        fprintf(out, "\n");
        for (i = 0; i < (int)(sizeof texts / sizeof *texts); ++i) {
          GetTextExtentPoint32A(s.dc, texts[i], (int)strlen(texts[i]), &sz);
          fprintf(out, "extent %d %ld %ld\n", i, sz.cx, sz.cy);
        }
        if (y == 0 && (sizes[z].mode == MM_ANISOTROPIC || sizes[z].height == -16)) {
          DWORD count = GetKerningPairsA(s.dc, 0, NULL), got; KERNINGPAIR *kp;
          fprintf(out, "kern-count %lu\n", (unsigned long)count);
          kp = (KERNINGPAIR *)calloc(count + 1, sizeof *kp);
          got = GetKerningPairsA(s.dc, count, kp);
          fprintf(out, "kern %lu", (unsigned long)got);
          for (i = 0; i < (int)got; ++i) fprintf(out, " %u %u %d", kp[i].wFirst, kp[i].wSecond, kp[i].iKernAmount);
          fprintf(out, "\n");
          free(kp);
        }
        SelectObject(s.dc, old); DeleteObject(font);
      }
  fclose(out);
  return 0;
}
