// One composed line on a screen or printer DC: each character with TextOut at the position
// composition stored for it, run by run with the run's font, with bullets, underline and
// strike-out, page-number fields and the marks of spaces and paragraph ends. A turned frame's
// line places every character at its point turned about the frame's centre, with a turned font.
// The vector exports write lines through the same operations with the exporting flag set
// (TextFrameLineExport.cpp).
#include <cmath>

#include "text/frame/TextFrame.h"

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/DC.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/Story.h"

namespace {

constexpr char kDrawnPilcrow = '\xB6';

// How a line is drawn: the untabbed and tabbed rules, upright or turned.
struct LineDrawRules {
    BOOL tabbed = FALSE;
    BOOL turned = FALSE;
    double angle = 0.0;
};

class CScreenLineDrawer {
public:
    CScreenLineDrawer(CTextFrame& frame, CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext,
                      CComposedLine* pLine, const LineDrawRules& rules)
        : m_frame(frame), m_pView(pView), m_pDC(pDC), m_pContext(pContext), m_pLine(pLine), m_rules(rules)
    {
    }

    void Draw();

private:
    CharFormat* StoryRun(int index) const;
    // The stored x of a character (a frame position), or of the last stored one past the array.
    int CharX(int index) const;
    BOOL HasPosition(int index) const { return index >= 0 && index < m_pStory->charPositions.GetSize(); }
    void SetUpLine();
    void StartSegment(int k);
    void DrawSegmentTokens(int k);
    void DrawWord(int length);
    void DrawSpace(int tokenIndex);
    void DrawParagraphEnd();
    void DrawCharAt(int index);
    void EndSegment(int k);
    void DrawDecorations();
    void EndLine();
    BOOL ShowsPageNumber(const CharFormat& run) const;
    BOOL ShowsMarks() const { return m_pView != nullptr && m_pView->IsShowingParagraphSign() && !m_rules.turned; }
    // Fonts and points are turned unless other objects wrap into the frame.
    double TurnOfText() const { return m_frame.flowRegion != nullptr ? 0.0 : m_rules.angle; }

    CTextFrame& m_frame;
    CObjectView* m_pView;
    CDC* m_pDC;
    CTextLayoutContext* m_pContext;
    CComposedLine* m_pLine;
    LineDrawRules m_rules;
    CStory* m_pStory = nullptr;
    CPoint m_origin;
    CPoint m_centre;
    int m_line = 0;
    int m_start = 0;
    int m_count = 0;
    int m_rightLimit = 0;
    int m_index = 0;
    int m_token = 0;
    int m_xr = 0;
    int m_xd = 0;
    int m_textTop = 0;
    int m_underlineY = 0;
    int m_strikeoutY = 0;
    const CharFormat* m_pRun = nullptr;
};

CharFormat* CScreenLineDrawer::StoryRun(int index) const
{
    if (index < 0 || index >= m_pStory->runs.GetSize())
        return nullptr;
    return static_cast<CharFormat*>(m_pStory->runs[index]);
}

int CScreenLineDrawer::CharX(int index) const
{
    return m_frame.GetStoredCharX(index);
}

void CScreenLineDrawer::Draw()
{
    m_pStory = m_frame.GetStory();
    m_line = static_cast<int>(m_pContext->lineIndex);
    if (m_pStory == nullptr || m_line < 0 || m_line >= m_frame.layout.GetLineCount())
        return;
    SetUpLine();
    const int segments = static_cast<int>(m_pLine->runSegmentRuns.GetSize());
    if (segments == 0)
        return;
    if (!m_rules.turned) {
        m_pContext->runIndex = static_cast<LONG>(m_pLine->runSegmentRuns[0]);
        m_pContext->run = StoryRun(static_cast<int>(m_pContext->runIndex));
        m_pContext->runStart = m_pLine->firstRunStart;
    }
    for (int k = 0; k < segments; ++k) {
        StartSegment(k);
        DrawSegmentTokens(k);
        EndSegment(k);
        DrawDecorations();
    }
    EndLine();
}

void CScreenLineDrawer::SetUpLine()
{
    const CTextLayoutArrays& layout = m_frame.layout;
    m_origin = m_frame.m_rcBounds.TopLeft();
    m_frame.GetCenter(m_centre);
    m_start = m_frame.GetLineStart(m_line);
    m_count = static_cast<int>(layout.lineCharCount[m_line]);
    // The flow region's right limit per line comes with text wrap; until then every line ends
    // at the frame's right edge.
    m_rightLimit = m_frame.m_rcBounds.right;
    m_pLine->wordStart = m_pLine->lineStart;
    if (m_pLine->justified != 0 && layout.spaceCount[m_line] == 0)
        m_pLine->justified = 0;
    int x0 = layout.lineX[m_line];
    if (m_rules.tabbed && m_rules.turned) {
        m_pLine->runSegment = 0;
        m_pLine->tabSegment = 0;
        m_pLine->justified = 0;
        const int startX = static_cast<int>(m_pLine->FirstSegmentStartX());
        x0 = m_frame.m_rcBounds.left + m_frame.textInsets.left + startX;
    }
    m_xr = x0;
    m_xd = x0;
    m_index = m_start;
    m_token = 0;
}

void CScreenLineDrawer::StartSegment(int k)
{
    const int run = static_cast<int>(m_pLine->runSegmentRuns[k]);
    if (m_rules.turned) {
        // Every segment selects its font anew, turned with the text.
        m_pContext->run = StoryRun(run);
        m_frame.ChangeRunFont(m_pDC, m_pContext, TurnOfText());
    } else {
        m_frame.SetLineRunFont(m_pDC, m_pContext, m_pLine, k, 0.0);
    }
    m_pRun = StoryRun(run);
    if (m_pRun == nullptr)
        return;
    if ((m_pRun->effects & (CharFormat::kUnderline | CharFormat::kStrikeOut)) != 0)
        m_xd = m_xr;
    m_textTop = m_frame.GetRunTextTop(m_pContext, m_pLine);
    if ((m_pRun->effects & CharFormat::kUnderline) != 0)
        m_underlineY = m_frame.GetUnderlineY(m_pContext, m_pLine);
    if ((m_pRun->effects & CharFormat::kStrikeOut) != 0)
        m_strikeoutY = m_frame.GetStrikeoutY(m_pContext, m_pLine);
    // Every segment of a list paragraph's first line draws the bullet again at the same place.
    const ParaFormat* pPara = m_pContext->paragraph;
    if (m_pContext->isParagraphStart != 0 && pPara != nullptr && pPara->listKind != 0) {
        const int bx = m_frame.GetBulletX(m_pContext);
        if (m_rules.turned)
            m_frame.DrawBulletRotated(m_pDC, m_pContext, bx, m_pLine->lineY, TurnOfText());
        else
            m_frame.DrawBullet(m_pDC, m_pContext, bx, m_pLine->lineY);
    }
}

BOOL CScreenLineDrawer::ShowsPageNumber(const CharFormat& run) const
{
    if (m_rules.tabbed || m_rules.turned || (run.effects & CharFormat::kPageNumberField) == 0)
        return FALSE;
    if (m_pView != nullptr && m_pView->IsRenderingExport())
        return TRUE;
    // Master pages show the field's placeholder: their number depends on the page they serve.
    const CTelvaDoc* pDoc = m_frame.m_pDocument;
    return pDoc == nullptr || !pDoc->m_bMasterMode;
}

void CScreenLineDrawer::DrawSegmentTokens(int k)
{
    const int tokens = static_cast<int>(m_pLine->runSegmentTokens[k]);
    if (m_pRun != nullptr && ShowsPageNumber(*m_pRun)) {
        m_pDC->TextOut(CharX(m_index), m_textTop, CTextFrame::GetPageNumberText(m_pView));
        ++m_index;
        ++m_pLine->wordStart;
        return;
    }
    const int classes = static_cast<int>(m_pLine->tokenClasses.GetSize());
    for (int j = m_token; j < m_token + tokens && j < classes; ++j) {
        const int length = static_cast<int>(m_pLine->tokenLengths[j]);
        switch (static_cast<LONG>(m_pLine->tokenClasses[j])) {
        case CComposedLine::kWordToken:
            DrawWord(length);
            break;
        case CComposedLine::kSpaceToken:
            DrawSpace(j);
            break;
        case CComposedLine::kParagraphEndToken:
            DrawParagraphEnd();
            break;
        default:
            // A tab draws nothing: the next character's position holds the tab's advance.
            ++m_index;
            break;
        }
        m_pLine->wordStart += length;
    }
}

void CScreenLineDrawer::DrawCharAt(int index)
{
    if (!HasPosition(index))
        return;
    CPoint point(m_pStory->charPositions[index].x + m_origin.x, m_textTop);
    if (m_rules.turned && m_frame.flowRegion == nullptr)
        point = CTelvaObj::RotatePoint(point.x, point.y, m_rules.angle, m_centre.x, m_centre.y);
    const LPCSTR text = m_pStory->text;
    m_pDC->TextOut(point.x, point.y, text + index, 1);
}

void CScreenLineDrawer::DrawWord(int length)
{
    for (int c = 0; c < length; ++c)
        DrawCharAt(m_index++);
}

void CScreenLineDrawer::DrawSpace(int tokenIndex)
{
    const int index = m_index++;
    if (!ShowsMarks() || !HasPosition(index))
        return;
    // Justified lines mark only the spaces justification stretches.
    if (!m_rules.tabbed && m_pLine->justified != 0) {
        const int first = static_cast<int>(m_frame.layout.firstJustifiedToken[m_line]);
        const int last = static_cast<int>(m_frame.layout.lastJustifiedToken[m_line]);
        if (tokenIndex < first || tokenIndex >= last)
            return;
    }
    const int x = m_pStory->charPositions[index].x + m_origin.x;
    if (x + m_pContext->spaceWidth < m_rightLimit)
        m_frame.DrawSpaceDot(m_pDC, m_pContext, x, m_textTop);
}

void CScreenLineDrawer::DrawParagraphEnd()
{
    const int index = m_index++;
    if (!ShowsMarks() || !HasPosition(index))
        return;
    const int x = m_pStory->charPositions[index].x + m_origin.x;
    // Beyond the right limit the mark shows only while the text is edited.
    if (x < m_rightLimit || (m_pView != nullptr && m_pView->IsTextEditing()))
        m_pDC->TextOut(x, m_textTop, &kDrawnPilcrow, 1);
}

void CScreenLineDrawer::EndSegment(int k)
{
    int index = m_index;
    if (index - m_start >= m_count)
        index = m_start + m_count - 1;
    m_xr = CharX(index);
    m_token += static_cast<int>(m_pLine->runSegmentTokens[k]);
}

void CScreenLineDrawer::DrawDecorations()
{
    if (m_pRun == nullptr)
        return;
    const BOOL underline = (m_pRun->effects & CharFormat::kUnderline) != 0;
    const BOOL strikeout = (m_pRun->effects & CharFormat::kStrikeOut) != 0;
    // A turned line draws its decorations even where they have no length.
    if (!m_rules.turned && m_xd == m_xr)
        return;
    const double turn = m_rules.turned ? TurnOfText() : 0.0;
    if (underline)
        m_frame.DrawUnderline(m_pDC, m_pContext, m_underlineY, m_xd, m_xr, turn);
    if (strikeout)
        m_frame.DrawStrikeout(m_pDC, m_pContext, m_strikeoutY, m_xd, m_xr, turn);
}

void CScreenLineDrawer::EndLine()
{
    // When the line ends exactly where its last run ends, the next run is current for the next
    // line.
    LONG nextStart = 0;
    const int nextRun = m_frame.GetRunAfterLine(m_pLine, m_start + m_count - 1, &nextStart);
    if (nextRun >= 0) {
        m_pContext->runIndex = nextRun;
        m_pContext->run = StoryRun(nextRun);
        m_pContext->runStart = nextStart;
        if (!m_rules.turned) {
            m_pContext->selectedRun = m_pContext->runIndex;
            m_frame.ChangeRunFont(m_pDC, m_pContext, 0.0);
        }
    }
    if (m_rules.turned) {
        // A turned line leaves the DC with the current run's upright font.
        m_pContext->run = StoryRun(static_cast<int>(m_pContext->runIndex));
        m_frame.ChangeRunFont(m_pDC, m_pContext, 0.0);
    }
    m_frame.SetRunScriptMetrics(m_pContext);
}

void DrawScreenLine(CTextFrame& frame, CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext,
                    CComposedLine* pLine, const LineDrawRules& rules)
{
    CScreenLineDrawer drawer(frame, pView, pDC, pContext, pLine, rules);
    drawer.Draw();
}

}  // namespace

void CTextFrame::DrawComposedLine(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                                  int bExporting)
{
    if (bExporting != 0) {
        ExportComposedLine(pView, pDC, pContext, pLine, FALSE, FALSE, 0.0);
        return;
    }
    DrawScreenLine(*this, pView, pDC, pContext, pLine, LineDrawRules{});
}

void CTextFrame::DrawComposedTabbedLine(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext,
                                        CComposedLine* pLine, int bExporting)
{
    if (bExporting != 0) {
        ExportComposedLine(pView, pDC, pContext, pLine, TRUE, FALSE, 0.0);
        return;
    }
    DrawScreenLine(*this, pView, pDC, pContext, pLine, LineDrawRules{TRUE, FALSE, 0.0});
}

void CTextFrame::DrawLineRotated(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                                 double turn, int bExporting)
{
    if (bExporting != 0) {
        ExportComposedLine(pView, pDC, pContext, pLine, FALSE, TRUE, turn);
        return;
    }
    DrawScreenLine(*this, pView, pDC, pContext, pLine, LineDrawRules{FALSE, TRUE, turn});
}

void CTextFrame::DrawTabbedLineRotated(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext,
                                       CComposedLine* pLine, double turn, int bExporting)
{
    if (bExporting != 0) {
        ExportComposedLine(pView, pDC, pContext, pLine, TRUE, TRUE, turn);
        return;
    }
    DrawScreenLine(*this, pView, pDC, pContext, pLine, LineDrawRules{TRUE, TRUE, turn});
}
