// Where the composed lines of a frame lie and what they hold: line starts, baselines and tops,
// the paragraph and paragraph record of a line, the line of a character. Everything here reads
// the layout arrays, the story and the frame's rectangle and insets, and writes nothing.
#include "text/frame/TextFrame.h"

#include <algorithm>
#include <cstring>

#include "core/ParaFormat.h"
#include "model/TextLayoutContext.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextFlowData.h"
#include "text/frame/TextFlowRegion.h"

namespace {

constexpr char kLineGeometryParagraphEnd = 13;
constexpr char kLineGeometryTab = 9;

const ParaFormat* ParagraphRecordAt(const CStory* pStory, int index)
{
    if (pStory == nullptr || index < 0 || index >= pStory->paragraphs.GetSize())
        return nullptr;
    return static_cast<const ParaFormat*>(pStory->paragraphs[index]);
}

}  // namespace

// ---- Line and character queries -------------------------------------------------------------

int CTextFrame::GetLineStart(int nLine) const
{
    const CStory* pStory = GetStory();
    const int lineCount = layout.GetLineCount();
    nLine = std::min(nLine, lineCount - 1);
    long start = firstChar;
    for (int i = 0; i < nLine; ++i)
        start += layout.lineCharCount[i];
    const long last = pStory ? pStory->GetTextLength() - 1 : 0;
    return static_cast<int>(std::max(0L, std::min(start, last)));
}

int CTextFrame::GetLineOfChar(int nPos) const
{
    long start = firstChar;
    int lastWithChars = 0;
    for (int i = 0; i < layout.GetLineCount(); ++i) {
        const long count = layout.lineCharCount[i];
        if (count == 0)
            continue;
        if (start + count - 1 >= nPos)
            return i;
        lastWithChars = i;
        start += count;
    }
    return lastWithChars;
}

int CTextFrame::CountParagraphEnds(int nCount) const
{
    const CStory* pStory = GetStory();
    if (pStory == nullptr || nCount <= 0)
        return 0;
    const int limit = std::min(nCount, pStory->GetTextLength());
    const char* text = pStory->text.GetString();
    const char* end = text + limit;
    // Every frame's composition counts the paragraphs before it: memchr steps over the long
    // stretches between paragraph ends far faster than a plain loop.
    int count = 0;
    for (const char* p = text; p < end; ++count) {
        p = static_cast<const char*>(std::memchr(p, kLineGeometryParagraphEnd, static_cast<size_t>(end - p)));
        if (p == nullptr)
            break;
        ++p;
    }
    return count;
}

int CTextFrame::GetParagraphNumberOfLine(int nLine) const
{
    const CStory* pStory = GetStory();
    const int length = pStory ? pStory->GetTextLength() : 0;
    if (length == 0)
        return 1;
    const char* text = pStory->text.GetString();
    int paragraphs = CountParagraphEnds(firstChar);
    if (nLine == 0)
        return paragraphs + 1;
    long next = firstChar;
    const int last = std::min(nLine, layout.GetLineCount() - 1);
    for (int i = 0; i <= last; ++i) {
        const long count = layout.lineCharCount[i];
        if (count == 0)
            continue;
        next += count;
        if (text[std::min<long>(next - 1, length - 1)] == kLineGeometryParagraphEnd)
            ++paragraphs;
    }
    if (next <= 0 || text[std::min<long>(next - 1, length - 1)] == kLineGeometryParagraphEnd)
        return paragraphs;
    return paragraphs + 1;
}

int CTextFrame::GetParaRecordOfLine(int nLine) const
{
    const CStory* pStory = GetStory();
    if (pStory == nullptr)
        return 0;
    const int number = GetParagraphNumberOfLine(nLine);
    long sum = 0;
    for (int r = 0; r < pStory->paragraphs.GetSize(); ++r) {
        sum += ParagraphRecordAt(pStory, r)->paragraphCount;
        if (sum >= number)
            return r;
    }
    return 0;
}

int CTextFrame::GetParaRecordOfChar(int nPos) const
{
    return GetParaRecordOfLine(GetLineOfChar(nPos));
}

int CTextFrame::GetParaIndexInRecord(int nPos) const
{
    const CStory* pStory = GetStory();
    if (pStory == nullptr)
        return 0;
    const int number = GetParagraphNumberOfLine(GetLineOfChar(nPos));
    long before = 0;
    for (int r = 0; r < pStory->paragraphs.GetSize(); ++r) {
        const long sum = before + ParagraphRecordAt(pStory, r)->paragraphCount;
        if (sum >= number)
            return static_cast<int>(number - before - 1);
        before = sum;
    }
    return 0;
}

int CTextFrame::GetParaLastLine(int nLine) const
{
    const CStory* pStory = GetStory();
    const int lineCount = layout.GetLineCount();
    if (pStory == nullptr || lineCount == 0)
        return 0;
    const int length = pStory->GetTextLength();
    const char* text = pStory->text.GetString();
    long next = GetLineStart(nLine);
    for (int i = std::max(nLine, 0); i < lineCount; ++i) {
        const long count = layout.lineCharCount[i];
        if (count == 0)
            continue;
        next += count;
        if (next - 1 < length && text[next - 1] == kLineGeometryParagraphEnd)
            return i;
    }
    return lineCount - 1;
}

BOOL CTextFrame::IsParagraphStartLine(int nLine) const
{
    const CStory* pStory = GetStory();
    if (pStory == nullptr)
        return TRUE;
    if (nLine == 0 && pStory->GetFrameIndex(this) == 0)
        return TRUE;
    const int start = GetLineStart(nLine);
    return start == 0 || pStory->text.GetAt(start - 1) == kLineGeometryParagraphEnd;
}

BOOL CTextFrame::IsBandParagraphStart(int nLine) const
{
    // Each line of a frame without a flow region is a band of its own.
    if (!HasFlowData())
        return IsParagraphStartLine(nLine);
    const CStory* pStory = GetStory();
    if (pStory == nullptr)
        return TRUE;
    const CTextFlowData& data = *flowRegion->flowData;
    const int first = nLine >= 0 && nLine < data.lineBand.GetSize()
                          ? GetBandFirstLine(static_cast<int>(data.lineBand[nLine]))
                          : nLine;
    int start = 0;
    if (pStory->GetFrameIndex(this) == 0) {
        if (nLine == 0 || first == 0)
            return TRUE;
        start = GetLineStart(first);
    } else {
        start = nLine == 0 ? static_cast<int>(firstChar) : GetLineStart(first);
        if (start >= pStory->GetTextLength())
            return TRUE;
    }
    return start == 0 || pStory->text.GetAt(start - 1) == kLineGeometryParagraphEnd;
}

int CTextFrame::GetListFirstLine(int nRecord, int nLineLimit) const
{
    const CStory* pStory = GetStory();
    const ParaFormat* pRecord = ParagraphRecordAt(pStory, nRecord);
    if (pRecord == nullptr)
        return 0;
    int first = nRecord;
    while (first > 0 && ParagraphRecordAt(pStory, first - 1)->listKind == pRecord->listKind)
        --first;
    const int before = pStory->CountParagraphsBefore(first);
    const int length = pStory->GetTextLength();
    const char* text = pStory->text.GetString();
    int paragraphs = CountParagraphEnds(firstChar);
    long next = firstChar;
    for (int i = 0; i < std::min(nLineLimit, layout.GetLineCount()); ++i) {
        next += layout.lineCharCount[i];
        if (next > 0 && next - 1 < length && text[next - 1] == kLineGeometryParagraphEnd)
            ++paragraphs;
        if (paragraphs == before)
            return i + 1;
    }
    return 0;
}

int CTextFrame::GetStoryFrameStart(int nFrame) const
{
    const CStory* pStory = GetStory();
    const StoryFrameEntry* pEntry = pStory ? pStory->GetFrameEntry(nFrame) : nullptr;
    return pEntry && pEntry->frame ? pEntry->frame->firstChar : 0;
}

// ---- Vertical positions -----------------------------------------------------------------------

int CTextFrame::GetLineY(int nLine)
{
    if (HasFlowData()) {
        // A flowed line's baseline is where its band put it.
        if (nLine >= 0 && nLine < layout.GetLineCount())
            return layout.lineBottom[nLine];
        if (layout.GetLineCount() == 0 || flowRegion->flowData->lineBand.GetSize() == 0)
            return flowRegion->flowData->lineY;
        return layout.lineBottom[layout.GetLineCount() - 1];
    }
    CRect text;
    GetTextRect(text);
    long y = text.top + textInsets.top;
    const int last = std::min(nLine, layout.GetLineCount() - 1);
    for (int i = 0; i <= last; ++i)
        y += static_cast<LONG>(layout.lineHeight[i]);
    return static_cast<int>(y);
}

int CTextFrame::GetLineYAt(const CTextLayoutContext* pContext)
{
    return GetLineY(pContext->lineIndex);
}

int CTextFrame::GetLineTop(int nLine)
{
    if (HasFlowData()) {
        const CTextFlowData& data = *flowRegion->flowData;
        if (nLine <= 0) {
            if (layout.GetLineCount() == 0)
                return data.lineY;
            return layout.lineBottom[0] - static_cast<LONG>(layout.lineHeight[0]);
        }
        if (data.lineBand.GetSize() == 0)
            return data.bounds.top + textInsets.top;
        if (layout.GetLineCount() == 0)
            return data.lineY;
        return layout.lineBottom[std::min(nLine, layout.GetLineCount()) - 1];
    }
    return nLine <= 0 ? GetLineY(-1) : GetLineY(nLine - 1);
}

CPoint CTextFrame::GetLineOriginAt(int nLine)
{
    CRect text;
    GetTextRect(text);
    if (flowRegion != nullptr) {
        if (!HasFlowData() || flowRegion->flowData->lineBand.GetSize() == 0)
            return CPoint(m_rcBounds.left, m_rcBounds.top + textInsets.top);
        const CTextFlowData& data = *flowRegion->flowData;
        if (nLine < 0 || nLine >= layout.GetLineCount() || nLine >= data.lineLeft.GetSize())
            return CPoint(text.left + textInsets.left, text.top + textInsets.top);
        return CPoint(data.lineLeft[nLine] + textInsets.left, layout.lineBottom[nLine]);
    }
    return CPoint(text.left + textInsets.left, GetLineY(nLine));
}

CPoint CTextFrame::GetLineOrigin(const CTextLayoutContext* pContext)
{
    const int nLine = static_cast<int>(pContext->lineIndex);
    if (HasFlowData() && nLine >= layout.GetLineCount() && flowRegion->flowData->lineBand.GetSize() > 0) {
        // A line not stored yet stands on its band's top plus its own advance.
        const CTextFlowData& data = *flowRegion->flowData;
        CPoint origin = GetLineOriginAt(nLine);
        if (nLine < data.lineBand.GetSize() && static_cast<INT_PTR>(data.lineBand[nLine]) < data.bandTop.GetSize())
            origin.y = data.bandTop[data.lineBand[nLine]] + pContext->lineLeading;
        return origin;
    }
    if (layout.GetLineCount() > 0 || flowRegion != nullptr)
        return GetLineOriginAt(pContext->lineIndex);
    // Before the first line is stored its baseline lies one ascent of the font below the top.
    CRect text;
    GetTextRect(text);
    return CPoint(text.left + textInsets.left, text.top + textInsets.top + pContext->metrics.tmAscent);
}

int CTextFrame::GetLineBandBaseline(int nLine)
{
    if (!HasFlowData())
        return GetLineY(nLine);
    const CTextFlowData& data = *flowRegion->flowData;
    if (data.lineBand.GetSize() == 0)
        return data.bounds.top + textInsets.top;
    if (nLine < 0 || nLine >= data.lineBand.GetSize())
        return data.bottomY;
    // All lines of a band share one baseline.
    const int first = GetBandFirstLine(static_cast<int>(data.lineBand[nLine]));
    return first < layout.GetLineCount() ? layout.lineBottom[first] : data.bottomY;
}

int CTextFrame::GetLinesHeight(int nFirst, int nLast) const
{
    if (flowRegion != nullptr)
        return 0;
    long height = 0;
    for (int i = std::max(nFirst, 0); i <= std::min(nLast, layout.GetLineCount() - 1); ++i)
        height += static_cast<LONG>(layout.lineHeight[i]);
    return static_cast<int>(height);
}

// ---- Line heights during composition ----------------------------------------------------------

int CTextFrame::GetRunLineHeight(const CTextLayoutContext* pContext) const
{
    int height = pContext->maxAscent + pContext->maxDescent;
    const BOOL bFirstLine = flowRegion != nullptr ? pContext->isBandParagraphStart : pContext->isParagraphStart;
    if (bFirstLine && pContext->paragraph != nullptr)
        height += pContext->paragraph->spaceBefore;
    return height;
}

int CTextFrame::GetLineHeight(const CTextLayoutContext* pContext) const
{
    if (!HasFlowData())
        return GetRunLineHeight(pContext);
    // The lines of one band share the advance of its first line with text.
    const CTextFlowData& data = *flowRegion->flowData;
    const int nLine = static_cast<int>(pContext->lineIndex);
    if (nLine < data.lineBand.GetSize()) {
        const UINT band = data.lineBand[nLine];
        for (int i = std::min(nLine, layout.GetLineCount()) - 1; i >= 0 && data.lineBand[i] == band; --i) {
            if (layout.lineCharCount[i] > 0)
                return static_cast<int>(layout.lineHeight[i]);
        }
    }
    return GetRunLineHeight(pContext);
}

// ---- Bands: the rows of a flow region; one line each in a frame without one -------------------

// The lines of the flow data that the layout holds: entries past them are from an earlier pass.
int CTextFrame::GetFlowLineCount() const
{
    return static_cast<int>(std::min<INT_PTR>(flowRegion->flowData->lineBand.GetSize(), layout.GetLineCount()));
}

int CTextFrame::GetBandLineCount(int nLine) const
{
    if (!HasFlowData())
        return 1;
    const CTextFlowData& data = *flowRegion->flowData;
    const int lines = GetFlowLineCount();
    if (nLine < 0 || nLine >= lines - 1)
        return 1;
    int count = 1;
    while (nLine + count < lines && data.lineBand[nLine + count] == data.lineBand[nLine])
        ++count;
    return count;
}

int CTextFrame::GetBandFirstLine(int nBand) const
{
    if (!HasFlowData())
        return std::max(0, std::min(nBand, layout.GetLineCount() - 1));
    const CTextFlowData& data = *flowRegion->flowData;
    const int lines = GetFlowLineCount();
    if (nBand <= 0 || lines == 0)
        return 0;
    nBand = std::min<int>(nBand, static_cast<int>(data.lineBand[lines - 1]));
    int first = 0;
    for (int b = 0; b < nBand && b < data.bandPieces.GetSize(); ++b)
        first += std::max<int>(1, data.bandPieces[b]);
    return first;
}

int CTextFrame::GetBandParaRecord(int nBand) const
{
    if (!HasFlowData())
        return GetParaRecordOfLine(std::min(nBand, layout.GetLineCount() - 1));
    const int first = GetBandFirstLine(nBand);
    const int last = std::min(first + GetBandLineCount(first), layout.GetLineCount());
    return GetParaRecordOfLine(std::max(last - 1, 0));
}

int CTextFrame::GetBandCharCount(int nBand) const
{
    if (!HasFlowData())
        return nBand >= 0 && nBand < layout.GetLineCount() ? static_cast<int>(layout.lineCharCount[nBand]) : 0;
    const int first = GetBandFirstLine(nBand);
    return GetCharsFromBandStart(nBand, first + GetBandLineCount(first) - 1);
}

int CTextFrame::GetCharsFromBandStart(int nBand, int nLine) const
{
    long count = 0;
    for (int i = std::max(GetBandFirstLine(nBand), 0); i <= std::min(nLine, layout.GetLineCount() - 1); ++i)
        count += layout.lineCharCount[i];
    return static_cast<int>(count);
}

BOOL CTextFrame::BandHasText(const CTextLayoutContext* pContext) const
{
    if (!HasFlowData())
        return GetBandCharCount(pContext->lineIndex) > 0;
    const CTextFlowData& data = *flowRegion->flowData;
    const int nLine = static_cast<int>(pContext->lineIndex);
    if (nLine < 0 || nLine >= data.lineBand.GetSize())
        return FALSE;
    return GetBandCharCount(static_cast<int>(data.lineBand[nLine])) > 0;
}

// ---- Paragraph queries of drop capitals and tab layout -----------------------------------------

int CTextFrame::GetParagraphFirstLine(const CTextLayoutContext* pContext) const
{
    const CStory* pStory = GetStory();
    if (pContext->lineIndex == 0 || pStory == nullptr)
        return 0;
    const char* text = pStory->text.GetString();
    for (long k = std::min<long>(pContext->charPos, pStory->GetTextLength() - 1); k > 0; --k) {
        if (text[k] == kLineGeometryParagraphEnd)
            return GetLineOfChar(static_cast<int>(k + 1));
    }
    return GetLineOfChar(0);
}

int CTextFrame::GetLinesSinceParagraphStart(const CTextLayoutContext* pContext) const
{
    if (HasFlowData()) {
        // Bands, not lines: the rows since the paragraph's first.
        const CTextFlowData& data = *flowRegion->flowData;
        const int nLine = static_cast<int>(pContext->lineIndex);
        const int first = GetParagraphFirstLine(pContext);
        if (nLine <= 0 || nLine >= data.lineBand.GetSize() || first >= data.lineBand.GetSize())
            return 0;
        return std::max(0, static_cast<int>(data.lineBand[nLine]) - static_cast<int>(data.lineBand[first]));
    }
    // An empty paragraph's own end is found by the backward scan, which names the line after it;
    // no line can be before its paragraph's first.
    return std::max(0, pContext->lineIndex - GetParagraphFirstLine(pContext));
}

BOOL CTextFrame::LineHasTabs(const CTextLayoutContext* pContext, BOOL bForward) const
{
    const CStory* pStory = GetStory();
    if (pStory == nullptr || pContext->paragraph == nullptr || pContext->paragraph->tabCount <= 0)
        return FALSE;
    const char* text = pStory->text.GetString();
    const long length = pStory->GetTextLength();
    const long pos = pContext->charPos;
    auto scanForward = [&](long from) {
        for (long k = from; k < length; ++k) {
            if (text[k] == kLineGeometryTab)
                return TRUE;
            if (text[k] == kLineGeometryParagraphEnd)
                break;
        }
        return FALSE;
    };
    auto scanBackward = [&](long from) {
        for (long k = std::min(from, length - 1); k >= 0; --k) {
            if (text[k] == kLineGeometryTab)
                return TRUE;
            if (text[k] == kLineGeometryParagraphEnd)
                break;
        }
        return FALSE;
    };
    if (bForward)
        return scanForward(pos + 1);
    if (pos >= 0 && pos < length && text[pos] == kLineGeometryParagraphEnd)
        return scanBackward(pos - 1);
    return scanForward(pos) || scanBackward(pos - 1);
}
