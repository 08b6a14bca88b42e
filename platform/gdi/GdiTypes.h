// GDI handles, records and constants, as the program's drawing code uses them.
#pragma once

#include <type_traits>

#include "platform/win/WinTypes.h"

// Handles point at the layer's own objects (GdiObject.h, DeviceContext.h); each kind is its own
// type so that overloads can tell them apart, and every one converts to HGDIOBJ.
struct GdiObject;
// The kinds are only declared, so code including just this header can store and pass handles but
// cannot look inside the objects.
struct GdiPen;
struct GdiBrush;
struct GdiFont;
struct GdiBitmap;
struct GdiRegion;
struct GdiPalette;
struct GdiDC;
// The common handle. Where GdiObject.h is included, a typed handle converts to it as derived to
// base; elsewhere that relation is unknown and GdiHandle does the conversion.
typedef GdiObject* HGDIOBJ;
typedef GdiPen* HPEN;
typedef GdiBrush* HBRUSH;
typedef GdiFont* HFONT;
typedef GdiBitmap* HBITMAP;
typedef GdiRegion* HRGN;
typedef GdiPalette* HPALETTE;
typedef GdiDC* HDC;

// A typed handle as HGDIOBJ, also in code that sees only these declarations: each object kind
// derives from GdiObject alone, so a handle's address is its base's.
template <typename T> struct GdiIsObjectKind : std::false_type {};
// A new object kind needs a line here before GdiHandle will take it. GdiDC is not listed, so
// passing an HDC to GdiHandle does not compile.
template <> struct GdiIsObjectKind<GdiPen> : std::true_type {};
template <> struct GdiIsObjectKind<GdiBrush> : std::true_type {};
template <> struct GdiIsObjectKind<GdiFont> : std::true_type {};
template <> struct GdiIsObjectKind<GdiBitmap> : std::true_type {};
template <> struct GdiIsObjectKind<GdiRegion> : std::true_type {};
template <> struct GdiIsObjectKind<GdiPalette> : std::true_type {};
template <typename T, typename = std::enable_if_t<GdiIsObjectKind<T>::value>>
inline HGDIOBJ GdiHandle(T* object)
{
    // A static_cast would need the complete types. Reinterpreting the address is right only as
    // long as GdiObject is the sole base and sits at the start of the object; a second base placed
    // before it would break this.
    return reinterpret_cast<HGDIOBJ>(object);
}

// RGB colours leave the top byte 0, so this value cannot be mistaken for one.
#define CLR_INVALID 0xFFFFFFFFu
#define GDI_ERROR 0xFFFFFFFFu
// Widened through intptr_t so that all bits are set in a 64-bit pointer too. It is not NULL, so a
// test for NULL does not catch it.
#define HGDI_ERROR (reinterpret_cast<HGDIOBJ>(static_cast<intptr_t>(-1)))

// Object kinds (GetObjectType).
#define OBJ_PEN 1
// These values are kept in GdiObject::objectType and decide which type a handle is cast to, so a
// wrong one leads to a wrong cast.
#define OBJ_BRUSH 2
#define OBJ_DC 3
#define OBJ_PAL 5
#define OBJ_FONT 6
#define OBJ_BITMAP 7
#define OBJ_REGION 8
// The only DC kind into which SelectObject puts a bitmap.
#define OBJ_MEMDC 10
// Extended pens are GdiPen objects too, but GdiCast compares the exact kind: asking for OBJ_PEN
// refuses one of these.
#define OBJ_EXTPEN 11

// Mapping modes.
#define MM_TEXT 1
#define MM_LOMETRIC 2
#define MM_HIMETRIC 3
#define MM_LOENGLISH 4
#define MM_HIENGLISH 5
#define MM_TWIPS 6
#define MM_ISOTROPIC 7
#define MM_ANISOTROPIC 8

// Binary raster operations (SetROP2).
#define R2_BLACK 1
// Each code less 1 is a truth table, with bit 2 * pen + destination holding the result. R2_COPYPEN
// is 13 - 1 = 12, binary 1100: set where the pen bit is 1, whatever the destination.
#define R2_NOTMERGEPEN 2
#define R2_MASKNOTPEN 3
#define R2_NOTCOPYPEN 4
#define R2_MASKPENNOT 5
#define R2_NOT 6
#define R2_XORPEN 7
#define R2_NOTMASKPEN 8
#define R2_MASKPEN 9
#define R2_NOTXORPEN 10
#define R2_NOP 11
#define R2_MERGENOTPEN 12
#define R2_COPYPEN 13
#define R2_MERGEPENNOT 14
#define R2_MERGEPEN 15
#define R2_WHITE 16

// Ternary raster operations (BitBlt, PatBlt, StretchBlt).
#define SRCCOPY 0x00CC0020u
// Bits 16 to 23 are the truth table, with bit 4 * pattern + 2 * source + destination holding the
// result. SRCCOPY has 0xCC, binary 11001100, set where the source is 1; PATCOPY has 0xF0, set
// where the pattern is 1.
#define SRCPAINT 0x00EE0086u
#define SRCAND 0x008800C6u
#define SRCINVERT 0x00660046u
#define SRCERASE 0x00440328u
#define NOTSRCCOPY 0x00330008u
#define NOTSRCERASE 0x001100A6u
#define MERGECOPY 0x00C000CAu
#define MERGEPAINT 0x00BB0226u
#define PATCOPY 0x00F00021u
#define PATPAINT 0x00FB0A09u
#define PATINVERT 0x005A0049u
#define DSTINVERT 0x00550009u
#define BLACKNESS 0x00000042u
#define WHITENESS 0x00FF0062u

// Background modes, fill modes, stretch modes, arc directions.
#define TRANSPARENT 1
#define OPAQUE 2
// Values repeat from group to group, as with TRANSPARENT, ALTERNATE and BLACKONWHITE, so the
// compiler will not notice a mode passed to the wrong function.
#define ALTERNATE 1
#define WINDING 2
#define BLACKONWHITE 1
#define WHITEONBLACK 2
#define COLORONCOLOR 3
#define HALFTONE 4
#define STRETCH_ANDSCANS BLACKONWHITE
#define STRETCH_ORSCANS WHITEONBLACK
#define STRETCH_DELETESCANS COLORONCOLOR
#define STRETCH_HALFTONE HALFTONE
#define AD_COUNTERCLOCKWISE 1
#define AD_CLOCKWISE 2

// Pens.
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
// The last style CreatePen keeps; the two after it need ExtCreatePen.
#define PS_INSIDEFRAME 6
#define PS_USERSTYLE 7
#define PS_ALTERNATE 8
// An extended style word has the kind in bits 0 to 3, the cap in 8 to 11, the join in 12 to 15 and
// the type in 16 to 19. PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_DASH is 0x10201, and the four masks
// take it apart again.
#define PS_STYLE_MASK 0x0000000F
// Round cap, round join and cosmetic are all 0, so they can be recognised only by masking and
// comparing, not by testing a bit.
#define PS_ENDCAP_ROUND 0x00000000
#define PS_ENDCAP_SQUARE 0x00000100
#define PS_ENDCAP_FLAT 0x00000200
#define PS_ENDCAP_MASK 0x00000F00
#define PS_JOIN_ROUND 0x00000000
#define PS_JOIN_BEVEL 0x00001000
#define PS_JOIN_MITER 0x00002000
#define PS_JOIN_MASK 0x0000F000
#define PS_COSMETIC 0x00000000
#define PS_GEOMETRIC 0x00010000
#define PS_TYPE_MASK 0x000F0000

// Brushes.
#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define BS_HATCHED 2
#define BS_PATTERN 3
// In a LOGBRUSH this style has a global memory handle in lbHatch, while BS_DIBPATTERNPT has the
// address of the packed DIB itself.
#define BS_DIBPATTERN 5
#define BS_DIBPATTERNPT 6
#define BS_PATTERN8X8 7
#define BS_DIBPATTERN8X8 8
#define HS_HORIZONTAL 0
#define HS_VERTICAL 1
#define HS_FDIAGONAL 2
#define HS_BDIAGONAL 3
#define HS_CROSS 4
#define HS_DIAGCROSS 5
#define DIB_RGB_COLORS 0
#define DIB_PAL_COLORS 1

// Stock objects.
#define WHITE_BRUSH 0
// These values index the table of stock objects directly. Index 9 is unused.
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define DEFAULT_PALETTE 15
#define SYSTEM_FIXED_FONT 16
#define DEFAULT_GUI_FONT 17
#define DC_BRUSH 18
// Must stay the highest stock index, as the size of the table is worked out from it.
#define DC_PEN 19

// Regions.
#define ERROR 0
// These four are results of region calls; the RGN_ values below are combine modes, which reuse the
// same small numbers.
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3
#define RGN_AND 1
#define RGN_OR 2
#define RGN_XOR 3
#define RGN_DIFF 4
#define RGN_COPY 5

// Text alignment, ExtTextOut and DrawText options.
#define TA_NOUPDATECP 0
#define TA_UPDATECP 1
#define TA_LEFT 0
#define TA_RIGHT 2
// Contains the TA_RIGHT bit, as TA_BASELINE contains TA_BOTTOM. Mask with TA_CENTER or TA_BASELINE
// and compare; a plain test for TA_RIGHT is also true for centred text.
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
#define TA_BASELINE 24
#define TA_RTLREADING 256
#define ETO_OPAQUE 0x0002
#define ETO_CLIPPED 0x0004
#define ETO_GLYPH_INDEX 0x0010
#define DT_TOP 0x00000000
#define DT_LEFT 0x00000000
#define DT_CENTER 0x00000001
#define DT_RIGHT 0x00000002
#define DT_VCENTER 0x00000004
#define DT_BOTTOM 0x00000008
#define DT_WORDBREAK 0x00000010
#define DT_SINGLELINE 0x00000020
#define DT_EXPANDTABS 0x00000040
#define DT_TABSTOP 0x00000080
#define DT_NOCLIP 0x00000100
#define DT_EXTERNALLEADING 0x00000200
#define DT_CALCRECT 0x00000400
#define DT_NOPREFIX 0x00000800
#define DT_END_ELLIPSIS 0x00008000
#define DT_PATH_ELLIPSIS 0x00004000
#define DT_MODIFYSTRING 0x00010000
#define DT_WORD_ELLIPSIS 0x00040000

// Device capabilities.
#define DRIVERVERSION 0
#define TECHNOLOGY 2
#define HORZSIZE 4
#define VERTSIZE 6
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define NUMBRUSHES 16
#define NUMPENS 18
#define NUMFONTS 22
#define NUMCOLORS 24
#define RASTERCAPS 38
#define ASPECTX 40
#define ASPECTY 42
#define ASPECTXY 44
#define LOGPIXELSX 88
#define LOGPIXELSY 90
#define SIZEPALETTE 104
#define NUMRESERVED 106
#define COLORRES 108
#define PHYSICALWIDTH 110
#define PHYSICALHEIGHT 111
#define PHYSICALOFFSETX 112
#define PHYSICALOFFSETY 113
// Answers to TECHNOLOGY, unrelated to the DrawText options with the same prefix: DT_RASDISPLAY and
// DT_CENTER are both 1.
#define DT_PLOTTER 0
#define DT_RASDISPLAY 1
#define DT_RASPRINTER 2
// Bits of the RASTERCAPS answer, to be tested one by one.
#define RC_BITBLT 0x0001
#define RC_BANDING 0x0002
#define RC_SCALING 0x0004
#define RC_BITMAP64 0x0008
#define RC_DI_BITMAP 0x0080
#define RC_PALETTE 0x0100
#define RC_DIBTODEV 0x0200
#define RC_BIGFONT 0x0400
#define RC_STRETCHBLT 0x0800
#define RC_FLOODFILL 0x1000
#define RC_STRETCHDIB 0x2000

// Fonts.
#define LF_FACESIZE 32
#define LF_FULLFACESIZE 64
#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_BOLD 700
#define FW_HEAVY 900
#define SHIFTJIS_CHARSET 128
#define OEM_CHARSET 255
#define OUT_DEFAULT_PRECIS 0
#define OUT_STROKE_PRECIS 3
#define OUT_TT_PRECIS 4
#define OUT_TT_ONLY_PRECIS 7
#define CLIP_DEFAULT_PRECIS 0
#define CLIP_STROKE_PRECIS 2
#define DEFAULT_QUALITY 0
#define DRAFT_QUALITY 1
#define PROOF_QUALITY 2
#define NONANTIALIASED_QUALITY 3
#define ANTIALIASED_QUALITY 4
#define DEFAULT_PITCH 0
// Pitch fills the low bits and family the high four of one byte, so VARIABLE_PITCH | FF_SWISS is
// 0x22.
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
#define FF_DONTCARE 0x00
#define FF_ROMAN 0x10
#define FF_SWISS 0x20
#define FF_MODERN 0x30
#define FF_SCRIPT 0x40
#define FF_DECORATIVE 0x50
// In GDI this bit is set for a font whose pitch is variable, the reverse of its name.
#define TMPF_FIXED_PITCH 0x01
#define TMPF_VECTOR 0x02
#define TMPF_TRUETYPE 0x04
#define TMPF_DEVICE 0x08
#define TRUETYPE_FONTTYPE 0x0004
#define NTM_ITALIC 0x00000001
#define NTM_BOLD 0x00000020
#define NTM_REGULAR 0x00000040
#define DEVICE_FONTTYPE 0x0002
#define RASTER_FONTTYPE 0x0001
#define GGO_METRICS 0
#define GGO_BITMAP 1
#define GGO_NATIVE 2
#define GGO_BEZIER 3
// A flag added to one of the GGO_ formats, as is GGO_UNHINTED; take both out before comparing the
// format.
#define GGO_GLYPH_INDEX 0x0080
#define GGO_UNHINTED 0x0100
#define GGO_GRAY2_BITMAP 4
#define GGO_GRAY4_BITMAP 5
#define GGO_GRAY8_BITMAP 6
#define TT_POLYGON_TYPE 24
#define TT_PRIM_LINE 1
#define TT_PRIM_QSPLINE 2
#define TT_PRIM_CSPLINE 3

// The sign of lfHeight matters: positive is a cell height, negative a character height. The face
// name has room for 31 characters and its ending zero.
struct LOGFONT {
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    CHAR lfFaceName[LF_FACESIZE];
};
typedef LOGFONT LOGFONTA;
typedef LOGFONT* LPLOGFONT;

struct TEXTMETRIC {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
};
typedef TEXTMETRIC* LPTEXTMETRIC;

struct PANOSE {
    BYTE bFamilyType;
    BYTE bSerifStyle;
    BYTE bWeight;
    BYTE bProportion;
    BYTE bContrast;
    BYTE bStrokeVariation;
    BYTE bArmStyle;
    BYTE bLetterform;
    BYTE bMidline;
    BYTE bXHeight;
};

// The face, style and full names are held as offsets from the start of the record, as GDI
// does, pointing into the caller's buffer behind the fixed part.
struct OUTLINETEXTMETRIC {
    UINT otmSize;
    TEXTMETRIC otmTextMetrics;
    BYTE otmFiller;
    PANOSE otmPanoseNumber;
    UINT otmfsSelection;
    UINT otmfsType;
    int otmsCharSlopeRise;
    int otmsCharSlopeRun;
    int otmItalicAngle;
    UINT otmEMSquare;
    int otmAscent;
    int otmDescent;
    UINT otmLineGap;
    UINT otmsCapEmHeight;
    UINT otmsXHeight;
    RECT otmrcFontBox;
    int otmMacAscent;
    int otmMacDescent;
    UINT otmMacLineGap;
    UINT otmusMinimumPPEM;
    POINT otmptSubscriptSize;
    POINT otmptSubscriptOffset;
    POINT otmptSuperscriptSize;
    POINT otmptSuperscriptOffset;
    UINT otmsStrikeoutSize;
    int otmsStrikeoutPosition;
    int otmsUnderscoreSize;
    int otmsUnderscorePosition;
    uintptr_t otmpFamilyName;
    uintptr_t otmpFaceName;
    uintptr_t otmpStyleName;
    uintptr_t otmpFullName;
};
typedef OUTLINETEXTMETRIC* LPOUTLINETEXTMETRIC;

// The advance is A + B + C. A and C may be negative where a glyph reaches outside its cell: -1 + 8
// + 1 moves on by 8.
struct ABC {
    int abcA;
    UINT abcB;
    int abcC;
};
typedef ABC* LPABC;

struct KERNINGPAIR {
    WORD wFirst;
    WORD wSecond;
    int iKernAmount;
};
typedef KERNINGPAIR* LPKERNINGPAIR;

struct GLYPHMETRICS {
    UINT gmBlackBoxX;
    UINT gmBlackBoxY;
    POINT gmptGlyphOrigin;
    SHORT gmCellIncX;
    SHORT gmCellIncY;
};
typedef GLYPHMETRICS* LPGLYPHMETRICS;

// A 16.16 number, value + fract / 65536, with the fraction always added: 1.5 is value 1 and fract
// 0x8000, -0.5 is value -1 and fract 0x8000.
struct FIXED {
    WORD fract;
    SHORT value;
};

struct MAT2 {
    FIXED eM11;
    FIXED eM12;
    FIXED eM21;
    FIXED eM22;
};

struct POINTFX {
    FIXED x;
    FIXED y;
};

// GGO_NATIVE buffers: per contour a header, then curve records, packed as GDI packs them.
struct TTPOLYGONHEADER {
    // Counts the header and the curve records after it, so adding it to the header's address leads
    // to the next contour.
    DWORD cb;
    DWORD dwType;
    POINTFX pfxStart;
};

struct TTPOLYCURVE {
    WORD wType;
    WORD cpfx;
    // Really cpfx points long. The next record follows the last point: three points take 4 + 3 * 8
    // = 28 bytes, so sizeof must not be used to step on.
    POINTFX apfx[1];
};

// Starts with the fields of TEXTMETRIC in the same order, so that its beginning can be read as
// one; keep the two in step.
struct NEWTEXTMETRIC {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
    DWORD ntmFlags;
    UINT ntmSizeEM;
    UINT ntmCellHeight;
    UINT ntmAvgWidth;
};

struct ENUMLOGFONT {
    // Stays first, so that a pointer to the record is also a pointer to its LOGFONT, the type
    // FONTENUMPROC receives.
    LOGFONT elfLogFont;
    CHAR elfFullName[LF_FULLFACESIZE];
    CHAR elfStyle[LF_FACESIZE];
};

// What the extended enumeration reports: the face for one of its character sets, with the
// script that character set writes.
struct ENUMLOGFONTEX {
    LOGFONT elfLogFont;
    CHAR elfFullName[LF_FULLFACESIZE];
    CHAR elfStyle[LF_FACESIZE];
    CHAR elfScript[LF_FACESIZE];
};

typedef int (*FONTENUMPROC)(const LOGFONT* logFont, const TEXTMETRIC* metrics, DWORD fontType, LPARAM data);

// Pens and brushes.
struct LOGPEN {
    UINT lopnStyle;
    POINT lopnWidth;
    COLORREF lopnColor;
};

struct LOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    ULONG_PTR lbHatch;   // hatch style, or a pattern bitmap's handle or packed DIB
};

struct EXTLOGPEN {
    DWORD elpPenStyle;
    DWORD elpWidth;
    UINT elpBrushStyle;
    COLORREF elpColor;
    ULONG_PTR elpHatch;
    DWORD elpNumEntries;
    // Stands for elpNumEntries values; with none, the record ends before this field.
    DWORD elpStyleEntry[1];
};

// Bitmaps and device-independent bitmaps.
#define BI_RGB 0
#define BI_RLE8 1
#define BI_RLE4 2
#define BI_BITFIELDS 3
#define CBM_INIT 0x04

struct BITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;
};
typedef BITMAP* LPBITMAP;

#pragma pack(push, 1)
// Blue comes first, as DIB colour tables store it, the reverse of PALETTEENTRY; the two cannot be
// copied over each other. The packing set above fixes the layouts up to BITMAPFILEHEADER to their
// stored form.
struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

struct RGBTRIPLE {
    BYTE rgbtBlue;
    BYTE rgbtGreen;
    BYTE rgbtRed;
};

struct BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    // Positive for rows stored bottom up, negative for top down.
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};
typedef BITMAPINFOHEADER* LPBITMAPINFOHEADER;

struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};
typedef BITMAPINFO* LPBITMAPINFO;

// 14 bytes when packed. With normal alignment bfSize would move from offset 2 to 4 and no longer
// match a bitmap file.
struct BITMAPFILEHEADER {
    WORD bfType;
    DWORD bfSize;
    WORD bfReserved1;
    WORD bfReserved2;
    DWORD bfOffBits;
};
#pragma pack(pop)

struct DIBSECTION {
    BITMAP dsBm;
    BITMAPINFOHEADER dsBmih;
    DWORD dsBitfields[3];
    HANDLE dshSection;
    DWORD dsOffset;
};

// Palettes.
#define PC_RESERVED 0x01
#define PC_EXPLICIT 0x02
#define PC_NOCOLLAPSE 0x04

struct PALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};
typedef PALETTEENTRY* LPPALETTEENTRY;

// A header for a longer block: 256 entries need 4 + 256 * 4 = 1028 bytes, all provided by whoever
// fills it in.
struct LOGPALETTE {
    WORD palVersion;
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[1];
};
typedef LOGPALETTE* LPLOGPALETTE;

// Paths (GetPath point types).
#define PT_CLOSEFIGURE 0x01
// PT_CLOSEFIGURE may be added to a line or Bezier point, so take it out first. Then compare whole
// values, since PT_MOVETO, 6, contains the bits of both PT_LINETO and PT_BEZIERTO.
#define PT_LINETO 0x02
#define PT_BEZIERTO 0x04
#define PT_MOVETO 0x06

// Region data (GetRegionData).
#define RDH_RECTANGLES 1

struct RGNDATAHEADER {
    DWORD dwSize;
    DWORD iType;
    DWORD nCount;
    DWORD nRgnSize;
    RECT rcBound;
};

struct RGNDATA {
    RGNDATAHEADER rdh;
    // The start of the nCount rectangles, which run on past the declared size.
    char Buffer[1];
};
typedef RGNDATA* LPRGNDATA;
