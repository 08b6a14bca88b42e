// The vertical metrics of a run in its selected font, the drop capital's size, list numbers and
// the place of a list mark: what composition and drawing measure a run by.
#include <cstdlib>

#include "core/CharFormat.h"
#include "core/DrawUtils.h"
#include "core/ParaFormat.h"
#include "model/ObjectView.h"
#include "model/RunScriptMetrics.h"
#include "model/TelvaDoc.h"
#include "model/TextFontServices.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/Story.h"
#include "text/frame/TextFrame.h"

namespace {

// The room a list paragraph leaves left of its text for a bullet and for a number.
constexpr LONG kBulletRoom = 120;
constexpr LONG kNumberRoom = 288;

typedef CRunScriptMetrics::Kind ScriptKind;

ScriptKind ScriptOf(const CharFormat* pRun) { return CRunScriptMetrics::KindOf(pRun); }

LONG ShiftOf(const CharFormat* pRun) { return pRun != nullptr ? pRun->baselineShift : 0; }

BOOL IsBlankChar(char ch) { return ch == '\t' || ch == CStory::kParagraphEnd || ch == ' '; }

}  // namespace

LONG CTextFrame::GetLineLeading(const CTextLayoutContext* pContext) const { return pContext->lineLeading; }

void CTextFrame::SetRunScriptMetrics(CTextLayoutContext* pContext) const
{
    CRunScriptMetrics::ApplyTo(pContext);
}

LONG CTextFrame::GetRunAscent(const CTextLayoutContext* pContext) const
{
    return CRunScriptMetrics::Ascent(pContext->run, pContext->metrics);
}

LONG CTextFrame::GetRunDescent(const CTextLayoutContext* pContext) const
{
    return CRunScriptMetrics::Descent(pContext->run, pContext->metrics);
}

LONG CTextFrame::GetRunTextTop(const CTextLayoutContext* pContext, const CComposedLine* pLine) const
{
    return pLine->lineY - CRunScriptMetrics::HeightAboveBaseline(pContext->run, pContext->metrics) -
           ShiftOf(pContext->run);
}

LONG CTextFrame::GetScriptBaselineOffset(const CTextLayoutContext* pContext, LONG y) const
{
    const double h = pContext->metrics.tmHeight;
    const double f = CTextFontServices::Get().GetScriptSizeDivisor();
    double offset = 0.0;
    switch (ScriptOf(pContext->run)) {
    case ScriptKind::Sub:
        offset = -h / (2.0 * f);
        break;
    case ScriptKind::Super:
        offset = 5.0 * h / (3.0 * f);
        break;
    case ScriptKind::None:
        break;
    }
    return y - static_cast<LONG>(ShiftOf(pContext->run) + offset);
}

LONG CTextFrame::GetUnderlineY(const CTextLayoutContext* pContext, const CComposedLine* pLine) const
{
    const TEXTMETRIC& tm = pContext->metrics;
    const LONG shift = ShiftOf(pContext->run);
    const LONG below = tm.tmAscent + tm.tmDescent * 2 / 5;
    switch (ScriptOf(pContext->run)) {
    case ScriptKind::Sub:
        return pLine->lineY - tm.tmHeight / 2 - shift + below;
    case ScriptKind::Super:
        return pLine->lineY - tm.tmHeight * 5 / 3 - shift + below;
    case ScriptKind::None:
        break;
    }
    const int nLine = static_cast<int>(pContext->lineIndex);
    const LONG lineDescent =
        nLine >= 0 && nLine < layout.lineDescent.GetSize() ? static_cast<LONG>(layout.lineDescent[nLine]) : 0;
    return pLine->lineY + lineDescent / 2 - shift;
}

LONG CTextFrame::GetStrikeoutY(const CTextLayoutContext* pContext, const CComposedLine* pLine) const
{
    if (ScriptOf(pContext->run) != ScriptKind::None)
        return pLine->lineY - pContext->metrics.tmHeight / 4;
    return pLine->lineY - pContext->metrics.tmAscent / 4 - ShiftOf(pContext->run);
}

LONG CTextFrame::GetSpaceBefore(const CTextLayoutContext* pContext) const
{
    if (pContext->paragraph == nullptr)
        return 0;
    const LONG first = LaysOutFlowLines() ? pContext->isBandParagraphStart : pContext->isParagraphStart;
    return first ? pContext->paragraph->spaceBefore : 0;
}

BOOL CTextFrame::IsAtRunEnd(const CTextLayoutContext* pContext, const CStory* pStory) const
{
    if (pStory == nullptr)
        return FALSE;
    return pContext->runStart == pContext->charPos + 1 && pContext->runIndex < pStory->runs.GetSize() - 1;
}

LONG CTextFrame::GetCharClass(char ch)
{
    switch (ch) {
    case '\t':
        return CComposedLine::kTabToken;
    case CStory::kParagraphEnd:
        return CComposedLine::kParagraphEndToken;
    case ' ':
        return CComposedLine::kSpaceToken;
    default:
        return CComposedLine::kWordToken;
    }
}

CSize CTextFrame::MeasureDropCap(CDC* pDC, CTextLayoutContext* pContext, BOOL bFromParagraphStart)
{
    CStory* pStory = GetStory();
    if (pStory == nullptr || pStory->runs.GetSize() == 0 || pDC == nullptr)
        return CSize(0, 0);
    int nPos = static_cast<int>(pContext->charPos);
    int nRun = static_cast<int>(pContext->runIndex);
    if (bFromParagraphStart) {
        nPos = pStory->GetParagraphStart(nPos);
        nRun = pStory->GetRunIndex(nPos);
    } else if (nPos >= 0 && nPos + 1 < pStory->GetTextLength() && pStory->text[nPos] == CStory::kParagraphEnd) {
        // Measured at a paragraph end, the capital is the next paragraph's first character.
        ++nPos;
        nRun = pStory->GetRunIndex(nPos);
    }
    const int nLastRun = static_cast<int>(pStory->runs.GetSize()) - 1;
    nRun = std::max(0, std::min(nRun, nLastRun));
    CharFormat* pCapRun = static_cast<CharFormat*>(pStory->runs[nRun]);
    // The body text the capital stands beside is the run after it.
    const CharFormat* pBody = static_cast<const CharFormat*>(pStory->runs[std::min(nRun + 1, nLastRun)]);

    CTextFontServices& fonts = CTextFontServices::Get();
    CFont bodyFont;
    LOGFONT bodyLog = fonts.MakeLogFont(*pBody);
    bodyFont.CreateFontIndirect(&bodyLog);
    CFont* pOldFont = pDC->SelectObject(&bodyFont);
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    const LONG a = tm.tmExternalLeading + tm.tmAscent + pBody->baselineShift;
    const LONG d = std::max<LONG>(0, tm.tmDescent - pBody->baselineShift);
    const LONG b = (a + d) * pContext->dropCapLines - d;
    const LONG spaceBefore = pContext->paragraph != nullptr ? pContext->paragraph->spaceBefore : 0;
    const LONG height = b + d + spaceBefore;
    const LONG cell = tm.tmAscent - tm.tmInternalLeading;
    const LONG size = cell != 0 ? static_cast<LONG>(static_cast<double>(pBody->size) * b / cell) : pBody->size;
    pContext->dropCapSize = size;
    pCapRun->size = size;

    CFont capFont;
    LOGFONT capLog = fonts.MakeLogFont(*pCapRun);
    capFont.CreateFontIndirect(&capLog);
    pDC->SelectObject(&capFont);
    LONG width = 0;
    if (nPos >= 0 && nPos < pStory->GetTextLength())
        width = pDC->GetTextExtent(static_cast<LPCSTR>(pStory->text) + nPos, 1).cx;
    pDC->SelectObject(pOldFont);
    return CSize(width, height);
}

BOOL CTextFrame::HasVisibleChars(int nFirst, int nLast) const
{
    const CStory* pStory = GetStory();
    if (pStory == nullptr)
        return FALSE;
    const int nEnd = std::min(nLast, pStory->GetTextLength() - 1);
    const char* text = pStory->text;
    for (int i = std::max(0, nFirst); i <= nEnd; ++i) {
        if (!IsBlankChar(text[i]))
            return TRUE;
    }
    return FALSE;
}

int CTextFrame::GetListItemNumber(const ParaFormat* pRecord, int nRecord, int nPos) const
{
    const CStory* pStory = GetStory();
    if (pRecord == nullptr || pStory == nullptr || pRecord->listKind == 1)
        return 0;
    int n = pRecord->bullet.startNumber;
    // The list is the run of records of this kind that ends with this record.
    int nFirstRecord = std::min<int>(nRecord, static_cast<int>(pStory->paragraphs.GetSize()));
    while (nFirstRecord > 0 &&
           static_cast<const ParaFormat*>(pStory->paragraphs[nFirstRecord - 1])->listKind == pRecord->listKind)
        --nFirstRecord;
    LONG q = 0;
    for (int i = 0; i < nFirstRecord; ++i)
        q += static_cast<const ParaFormat*>(pStory->paragraphs[i])->paragraphCount;

    const char* text = pStory->text;
    const int nLength = pStory->GetTextLength();
    int s = 0;
    if (q > 0) {
        LONG ends = 0;
        for (int k = 0; k < nLength; ++k) {
            if (text[k] == CStory::kParagraphEnd && ++ends == q) {
                s = std::min(k + 1, nLength - 1);
                break;
            }
        }
    }
    const int nStop = std::min(nPos, nLength);
    for (int k = s; k < nStop; ++k) {
        if (text[k] != CStory::kParagraphEnd)
            continue;
        if (HasVisibleChars(s, k - 1))
            ++n;
        s = k + 1;
    }
    return n;
}

LONG CTextFrame::GetBulletX(const CTextLayoutContext* pContext) const
{
    const ParaFormat* pPara = pContext->paragraph;
    LONG room = (pPara != nullptr && pPara->listKind == 1) ? kBulletRoom : kNumberRoom;
    if (pPara != nullptr && pPara->firstLineIndent < 0 && -pPara->firstLineIndent >= room)
        room = -pPara->firstLineIndent;
    const int nLine = static_cast<int>(pContext->lineIndex);
    const LONG x = nLine >= 0 && nLine < layout.lineX.GetSize() ? layout.lineX[nLine] : 0;
    return x - room;
}

CString CTextFrame::GetPageNumberText(CObjectView* pView)
{
    if (pView == nullptr)
        return CString("1");
    const CTelvaDoc* pDoc = pView->GetDocument();
    const WORD style = pDoc != nullptr ? pDoc->m_pageNumbering.style : 0;
    return CDrawUtils::GetNumberingTextByStyle(style, pView->GetDrawPageNumber() - 1);
}
