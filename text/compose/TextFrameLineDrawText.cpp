// The drawing pass over a frame's composed lines: the frame's share of the story composed on the
// view's measuring DC, then each line replayed from the layout arrays and drawn, upright or
// turned with the frame.
#include <cmath>

#include "text/frame/TextFrame.h"

#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/Story.h"

namespace {

// The frame's bounds while its text is drawn: a frame without a frame shape is laid out in its
// unrotated rectangle centred on it, and gets its own bounds back on every way out.
class CUnrotatedBoundsScope {
public:
    explicit CUnrotatedBoundsScope(CTextFrame& frame) : m_frame(frame), m_saved(frame.m_rcBounds)
    {
        if (frame.frameShape == nullptr)
            frame.m_rcBounds = frame.GetUnrotatedRect();
    }
    ~CUnrotatedBoundsScope() { m_frame.m_rcBounds = m_saved; }
    CUnrotatedBoundsScope(const CUnrotatedBoundsScope&) = delete;
    CUnrotatedBoundsScope& operator=(const CUnrotatedBoundsScope&) = delete;

private:
    CTextFrame& m_frame;
    CRect m_saved;
};

}  // namespace

void CTextFrame::DrawText(CDC* pDC, CObjectView* pView)
{
    CStory* pStory = storyId > 0 ? GetStory() : nullptr;
    if (pStory == nullptr)
        return;
    CUnrotatedBoundsScope bounds(*this);
    const int length = pStory->GetTextLength();
    if (length == 0)
        return;
    if (firstChar >= length) {
        // A frame past the end of the text shows nothing.
        firstChar = length;
        lastChar = length;
        return;
    }
    const CPoint range = ComposeFrameLines(pView);
    const double turn = frameShape != nullptr ? 0.0 : GetTopEdgeAngle();
    const BOOL turned = std::fabs(turn) >= kTurnedAngle;

    CTextLayoutContext* pContext = new CTextLayoutContext;
    CComposedLine line;
    InitDrawContext(pDC, pView, pContext, &line, range.x);
    DrawLineRange(pView, pDC, pContext, line, range, turned ? turn : 0.0);
    EndComposition(pDC, pContext);
}

void CTextFrame::DrawLineRange(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine& line,
                               CPoint range, double turn)
{
    const BOOL turned = std::fabs(turn) >= kTurnedAngle;
    line.lineY = GetLineOrigin(pContext).y;
    const int lineCount = layout.GetLineCount();
    for (int entry = range.x; entry <= range.y && pContext->lineIndex < lineCount; ++entry) {
        line.height = static_cast<LONG>(layout.lineEmptyHeight[entry]);
        line.lineY = layout.lineBottom[entry];
        if (layout.noAdvance[entry] != 0) {
            // A drop capital's entry: the letter drawn in its box.
            DrawDropCapEntry(pDC, pContext, &line, entry, turned ? turn : 0.0);
            AdvanceDrawnLine(pContext);
            EndDrawnLine(pContext, &line);
        } else if (layout.tabbedLine[entry] != 0) {
            ReplayTabbedLineAt(pView, pDC, pContext, &line);
            if (turned)
                DrawTabbedLineRotated(pView, pDC, pContext, &line, turn, 0);
            else
                DrawComposedTabbedLine(pView, pDC, pContext, &line, 0);
            AdvanceDrawnLine(pContext);
            EndDrawnTabbedLine(pContext, &line);
        } else {
            ReplayLineAt(pContext, &line);
            if (turned)
                DrawLineRotated(pView, pDC, pContext, &line, turn, 0);
            else
                DrawComposedLine(pView, pDC, pContext, &line, 0);
            AdvanceDrawnLine(pContext);
            EndDrawnLine(pContext, &line);
        }
    }
}

void CTextFrame::DrawTextLines(CDC* pDC, CObjectView* pView)
{
    CStory* pStory = storyId > 0 ? GetStory() : nullptr;
    if (pStory == nullptr || pStory->GetTextLength() == 0)
        return;
    // The lines from the edit line on are composed again; those above it stay on the screen.
    const BOOL flowing = flowRegion != nullptr;
    const CPoint range = flowing ? RecomposeFlowFromEditLine(pView) : RecomposeFromEditLine(pView);
    CTextLayoutContext* pContext = new CTextLayoutContext;
    CComposedLine line;
    InitDrawContext(pDC, pView, pContext, &line, range.x);
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    // From above the first redrawn line's ascent down to the text area's bottom, in white.
    const CPoint origin = GetLineOrigin(pContext);
    const LONG ascent = range.x < layout.GetLineCount() ? static_cast<LONG>(layout.lineAscent[range.x])
                                                         : pContext->metrics.tmAscent;
    CRect text;
    GetTextRect(text);
    // A flowed frame's later rows may start left of the first redrawn line: its rows are erased
    // across the whole text rectangle.
    CRect erased(flowing ? text.left : origin.x, origin.y - ascent, text.right,
                 flowing ? text.bottom - textInsets.bottom : text.bottom);
    if (erased.Width() > 0 && erased.Height() > 0) {
        CBrush white(RGB(255, 255, 255));
        pDC->FillRect(&erased, &white);
    }
    DrawLineRange(pView, pDC, pContext, line, range, 0.0);
    DrawFrameOutline(pDC);
    pDC->SetBkMode(oldMode);
    EndComposition(pDC, pContext);
}
