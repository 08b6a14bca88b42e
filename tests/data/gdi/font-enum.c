/* What EnumFontFamilies passes for the Liberation families: the LOGFONT, the NEWTEXTMETRIC and
   the font type, per family (NULL family) and per style (named family), and how 0 stops it.
   Output (font-enum.txt): "family"/"style" lines with the fields, "count" lines. */
#include "oracle.h"

static FILE *out;

/* Called once for each font found. The data argument is the string that main passed, and it
   becomes the first word of the line. The enumeration hands over longer records than the prototype
   says, so the casts reach the full name, the style and the ntm fields. */
static int CALLBACK record(const LOGFONTA *lf, const TEXTMETRICA *tm, DWORD type, LPARAM data) {
  const ENUMLOGFONTA *elf = (const ENUMLOGFONTA *)lf;
  const NEWTEXTMETRICA *ntm = (const NEWTEXTMETRICA *)tm;
  const char *kind = (const char *)data;
  /* Returning 1 skips a font without ending the enumeration. Only the exact kind "style" bypasses
     the name check; "family" and "ex-style" lines are limited to faces starting with Liberation,
     which keeps other installed fonts out of the output. */
  if (strncmp(lf->lfFaceName, "Liberation", 10) != 0 && strcmp(kind, "style") != 0) return 1;
  fprintf(out, "%s %s|%s|%s| lf %ld %ld %ld %ld %ld %d %d %d %d %d %d %d %d tm %ld %ld %ld %ld %ld %ld %ld %ld %ld %ld %ld %d %d %d %d %d %d %d %d %d ntm %lx %u %u %u type %lu\n",
          kind, lf->lfFaceName, elf->elfFullName, elf->elfStyle,
          lf->lfHeight, lf->lfWidth, lf->lfEscapement, lf->lfOrientation, lf->lfWeight, lf->lfItalic, lf->lfUnderline,
          lf->lfStrikeOut, lf->lfCharSet, lf->lfOutPrecision, lf->lfClipPrecision, lf->lfQuality, lf->lfPitchAndFamily,
          tm->tmHeight, tm->tmAscent, tm->tmDescent, tm->tmInternalLeading, tm->tmExternalLeading, tm->tmAveCharWidth,
          tm->tmMaxCharWidth, tm->tmWeight, tm->tmOverhang, tm->tmDigitizedAspectX, tm->tmDigitizedAspectY,
          tm->tmFirstChar, tm->tmLastChar, tm->tmDefaultChar, tm->tmBreakChar, tm->tmItalic, tm->tmUnderlined,
          tm->tmStruckOut, tm->tmPitchAndFamily, tm->tmCharSet,
          (unsigned long)ntm->ntmFlags, ntm->ntmSizeEM, ntm->ntmCellHeight, ntm->ntmAvgWidth, (unsigned long)type);
  return 1;
}

static int calls;
/* Returns 1 on the first call and 0 on the second, and 0 ends the enumeration. It counts in calls,
   so main must reset that before each use. */
static int CALLBACK stop_after_two(const LOGFONTA *lf, const TEXTMETRICA *tm, DWORD type, LPARAM data) {
  (void)lf; (void)tm; (void)type; (void)data;
  return ++calls < 2;
}

int main(void) {
  OracleSurface s = oracle_surface(8, 8); int r;
  out = fopen("font-enum.txt", "wb");
  r = EnumFontFamiliesA(s.dc, NULL, (FONTENUMPROCA)record, (LPARAM)"family"); fprintf(out, "result-null %d\n", r);
  r = EnumFontFamiliesA(s.dc, "Liberation Sans", (FONTENUMPROCA)record, (LPARAM)"style"); fprintf(out, "result-named %d\n", r);
  r = EnumFontFamiliesA(s.dc, "Liberation Mono", (FONTENUMPROCA)record, (LPARAM)"style"); fprintf(out, "result-named %d\n", r);
  /* With the kind "style" any font passed for the unknown name would be printed, whatever its
     face. */
  r = EnumFontFamiliesA(s.dc, "No Such Family", (FONTENUMPROCA)record, (LPARAM)"style"); fprintf(out, "result-unknown %d\n", r);
  /* The enumeration returns the last callback value, so the result and the count together show
     where it stopped. */
  calls = 0; r = EnumFontFamiliesA(s.dc, NULL, (FONTENUMPROCA)stop_after_two, 0); fprintf(out, "result-stopped %d calls %d\n", r, calls);
  {
    /* DEFAULT_CHARSET asks for the named face in every character set, so one style may be reported
       several times. The pitch field has to be 0, which the memset ensures. */
    LOGFONTA lf; memset(&lf, 0, sizeof lf); lf.lfCharSet = DEFAULT_CHARSET; strcpy(lf.lfFaceName, "Liberation Serif");
    r = EnumFontFamiliesExA(s.dc, &lf, (FONTENUMPROCA)record, (LPARAM)"ex-style", 0); fprintf(out, "result-ex %d\n", r);
  }
  fclose(out);
  return 0;
}
