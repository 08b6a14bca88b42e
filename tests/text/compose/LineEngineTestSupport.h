// A frame, its story and a layout context composed by hand on a memory DC mapped in twips as the
// view maps its measuring DC: the line engine's routines driven in the order the composition
// passes call them, and the GDI widths the expected numbers are worked out from.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/TelvaDoc.h"
#include "model/TextFontServices.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/Font.h"
#include "tests/text/compose/MeasuringView.h"
#include "tests/text/frame/StoryTestSupport.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/LineBreakRecord.h"
#include "text/frame/TabbedBreakRecord.h"
#include "text/frame/TextFrame.h"

// The measuring view, with the output-rendering flag a test can set.
class CLineEngineView : public CMeasuringView {
public:
    using CMeasuringView::CMeasuringView;
    BOOL IsRenderingExport() const override { return m_bExporting; }
    BOOL m_bExporting = FALSE;
};

class LineEngineFixture : public ::testing::Test {
protected:
    static constexpr LONG kFrameWidth = 10000;

    LineEngineFixture() : view(&doc), frame(CRect(0, 0, kFrameWidth, 20000))
    {
        frame.textInsets.SetRect(0, 0, 0, 0);
        frame.storyId = 1;
        frame.story = &story;
        dc = CMeasuringView::MakeMeasuringDC();
    }
    ~LineEngineFixture() override
    {
        if (dc != nullptr && context.font != nullptr)
            dc->SelectObject(context.previousFont);
        delete context.font;
        if (context.kerningPairCount > 0)
            delete[] context.kerningPairs;
        delete dc;
        frame.story = nullptr;
    }

    // The story's text with runs and paragraph records, and the context on its first character.
    void Begin(const char* text, std::initializer_list<LONG> runs, std::initializer_list<LONG> paragraphs)
    {
        FillStory(story, text, runs, paragraphs);
        for (INT_PTR i = 0; i < story.paragraphs.GetSize(); ++i)
            ParagraphOf(story, static_cast<int>(i)).alignment = 1;
        Restart();
    }
    void Restart()
    {
        context.textStart = story.text;
        context.textLength = story.GetTextLength();
        context.textEnd = context.textStart + context.textLength;
        context.cursor = context.textStart;
        context.firstCharPending = 1;
        context.charPos = 0;
        context.runIndex = 0;
        context.runStart = 0;
        context.paragraph = &ParagraphOf(story, 0);
        context.paragraphIndex = 0;
        context.paragraphCounter = 0;
        context.isParagraphStart = 1;
        context.lineIndex = 0;
        frame.layout.RemoveAll();
        line.Clear();
        frame.SelectRunFont(dc, &context, 0.0, FALSE);
    }

    // One line the way the composition passes make it: start, tokens with a break point before
    // each, finish, cursor to the line's end, paragraph bookkeeping, close.
    void ComposeLine()
    {
        frame.LayoutLineStart(&context, &line);
        do {
            frame.SaveBreakPoint(&context, &line, &brk);
            frame.ComposeToken(&view, dc, &context, &line);
        } while (*context.cursor != CStory::kParagraphEnd && *context.cursor != '\0' &&
                 line.usedWidth < line.availableWidth && !line.breakFlag);
        frame.FinishLine(dc, &context, &line, &brk);
        context.cursor = line.lineEnd;
    }
    // A tabbed line composed through its paragraph's end and finished, a break point saved
    // before each token.
    void ComposeTabbedLine()
    {
        TabbedBreakRecord tabbed;
        frame.LayoutLineStart(&context, &line);
        do {
            frame.SaveTabbedBreakPoint(&context, &line, &tabbed);
            frame.ComposeTabbedToken(&view, dc, &context, &line);
        } while (*context.cursor != CStory::kParagraphEnd && *context.cursor != '\0');
        frame.FinishTabbedLine(dc, &context, &line, &tabbed);
    }
    void CloseLine()
    {
        frame.AdvanceLine(dc, &context);
        frame.EndLine(&context, &line);
    }
    // Lines until the text's last paragraph end has been composed.
    void ComposeAll()
    {
        for (int guard = 0; guard < 200; ++guard) {
            ComposeLine();
            const bool bLast = context.cursor[1] == '\0';
            CloseLine();
            if (bLast)
                return;
        }
        FAIL() << "composition did not reach the end of the text";
    }

    // Widths in the font of a run, as GDI measures them on the fixture's DC.
    LONG Extent(const CharFormat& run, const char* text, int count = -1)
    {
        const LOGFONT log = CTextFontServices::Get().MakeLogFont(run);
        CFont font;
        font.CreateFontIndirect(&log);
        CFont* pOld = dc->SelectObject(&font);
        const LONG width = dc->GetTextExtent(text, count < 0 ? static_cast<int>(std::strlen(text)) : count).cx;
        dc->SelectObject(pOld);
        return width;
    }
    LONG Extent(const char* text, int count = -1) { return Extent(RunOf(story, 0), text, count); }
    TEXTMETRIC MetricsOf(const CharFormat& run)
    {
        const LOGFONT log = CTextFontServices::Get().MakeLogFont(run);
        CFont font;
        font.CreateFontIndirect(&log);
        CFont* pOld = dc->SelectObject(&font);
        TEXTMETRIC tm = {};
        dc->GetTextMetrics(&tm);
        dc->SelectObject(pOld);
        return tm;
    }
    // The number of leading characters of text whose extent first reaches width.
    int CharsReaching(const char* text, LONG width)
    {
        const int length = static_cast<int>(std::strlen(text));
        for (int n = 1; n <= length; ++n) {
            if (Extent(text, n) >= width)
                return n;
        }
        return length;
    }

    CTelvaDoc doc;
    CLineEngineView view;
    CStory story;
    CTextFrame frame;
    CDC* dc = nullptr;
    CTextLayoutContext context;
    CComposedLine line;
    LineBreakRecord brk;
};
