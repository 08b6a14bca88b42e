// Composing a whole text block: line after line from its first character until the text ends
// or the next baseline falls below the text area, each line measured, finished, its characters
// placed, then the paragraph and line steps. The working records live only for the pass and the
// measuring DC gets its font, text colour and background mode back however the pass ends.
#include <memory>

#include "model/ObjectView.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"
#include "text/blocks/OTTextBlock.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/LineBreakRecord.h"
#include "text/frame/TabbedBreakRecord.h"

namespace {

struct ComposeRunDeleter {
    void operator()(CTextLayoutContext* pRun) const { CTelvaObj::DeleteTextContext(pRun); }
};

// The measuring DC for the pass: the view's own, or one the view makes for it and releases after.
class ComposeMeasureDC {
public:
    explicit ComposeMeasureDC(CObjectView* pView) : m_pView(pView)
    {
        if (pView == nullptr)
            return;
        m_pDC = pView->GetMeasureDC();
        if (m_pDC == nullptr) {
            pView->SetMeasureDC(1);
            m_pDC = pView->GetMeasureDC();
            m_bMade = TRUE;
        }
        if (m_pDC != nullptr)
            m_oldBkMode = m_pDC->SetBkMode(TRANSPARENT);
    }
    ~ComposeMeasureDC()
    {
        if (m_pDC != nullptr)
            m_pDC->SetBkMode(m_oldBkMode);
        if (m_bMade)
            m_pView->SetMeasureDC(0);
    }
    ComposeMeasureDC(const ComposeMeasureDC&) = delete;
    ComposeMeasureDC& operator=(const ComposeMeasureDC&) = delete;
    CDC* Get() const { return m_pDC; }

private:
    CObjectView* m_pView;
    CDC* m_pDC = nullptr;
    BOOL m_bMade = FALSE;
    int m_oldBkMode = TRANSPARENT;
};

// Gives the DC back the font and text colour it had before BeginCompose, deleting the last run
// font.
class ComposeRunFontScope {
public:
    ComposeRunFontScope(CDC* pDC, CTextLayoutContext* pRun) : m_pDC(pDC), m_pRun(pRun) {}
    ~ComposeRunFontScope()
    {
        if (m_pRun->oldFont != nullptr)
            m_pDC->SelectObject(m_pRun->oldFont);
        delete m_pRun->font;
        m_pRun->font = nullptr;
        m_pDC->SetTextColor(m_pRun->oldTextColour);
    }
    ComposeRunFontScope(const ComposeRunFontScope&) = delete;
    ComposeRunFontScope& operator=(const ComposeRunFontScope&) = delete;

private:
    CDC* m_pDC;
    CTextLayoutContext* m_pRun;
};

}  // namespace

// One line on its paragraph's path: started, measured step by step from a checkpoint before each
// step until it is full or meets its paragraph's end, finished and its characters placed.
void COTTextBlock::ComposeOneLine(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine,
                                  LineBreakRecord* pBreak, TabbedBreakRecord* pTabbedBreak)
{
    const BOOL bTabbed = pRun->isTabbedLine;
    if (bTabbed)
        InitLineRecordEx(pRun, pLine);
    else
        InitLineRecord(pRun, pLine);
    // A tabbed line's right edge counts from the text area's left edge, its limit from the indent.
    const LONG rightEdgeOrigin = bTabbed ? pLine->startIndent : 0;
    for (;;) {
        // A text that lacks its final paragraph end leaves a step nothing to take at its last
        // character; the line ends there rather than stepping on the spot.
        const char* before = pRun->cursor;
        const LONG pendingBefore = pRun->firstCharPending;
        if (bTabbed) {
            SaveBreakPointEx(pRun, pLine, pTabbedBreak);
            BreakLineEx(pView, pDC, pRun, pLine);
        } else {
            SaveBreakPoint(pRun, pLine, pBreak);
            BreakLine(pView, pDC, pRun, pLine);
        }
        const char ch = *pRun->cursor;
        if (ch == '\r' || ch == '\0' || pLine->breakFlag || (pRun->cursor == before && pRun->firstCharPending == pendingBefore) ||
            pLine->usedWidth - rightEdgeOrigin >= pLine->availableWidth)
            break;
    }
    if (bTabbed) {
        FinishLineEx(pDC, pRun, pLine, pTabbedBreak);
        PlaceTabbedLineChars(pView, pDC, pRun, pLine);
    } else {
        FinishLine(pDC, pRun, pLine, pBreak);
        PlaceLineChars(pView, pDC, pRun, pLine);
    }
}

void COTTextBlock::ComposeLines(int& nFirst, int& nLast, CObjectView* pView)
{
    nFirst = nLast = 0;
    // A block without text, runs or paragraph records has nothing to measure with.
    if (m_strText.IsEmpty() || m_charRuns.GetSize() == 0 || m_paraFormats.GetSize() == 0) {
        SetLineCount(0);
        return;
    }
    const int nLength = m_strText.GetLength();
    m_charPos.SetSize(nLength);
    m_charExtra.SetSize(nLength);

    ComposeMeasureDC measure(pView);
    CDC* pDC = measure.Get();
    if (pDC == nullptr)
        return;
    std::unique_ptr<CTextLayoutContext, ComposeRunDeleter> run(new CTextLayoutContext);
    auto line = std::make_unique<CComposedLine>();
    auto checkpoint = std::make_unique<LineBreakRecord>();
    auto tabbedCheckpoint = std::make_unique<TabbedBreakRecord>();

    BeginCompose(pDC, run.get(), 0);
    ComposeRunFontScope fontScope(pDC, run.get());
    SetLineCount(0);
    CPoint origin;
    GetRunLineOrigin(origin, run.get());
    line->lineY = origin.y;
    nFirst = nLast = static_cast<int>(run->lineIndex);

    CRect bounds;
    GetTextRect(bounds);
    const LONG bottom = bounds.bottom - m_rcInsets.bottom;
    do {
        const BOOL bTabbed = run->isTabbedLine;
        ComposeOneLine(pView, pDC, run.get(), line.get(), checkpoint.get(), tabbedCheckpoint.get());
        nLast = static_cast<int>(run->lineIndex);
        run->cursor = line->lineEnd;
        run->charPos = static_cast<LONG>(line->lineEnd - run->textStart);
        if (*run->cursor == '\0' || run->cursor[1] == '\0')
            break;
        NextParagraphFormatAtChar(run.get());
        if (bTabbed)
            AdvanceComposeLineEx(run.get(), line.get());
        else
            AdvanceComposeLine(run.get(), line.get());
    } while (line->lineY < bottom);
}

int COTTextBlock::ComposeAllLines(CObjectView* pView)
{
    int nFirst = 0;
    int nLast = 0;
    ComposeLines(nFirst, nLast, pView);
    return m_layout.GetLineCount();
}
