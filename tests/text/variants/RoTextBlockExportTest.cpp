// The rotatable text block in Illustrator and EPS files: what frames a turned block's area text
// and its curves, and the pivot the export is told.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "export/ExportContext.h"
#include "platform/mfc/File.h"
#include "platform/mfc/FileException.h"
#include "platform/mfc/MemFile.h"
#include "core/CharFormat.h"
#include "platform/gdi/mfc/DC.h"
#include "tests/text/compose/MeasuringView.h"
#include "text/variants/RoTextBlock.h"

namespace ro_text_block_export_tests {

namespace {

class RoTextBlockExport : public ::testing::Test {
protected:
    RoTextBlockExport()
    {
        context.m_pFile = &file;
        context.m_nPageHeight = 15840;
        context.m_nOutputKind = CExportContext::kIllustrator;
        view.SetMeasureDC(1);
    }
    std::string Output()
    {
        const std::string text(reinterpret_cast<const char*>(file.GetData()), static_cast<size_t>(file.GetLength()));
        file.SetLength(0);
        file.SeekToBegin();
        return text;
    }
    std::unique_ptr<CRoTextBlock> Turned(double angle)
    {
        auto block = std::make_unique<CRoTextBlock>(CRect(1440, 1440, 5760, 2880));
        const CPoint c = block->m_rcBounds.CenterPoint();
        block->Rotate(std::cos(angle), std::sin(angle), c.x, c.y);
        return block;
    }

    CMemFile file;
    CExportContext context;
    CMeasuringView view;
    CExportContext::AttachScope attach{context, &view};
};

}  // namespace

TEST_F(RoTextBlockExport, TurnedAreaTextIsFramedAndTheBoundsComeBack)
{
    auto block = Turned(0.5);
    const CRect bounds = block->m_rcBounds;
    block->WriteEPS(&view, nullptr);
    const std::string out = Output();
    EXPECT_EQ(out.rfind("0 A\n1 To\n", 0), 0u) << out;
    ASSERT_GE(out.size(), 3u);
    EXPECT_NE(out.find("TO\n"), std::string::npos) << out;
    EXPECT_EQ(block->m_rcBounds, bounds);
    CPoint centre;
    block->GetCenter(centre);
    EXPECT_EQ(context.m_ptTextPivot, centre);
    EXPECT_NEAR(context.m_dTextAngle, 0.5, 0.002);
}

// The line style, then one fill line in the first run's colour before the glyphs.
TEST_F(RoTextBlockExport, TurnedCurvesStartWithTheirLineStyleAndTheFirstRunsFill)
{
    struct Row {
        COLORREF colour;
        const char* fill;
    };
    for (const Row& row : {Row{RGB(0, 0, 0), "0 0 0 1 k"}, Row{RGB(255, 0, 0), "0.0000 1.0000 1.0000 0.0000 k"}}) {
        auto block = Turned(-1.0);
        static_cast<CharFormat*>(block->m_charRuns[0])->colour = row.colour;
        context.m_bTextAsCurves = TRUE;
        std::unique_ptr<CDC> dc(CMeasuringView::MakeMeasuringDC());
        block->WriteAI(&view, dc.get());
        const std::string out = Output();
        EXPECT_EQ(out.rfind(std::string("0 J 0 j 1 w 4 M []0 d\n") + row.fill + "\n", 0), 0u) << out;
    }
}

// A first edge rising 9 twips over 100000 is upright (a turn of 0.00009): the block writes as a
// plain text block, without the turned framing; 11 twips is turned.
TEST_F(RoTextBlockExport, TheTurnThresholdDecidesTheFraming)
{
    struct Row {
        LONG rise;
        bool turned;
    };
    for (const Row& row : {Row{0, false}, Row{9, false}, Row{11, true}}) {
        CRoTextBlock block(CRect(0, 1000, 100000, 3000));
        const CPoint corners[4] = {{0, 1000}, {100000, 1000 - row.rise}, {100000, 3000 - row.rise}, {0, 3000}};
        block.SetCorners(corners, 4);
        // Both write area text; only the turned one's text path carries a turned matrix.
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        block.WriteAI(&view, &dc);
        const std::string written = Output();
        EXPECT_NE(written.find("1 To\n"), std::string::npos) << row.rise;
        EXPECT_EQ(written.find("\n1 0 0 1 ") == std::string::npos, row.turned) << row.rise << "\n" << written;
    }
}

// An output that fails at its n-th write, as a full disk does.
class RoTextBlockExportFailingFile : public CMemFile {
public:
    void Write(const void* buffer, UINT count) override
    {
        if (writesLeft-- <= 0)
            AfxThrowFileException(CFileException::diskFull);
        CMemFile::Write(buffer, count);
    }
    int writesLeft = 0;
};

// Every write of a turned block's area text and of its curves made to fail in turn: the block's
// bounds, lent to the upright layout during the pass, are back after the failure.
TEST_F(RoTextBlockExport, AFailedWriteAtAnyPointLeavesTheTurnedBoundsAsTheyWere)
{
    RoTextBlockExportFailingFile failing;
    context.m_pFile = &failing;
    for (const BOOL asCurves : {FALSE, TRUE}) {
        context.m_bTextAsCurves = asCurves;
        auto block = Turned(0.7);
        block->m_strText = "Turned words\r";
        static_cast<CharFormat*>(block->m_charRuns[0])->length = block->m_strText.GetLength();
        const CRect bounds = block->m_rcBounds;
        std::unique_ptr<CDC> dc(CMeasuringView::MakeMeasuringDC());
        int failures = 0;
        for (int n = 0;; ++n) {
            SCOPED_TRACE(testing::Message() << (asCurves ? "curves" : "area text") << ", write " << n);
            failing.writesLeft = n;
            failing.SetLength(0);
            bool failed = false;
            try {
                block->WriteAI(&view, dc.get());
            } catch (CFileException* pError) {
                pError->Delete();
                failed = true;
            }
            EXPECT_EQ(block->m_rcBounds, bounds);
            if (!failed)
                break;
            ++failures;
            ASSERT_LT(n, 10000);
        }
        // The failures reached past the framing lines into the text itself.
        EXPECT_GT(failures, 12) << (asCurves ? "curves" : "area text");
    }
}

}  // namespace ro_text_block_export_tests
