/* GDI objects as GetObject reports them, and which creation calls GDI accepts: pens and extended
   pens, brushes, stock objects, bitmaps of every depth and size, compatible bitmaps, DIB
   sections and palettes. Prints objects.txt. Every call stands in its own statement. */
#include "oracle.h"
/* Creates GDI objects from ordinary and borderline arguments and writes down whether each call
   succeeded and what GDI reports about the result. Bitmap() and ExtPen() print one line for each
   attempt, while main handles the other kinds inline. A refused call is a result like any other
   and the run carries on. The memory DC is shared state: it starts out monochrome and has a colour
   bitmap selected halfway through the bitmap cases, so the order of those cases decides their
   output. */
static FILE* out;
static void Bitmap(const char* name, HBITMAP b) {
  BITMAP bm; int r;
  /* GetObject leaves the structure alone when it fails, so a refused bitmap prints as zeros. */
  memset(&bm, 0, sizeof bm);
  r = GetObject(b, sizeof bm, &bm);
  /* GDI answers a zero dimension with its shared 1x1 monochrome bitmap, so asking for 0x0 again
     yields the handle to compare with. The test for a null handle keeps a failed creation from
     counting as a match. */
  fprintf(out, "%s: ok=%d r=%d w=%ld h=%ld widthbytes=%ld planes=%d bpp=%d stock=%d\n", name, b != 0, r, bm.bmWidth,
          bm.bmHeight, bm.bmWidthBytes, bm.bmPlanes, bm.bmBitsPixel, b != 0 && b == CreateBitmap(0, 0, 1, 1, NULL));
}
/* Tries one combination of style, width, brush and dash entries, and prints only ok=0 if GDI
   refuses it. The hatch argument matters only to brush styles that use it, and count and entries
   describe the dashes of PS_USERSTYLE. */
static void ExtPen(const char* name, DWORD style, DWORD width, UINT brushStyle, ULONG_PTR hatch, DWORD count, const DWORD* entries) {
  LOGBRUSH lb; HPEN p; BYTE buf[256]; EXTLOGPEN* e = (EXTLOGPEN*)buf; int r, size;
  /* Three different components make the byte order visible: the colour prints as 070809. */
  lb.lbStyle = brushStyle; lb.lbColor = RGB(9, 8, 7); lb.lbHatch = hatch;
  p = ExtCreatePen(style, width, &lb, count, entries);
  fprintf(out, "extpen %s: ok=%d", name, p != 0);
  if (p) {
    /* With a null buffer GetObject returns the size needed, which for an extended pen varies with
       the number of dash entries. */
    r = GetObjectType(p); size = GetObject(p, 0, NULL); memset(buf, 0, sizeof buf);
    fprintf(out, " type=%d size=%d", r, size);
    r = GetObject(p, sizeof buf, buf);
    /* The buffer is read as EXTLOGPEN only if the pen is one. A plain LOGPEN has a different
       layout in its 16 bytes, and its fields would be misread. */
    if (r > (int)sizeof(LOGPEN) || GetObjectType(p) == OBJ_EXTPEN)
      fprintf(out, " style=%lx width=%lu brush=%u color=%06lx entries=%lu", e->elpPenStyle, e->elpWidth, e->elpBrushStyle, e->elpColor, e->elpNumEntries);
    DeleteObject(p);
  }
  fprintf(out, "\n");
}
int main(void) {
  HDC mem, screen; HPEN p; HBRUSH b; HBITMAP bm; LOGPEN lp; LOGBRUSH lb; BYTE buf[512]; int r, i; DWORD entries[3] = {4, 2, 6};
  out = fopen("objects.txt", "w");
  /* A new memory DC holds a 1x1 monochrome bitmap, so the two DCs give different answers about
     compatible bitmaps. */
  mem = CreateCompatibleDC(NULL); screen = GetDC(NULL);
  /* pens */
  p = CreatePen(PS_DASH, -5, RGB(1, 2, 3));
  r = GetObject(p, 0, NULL); fprintf(out, "pen size=%d", r);
  /* The pen was asked for with width -5, so this shows what GDI does with the sign. RGB(1, 2, 3)
     prints as 030201. */
  memset(&lp, 0, sizeof lp); r = GetObject(p, sizeof lp, &lp); fprintf(out, " r=%d style=%u width=%ld,%ld color=%06lx", r, lp.lopnStyle, lp.lopnWidth.x, lp.lopnWidth.y, lp.lopnColor);
  /* Four bytes cannot hold a LOGPEN and 100 are more than it needs. The return values show how GDI
     treats each size. */
  r = GetObject(p, 4, buf); fprintf(out, " small=%d", r); r = GetObject(p, 100, buf); fprintf(out, " large=%d\n", r);
  { int styles[] = {PS_SOLID | PS_GEOMETRIC | PS_ENDCAP_FLAT, PS_USERSTYLE, PS_ALTERNATE, 9, PS_INSIDEFRAME, PS_NULL, -1};
    /* Clearing lp makes a failed creation print style 0, which is also PS_SOLID, so style means
       something only together with ok=1. */
    for (i = 0; i < 7; ++i) { p = CreatePen(styles[i], 0, 0); memset(&lp, 0, sizeof lp); GetObject(p, sizeof lp, &lp); fprintf(out, "createpen style %x -> ok=%d style=%u\n", styles[i], p != 0, lp.lopnStyle); } }
  ExtPen("geometric userstyle", PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_SQUARE | PS_JOIN_MITER, 7, BS_SOLID, 0, 3, entries);
  ExtPen("geometric solid", PS_GEOMETRIC | PS_SOLID, 7, BS_SOLID, 0, 0, NULL);
  /* Cosmetic pens are documented to have width 1, so widths 2 and 0 probe that rule. */
  ExtPen("cosmetic width 2", PS_COSMETIC | PS_SOLID, 2, BS_SOLID, 0, 0, NULL);
  ExtPen("cosmetic width 0", PS_COSMETIC | PS_SOLID, 0, BS_SOLID, 0, 0, NULL);
  ExtPen("cosmetic alternate", PS_COSMETIC | PS_ALTERNATE, 1, BS_SOLID, 0, 0, NULL);
  ExtPen("geometric alternate", PS_GEOMETRIC | PS_ALTERNATE, 1, BS_SOLID, 0, 0, NULL);
  ExtPen("cosmetic userstyle", PS_COSMETIC | PS_USERSTYLE, 1, BS_SOLID, 0, 3, entries);
  /* The pointer is valid but the count is zero, so only the count can cause a refusal. The next
     case is the reverse: dash entries for a style that does not use them. */
  ExtPen("userstyle no entries", PS_GEOMETRIC | PS_USERSTYLE, 1, BS_SOLID, 0, 0, entries);
  ExtPen("solid with entries", PS_GEOMETRIC | PS_SOLID, 1, BS_SOLID, 0, 3, entries);
  ExtPen("cosmetic with cap", PS_COSMETIC | PS_SOLID | PS_ENDCAP_FLAT, 1, BS_SOLID, 0, 0, NULL);
  ExtPen("geometric insideframe", PS_GEOMETRIC | PS_INSIDEFRAME, 4, BS_SOLID, 0, 0, NULL);
  ExtPen("cosmetic insideframe", PS_COSMETIC | PS_INSIDEFRAME, 1, BS_SOLID, 0, 0, NULL);
  ExtPen("geometric hatched", PS_GEOMETRIC | PS_SOLID, 4, BS_HATCHED, HS_CROSS, 0, NULL);
  /* A cosmetic pen is documented to take only a solid brush. The geometric case before it uses the
     same hatch for comparison. */
  ExtPen("cosmetic hatched", PS_COSMETIC | PS_SOLID, 1, BS_HATCHED, HS_CROSS, 0, NULL);
  ExtPen("geometric null brush", PS_GEOMETRIC | PS_SOLID, 4, BS_NULL, 0, 0, NULL);
  ExtPen("geometric null style", PS_GEOMETRIC | PS_NULL, 4, BS_SOLID, 0, 0, NULL);
  /* The type bits hold neither PS_COSMETIC, which is 0, nor PS_GEOMETRIC, which is 0x00010000. */
  ExtPen("bad type", 0x00020000, 1, BS_SOLID, 0, 0, NULL);
  /* brushes */
  b = CreateHatchBrush(HS_DIAGCROSS, RGB(1, 2, 3)); memset(&lb, 0, sizeof lb);
  r = GetObject(b, sizeof lb, &lb); fprintf(out, "hatch r=%d style=%u color=%06lx hatch=%d", r, lb.lbStyle, lb.lbColor, (int)lb.lbHatch);
  r = GetObject(b, 0, NULL); fprintf(out, " size=%d", r); r = GetObject(b, 4, buf); fprintf(out, " small=%d\n", r);
  /* The named hatch styles run from 0 to 5, so this starts just past the last of them. */
  for (i = 6; i <= 13; ++i) { b = CreateHatchBrush(i, 0); memset(&lb, 0, sizeof lb); GetObject(b, sizeof lb, &lb); fprintf(out, "hatch %d -> ok=%d style=%u\n", i, b != 0, lb.lbStyle); }
  b = CreateHatchBrush(-1, 0); fprintf(out, "hatch -1 -> ok=%d\n", b != 0);
  /* Eight digits, because PALETTEINDEX puts a flag in the top byte: the value passed in is
     01000003. */
  b = CreateSolidBrush(PALETTEINDEX(3)); GetObject(b, sizeof lb, &lb); fprintf(out, "solid paletteindex color=%08lx\n", lb.lbColor);
  /* Colour and hatch mean nothing for BS_NULL. They are filled in to see whether GDI still hands
     back the stock null brush. */
  lb.lbStyle = BS_NULL; lb.lbColor = 5; lb.lbHatch = 7; b = CreateBrushIndirect(&lb);
  r = b == GetStockObject(NULL_BRUSH); fprintf(out, "indirect null is stock=%d\n", r);
  bm = CreateBitmap(8, 8, 1, 1, NULL); b = CreatePatternBrush(bm); memset(&lb, 0, sizeof lb); GetObject(b, sizeof lb, &lb);
  /* Tells whether lbHatch returns the caller's own bitmap handle or something else. */
  fprintf(out, "pattern style=%u color=%lx hatch_is_bitmap=%d\n", lb.lbStyle, lb.lbColor, (HBITMAP)lb.lbHatch == bm);
  { struct { BITMAPINFOHEADER h; RGBQUAD c[2]; DWORD bits[8]; } d; memset(&d, 0, sizeof d);
    /* Header, two colours and pixels lie together as a packed DIB. A row of 8 pixels at 1 bpp is
       padded to 4 bytes, so the 8 rows fill the 8 DWORDs. */
    d.h.biSize = 40; d.h.biWidth = 8; d.h.biHeight = 8; d.h.biPlanes = 1; d.h.biBitCount = 1;
    b = CreateDIBPatternBrushPt(&d, DIB_RGB_COLORS); memset(&lb, 0, sizeof lb); GetObject(b, sizeof lb, &lb);
    fprintf(out, "dibpattern style=%u color=%lx hatch_is_pointer=%d\n", lb.lbStyle, lb.lbColor, (void*)lb.lbHatch == &d); }
  /* stock objects */
  { int brushes[] = {WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH, NULL_BRUSH, DC_BRUSH};
    for (i = 0; i < 7; ++i) { memset(&lb, 0, sizeof lb); GetObject(GetStockObject(brushes[i]), sizeof lb, &lb); fprintf(out, "stock brush %d style=%u color=%06lx\n", brushes[i], lb.lbStyle, lb.lbColor); } }
  { int pens[] = {WHITE_PEN, BLACK_PEN, NULL_PEN, DC_PEN};
    for (i = 0; i < 4; ++i) { memset(&lp, 0, sizeof lp); GetObject(GetStockObject(pens[i]), sizeof lp, &lp); fprintf(out, "stock pen %d style=%u width=%ld color=%06lx\n", pens[i], lp.lopnStyle, lp.lopnWidth.x, lp.lopnColor); } }
  /* Asking for the type afterwards shows whether the stock handle outlives the delete, whatever
     DeleteObject returned. */
  r = DeleteObject(GetStockObject(WHITE_BRUSH)); fprintf(out, "delete stock=%d", r); r = GetObjectType(GetStockObject(WHITE_BRUSH)); fprintf(out, " type after=%d", r);
  r = DeleteObject(NULL); fprintf(out, " delete null=%d\n", r);
  { int fonts[] = {OEM_FIXED_FONT, ANSI_FIXED_FONT, ANSI_VAR_FONT, SYSTEM_FONT, DEVICE_DEFAULT_FONT, SYSTEM_FIXED_FONT, DEFAULT_GUI_FONT};
    for (i = 0; i < 7; ++i) { LOGFONTA lf; memset(&lf, 0, sizeof lf); r = GetObject(GetStockObject(fonts[i]), sizeof lf, &lf);
      fprintf(out, "stock font %d r=%d height=%ld width=%ld weight=%ld charset=%d pitch=%x face='%s'\n", fonts[i], r, lf.lfHeight, lf.lfWidth, lf.lfWeight, lf.lfCharSet, lf.lfPitchAndFamily, lf.lfFaceName); }
    r = GetObject(GetStockObject(SYSTEM_FONT), 10, buf); fprintf(out, "font small=%d\n", r); }
  /* bitmaps */
  Bitmap("create 0x5", CreateBitmap(0, 5, 1, 1, NULL));
  Bitmap("create 0x0 32", CreateBitmap(0, 0, 1, 32, NULL));
  Bitmap("create -3x5", CreateBitmap(-3, 5, 1, 1, NULL));
  { int depths[] = {1, 2, 4, 8, 15, 16, 24, 32, 33, 0};
    /* Width 17 makes the row padding visible. CreateBitmap rows are aligned to 16 bits, so 1 bpp
       needs 3 bytes and takes 4, and 24 bpp needs 51 and takes 52. */
    for (i = 0; i < 10; ++i) { char name[40]; sprintf(name, "create 17x3 depth %d", depths[i]); Bitmap(name, CreateBitmap(17, 3, 1, depths[i], NULL)); } }
  Bitmap("create planes 2", CreateBitmap(17, 3, 2, 1, NULL));
  /* The pixels would take 40,000,000,000 bytes, more than a 32-bit size can hold. */
  Bitmap("create huge", CreateBitmap(100000, 100000, 1, 32, NULL));
  /* The memory DC still holds its monochrome bitmap here, and a compatible bitmap takes its format
     from the one selected. */
  Bitmap("compatible memory -1x5", CreateCompatibleBitmap(mem, -1, 5));
  Bitmap("compatible memory 0x7", CreateCompatibleBitmap(mem, 0, 7));
  Bitmap("compatible screen 0x7", CreateCompatibleBitmap(screen, 0, 7));
  Bitmap("compatible screen 10x10", CreateCompatibleBitmap(screen, 10, 10));
  /* From here on the memory DC is a colour one. The two memory cases above must stay before this
     line, and the later ones that are labelled colour memory depend on it. */
  bm = CreateCompatibleBitmap(screen, 10, 10); SelectObject(mem, bm);
  Bitmap("compatible colour memory 10x10", CreateCompatibleBitmap(mem, 10, 10));
  r = GetPixel(mem, 3, 3); fprintf(out, "new colour bitmap pixel=%06x\n", r);
  { static const WORD rows[2] = {0x80FF, 0x0100}; HBITMAP m = CreateBitmap(9, 2, 1, 1, rows); HDC d = CreateCompatibleDC(NULL); SelectObject(d, m);
    /* The words are stored low byte first, so 0x80FF is the bytes FF 80 and sets all nine pixels.
       0x0100 is 00 01, whose only set bit belongs to pixel 15, beyond the width, so row 1 reads as
       zeros. */
    fprintf(out, "mono bits row0:"); for (i = 0; i < 9; ++i) fprintf(out, " %d", GetPixel(d, i, 0) != 0);
    fprintf(out, " row1:"); for (i = 0; i < 9; ++i) fprintf(out, " %d", GetPixel(d, i, 1) != 0); fprintf(out, "\n"); DeleteDC(d); }
  { struct { BITMAPINFOHEADER h; RGBQUAD c[2]; } bi; DWORD bits[64]; memset(&bi, 0, sizeof bi); memset(bits, 0xff, sizeof bits);
    /* Five pixels at 24 bpp take 15 bytes, padded to 16, so the three rows use 48 bytes of the
       buffer. */
    bi.h.biSize = 40; bi.h.biWidth = 5; bi.h.biHeight = 3; bi.h.biPlanes = 1; bi.h.biBitCount = 24;
    Bitmap("dibitmap null dc", CreateDIBitmap(NULL, &bi.h, CBM_INIT, bits, (BITMAPINFO*)&bi, DIB_RGB_COLORS));
    Bitmap("dibitmap screen dc", CreateDIBitmap(screen, &bi.h, CBM_INIT, bits, (BITMAPINFO*)&bi, DIB_RGB_COLORS));
    /* Without CBM_INIT no pixels are copied, so the bits and their description can be null. */
    Bitmap("dibitmap colour memory dc", CreateDIBitmap(mem, &bi.h, 0, NULL, NULL, DIB_RGB_COLORS));
  }
  /* DIB sections */
  { struct { BITMAPINFOHEADER h; RGBQUAD c[256]; } bi; void* bits; HBITMAP ds; DIBSECTION dsn; int depth;
    for (depth = 0; depth < 5; ++depth) {
      int depths[] = {32, 8, 16, 24, 1};
      /* Only the first depth, 32 bpp, is top-down, which a negative height requests. The output
         shows how each structure reports the sign. */
      memset(&bi, 0, sizeof bi); bi.h.biSize = 40; bi.h.biWidth = 5; bi.h.biHeight = depth == 0 ? -3 : 3; bi.h.biPlanes = 1;
      /* Two colours are declared at 8 bpp. Zero elsewhere stands for the depth's default, so the
         printed count shows whether GDI fills it in. */
      bi.h.biBitCount = depths[depth]; bi.h.biClrUsed = depths[depth] == 8 ? 2 : 0;
      ds = CreateDIBSection(mem, (BITMAPINFO*)&bi, DIB_RGB_COLORS, &bits, NULL, 0);
      memset(&dsn, 0, sizeof dsn); r = GetObject(ds, sizeof dsn, &dsn);
      /* The same handle is queried as a full DIBSECTION, for its size alone, and as a plain
         BITMAP, and the return values tell how much GDI supplies each time. */
      fprintf(out, "section %d r=%d", depths[depth], r); r = GetObject(ds, 0, NULL); fprintf(out, " size=%d", r); r = GetObject(ds, sizeof(BITMAP), buf);
      /* Even the smallest section, 5 pixels at 1 bpp, has rows of 4 bytes, so the DWORD read at
         the end stays within the first row in memory. */
      fprintf(out, " asbitmap=%d w=%ld h=%ld widthbytes=%ld bpp=%d bits=%d header: size=%lu w=%ld h=%ld bpp=%d compression=%lu image=%lu colors=%lu masks=%lx,%lx,%lx section=%d offset=%lu first=%08lx\n",
              r, dsn.dsBm.bmWidth, dsn.dsBm.bmHeight, dsn.dsBm.bmWidthBytes, dsn.dsBm.bmBitsPixel, dsn.dsBm.bmBits == bits,
              dsn.dsBmih.biSize, dsn.dsBmih.biWidth, dsn.dsBmih.biHeight, dsn.dsBmih.biBitCount, dsn.dsBmih.biCompression,
              dsn.dsBmih.biSizeImage, dsn.dsBmih.biClrUsed, dsn.dsBitfields[0], dsn.dsBitfields[1], dsn.dsBitfields[2],
              dsn.dshSection != 0, dsn.dsOffset, *(DWORD*)bits);
    }
    /* The header still holds the loop's last pass, so depth is the only bad field. The next line
       sets a valid depth again before zeroing the width. */
    bi.h.biBitCount = 0; ds = CreateDIBSection(mem, (BITMAPINFO*)&bi, DIB_RGB_COLORS, &bits, NULL, 0); fprintf(out, "section depth 0 ok=%d\n", ds != 0);
    bi.h.biBitCount = 32; bi.h.biWidth = 0; ds = CreateDIBSection(mem, (BITMAPINFO*)&bi, DIB_RGB_COLORS, &bits, NULL, 0); fprintf(out, "section width 0 ok=%d\n", ds != 0);
    /* RLE8 goes with 8 bpp, so the depth fits the compression and the answer is about compression
       in a section. */
    bi.h.biWidth = 4; bi.h.biCompression = BI_RLE8; bi.h.biBitCount = 8; ds = CreateDIBSection(mem, (BITMAPINFO*)&bi, DIB_RGB_COLORS, &bits, NULL, 0); fprintf(out, "section rle8 ok=%d\n", ds != 0);
  }
  /* palettes */
  { BYTE pal[4 + 4 * 3] = {0}; LOGPALETTE* lpal = (LOGPALETTE*)pal; HPALETTE hp, old; WORD n = 0; PALETTEENTRY e[8];
    /* LOGPALETTE declares a single entry, so the byte buffer provides the room: 4 bytes of header
       and three entries of 4. */
    lpal->palVersion = 0x300; lpal->palNumEntries = 3;
    lpal->palPalEntry[0].peRed = 255; lpal->palPalEntry[1].peGreen = 255; lpal->palPalEntry[2].peBlue = 200;
    hp = CreatePalette(lpal);
    r = GetObject(hp, sizeof n, &n); fprintf(out, "palette r=%d count=%d", r, n); r = GetObject(hp, 0, NULL); fprintf(out, " size=%d", r); r = GetObject(hp, 100, buf); fprintf(out, " large=%d\n", r);
    /* The first call asks only for the number of entries. The second wants five from index 1,
       where two remain, and the third starts past the end. */
    r = GetPaletteEntries(hp, 0, 0, NULL); fprintf(out, "entries count=%d", r); r = GetPaletteEntries(hp, 1, 5, e); fprintf(out, " from 1=%d", r); r = GetPaletteEntries(hp, 5, 1, e); fprintf(out, " from 5=%d\n", r);
    /* No colour matches an entry exactly. Dark blue is 110 away from the blue entry in one
       component and much further from red and green, so the nearest index is 2. */
    r = GetNearestPaletteIndex(hp, RGB(0, 200, 0)); fprintf(out, "nearest green=%d", r); r = GetNearestPaletteIndex(hp, RGB(240, 0, 0)); fprintf(out, " red=%d", r); r = GetNearestPaletteIndex(hp, RGB(0, 0, 90)); fprintf(out, " dark blue=%d\n", r);
    r = GetPaletteEntries(GetStockObject(DEFAULT_PALETTE), 0, 0, NULL); fprintf(out, "default count=%d", r);
    r = SetPaletteEntries(GetStockObject(DEFAULT_PALETTE), 0, 1, lpal->palPalEntry); fprintf(out, " set stock=%d", r);
    /* Only index 2 remains from the starting point, though four entries are asked for. */
    r = SetPaletteEntries(hp, 2, 4, lpal->palPalEntry); fprintf(out, " set 2..=%d\n", r);
    lpal->palNumEntries = 0; r = CreatePalette(lpal) != 0; fprintf(out, "empty palette ok=%d\n", r);
    /* The memory DC has had no palette selected so far, so the one handed back should be the stock
       default. */
    old = SelectPalette(mem, hp, FALSE); r = old == GetStockObject(DEFAULT_PALETTE); fprintf(out, "selectpalette old is default=%d", r);
    /* Palettes are meant to be selected with SelectPalette, and this records what SelectObject
       answers when given one. */
    r = RealizePalette(mem); fprintf(out, " realize=%d", r); r = SelectObject(mem, hp) != 0; fprintf(out, " selectobject=%d\n", r);
  }
  fclose(out);
  return 0;
}
