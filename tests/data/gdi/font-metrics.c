/* What GDI reports for the fonts the program uses: text metrics, widths, ABC widths, outline
   metrics, kerning pairs, glyph outlines and font data, for a table of LOGFONTs and mappings.
   Output (font-metrics.txt): a "case NAME" line, then one "key values..." line per query. */
#include "oracle.h"

/* Opened in main before the first query; the print functions all write here, so the order of calls
   is the order of the lines. */
static FILE *out;

/* One row of the test table. A negative height asks for an em of that size, a positive one for a
   cell, and 0 for the default height. Most rows give no width, which leaves it 0: the font's
   natural width. */
typedef struct {
  const char *name, *face;
  int height, weight, italic, charset;
  int mapping; /* 0 MM_TEXT; 1 twips (MM_ANISOTROPIC 1440 -> 96); 2 window 1000 -> 96; 3 x twice y */
  int width;
} Case;

/* The names label the output blocks, with the sign and size of the height in them. Height, mapping
   and width also decide which glyph outlines run_case prints, so a new row at -16 with mapping 0
   and no width adds the full set of outline queries. */
static const Case cases[] = {
  {"arial-12", "Arial", -12, 400, 0, ANSI_CHARSET, 0},
  {"arial-16", "Arial", -16, 400, 0, ANSI_CHARSET, 0},
  {"arial+16", "Arial", 16, 400, 0, ANSI_CHARSET, 0},
  {"arial+12", "Arial", 12, 400, 0, ANSI_CHARSET, 0},
  {"arial-240", "Arial", -240, 400, 0, ANSI_CHARSET, 0},
  {"arial0", "Arial", 0, 400, 0, ANSI_CHARSET, 0},
  {"arial-16-bold", "Arial", -16, 700, 0, ANSI_CHARSET, 0},
  {"arial-16-italic", "Arial", -16, 400, 1, ANSI_CHARSET, 0},
  {"arial-16-bolditalic", "Arial", -16, 700, 1, ANSI_CHARSET, 0},
  {"arial-16-semibold", "Arial", -16, 600, 0, ANSI_CHARSET, 0},
  {"liberationsans-16", "Liberation Sans", -16, 400, 0, ANSI_CHARSET, 0},
  {"times-16", "Times New Roman", -16, 400, 0, ANSI_CHARSET, 0},
  {"times-13-bold", "Times New Roman", -13, 700, 0, ANSI_CHARSET, 0},
  {"courier-16", "Courier New", -16, 400, 0, ANSI_CHARSET, 0},
  {"courier-13", "Courier New", -13, 400, 0, ANSI_CHARSET, 0},
  {"dejavu-16", "DejaVu Sans", -16, 400, 0, ANSI_CHARSET, 0},
  {"dejavu-16-italic", "DejaVu Sans", -16, 400, 1, ANSI_CHARSET, 0},
  {"nimbus-16", "Nimbus Sans", -16, 400, 0, ANSI_CHARSET, 0},
  {"symbol-16", "Symbol", -16, 400, 0, SYMBOL_CHARSET, 0},
  {"unknown-16", "No Such Face Xyz", -16, 400, 0, ANSI_CHARSET, 0},
  {"arial-twips-240", "Arial", -240, 400, 0, ANSI_CHARSET, 1},
  {"arial-twips-180", "Arial", -180, 400, 0, ANSI_CHARSET, 1},
  {"times-twips-240-bold", "Times New Roman", -240, 700, 0, ANSI_CHARSET, 1},
  {"serif-16", "Liberation Serif", -16, 400, 0, ANSI_CHARSET, 0},
  {"serif-16-bold", "Liberation Serif", -16, 700, 0, ANSI_CHARSET, 0},
  {"serif-16-italic", "Liberation Serif", -16, 400, 1, ANSI_CHARSET, 0},
  {"serif-13", "Liberation Serif", -13, 400, 0, ANSI_CHARSET, 0},
  {"serif-240", "Liberation Serif", -240, 400, 0, ANSI_CHARSET, 0},
  {"mono-16", "Liberation Mono", -16, 400, 0, ANSI_CHARSET, 0},
  {"mono-13", "Liberation Mono", -13, 400, 0, ANSI_CHARSET, 0},
  {"mono-16-bold", "Liberation Mono", -16, 700, 0, ANSI_CHARSET, 0},
  {"arial+9", "Arial", 9, 400, 0, ANSI_CHARSET, 0},
  {"arial+11", "Arial", 11, 400, 0, ANSI_CHARSET, 0},
  {"arial+13", "Arial", 13, 400, 0, ANSI_CHARSET, 0},
  {"arial+15", "Arial", 15, 400, 0, ANSI_CHARSET, 0},
  {"arial+17", "Arial", 17, 400, 0, ANSI_CHARSET, 0},
  {"arial+20", "Arial", 20, 400, 0, ANSI_CHARSET, 0},
  {"arial+25", "Arial", 25, 400, 0, ANSI_CHARSET, 0},
  {"arial+37", "Arial", 37, 400, 0, ANSI_CHARSET, 0},
  {"serif+15", "Liberation Serif", 15, 400, 0, ANSI_CHARSET, 0},
  {"serif+23", "Liberation Serif", 23, 400, 0, ANSI_CHARSET, 0},
  {"arial-9", "Arial", -9, 400, 0, ANSI_CHARSET, 0},
  {"arial-11", "Arial", -11, 400, 0, ANSI_CHARSET, 0},
  {"arial-13", "Arial", -13, 400, 0, ANSI_CHARSET, 0},
  {"arial-2400", "Arial", -2400, 400, 0, ANSI_CHARSET, 0},
  {"arial-twips-250", "Arial", -250, 400, 0, ANSI_CHARSET, 1},
  {"arial-twips+250", "Arial", 250, 400, 0, ANSI_CHARSET, 1},
  {"arial-twips0", "Arial", 0, 400, 0, ANSI_CHARSET, 1},
  {"arial-w1000-166", "Arial", -166, 400, 0, ANSI_CHARSET, 2},
  {"arial-wide-240", "Arial", -240, 400, 0, ANSI_CHARSET, 3},
  {"arial-16-w4", "Arial", -16, 400, 0, ANSI_CHARSET, 0, 4},
  {"arial-16-w12", "Arial", -16, 400, 0, ANSI_CHARSET, 0, 12},
  {"math-16", "DejaVu Math TeX Gyre", -16, 400, 0, ANSI_CHARSET, 0},
  {"math-16-bold", "DejaVu Math TeX Gyre", -16, 700, 0, ANSI_CHARSET, 0},
  {"math-16-italic", "DejaVu Math TeX Gyre", -16, 400, 1, ANSI_CHARSET, 0},
  {"stdsymbols-16", "Standard Symbols PS", -16, 400, 0, SYMBOL_CHARSET, 0},
  {"stdsymbols-16-ansi", "Standard Symbols PS", -16, 400, 0, ANSI_CHARSET, 0},
};

/* The key starts the line, so the same layout serves the plain text metrics and the copy inside
   the outline metrics. The character fields are printed as numbers, since they may be unprintable. */
static void print_tm(const char *key, const TEXTMETRICA *tm) {
  fprintf(out, "%s %ld %ld %ld %ld %ld %ld %ld %ld %ld %ld %ld %d %d %d %d %d %d %d %d %d\n", key,
          tm->tmHeight, tm->tmAscent, tm->tmDescent, tm->tmInternalLeading, tm->tmExternalLeading,
          tm->tmAveCharWidth, tm->tmMaxCharWidth, tm->tmWeight, tm->tmOverhang, tm->tmDigitizedAspectX,
          tm->tmDigitizedAspectY, tm->tmFirstChar, tm->tmLastChar, tm->tmDefaultChar, tm->tmBreakChar,
          tm->tmItalic, tm->tmUnderlined, tm->tmStruckOut, tm->tmPitchAndFamily, tm->tmCharSet);
}

/* Reads the fraction and the integer part together as one signed 16.16 number. It works because
   FIXED stores the fraction first on a little-endian machine: 1.5 is fraction 0x8000 and value 1,
   which gives 98304. */
static long fx(FIXED f) { return (long)(*(LONG *)&f); }

/* Asks for the size first, then fetches the outline into a buffer of that size and walks it:
   polygons one after another, each a header followed by its curves. The tag starts every line, so
   the same walk serves quadratic and Bezier formats and several matrices. */
static void print_native(HDC dc, UINT ch, UINT format, const MAT2 *m, const char *tag) {
  GLYPHMETRICS gm; DWORD size = GetGlyphOutlineA(dc, ch, format, &gm, 0, NULL, m);
  /* The signed cast prints GDI_ERROR as -1. */
  fprintf(out, "%s %u %u size %ld\n", tag, ch, format, (long)(LONG)size);
  /* A size of 0 is an ordinary result for a glyph without contours, such as the space; there is
     nothing to fetch then. */
  if (size == GDI_ERROR || size == 0) return;
  {
    BYTE *buf = (BYTE *)malloc(size); DWORD got = GetGlyphOutlineA(dc, ch, format, &gm, size, buf, m);
    DWORD pos = 0;
    fprintf(out, "%s-metrics %u %u %ld %u %u %ld %ld %d %d\n", tag, ch, format, (long)got, gm.gmBlackBoxX,
            gm.gmBlackBoxY, gm.gmptGlyphOrigin.x, gm.gmptGlyphOrigin.y, gm.gmCellIncX, gm.gmCellIncY);
    while (pos < got) {
      /* cb counts the header and all curves of this polygon, so pos + cb is both the end of the
         curve loop and the start of the next polygon. */
      TTPOLYGONHEADER *h = (TTPOLYGONHEADER *)(buf + pos); DWORD end = pos + h->cb, p = pos + sizeof *h;
      fprintf(out, "%s-polygon %lu %lu %ld %ld\n", tag, (unsigned long)h->cb, (unsigned long)h->dwType,
              fx(h->pfxStart.x), fx(h->pfxStart.y));
      while (p < end) {
        TTPOLYCURVE *c = (TTPOLYCURVE *)(buf + p); int i;
        fprintf(out, "%s-curve %u %u", tag, c->wType, c->cpfx);
        for (i = 0; i < c->cpfx; ++i) fprintf(out, " %ld %ld", fx(c->apfx[i].x), fx(c->apfx[i].y));
        fprintf(out, "\n");
        /* A curve is two WORDs, 4 bytes, followed by its points of 8 bytes each. One with three
           points moves p on by 28 bytes. */
        p += 4 + c->cpfx * sizeof(POINTFX);
      }
      pos = end;
    }
    free(buf);
  }
}

/* The record has a fixed part followed by the name strings, so its size depends on the font and is
   asked for first. Size 0 means the font has no outline metrics. After the full record is printed,
   the same buffer is used again with sizes that are too small, to show what is filled then. */
static void print_otm(HDC dc) {
  UINT size = GetOutlineTextMetricsA(dc, 0, NULL);
  fprintf(out, "otm-size %u %u\n", size, (unsigned)sizeof(OUTLINETEXTMETRICA));
  if (!size) return;
  {
    OUTLINETEXTMETRICA *o = (OUTLINETEXTMETRICA *)calloc(1, size);
    UINT got = GetOutlineTextMetricsA(dc, size, o);
    const PANOSE *p = &o->otmPanoseNumber;
    fprintf(out, "otm-got %u %u\n", got, o->otmSize);
    print_tm("otm-tm", &o->otmTextMetrics);
    fprintf(out, "otm-panose %d %d %d %d %d %d %d %d %d %d\n", p->bFamilyType, p->bSerifStyle, p->bWeight,
            p->bProportion, p->bContrast, p->bStrokeVariation, p->bArmStyle, p->bLetterform, p->bMidline,
            p->bXHeight);
    fprintf(out, "otm %u %u %d %d %d %u %d %d %u %u %u %ld %ld %ld %ld %d %d %u %u\n", o->otmfsSelection,
            o->otmfsType, o->otmsCharSlopeRise, o->otmsCharSlopeRun, o->otmItalicAngle, o->otmEMSquare,
            o->otmAscent, o->otmDescent, o->otmLineGap, o->otmsCapEmHeight, o->otmsXHeight,
            o->otmrcFontBox.left, o->otmrcFontBox.top, o->otmrcFontBox.right, o->otmrcFontBox.bottom,
            o->otmMacAscent, o->otmMacDescent, o->otmMacLineGap, o->otmusMinimumPPEM);
    fprintf(out, "otm-script %ld %ld %ld %ld %ld %ld %ld %ld\n", o->otmptSubscriptSize.x,
            o->otmptSubscriptSize.y, o->otmptSubscriptOffset.x, o->otmptSubscriptOffset.y,
            o->otmptSuperscriptSize.x, o->otmptSuperscriptSize.y, o->otmptSuperscriptOffset.x,
            o->otmptSuperscriptOffset.y);
    fprintf(out, "otm-lines %u %d %d %d\n", o->otmsStrikeoutSize, o->otmsStrikeoutPosition,
            o->otmsUnderscoreSize, o->otmsUnderscorePosition);
    /* In this record the four name fields hold byte offsets from its start, although their type is
       a pointer. They are printed as numbers here and added to the record's address below to reach
       the strings. */
    fprintf(out, "otm-offsets %lu %lu %lu %lu\n", (unsigned long)(UINT_PTR)o->otmpFamilyName,
            (unsigned long)(UINT_PTR)o->otmpFaceName, (unsigned long)(UINT_PTR)o->otmpStyleName,
            (unsigned long)(UINT_PTR)o->otmpFullName);
    fprintf(out, "otm-names %s|%s|%s|%s\n", (char *)o + (UINT_PTR)o->otmpFamilyName,
            (char *)o + (UINT_PTR)o->otmpFaceName, (char *)o + (UINT_PTR)o->otmpStyleName,
            (char *)o + (UINT_PTR)o->otmpFullName);
    /* A buffer one byte short of the whole record. */
    memset(o, 0xAB, size);
    got = GetOutlineTextMetricsA(dc, size - 1, o);
    /* The 0xAB fill shows whether the call wrote the field: an untouched otmSize prints as
       2880154539. */
    fprintf(out, "otm-short %u %u\n", got, o->otmSize);
    /* The buffer is not refilled before this call, so whatever it leaves alone still holds the
       result of the short call above. */
    got = GetOutlineTextMetricsA(dc, sizeof(OUTLINETEXTMETRICA), o);
    fprintf(out, "otm-fixedonly %u %u %lu\n", got, o->otmSize, (unsigned long)(UINT_PTR)o->otmpFamilyName);
    {
      /* The smallest sizes end inside the fixed part, the larger ones near or in the strings. The
         loop refills the buffer each time so that one size cannot show what another wrote. */
      static const UINT sizes[] = {8, 100, 240, 250, 260, 270};
      int k;
      for (k = 0; k < 6; ++k) {
        memset(o, 0xAB, size);
        got = GetOutlineTextMetricsA(dc, sizes[k], o);
        /* A field is printed only when the requested size reaches it. Size 8 prints -1 for the
           height and em, and sizes 8 and 100 print 0 for the name offsets, so these values mean
           "not asked for" and not a result. */
        fprintf(out, "otm-partial %u %u %u %ld %ld %lu %lu %lu %lu\n", sizes[k], got, o->otmSize,
                sizes[k] > 60 ? o->otmTextMetrics.tmHeight : -1, sizes[k] > 60 ? (long)o->otmEMSquare : -1,
                sizes[k] >= 232 ? (unsigned long)(UINT_PTR)o->otmpFamilyName : 0,
                sizes[k] >= 232 ? (unsigned long)(UINT_PTR)o->otmpFaceName : 0,
                sizes[k] >= 232 ? (unsigned long)(UINT_PTR)o->otmpStyleName : 0,
                sizes[k] >= 232 ? (unsigned long)(UINT_PTR)o->otmpFullName : 0);
      }
    }
    free(o);
  }
}

/* Prints one block for one table row. The mapping is set before the font is selected and measured,
   because logical heights and widths go through it. The DC is shared by all cases, so the
   character spacing and the font are put back here, while the mapping stays until the next case
   chooses its own. */
static void run_case(const Case *c, HDC dc) {
  LOGFONTA lf; HFONT font, old; TEXTMETRICA tm; char face[64]; int i, n; SIZE sz;
  /* The strings cover kerning candidates such as AV and To, repeated narrow letters, bytes above
     127 and a length of zero. */
  INT widths[256]; ABC abc[256]; static const char *texts[] = {"Hello, World", "AV", "To", "WAVE", "iiii", "\xe9t\xe9", ""};
  memset(&lf, 0, sizeof lf);
  lf.lfHeight = c->height; lf.lfWeight = c->weight; lf.lfItalic = (BYTE)c->italic; lf.lfCharSet = (BYTE)c->charset;
  /* lfFaceName holds 32 bytes with the terminator, so a face name in the table can have at most 31
     characters. */
  strcpy(lf.lfFaceName, c->face);
  lf.lfWidth = c->width;
  if (c->mapping == 1) {
    /* 1440 logical units become 96 pixels, so height -240 is an em of 240 * 96 / 1440 = 16 pixels,
       comparable with the -16 cases in MM_TEXT. */
    SetMapMode(dc, MM_ANISOTROPIC); SetWindowExtEx(dc, 1440, 1440, NULL); SetViewportExtEx(dc, 96, 96, NULL);
  } else if (c->mapping == 2) {
    /* Here -166 gives 166 * 96 / 1000, just under 16 pixels, so rounding comes into play. */
    SetMapMode(dc, MM_ANISOTROPIC); SetWindowExtEx(dc, 1000, 1000, NULL); SetViewportExtEx(dc, 96, 96, NULL);
  } else if (c->mapping == 3) {
    /* Horizontally 1440 units cover 192 pixels but vertically 96, so text comes out twice as wide
       as its height implies. */
    SetMapMode(dc, MM_ANISOTROPIC); SetWindowExtEx(dc, 1440, 1440, NULL); SetViewportExtEx(dc, 192, 96, NULL);
  } else {
    /* MM_TEXT also returns the extents to one unit per pixel, which undoes the scaling of an
       earlier case. */
    SetMapMode(dc, MM_TEXT);
  }
  font = CreateFontIndirectA(&lf); old = (HFONT)SelectObject(dc, font);
  fprintf(out, "case %s\n", c->name);
  /* Gives the face name the DC reports for the selected font, which can be compared with the name
     requested. */
  n = GetTextFaceA(dc, sizeof face, face);
  fprintf(out, "face %d %s\n", n, face);
  GetTextMetricsA(dc, &tm); print_tm("tm", &tm);
  fprintf(out, "widths");
  /* Characters 32 to 255 are 224 entries. If the call fails the line keeps only its key, so the
     output still has one line per query; the abc line works the same way. */
  if (GetCharWidth32A(dc, 32, 255, widths)) for (i = 0; i < 224; ++i) fprintf(out, " %d", widths[i]);
  fprintf(out, "\nabc");
  if (GetCharABCWidthsA(dc, 32, 255, abc)) for (i = 0; i < 224; ++i) fprintf(out, " %d %u %d", abc[i].abcA, abc[i].abcB, abc[i].abcC);
  fprintf(out, "\n");
  for (i = 0; i < (int)(sizeof texts / sizeof *texts); ++i) {
    GetTextExtentPoint32A(dc, texts[i], (int)strlen(texts[i]), &sz);
    fprintf(out, "extent %ld %ld %s\n", sz.cx, sz.cy, texts[i]);
  }
  /* The extra space is added for each character, so it affects every later width. It must go back
     to 0 below, or the fitting test and all following cases would be measured with it. */
  SetTextCharacterExtra(dc, 3);
  GetTextExtentPoint32A(dc, "Hello", 5, &sz);
  fprintf(out, "extent-extra3 %ld %ld Hello\n", sz.cx, sz.cy);
  SetTextCharacterExtra(dc, 0);
  {
    /* The -1 and the zeroed array make it visible when the call leaves the count or some of the
       positions unset. */
    INT fit = -1, dx[12]; memset(dx, 0, sizeof dx);
    /* The limit is five average character widths, so it scales with the font and normally cuts the
       twelve-character string part way. dx receives running widths from the start of the string,
       not single character widths. */
    GetTextExtentExPointA(dc, "Hello, World", 12, 5 * tm.tmAveCharWidth, &fit, dx, &sz);
    fprintf(out, "extentex %d %ld %ld %d", 5 * (int)tm.tmAveCharWidth, sz.cx, sz.cy, fit);
    for (i = 0; i < 12; ++i) fprintf(out, " %d", dx[i]);
    fprintf(out, "\n");
  }
  print_otm(dc);
  {
    DWORD count = GetKerningPairsA(dc, 0, NULL), got; KERNINGPAIR *kp;
    fprintf(out, "kern-count %lu\n", (unsigned long)count);
    if (count) {
      kp = (KERNINGPAIR *)calloc(count, sizeof *kp);
      got = GetKerningPairsA(dc, count, kp);
      fprintf(out, "kern %lu", (unsigned long)got);
      for (i = 0; i < (int)got; ++i) fprintf(out, " %u %u %d", kp[i].wFirst, kp[i].wSecond, kp[i].iKernAmount);
      fprintf(out, "\n");
      /* Asks again with room for three pairs only, to see how the returned count reacts to a small
         buffer. */
      got = GetKerningPairsA(dc, 3, kp);
      fprintf(out, "kern-3 %lu\n", (unsigned long)got);
      free(kp);
    }
  }
  {
    /* Without a buffer GetFontData returns a size; table 0 stands for the whole font file. The
       size in name has to be known before the next two lines use it for their offsets. */
    DWORD whole = GetFontData(dc, 0, 0, NULL, 0), name = GetFontData(dc, 0x656D616E, 0, NULL, 0);
    DWORD missing = GetFontData(dc, 0x78787878, 0, NULL, 0), past = GetFontData(dc, 0x656D616E, name + 1, NULL, 0);
    /* Starts 4 bytes before the end of the table and asks for 8, so the request runs past the end. */
    BYTE b[8]; DWORD part = GetFontData(dc, 0x656D616E, name - 4, b, 8);
    fprintf(out, "fontdata %ld %ld %ld %ld %ld\n", (long)(LONG)whole, (long)(LONG)name, (long)(LONG)missing,
            (long)(LONG)past, (long)(LONG)part);
  }
  {
    static const MAT2 ident = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    static const char *glyphs = "Ol.AgW \xe9";
    const char *g;
    for (g = glyphs; *g; ++g) {
      /* The BYTE cast matters for 0xe9: as a signed char it would be negative and turn into a huge
         character code. GGO_METRICS fills gm without returning an outline. */
      GLYPHMETRICS gm; DWORD r = GetGlyphOutlineA(dc, (BYTE)*g, GGO_METRICS, &gm, 0, NULL, &ident);
      fprintf(out, "ggo-metrics %u %ld %u %u %ld %ld %d %d\n", (BYTE)*g, (long)(LONG)r, gm.gmBlackBoxX, gm.gmBlackBoxY,
              gm.gmptGlyphOrigin.x, gm.gmptGlyphOrigin.y, gm.gmCellIncX, gm.gmCellIncY);
    }
    /* These detailed queries run only for unscaled 16-pixel ems with natural width, which keeps
       the output to a manageable size. */
    if (c->mapping == 0 && c->height == -16 && c->width == 0) {
      /* FIXED is written fraction first, so {0, 2} is 2.0. The entries are eM11, eM12, eM21 and
         eM22, so this one doubles x and leaves y alone. */
      static const MAT2 twice = {{0, 2}, {0, 0}, {0, 0}, {0, 1}};
      /* Sends the x axis to y and the y axis to minus x, a quarter turn. */
      static const MAT2 rot90 = {{0, 0}, {0, 1}, {0, -1}, {0, 0}};
      /* 16384 / 65536 is 0.25, so each point moves right by a quarter of its height. */
      static const MAT2 shear = {{0, 1}, {0, 0}, {16384, 0}, {0, 1}};
      WORD index = 0;
      GLYPHMETRICS gm;
      print_native(dc, 'l', GGO_NATIVE, &twice, "native-twice");
      print_native(dc, 'l', GGO_NATIVE, &rot90, "native-rot90");
      print_native(dc, 'l', GGO_NATIVE, &shear, "native-shear");
      print_native(dc, 0xe9, GGO_NATIVE, &ident, "native");
      print_native(dc, 'i', GGO_NATIVE, &ident, "native");
      /* The same letter is then requested by glyph index, so its outline can be compared with the
         one found through the character code. */
      GetGlyphIndicesA(dc, "l", 1, &index, 0);
      fprintf(out, "glyph-index-l %u\n", index);
      print_native(dc, index, GGO_NATIVE | GGO_GLYPH_INDEX, &ident, "native-index");
      fprintf(out, "ggo-bitmap-size %ld\n", (long)(LONG)GetGlyphOutlineA(dc, 'O', GGO_BITMAP, &gm, 0, NULL, &ident));
      fprintf(out, "ggo-null-matrix %ld\n", (long)(LONG)GetGlyphOutlineA(dc, 'O', GGO_NATIVE, &gm, 0, NULL, NULL));
      {
        /* The buffer has a fixed 40 bytes and is never read; only the return value is of interest. */
        BYTE small[40]; DWORD r = GetGlyphOutlineA(dc, 'O', GGO_NATIVE, &gm, sizeof small, small, &ident);
        fprintf(out, "ggo-small-buffer %ld\n", (long)(LONG)r);
      }
    }
    /* A wider condition than the one above: it adds the 240 and 2400 pixel ems, where coordinates
       are less affected by rounding to the pixel grid. Cases at -16 go through both blocks. */
    if (c->mapping == 0 && (c->height == -16 || c->height == -240 || c->height == -2400) && c->width == 0) {
      print_native(dc, 'O', GGO_NATIVE, &ident, "native");
      print_native(dc, 'l', GGO_NATIVE, &ident, "native");
      print_native(dc, 'O', GGO_NATIVE | GGO_UNHINTED, &ident, "native-unhinted");
      print_native(dc, 'O', GGO_BEZIER, &ident, "bezier");
      print_native(dc, 'l', GGO_BEZIER, &ident, "bezier");
      /* The space has no contours, which exercises the early return of print_native. */
      print_native(dc, ' ', GGO_NATIVE, &ident, "native");
    }
  }
  /* The old font goes back first, so that the case's font is no longer selected when it is
     deleted. */
  SelectObject(dc, old); DeleteObject(font);
}

int main(void) {
  OracleSurface s = oracle_surface(64, 64); int i;
  out = fopen("font-metrics.txt", "wb");
  fprintf(out, "logpixels %d %d\n", GetDeviceCaps(s.dc, LOGPIXELSX), GetDeviceCaps(s.dc, LOGPIXELSY));
  {
    /* This must run before the loop, while the DC still has the font it was created with. */
    TEXTMETRICA tm; char face[64]; GetTextFaceA(s.dc, sizeof face, face); GetTextMetricsA(s.dc, &tm);
    fprintf(out, "case stock-default\nface %s\n", face); print_tm("tm", &tm);
  }
  /* All cases share one DC, so each relies on run_case having put back the font and spacing. */
  for (i = 0; i < (int)(sizeof cases / sizeof *cases); ++i) run_case(&cases[i], s.dc);
  fclose(out);
  return 0;
}
