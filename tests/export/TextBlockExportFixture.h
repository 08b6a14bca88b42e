// A text block with two lines filled by hand, attached to an export that writes into memory, for
// the tests of the writers the line output calls at run and paragraph boundaries.
#pragma once

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>

#include "core/CharFormat.h"
#include "core/FormatRecordArrays.h"
#include "core/ParaFormat.h"
#include "export/ExportContext.h"
#include "export/ExportWriter.h"
#include "model/TextLayoutContext.h"
#include "tests/export/ExportCapture.h"
#include "tests/model/TestObjectView.h"
#include "text/blocks/OTTextBlock.h"

namespace text_block_export_fixture {

inline CharFormat MakeRun(LONG length, const char* face, LONG size)
{
    CharFormat run;
    run.length = length;
    run.size = size;
    std::strncpy(run.faceName, face, sizeof run.faceName - 1);
    return run;
}

inline CharFormat* NewRun(LONG length, const char* face, DWORD effects)
{
    auto* run = new CharFormat;
    run->length = length;
    run->size = -240;
    run->leading = 288;
    run->effects = effects;
    std::strncpy(run->faceName, face, sizeof run->faceName - 1);
    return run;
}

// The block's text in runs of the faces and effects given, one paragraph record of the
// alignment over all its paragraphs.
struct RunSpec {
    const char* text;
    const char* face;
    DWORD effects;
};

inline void SetBlockText(COTTextBlock& block, std::initializer_list<RunSpec> runs, WORD alignment)
{
    DeleteRecordArray<CharFormat>(block.m_charRuns);
    std::string text;
    for (const RunSpec& r : runs) {
        text += r.text;
        block.m_charRuns.Add(NewRun(static_cast<LONG>(std::strlen(r.text)), r.face, r.effects));
    }
    block.m_strText = text.c_str();
    auto* para = static_cast<ParaFormat*>(block.m_paraFormats[0]);
    para->alignment = alignment;
    para->paragraphCount = static_cast<LONG>(std::count(text.begin(), text.end(), '\r'));
}

// A block at (1440, 1440) with the text "One\rTwo\r" on two lines, both runs of 12-point Arial,
// one paragraph record; its lines and character positions are set by hand.
class TextBlockExportStateFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        block.m_strText = "One\rTwo\r";
        ReplaceRuns({MakeRun(8, "Arial", -240)});
        ParaFormat* para = static_cast<ParaFormat*>(block.m_paraFormats[0]);
        para->paragraphCount = 2;
        block.m_layout.SetLineCount(2);
        for (int i = 0; i < 2; ++i) {
            block.m_layout.lineCharCount[i] = 4;
            block.m_layout.lineX[i] = 1440 + 100 * i;
            block.m_layout.lineHeight[i] = 288;
            block.m_layout.lineAscent[i] = 200;
            block.m_layout.lineDescent[i] = 50;
        }
        block.m_charPos.SetSize(8);
        for (int i = 0; i < 8; ++i)
            block.m_charPos[i] = CPoint(100 * (i % 4), i < 4 ? 0 : 288);
        run.run = static_cast<CharFormat*>(block.m_charRuns[0]);
        run.paragraph = para;
        run.metrics.tmHeight = 276;
        run.metrics.tmDescent = 58;
        context().m_nOutputKind = CExportContext::kPdf;
        CExportWriter::MakeExportTextStyle(context().GetTextState(), run);
    }
    void ReplaceRuns(std::initializer_list<CharFormat> runs)
    {
        DeleteRecordArray<CharFormat>(block.m_charRuns);
        for (const CharFormat& r : runs)
            block.m_charRuns.Add(new CharFormat(r));
    }
    CExportContext& context() { return capture.Context(); }
    std::string WriteRun(int nChar)
    {
        CExportContext::AttachScope attach(context(), &view);
        block.WriteTextRuns(&view, &run, nChar, TRUE);
        return capture.Take();
    }
    std::string WriteParagraph()
    {
        CExportContext::AttachScope attach(context(), &view);
        block.WriteTextRuns(&view, &run, 0, FALSE);
        return capture.Take();
    }

    CExportCapture capture;
    CTestObjectView view;
    COTTextBlock block{CRect(1440, 1440, 7200, 4320)};
    CTextLayoutContext run;
};

}  // namespace text_block_export_fixture
