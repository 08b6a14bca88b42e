// A frame whose layout arrays, character positions and layout context are filled by hand, with
// an export context attached to a windowless view and writing into memory: what the line and
// attribute writers of exported text are tested against.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "export/ExportContext.h"
#include "export/ExportWriter.h"
#include "export/PdfWrittenResources.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/Font.h"
#include "platform/mfc/MemFile.h"
#include "tests/fills/FillTestSupport.h"
#include "tests/model/TestObjectView.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextFrame.h"

namespace export_text_tests {

constexpr int kFrameLeft = 1440;
constexpr int kFrameTop = 1440;
constexpr int kPageHeight = 15840;

inline int CountOf(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// What the export wrote into memory; the file is emptied for the next look.
inline std::string TakeOutput(CMemFile& file)
{
    const std::string text(reinterpret_cast<const char*>(file.GetData()), static_cast<size_t>(file.GetLength()));
    file.SetLength(0);
    file.SeekToBegin();
    return text;
}

// The lines of the text, without their line feeds.
inline std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

inline CharFormat* MakeRun(LONG length, LONG size, DWORD effects = 0, COLORREF colour = 0, const char* face = "Arial")
{
    auto* pRun = new CharFormat;
    pRun->length = length;
    pRun->size = size;
    pRun->leading = -size * 6 / 5;
    pRun->effects = effects;
    pRun->colour = colour;
    std::strncpy(pRun->faceName, face, sizeof pRun->faceName - 1);
    return pRun;
}

class ExportTextFixture : public ::testing::Test {
protected:
    ExportTextFixture() : frame(CRect(kFrameLeft, kFrameTop, kFrameLeft + 5760, kFrameTop + 2880))
    {
        exportContext.m_pFile = &file;
        exportContext.m_nPageHeight = kPageHeight;
        exportContext.m_nOutputKind = CExportContext::kIllustrator;
        frame.corners[0] = CPoint(kFrameLeft, kFrameTop);
        frame.corners[1] = CPoint(kFrameLeft + 5760, kFrameTop);
        frame.corners[2] = CPoint(kFrameLeft + 5760, kFrameTop + 2880);
        frame.corners[3] = CPoint(kFrameLeft, kFrameTop + 2880);
        frame.textInsets = CRect(72, 72, 72, 72);
        context = new CTextLayoutContext;
        context->metrics.tmHeight = 276;
        context->metrics.tmAscent = 217;
        context->metrics.tmDescent = 59;
        context->spaceWidth = 67;
    }
    ~ExportTextFixture() override
    {
        CTelvaObj::DeleteTextContext(context);
        story.DeleteFrameEntries();
        frame.story = nullptr;
    }

    // The story's text with one character every 200 twips from the frame's left inset, and
    // the frame's lines: each entry the count of characters of one line, one line every 400
    // twips, each baseline where the frame's line heights put it.
    void SetText(const char* text, const std::vector<int>& lineCounts)
    {
        story.text = text;
        const int length = static_cast<int>(std::strlen(text));
        story.charPositions.SetSize(length);
        story.charKerning.SetSize(length);
        int first = 0;
        for (size_t line = 0; line < lineCounts.size(); ++line) {
            for (int i = 0; i < lineCounts[line]; ++i) {
                story.charPositions[first + i] = CPoint(72 + 200 * i, 0);
                story.charKerning[first + i] = 0;
            }
            first += lineCounts[line];
        }
        if (story.GetFrameCount() == 0)
            story.AddFrame(new StoryFrameEntry{nullptr, &frame});
        frame.storyId = 1;
        frame.story = &story;
        frame.firstChar = 0;
        frame.lastChar = length - 1;
        frame.layout.SetLineCount(static_cast<int>(lineCounts.size()));
        for (size_t line = 0; line < lineCounts.size(); ++line) {
            frame.layout.lineCharCount[line] = static_cast<UINT>(lineCounts[line]);
            frame.layout.lineX[line] = kFrameLeft + 72;
            frame.layout.lineBottom[line] = kFrameTop + 72 + 400 * (static_cast<int>(line) + 1);
            frame.layout.lineAscent[line] = 217;
            frame.layout.lineDescent[line] = 59;
            frame.layout.lineHeight[line] = 400;
        }
        context->textStart = story.text;
        context->textLength = length;
    }
    // The story's runs and paragraph records go.
    void ClearFormats()
    {
        story.Clear();
        context->run = nullptr;
        context->paragraph = nullptr;
    }
    void AddRun(CharFormat* pRun)
    {
        story.runs.Add(pRun);
        if (context->run == nullptr)
            context->run = pRun;
    }
    ParaFormat* AddParagraph(LONG count, WORD alignment = 1)
    {
        auto* pPara = new ParaFormat;
        pPara->paragraphCount = count;
        pPara->alignment = alignment;
        story.paragraphs.Add(pPara);
        if (context->paragraph == nullptr)
            context->paragraph = pPara;
        return pPara;
    }
    // The export's text state as a frame writer leaves it after its first attributes.
    void StartTextState() { CExportWriter::MakeExportTextStyle(exportContext.GetTextState(), *context); }

    std::string Output() { return TakeOutput(file); }

    CMemFile file;
    CExportContext exportContext;
    CTestObjectView view;
    CExportContext::AttachScope attach{exportContext, &view};
    CStory story;
    CTextFrame frame;
    CTextLayoutContext* context = nullptr;
};

// The same with a composed line of its own and a DC at 96 pixels to the inch to measure and
// draw on; the PDF font resource /TT0 names Arial.
class ExportLineFixture : public ExportTextFixture {
protected:
    ExportLineFixture() : surface(420, 200, RGB(255, 255, 255))
    {
        CDC* dc = surface.dc();
        dc->SetMapMode(MM_ANISOTROPIC);
        dc->SetWindowExt(1440, 1440);
        dc->SetViewportExt(96, 96);
        PdfFontEntry font;
        font.name = "/TT0";
        font.font.face = "Arial";
        exportContext.m_written.fonts.push_back(font);
    }
    ~ExportLineFixture() override { ReleaseRunFont(); }

    // The run font the line selected goes, and the DC's own font comes back.
    void ReleaseRunFont()
    {
        if (context->font != nullptr) {
            surface.dc()->SelectObject(context->previousFont);
            delete context->font;
            context->font = nullptr;
        }
        context->selectedRun = -1;
    }
    // Line nLine as the composer left it: its tokens (class, length) and its run segments (story
    // run, tokens it holds).
    void SetLine(int nLine, const std::vector<std::pair<LONG, int>>& tokens,
                 const std::vector<std::pair<int, int>>& segments)
    {
        pLine.reset(new CComposedLine);
        CComposedLine& line = *pLine;
        const int start = frame.GetLineStart(nLine);
        line.lineStart = static_cast<LPCSTR>(story.text) + start;
        line.lineY = frame.layout.lineBottom[nLine];
        int runStart = 0;
        for (int r = 0; r < segments.front().first; ++r)
            runStart += static_cast<CharFormat*>(story.runs[r])->length;
        line.firstRunStart = runStart;
        for (const auto& t : tokens) {
            line.tokenClasses.Add(static_cast<UINT>(t.first));
            line.tokenLengths.Add(static_cast<UINT>(t.second));
        }
        for (const auto& s : segments) {
            line.runSegmentRuns.Add(static_cast<UINT>(s.first));
            line.runSegmentTokens.Add(static_cast<UINT>(s.second));
            line.runSegmentChars.Add(0);
        }
        context->lineIndex = nLine;
        context->cursor = line.lineStart;
        exportContext.m_ptTextPoint = CPoint(frame.layout.lineX[nLine], frame.layout.lineBottom[nLine]);
    }
    // The line drawn (exporting 0) or written into the export (1).
    void WriteLine(BOOL tabbed = FALSE, int exporting = 1)
    {
        if (tabbed)
            frame.DrawComposedTabbedLine(&view, surface.dc(), context, pLine.get(), exporting);
        else
            frame.DrawComposedLine(&view, surface.dc(), context, pLine.get(), exporting);
    }

    fill_test::Surface surface;
    std::unique_ptr<CComposedLine> pLine{new CComposedLine};
};

}  // namespace export_text_tests
