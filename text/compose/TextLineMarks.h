// What every text class draws or writes beside a line's characters, given the numbers the
// class measured: the bullet or item number of a list paragraph, underline and strike-out
// segments, and the mark of a space. Text frames and text blocks lay their lines out in their
// own ways but share these, so that their marks look and export alike.
#pragma once

#include "platform/gdi/GdiTypes.h"
#include "platform/mfc/Afx.h"

class CDC;
class CExportContext;
class CFont;
class CObjectView;
struct BulletFormat;
struct CharFormat;
struct DecorationLine;
struct ExportTextRun;
struct ParaFormat;

class CTextLineMarks {
public:
    // The bullet character of a bulleted paragraph, or the numbered item's prefix, number and
    // suffix; empty for a paragraph that is no list.
    static CString BulletText(const ParaFormat& para, LONG listNumber);
    // Decoration pens are a fifth of the line's descent, within a least and a largest width.
    static LONG DecorationWidth(LONG lineDescent, LONG largest);

    // The bullet's font selected, no character extra and the list colour, for the scope's life;
    // then the DC's font and colour come back and the character extra becomes restoreExtra.
    class BulletFontScope {
    public:
        BulletFontScope(CDC* pDC, const BulletFormat& bullet, const LOGFONT& log, int restoreExtra);
        ~BulletFontScope();
        BulletFontScope(const BulletFontScope&) = delete;
        BulletFontScope& operator=(const BulletFontScope&) = delete;

        TEXTMETRIC metrics = {};

    private:
        CDC* m_pDC;
        int m_restoreExtra;
        CFont* m_pFont;
        CFont* m_pOldFont = nullptr;
        COLORREF m_oldColour = 0;
    };

    // The text in the bullet's font and colour, no character extra, its top-left at (x, y less
    // what the font metrics give: see TopOffset); the DC's font and colour come back and the
    // character extra becomes restoreExtra.
    enum class BulletTop { kAscent, kLeadingAndAscent };
    static void DrawBulletText(CDC* pDC, const BulletFormat& bullet, const LOGFONT& font, const CString& text, int x,
                               int baselineY, BulletTop top, int restoreExtra);
    // The run a glyph writer writes a bullet's characters in: the bullet font and colour.
    static CharFormat BulletGlyphFormat(const LOGFONT& font, COLORREF colour);
    // Each character of the text as glyph outlines from (x, y), advancing by its measured width
    // in the bullet font; the DC's font, colour and character extra come back.
    static void WriteBulletGlyphs(CObjectView* pView, CDC* pDC, const BulletFormat& bullet, const LOGFONT& font,
                                  const CString& text, int x, int y, int cx, int cy, double angle);
    // A queued bullet item for the export writers.
    static ExportTextRun MakeBulletItem(const CString& text, const LOGFONT& font, COLORREF colour, CPoint origin,
                                        LONG descent, CPoint centre, double angle);

    // A decoration line from (x1, y) to (x2, y) queued in the export: Illustrator and EPS text
    // turn it with the text object (the export's pivot and angle), outlines and PDF about the
    // object's centre by the angle given. Its ends are turned when the angle tested is one: the
    // given angle, or with turnByRecorded the one the line is recorded with.
    static void AddExportDecorationLine(CExportContext& export_, LONG width, COLORREF colour, int y, int x1, int x2,
                                        CPoint objectCentre, double angle, BOOL turnByRecorded);
    // A solid segment of the pen width in the colour, from one end to the other.
    static void DrawDecoration(CDC* pDC, COLORREF colour, LONG width, CPoint from, CPoint to);
    // The same segment stroked as an Illustrator or EPS path: colour, style, the two ends in page
    // points, stroke.
    static void WriteDecorationPath(CExportContext& export_, COLORREF colour, LONG width, CPoint from, CPoint to);

    // A small square of the colour in the middle of a space of the width whose cell starts at
    // (x, y), at half the height of the letters' body.
    static void DrawSpaceMark(CDC* pDC, const TEXTMETRIC& tm, LONG spaceWidth, COLORREF colour, int x, int y);
};
