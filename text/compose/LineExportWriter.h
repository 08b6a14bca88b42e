// One composed line of a text frame or a text block written into the vector export the view runs: as glyph
// outlines when the export takes text as curves, else as Illustrator text strings with their
// kerning, tab moves and line feed, or as PDF text-showing operators; a turned frame's line as
// glyphs or PDF characters each placed on its own turned point. The writer lives for one line;
// what it leaves behind (the context's run and font, the export's text point) is for the next.
//
// The shared run loop is in LineExportWriter.cpp, the Illustrator tokens and line feeds in
// LineExportWriterText.cpp, the PDF tokens in LineExportWriterPdf.cpp.
#pragma once

#include <string>

#include "platform/mfc/Afx.h"

class CComposedLine;
class CDC;
class CExportContext;
class CObjectView;
class CLineExportSource;
class CTextLayoutContext;
struct CharFormat;

class CLineExportWriter {
public:
    struct Rules {
        BOOL tabbed = FALSE;   // the line was laid out with tab stops
        BOOL turned = FALSE;   // the frame's turn is written into every character
        double angle = 0.0;
        // A text block's line: its Illustrator line feed moves by the next line's advance on the
        // plain path and to the next baseline on the tabbed path (the other way round from a
        // frame's), its tabbed Illustrator words keep their kerning, a tab of its tabbed line
        // joins the string of a tab after it, and its tabbed decorations end at the line's width.
        BOOL textBlock = FALSE;
    };

    CLineExportWriter(CLineExportSource& source, CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext,
                      CComposedLine* pLine, const Rules& rules);
    CLineExportWriter(const CLineExportWriter&) = delete;
    CLineExportWriter& operator=(const CLineExportWriter&) = delete;

    void Write();

private:
    enum class Output { kGlyphs, kIllustrator, kPdf };

    // ---- The run loop (LineExportWriter.cpp) ----
    BOOL SetUpLine();
    void StartSegment(int k);
    void SelectSegmentFont(int k);
    void WriteBulletOnce(int k);
    void WriteSegmentTokens(int k);
    void EndSegment(int k);
    void RecordDecorations();
    void EndLine();
    // The run after the line's last run becomes current when the line ends with it.
    BOOL MoveToNextRunAtLineEnd();
    BOOL ShowsPageNumber() const;
    BOOL IsLastLine() const;
    BOOL EndsWithParagraph() const;
    int SegmentTokenCount(int k) const;
    int TokenClass(int token) const;
    int TokenLength(int token) const;
    // The stored x of a character in document twips, or of the last stored one past the array.
    int CharX(int index) const;
    char CharAt(int index) const;
    CharFormat* StoryRun(int index) const;
    std::string TextBetween(int first, int last) const;

    // ---- Glyph outlines (LineExportWriter.cpp) ----
    int GlyphBaseline() const;
    void WriteGlyphTokens(int first, int end);
    void WriteGlyphPageNumber();

    // ---- Illustrator text (LineExportWriterText.cpp) ----
    const char* PlainSuffix() const;
    const char* KernedSuffix() const;
    void WriteTextString(int first, int last, const char* suffix);
    void WriteParagraphEndString();
    void WriteIllustratorTokens(int first, int end);
    void WriteIllustratorKernedWord(int length);
    void WriteIllustratorTab(int token, int end);
    void WriteIllustratorLineFeed();
    void WriteIllustratorFeedByAdvance();
    void WriteIllustratorFeedToBaseline();
    BOOL TabJoinsNext(int next) const;
    void WriteThroughTabAndMove(const char* suffix, double twipsPerUnit);

    // ---- PDF text (LineExportWriterPdf.cpp) ----
    double PdfScale() const;
    void WriteCharMatrix(int index);
    void WritePdfTokens(int first, int end);
    void WritePdfTabbedTokens(int first, int end);
    void WritePdfPageNumber();
    void WritePdfTabbedLineStart();

    CLineExportSource& m_source;
    CObjectView* m_pView;
    CDC* m_pDC;
    CTextLayoutContext* m_pContext;
    CComposedLine* m_pLine;
    Rules m_rules;
    CExportContext* m_pExport = nullptr;
    Output m_output = Output::kPdf;
    const CharFormat* m_pRun = nullptr;
    CPoint m_origin;     // the bounds' top-left: what stored positions count from
    CPoint m_pivot;      // what glyphs turn about
    int m_line = 0;
    int m_start = 0;
    int m_count = 0;
    int m_x0 = 0;
    int m_index = 0;
    int m_token = 0;
    int m_pending = 0;
    int m_xr = 0;
    int m_xd = 0;
    int m_underlineY = 0;
    int m_strikeoutY = 0;
    int m_baseline = 0;  // PDF: the segment's script baseline
};
