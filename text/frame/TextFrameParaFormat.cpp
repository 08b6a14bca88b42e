// Paragraph formats and styles of frame text: a format or style applied to records, the indent
// steps, and the commands that apply them to the selection with undo and redraw the frame.
#include "text/frame/TextFrame.h"

#include <algorithm>

#include "core/FormatRecordArrays.h"
#include "core/ParaFormat.h"
#include "core/ParagraphStyle.h"
#include "model/ObjectView.h"
#include "text/frame/Story.h"
#include "text/frame/TextEditState.h"

namespace {

// An indent step: the format carries the left indent alone, its sign giving the direction.
constexpr DWORD kIndentStepMask = ParaFormat::kMaskLeftIndent;

// The plain step: left never below 0, right only while two tab widths stay free between the
// indents of the given width.
void ParaFormatStepLeftIndent(ParaFormat& record, BOOL bRight, LONG tab, LONG width)
{
    if (!bRight)
        record.leftIndent = std::max<LONG>(0, record.leftIndent - tab);
    else if (2 * tab < width - (record.leftIndent + record.rightIndent))
        record.leftIndent += tab;
}

}  // namespace

// ---- Formats and styles applied to records -------------------------------------------------

LONG CTextFrame::GetIndentStepWidth() const
{
    return m_rcBounds.Width() - textInsets.left - textInsets.right;
}

void CTextFrame::StepRecordIndent(ParaFormat& record, BOOL bRight, BOOL bWithTabs) const
{
    const CStory* pStory = GetStory();
    const LONG tab = pStory ? pStory->defaultTabWidth : 0;
    if (!bWithTabs || record.tabCount <= 0) {
        ParaFormatStepLeftIndent(record, bRight, tab, GetIndentStepWidth());
        return;
    }
    // With tab stops the text must stay before the first of them.
    const LONG width = record.tabStops[0];
    if (record.listKind == 0) {
        ParaFormatStepLeftIndent(record, bRight, tab, width);
        return;
    }
    if (bRight) {
        if (2 * tab < width - std::max(record.leftIndent, record.firstLineIndent) - record.rightIndent) {
            record.leftIndent += tab;
            record.firstLineIndent += tab;
        }
        return;
    }
    // A left step never moves anything right: a hanging first line keeps its hang and stays at
    // or after the text's edge, so only the left indent moves.
    const BOOL hanging = record.firstLineIndent < 0;
    const LONG room = hanging ? record.leftIndent + record.firstLineIndent : record.firstLineIndent;
    const LONG step = std::max<LONG>(0, std::min(tab, std::min(record.leftIndent, room)));
    record.leftIndent -= step;
    if (!hanging)
        record.firstLineIndent -= step;
}

void CTextFrame::SetRecordParaFormat(ParaFormat& record, const ParaFormat& format)
{
    if (format.mask == kIndentStepMask) {
        StepRecordIndent(record, format.leftIndent > 0, TRUE);
        return;
    }
    CStory::CopyParagraphFields(record, format, format.mask);
}

void CTextFrame::SetRecordsParaFormat(int first, int last, const ParaFormat& format)
{
    CStory* pStory = GetStory();
    if (!pStory)
        return;
    const int end = std::min(last, static_cast<int>(pStory->paragraphs.GetSize()) - 1);
    for (int i = std::max(first, 0); i <= end; ++i) {
        ParaFormat& record = *static_cast<ParaFormat*>(pStory->paragraphs[i]);
        if (record.styleName[0] != '\0')
            record.overrideMask |= format.mask;
        if (format.mask == kIndentStepMask)
            StepRecordIndent(record, format.leftIndent > 0, FALSE);
        else
            CStory::CopyParagraphFields(record, format, format.mask);
    }
}

void CTextFrame::SetRecordParaStyle(ParaFormat& record, const ParagraphStyle& style)
{
    CStory::ApplyStyleToParagraph(record, style);
}

void CTextFrame::SetRecordsParaStyle(int first, int last, const ParagraphStyle& style)
{
    if (CStory* pStory = GetStory())
        pStory->ApplyStyleToParagraphs(first, last, style);
}

BOOL CTextFrame::SetAllParaFormat(const ParaFormat& format)
{
    CStory* pStory = GetStory();
    if (!pStory)
        return FALSE;
    SetRecordsParaFormat(0, static_cast<int>(pStory->paragraphs.GetSize()) - 1, format);
    return TRUE;
}

BOOL CTextFrame::SplitParagraphRecord(int nPosition)
{
    CStory* pStory = GetStory();
    if (!pStory || pStory->paragraphs.GetSize() == 0)
        return TRUE;
    int c = 0;
    const int b = ParaRecordAt(*pStory, nPosition, &c);
    ParaFormat& record = *static_cast<ParaFormat*>(pStory->paragraphs[b]);
    ParaFormat* pRest = NewRecordCopy(record);
    if (!pRest)
        return FALSE;
    pRest->paragraphCount = record.paragraphCount - c;
    pRest->dropCapLines = 0;
    record.paragraphCount = c + 1;
    pStory->paragraphs.InsertAt(b + 1, pRest);
    return TRUE;
}

// ---- The commands ----------------------------------------------------------------------------

int CTextFrame::ApplyParaFormat(CObjectView* pView, ParaFormat* pFormat, int nFlag)
{
    if (!pFormat)
        return FALSE;
    return ChangeParaFormat(pView, *pFormat, nFlag != 0) != FormatChange::kFailed;
}

BOOL CTextFrame::SetParaStyleRange(CObjectView* pView, const ParagraphStyle& style, BOOL bWholeText)
{
    return ChangeParaStyle(pView, style, bWholeText) != FormatChange::kFailed;
}

void CTextFrame::SetParaFormat(CObjectView* pView, ParaFormat* pFormat)
{
    if (!pFormat)
        return;
    CRect text;
    GetTextRect(text);
    if (GetStory() && !editState) {
        if (ChangeParaFormat(pView, *pFormat, TRUE) != FormatChange::kChanged || !pView)
            return;
        pView->InvalidateDocRect(text.left, text.top, text.right, text.bottom);
        GetStory()->ReflowFrames(pView, 0, GetStory()->GetFrameCount() - 1);
        return;
    }
    const FormatChange result = ChangeParaFormat(pView, *pFormat, FALSE, TRUE);
    if (!pView)
        return;
    if (!story || result != FormatChange::kChanged || !editState) {
        // Nothing is redrawn: the next painting must show everything.
        pView->SetQuickTextUpdate(FALSE);
        return;
    }
    const int caret = GetCaretCharIndex();
    redrawMode = 2;
    pView->InvalidateDocRect(text.left, text.top, text.right, text.bottom);
    int reflowFrom = GetChainIndex() + 1;
    // A paragraph that began in the previous frame shows changed there too.
    if (reflowFrom > 1 && firstChar > 0 && story->GetParagraphStart(editState->selectionStart) < firstChar) {
        --reflowFrom;
        if (CTextFrame* pPrevious = story->GetFrameEntry(reflowFrom - 1)->frame)
            pPrevious->Invalidate();
    }
    ShowEditedFormatChange(pView, caret);
    ReflowChainFrom(pView, reflowFrom);
}

void CTextFrame::SetParaStyle(CObjectView* pView, const ParagraphStyle& style)
{
    CRect text;
    GetTextRect(text);
    if (!editState) {
        if (ChangeParaStyle(pView, style, TRUE) == FormatChange::kChanged && pView) {
            pView->InvalidateDocRect(text.left, text.top, text.right, text.bottom);
            ReflowChainFrom(pView, GetChainIndex() + 1);
        }
        return;
    }
    if (ChangeParaStyle(pView, style, FALSE) != FormatChange::kChanged || !pView)
        return;
    redrawMode = 2;
    const int caret = GetCaretCharIndex();
    pView->InvalidateDocRect(text.left, text.top, text.right, text.bottom);
    ShowEditedFormatChange(pView, caret);
    ReflowChainFrom(pView, GetChainIndex() + 1);
}

void CTextFrame::ApplyParagraphStyle(CObjectView* pView, ParagraphStyle* pStyle)
{
    if (pStyle)
        SetParaStyle(pView, *pStyle);
}

void CTextFrame::ShowEditedFormatChange(CObjectView* pView, int nCaret)
{
    pView->UpdateViewWindow();
    SetCaretIndex(nCaret);
    // The lines still show the text as it was: the formats at the caret come from the story.
    RefreshTypingFormats();
    if (HasSelection())
        SetSelection(pView, editState->selectionStart, editState->selectionEnd);
    CreateTextCaret(pView);
}

void CTextFrame::ReflowChainFrom(CObjectView* pView, int nFrame)
{
    CStory* pStory = GetStory();
    if (pStory && nFrame > 0 && nFrame < pStory->GetFrameCount())
        pStory->ReflowFrames(pView, nFrame, pStory->GetFrameCount() - 1);
}
