// The drawing toolbox: plane geometry, colour models, units, text-format records, list numbering,
// record comparisons and page-range texts. Built on the stack wherever one of them is needed.
#pragma once

#include "platform/mfc/Afx.h"
#include "core/DoublePoint.h"
#include "core/ParaFormatCompact.h"
#include "core/ParaFormatUnicodeCompact.h"

// Used by plane geometry, colour models, record comparisons and page ranges.
struct CBezierSegment;
struct CharFormat;
struct FillRecord;
struct GradientStop;
struct ParaFormat;
struct ParagraphStyle;
class CObjectView;
struct tm;

class CDrawUtils {
public:
    CDrawUtils();
    virtual ~CDrawUtils() = default;

    void InitHexTable();
    // Two upper-case hexadecimal digits per byte value, read directly by the picture writers.
    char m_hexTable[256][2];

    // --- Plane geometry ------------------------------------------------------------------------
    // Coordinates are twips unless a method works on doubles. No method keeps state.

    // Angle between two vectors, 0 to pi; 0 when they are equal or either has length 0.
    static double GetVectorAngle(double ax, double ay, double bx, double by);
    // A node whose handles point in opposite directions (or coincide with it) is smooth;
    // symmetric in addition needs handles of exactly equal length.
    static BOOL IsSmoothNode(const POINT& in, const POINT& node, const POINT& out);
    static BOOL IsSymmetricNode(const POINT& in, const POINT& node, const POINT& out);
    // Direction of a - b in radians, y unflipped, with the design's shortened constants.
    static double GetLineAngle(const POINT& a, const POINT& b);
    static double GetDistance(const POINT& a, const POINT& b);
    static double GetDistanceD(const DoublePoint& a, const DoublePoint& b);
    // q - p.
    static DoublePoint SubtractPointsD(const DoublePoint& p, const DoublePoint& q);
    static DoublePoint DividePointD(const DoublePoint& p, int n);
    // Intersection of the infinite lines p1p2 and p3p4; FALSE (out untouched) when parallel.
    static BOOL IntersectLinesD(const DoublePoint& p1, const DoublePoint& p2, const DoublePoint& p3,
                                const DoublePoint& p4, DoublePoint& out);
    // TRUE when the segments cross, end points included; out is written whenever the lines
    // are not parallel, even when the segments miss each other.
    static BOOL IntersectSegments(const POINT& p1, const POINT& p2, const POINT& p3, const POINT& p4,
                                  POINT& out);
    static BOOL SegmentsCross(const POINT& p1, const POINT& p2, const POINT& p3, const POINT& p4);
    // The cubic at t whatever the segment's kind, rounded with Round.
    static CPoint GetBezierPoint(const CBezierSegment& segment, double t);
    // Nearest integer; exact halves go toward zero (2.5 gives 2, -2.5 gives -2).
    static int Round(double x);
    static CPoint RoundPoint(double x, double y);
    // Moves p by MulDiv(p - origin, n, d) per axis: n is the change of extent, d the old extent.
    static CPoint ScalePoint(const POINT& p, int originX, int originY, int nx, int ny, int dx, int dy);
    static void ScalePoints(POINT* points, int count, int originX, int originY, int nx, int ny, int dx,
                            int dy);
    // Scales about the origin by the factor, truncating toward zero.
    static void ScalePointsD(POINT* points, int count, double factor, int originX, int originY);

    // --- Colour models -------------------------------------------------------------------------
    // CMYK takes the whole common part of the inverted channels as black. Packed CMYK holds
    // percentages 0 to 100: cyan in the low byte, then magenta, yellow, black.

    static DWORD RGBToCMYK(COLORREF colour);
    static void RGBToCMYK(DWORD& cmyk, COLORREF colour);
    // Bytes 0 to 255 in the order cyan, magenta, yellow, black.
    static void RGBToCMYKBytes(BYTE cmyk[4], BYTE red, BYTE green, BYTE blue);
    // Fractions 0 to 1 in the order cyan, magenta, yellow, black.
    static void RGBToCMYKD(double cmyk[4], COLORREF colour);
    static void StopColorToCMYKD(double cmyk[4], GradientStop stop);
    static void FillColorToCMYKD(double cmyk[4], GradientStop stop);   // the same
    // Channels that come out negative become 0.
    static COLORREF CMYKToRGB(DWORD cmyk);
    // Makes the record the default multicolour gradient (red, green, blue) with a new stop block.
    // A block the record held before is not freed: the record may be a copy sharing it.
    static void InitGradientFill(FillRecord& fill);

    // --- Units, text conversion and linked files --------------------------------------------
    // Twips are 20 to the point. Page points have y growing up from the page's bottom edge.

    // ((x - left - shift) * 72 / 1440, (pageHeight - (y - top)) * 72 / 1440).
    static DoublePoint& TwipsToPagePoint(DoublePoint& out, int x, int y, int pageHeight, int left, int shift,
                                         int top);
    // The same for an array, with the factor written as 0.05.
    static void TwipsToPointsArray(DoublePoint* out, const POINT* points, int count, int pageHeight, int left,
                                   int shift, int top);
    // A move in points, y negated.
    static DoublePoint& TwipsToPoints(DoublePoint& out, int x, int y);
    // Whole points, truncated toward zero.
    static double TwipsToPointsInt(int twips);
    static POINT& PointsToTwips(POINT& out, double x, double y, int pageHeight);
    static void PointsToTwipsArray(const POINT* points, DoublePoint* out, int count, int pageHeight);

    // Code page 1252 and UTF-16. Each converts n characters into at most n and clears the
    // target up to and including position n, so the target needs n + 1 places.
    static int ToWide(WCHAR* target, const char* source, int n);
    static int ToNarrow(char* target, const WCHAR* source, int n);
    // Paragraph ends are single carriage returns; plain-text files want CR LF.
    static void WriteTextCRLF(CArchive& ar, const CString& text);

    static void ExtrudeBlockToUnicode(struct ExtrudeParameterBlockUnicode& out,
                                      const struct ExtrudeParameterBlock& in);
    static void ExtrudeBlockFromUnicode(struct ExtrudeParameterBlock& out,
                                        const struct ExtrudeParameterBlockUnicode& in);
    // The names the extrude effect's code uses.
    static void ExtrudeParamsToWide(struct ExtrudeParameterBlockUnicode& out,
                                    const struct ExtrudeParameterBlock& in)
    {
        ExtrudeBlockToUnicode(out, in);
    }
    static void ExtrudeParamsFromWide(struct ExtrudeParameterBlock& out,
                                      const struct ExtrudeParameterBlockUnicode& in)
    {
        ExtrudeBlockFromUnicode(out, in);
    }

    // Finds a linked file that has moved: the stored path, then its file name in the folder of
    // the document being read (a document moved with its pictures), then in the program folder's
    // "\Drawing Samples\Links". Nowhere else: a name from a document file is not looked up on
    // the search path. resolved is left alone when nothing is found.
    static BOOL ResolveLinkedFile(CString storedPath, CString& resolved);
    // The folder ResolveLinkedFile looks in first; the document sets it while it reads a file.
    static void SetLinkedDocumentFolder(const CString& folder);
    static CString GetLinkedDocumentFolder();

    // --- Text format records and their file forms -------------------------------------------
    // Each conversion fills every field of its target from the source. Forms that lack a field
    // give it the default of a record made from them.

    static void CharFormatToUnicode(struct CharFormatUnicode& out, const CharFormat& in);
    static void CharFormatFromUnicode(CharFormat& out, const struct CharFormatUnicode& in);
    static void CharFormatToCompact(struct CharFormatCompact& out, const CharFormat& in);
    static void CharFormatFromCompact(CharFormat& out, const struct CharFormatCompact& in);
    static void CharFormatToUnicodeCompact(struct CharFormatUnicodeCompact& out, const CharFormat& in);
    static void CharFormatFromUnicodeCompact(CharFormat& out, const struct CharFormatUnicodeCompact& in);
    static void ParaFormatToCompact(ParaFormatCompact& out, const ParaFormat& in);
    static void ParaFormatFromCompact(ParaFormat& out, const ParaFormatCompact& in);
    static void ParaFormatToUnicodeCompact(ParaFormatUnicodeCompact& out, const ParaFormat& in);
    static void ParaFormatFromUnicodeCompact(ParaFormat& out, const ParaFormatUnicodeCompact& in);
    static void ParaFormatToUnicode(struct ParaFormatUnicode& out, const ParaFormat& in);
    static void ParaFormatFromUnicode(ParaFormat& out, const struct ParaFormatUnicode& in);
    static void ParaStyleToUnicode(struct ParagraphStyleUnicode& out, const ParagraphStyle& in);
    static void ParaStyleFromUnicode(ParagraphStyle& out, const struct ParagraphStyleUnicode& in);
    // The artistic text's code passes the run first.
    static void CharFormatToUnicode(const CharFormat& in, struct CharFormatUnicode& out)
    {
        CharFormatToUnicode(out, in);
    }
    static void CharFormatToCompact(const CharFormat& in, struct CharFormatCompact& out)
    {
        CharFormatToCompact(out, in);
    }
    static void CharFormatToUnicodeCompact(const CharFormat& in, struct CharFormatUnicodeCompact& out)
    {
        CharFormatToUnicodeCompact(out, in);
    }

    // The version-200 stream form of a paragraph, field by field. The readers raise the
    // archive's error for texts longer than their fields and for more than 32 tab stops.
    static void WriteParaFormat(CArchive& ar, const ParaFormat& para);
    static void ReadParaFormat(CArchive& ar, ParaFormat& para);
    static void WriteParaFormatUnicode(CArchive& ar, const struct ParaFormatUnicode& para);
    static void ReadParaFormatUnicode(CArchive& ar, struct ParaFormatUnicode& para);

    // Stores or loads the run list, then the paragraph list, of a story (shortCounts TRUE) or
    // a text block, in the forms of the document's format version and style form (unicodeForm
    // is the style-form word, 1 for Unicode). Loading allocates one record per entry; the lists
    // own them.
    static void SerializeFormatLists(int formatVersion, BOOL unicodeForm, CArchive& ar, CPtrArray& charFormats,
                                     CPtrArray& paraFormats, BOOL shortCounts);
    // The run list alone in the same forms, for artistic text: a 16-bit count up to version 150,
    // a 32-bit count after it.
    static void SerializeCharFormatList(int formatVersion, BOOL unicodeForm, CArchive& ar, CPtrArray& charFormats);

    static BOOL IsSameBulletFormat(const struct BulletFormat& a, const struct BulletFormat& b);
    // The remembered tab set is the one a text exporter last wrote.
    static BOOL IsSameTabStops(WORD tabCount, const WORD* tabKinds, const LONG* tabStops, const ParaFormat& para);
    // Illustrator's paragraph alignment: 2 gives 1, 4 gives 2, 8 gives 3, 16 gives 4, else 0.
    static int GetAlignmentIndex(WORD alignment);
    static int GetSegmentTypeIndex(WORD alignment) { return GetAlignmentIndex(alignment); }

    // --- List numbering texts ----------------------------------------------------------------
    // Styles 0 to 4: decimal, lower and upper letters, lower and upper roman numerals. Indexes
    // are 0-based; the texts before and after the number are the caller's.

    static CString GetNumberingText(const struct BulletFormat& bullet, int index);
    static CString GetNumberingTextByStyle(WORD style, int index);
    static CString GetNumberingMaxText(const struct BulletFormat& bullet);
    static int ParseNumberingText(const struct BulletFormat& bullet, LPCSTR text);
    static int ParseNumberingTextByStyle(WORD style, LPCSTR text);
    static void GetNumberingRange(int& lowest, int& highest, WORD style);
    // The display name the dialogs list; a style not in the table gives the first entry's.
    static CString GetNumberingStyleName(const struct BulletFormat& bullet);

    // --- Record comparisons, fill copies and gradient geometry ------------------------------

    // Equality for merging runs and paragraphs. Style names and their values are compared only
    // when either record has a style; masks and lengths never are.
    static BOOL IsSameCharFormat(const CharFormat& a, const CharFormat& b);
    static BOOL IsSameParaFormat(const ParaFormat& a, const ParaFormat& b);
    static BOOL IsSameParaStyle(const ParagraphStyle& a, const ParagraphStyle& b);
    static BOOL IsSameStop(const GradientStop& a, const GradientStop& b);
    // Multicolour gradients only: records without stop blocks are never the same.
    static BOOL IsSameGradient(const FillRecord& a, const FillRecord& b);
    // Gradients that export as smooth shadings: linear, centre linear, radial and multicolour.
    static BOOL IsSmoothGradient(const FillRecord& fill, CObjectView* view = nullptr);
    // Copies the record; a multicolour gradient gets its own stop block (returns 1 then). A block
    // the destination owned is freed first.
    static int CopyFill(FillRecord& destination, const FillRecord& source);
    // The two-colour gradient between the first and last stops, linear or radial by the block's
    // shape. The destination owns no block afterwards.
    static void MultiToTwoColorFill(FillRecord& destination, const FillRecord& source);
    // The two-colour gradient that looks most like the multicolour one: it runs from the first
    // stop's colour to the last one's in the same direction (the two kinds measure their angles
    // a quarter turn apart, and a two-colour gradient starts from its second colour).
    static void MultiToClosestTwoColorFill(FillRecord& destination, const FillRecord& source);
    static COLORREF StopColorToRGB(GradientStop stop);
    // Origin, length and direction of a linear gradient laid across the rectangle.
    static void GetLinearGradientAxis(int left, int top, int right, int bottom, int angle,
                                      const FillRecord& fill, POINT& origin, int& length,
                                      int& outAngle);
    static void CalcGradientVector(int left, int top, int right, int bottom, int angle,
                                   const FillRecord& fill, POINT& origin, int& length, int& outAngle)
    {
        GetLinearGradientAxis(left, top, right, bottom, angle, fill, origin, length, outAngle);
    }
    // TRUE when (x, y) lies in the band around a segment of the polyline. bandSize is 4 x 4
    // device pixels in document units (the view's ClientToDocSize); each half-width is at least
    // minHalfWidth.
    static BOOL IsPointNearPolyline(int x, int y, const POINT* points, int count, int minHalfWidth,
                                    const SIZE& bandSize);

    // --- Page-range texts and the date text -------------------------------------------------
    // Page flags: one per page, index page - 1, 1 for a chosen page.

    // Sets the flags of the pages 1 to pageCount that a text such as "1-3,5 8" names, growing
    // the array as far as the highest page set; flags already set stay set, other numbers are
    // ignored.
    static void ParsePageRange(LPCSTR text, CDWordArray& flags, int pageCount);
    // The shortest text of that form, "" when no page is chosen.
    static CString FormatPageRange(const CDWordArray& flags);
    // Local date and time as "month/day/year, hour:minute" without leading zeros.
    static CString GetDateText();
    static CString GetCurrentDateText() { return GetDateText(); }
    static CString FormatDateText(const struct tm& local);
};
