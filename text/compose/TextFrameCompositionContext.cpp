// Setting a layout context up at a line of the frame, and the end of the pass that used it.
// Every composition, drawing and export pass starts with InitDrawContext and ends with
// EndComposition, which gives back what InitDrawContext took: the story's text buffer, the DC's
// font and text colour.
#include "text/frame/TextFrame.h"

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/Story.h"

namespace {

// Where the context starts: the story's very beginning for the chain's first line, else the
// stored line's first character with its run, paragraph record and place in that record.
void PlaceContextAtLine(const CTextFrame& frame, const CStory& story, CTextLayoutContext* pContext, int nLine)
{
    if (nLine == 0 && pContext->frameIndex == 0) {
        pContext->lineIndex = 0;
        pContext->charPos = 0;
        pContext->runIndex = 0;
        pContext->runStart = 0;
        pContext->paragraphIndex = 0;
        pContext->paragraphCounter = 0;
        pContext->isParagraphStart = 1;
        pContext->isBandParagraphStart = 1;
        return;
    }
    pContext->lineIndex = nLine;
    pContext->charPos = frame.GetLineStart(nLine);
    pContext->runIndex = story.GetRunIndex(pContext->charPos);
    pContext->isParagraphStart = frame.IsParagraphStartLine(nLine);
    pContext->isBandParagraphStart = frame.IsBandParagraphStart(nLine);
    pContext->paragraphIndex = frame.GetParaRecordOfLine(nLine);
    pContext->runStart = story.GetRunStart(pContext->charPos);
    pContext->paragraphCounter = frame.GetParaIndexInRecord(pContext->charPos);
}

const ParaFormat* StoryParagraph(const CStory& story, int index)
{
    if (index < 0 || index >= story.paragraphs.GetSize())
        return nullptr;
    return static_cast<const ParaFormat*>(story.paragraphs[index]);
}

}  // namespace

void CTextFrame::InitDrawContext(CDC* pDC, CObjectView* pView, CTextLayoutContext* pContext, CComposedLine* pLine,
                                 int nLine)
{
    (void)pView;
    CStory* pStory = GetStory();
    if (pStory == nullptr)
        return;
    pContext->frameIndex = pStory->GetFrameIndex(this);
    PlaceContextAtLine(*this, *pStory, pContext, nLine);

    pContext->selectedRun = pContext->runIndex;
    if (pContext->runIndex < pStory->runs.GetSize())
        pContext->run = static_cast<CharFormat*>(pStory->runs[pContext->runIndex]);
    pContext->paragraph = StoryParagraph(*pStory, pContext->paragraphIndex);
    if (pContext->paragraph != nullptr) {
        pContext->paraSpaceBefore = pContext->paragraph->spaceBefore;
        // A record's first paragraph keeps the space after of the paragraph before it, which
        // belongs to the record before (the story's first record has none before it).
        const ParaFormat* pBefore = StoryParagraph(*pStory, pContext->paragraphIndex - 1);
        pContext->paraSpaceAfter = pContext->paragraphCounter == 0 && pBefore != nullptr ? pBefore->spaceAfter
                                                                                         : pContext->paragraph->spaceAfter;
        pContext->hasListMark = pContext->paragraph->listKind != 0;
        pContext->listNumber = pContext->hasListMark ? GetListItemNumber(pContext->paragraph, pContext->paragraphIndex, pContext->charPos) : 0;
    }

    const int length = pStory->GetTextLength();
    pContext->textLength = length;
    // The buffer holds the text and a zero after it; it stays out until EndComposition.
    char* pText = pStory->text.GetBuffer(length);
    pContext->textStart = pText;
    pContext->textEnd = pText + length;
    pContext->cursor = pText + pContext->charPos;
    if (pLine != nullptr)
        pLine->lineStart = pContext->cursor;

    pContext->oldTextColour = pDC->GetTextColor();
    SelectRunFont(pDC, pContext, 0.0, FALSE);
    pContext->oldFont = pContext->previousFont;
    pContext->isTabbedLine = LineHasTabs(pContext, FALSE);
    pContext->firstCharPending = 1;
}

void CTextFrame::EndComposition(CDC* pDC, CTextLayoutContext* pContext)
{
    if (CStory* pStory = GetStory()) {
        if (pContext->textStart != nullptr)
            pStory->text.ReleaseBuffer(pContext->textLength);
    }
    if (pDC != nullptr) {
        if (pContext->oldFont != nullptr)
            pDC->SelectObject(pContext->oldFont);
        pDC->SetTextColor(pContext->oldTextColour);
    }
    delete pContext->font;
    pContext->font = nullptr;
    DeleteTextContext(pContext);
}
