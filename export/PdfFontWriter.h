// The TrueType fonts of a PDF export: each font dictionary with WinAnsi encoding and its glyph
// widths, its descriptor and, when fonts are embedded, the deflated font program. A font is
// measured and its program read once per export, so both passes of the writer agree on how
// many objects it takes. An embedded TrueType program is cut down to the glyphs of the codes
// the file shows in it (all codes of the font dictionary when those are not known); a face
// whose outlines are CFF goes in as a Type 1 font with its CFF data.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "export/ExportResourceTable.h"
#include "export/PdfShownText.h"
#include "export/PdfWrittenResources.h"

class CDC;
class CExportContext;

class CPdfFontWriter {
public:
    struct MeasuredFont {
        int firstChar = 32;
        int lastChar = 255;
        std::vector<int> widths;        // thousandths of an em
        int ascent = 891, descent = -216, capHeight = 662, xHeight = 450;
        int bbox[4] = {-568, -307, 2000, 1007};
        int italicAngle = 0;
        std::string program;            // the whole TrueType file or the CFF data; empty when not embeddable
        bool cff = false;               // the program is CFF data
        std::string programName;        // the PostScript name the program gives itself
        std::vector<std::string> symbolNames;   // of a CFF face's codes when it is a symbol face
    };

    // The DC selects the fonts to measure; embedAll says whether programs are embedded.
    CPdfFontWriter(CDC* pDC, bool embedAll);

    // 4 objects for an embedded font, 2 without its program.
    int GetFontEmbedMode(const ExportFontRecord& font);
    // The PDF name of the face in its style: blanks removed, then ",Bold", ",Italic" or
    // ",BoldItalic".
    static std::string GetPSFontName(const std::string& face, LONG bold, LONG italic);
    static int GetFontFlags(const ExportFontRecord& font);
    // The name the font dictionary and descriptor give the face: the installed face's
    // PostScript name; for a face installed under another name, the name of the program that
    // stands in for it; else the face's PDF base-font name. Always safe as a PDF name.
    static std::string GetBaseFontName(const ExportFontRecord& font, const MeasuredFont& measured);
    // The whole file of the font the platform picks for the face, as embedding reads it.
    static std::string ReadFontFile(const char* face, bool bold);

    void Write(CExportContext& context, const PdfFontEntry& entry);
    // The fonts' objects wait until every page's content is written, so each embedded program
    // holds the glyphs of all the codes the file shows in it; their numbers are fixed already.
    void WriteLater(const PdfFontEntry& entry) { m_pending.push_back(entry); }
    // Notes the codes a page's content stream shows in each font.
    void NoteContent(const void* data, size_t size);
    void WritePending(CExportContext& context);
    const MeasuredFont& Measure(const ExportFontRecord& font);

private:
    static void WriteSymbolEncoding(CExportContext& context, const MeasuredFont& m);
    static void WriteProgram(CExportContext& context, int number, const std::string& program, bool cff);

    CDC* m_pDC;
    bool m_bEmbedAll;
    std::map<std::string, MeasuredFont> m_measured;
    std::vector<PdfFontEntry> m_pending;
    CPdfShownText m_shown;
};
