// Character formats of a frame's text: applying a format to the selection or the whole story,
// exchanging the runs an undo record keeps, and the format the selection has in common.
#include "text/frame/TextFrame.h"

#include <algorithm>
#include <cstring>

#include "core/CharFormat.h"
#include "model/ObjectView.h"
#include "model/StoryDefaults.h"
#include "model/TextPanelServices.h"
#include "platform/ui/MessageBox.h"
#include "text/frame/Story.h"
#include "text/frame/TextEditState.h"
#include "undo/UndoCharFormat.h"

namespace {

// The agreement flags, in the order GetCharFormat fills them.
enum CharAgreement {
    kAgreeBold,
    kAgreeItalic,
    kAgreeUnderline,
    kAgreeStrikeOut,
    kAgreeSize,
    kAgreeSpacing,
    kAgreeBaselineShift,
    kAgreeColour,
    kAgreeCharSet,
    kAgreePitchAndFamily,
    kAgreeFace,
    kAgreeSubscript,
    kAgreeSuperscript,
    kAgreeKerning,
    kAgreeAuxByte,
    kAgreeLeading,
};

// The mask bit each agreement flag stands for; the two script flags share one bit.
struct AgreementBit {
    CharAgreement flag;
    DWORD bit;
};
constexpr AgreementBit kAgreementBits[] = {
    {kAgreeBold, CharFormat::kBold},
    {kAgreeItalic, CharFormat::kItalic},
    {kAgreeUnderline, CharFormat::kUnderline},
    {kAgreeStrikeOut, CharFormat::kStrikeOut},
    {kAgreeSize, CharFormat::kMaskSize},
    {kAgreeSpacing, CharFormat::kMaskSpacing},
    {kAgreeBaselineShift, CharFormat::kMaskBaselineShift},
    {kAgreeColour, CharFormat::kMaskColour},
    {kAgreeCharSet, CharFormat::kMaskCharSet},
    {kAgreePitchAndFamily, 0x20},
    {kAgreeFace, CharFormat::kMaskFace},
    {kAgreeKerning, CharFormat::kMaskKerning},
    {kAgreeAuxByte, 0x20000},
    {kAgreeLeading, CharFormat::kMaskLeading},
};

void AgreeOn(BOOL* pAgree, CharAgreement flag, bool same)
{
    if (!same)
        pAgree[flag] = FALSE;
}

void AgreeOnEffect(BOOL* pAgree, CharAgreement flag, DWORD a, DWORD b, DWORD bit)
{
    AgreeOn(pAgree, flag, (a & bit) == (b & bit));
}

void SetAllAgreed(BOOL* pAgree)
{
    if (pAgree)
        std::fill(pAgree, pAgree + CTextFrame::kCharAgreementCount, TRUE);
}

BOOL SameRunImage(const CharFormat& a, const CharFormat& b)
{
    BYTE first[CharFormat::kByteSize];
    BYTE second[CharFormat::kByteSize];
    a.ToBytes(first);
    b.ToBytes(second);
    return std::memcmp(first, second, sizeof first) == 0;
}

void InvalidateFrameText(CTextFrame& frame, CObjectView* pView)
{
    if (!pView)
        return;
    CRect rect;
    frame.GetTextRect(rect);
    pView->InvalidateDocRect(rect.left, rect.top, rect.right, rect.bottom);
}

}  // namespace

// ---- Applying a format ---------------------------------------------------------------------------

void CTextFrame::SetCharFormat(CObjectView* pView, CharFormat* pFormat)
{
    CStory* pStory = GetStory();
    const BOOL caretOnly = editState && editState->charMode == 1 && editState->anchorChar == editState->currentChar;
    if (!pStory || !pFormat || caretOnly || !CharFormatChangesRuns(*pFormat, editState == nullptr)) {
        // Nothing to redraw: the next paint must not stop at the text layer.
        if (pView)
            pView->SetQuickTextUpdate(FALSE);
        return;
    }
    if (!editState) {
        if (!ApplyCharFormat(pView, pFormat, TRUE))
            AfxMessageBox("Out Of Memory", MB_OK);
        InvalidateFrameText(*this, pView);
        pStory->ReflowFrames(pView, 0, pStory->GetFrameCount() - 1);
        return;
    }
    const int caret = GetCaretCharIndex();
    if (!ApplyCharFormat(pView, pFormat, FALSE))
        AfxMessageBox("Out Of Memory", MB_OK);
    RefreshEditedCharFormats(pView, caret);
    ReflowChainAfter(pView);
}

int CTextFrame::ApplyCharFormat(CObjectView* pView, CharFormat* pFormat, int nFlag)
{
    CStory* pStory = GetStory();
    if (!pStory || !pFormat)
        return FALSE;
    // A format the text has already changes nothing and is not worth an undo step.
    if (!CharFormatChangesRuns(*pFormat, nFlag != 0))
        return TRUE;
    return pStory->ApplyCharFormat(pView, *pFormat, nFlag != 0, editState);
}

BOOL CTextFrame::GetCharFormatRange(BOOL bWholeStory, int& first, int& last) const
{
    const CStory* pStory = GetStory();
    if (!pStory)
        return FALSE;
    const int length = pStory->GetTextLength();
    if (bWholeStory || !editState) {
        first = 0;
        last = length - 1;
    } else if (!HasSelection()) {
        // A caret alone selects no character.
        return FALSE;
    } else {
        first = std::max<int>(std::min(editState->selectionStart, editState->selectionEnd), 0);
        last = std::min<int>(std::max(editState->selectionStart, editState->selectionEnd), length - 1);
    }
    return first <= last;
}

BOOL CTextFrame::CharFormatChangesRuns(const CharFormat& format, BOOL bWholeStory) const
{
    const CStory* pStory = GetStory();
    int first = 0;
    int last = 0;
    if (!pStory || pStory->runs.GetSize() == 0 || !GetCharFormatRange(bWholeStory, first, last))
        return FALSE;
    const int lastRun = pStory->GetRunIndex(last);
    for (int i = pStory->GetRunIndex(first); i <= lastRun; ++i) {
        const CharFormat& run = *static_cast<const CharFormat*>(pStory->runs[i]);
        CharFormat changed = run;
        CStory::ApplyCharFormatToRun(changed, format);
        if (!SameRunImage(run, changed))
            return TRUE;
    }
    return FALSE;
}

void CTextFrame::RefreshEditedCharFormats(CObjectView* pView, int nCaret)
{
    RefreshAfterEdit(pView);
    SetCaretIndex(nCaret);
    RefreshTypingFormats();
    if (pView) {
        SetSelection(pView, editState->selectionStart, editState->selectionEnd);
        CreateTextCaret(pView);
    }
}

void CTextFrame::UpdateTextUI()
{
    if (CTextPanelServices* pPanels = CTextPanelServices::Find())
        pPanels->UpdateTextPanels();
}

// ---- Undo and redo ---------------------------------------------------------------------------------

void CTextFrame::RestoreCharFormats(CObjectView* pView, CUndoAction* pRecord)
{
    CStory* pStory = GetStory();
    CUndoCharFormat* pFormats = dynamic_cast<CUndoCharFormat*>(pRecord);
    if (!pStory || !pFormats)
        return;
    pStory->SwapRunLists(pView, *pFormats);
    // Runs of another size or face move the line breaks, and with them what every later frame
    // of the chain shows: the chain is composed again, as after the format itself.
    if (!editState) {
        InvalidateFrameText(*this, pView);
        if (pView)
            pView->ClearSelectionList();
        pStory->ReflowFrames(pView, 0, pStory->GetFrameCount() - 1);
        return;
    }
    // The typing run pointed into the set that just left the story.
    editState->typingRun = nullptr;
    RefreshEditedCharFormats(pView, GetCaretCharIndex());
    UpdateTextUI();
    ReflowChainAfter(pView);
}

void CTextFrame::ReapplyCharFormats(CObjectView* /*pView*/, CUndoAction* /*pRecord*/)
{
    // No record keeps a saved range of runs to exchange record by record (the character format
    // record keeps whole sets, which RestoreCharFormats exchanges): nothing to do.
}

void CTextFrame::UndoTextAttr(CObjectView* /*pView*/, CUndoAction* /*pRecord*/)
{
    // No record keeps the counts the runs were joined from: nothing to split them by.
}

void CTextFrame::RedoTextAttr(CObjectView* pView, CUndoAction* /*pRecord*/)
{
    if (CStory* pStory = GetStory())
        pStory->MergeRuns(pView);
}

void CTextFrame::UndoTextAttr2(CObjectView* /*pView*/, CUndoAction* /*pRecord*/)
{
    // As UndoTextAttr, for paragraph records.
}

void CTextFrame::RedoTextAttr2(CObjectView* pView, CUndoAction* /*pRecord*/)
{
    if (CStory* pStory = GetStory())
        pStory->MergeParagraphRecords(pView);
}

// ---- Queries -----------------------------------------------------------------------------------------

void CTextFrame::GetCharFormat(CharFormat* pFormat, BOOL* pAgree, int nFlag)
{
    if (!pFormat)
        return;
    const CStory* pStory = GetStory();
    int first = 0;
    int last = 0;
    if (storyId == 0 || !pStory || (!editState && nFlag == 0) || !GetCharFormatRuns(nFlag != 0, first, last)) {
        GetCurrentCharFormat(pFormat, pAgree);
        return;
    }
    BOOL agree[kCharAgreementCount];
    SetAllAgreed(agree);
    const CharFormat& firstRun = *static_cast<const CharFormat*>(pStory->runs[first]);
    for (int i = first + 1; i <= last; ++i)
        CompareCharFormats(firstRun, *static_cast<const CharFormat*>(pStory->runs[i]), agree);
    *pFormat = firstRun;
    pFormat->mask = MaskFromAgreement(agree);
    if (pAgree)
        std::copy(agree, agree + kCharAgreementCount, pAgree);
}

BOOL CTextFrame::GetCharFormatRuns(BOOL bWholeStory, int& first, int& last) const
{
    const CStory* pStory = GetStory();
    if (!pStory || pStory->runs.GetSize() == 0)
        return FALSE;
    const int count = static_cast<int>(pStory->runs.GetSize());
    const int length = pStory->GetTextLength();
    if (bWholeStory || !editState) {
        first = 0;
        last = count - 1;
        return TRUE;
    }
    // A caret asks for the format typing there would take; a selection of any length, one
    // character too, for the runs of its characters.
    if (!HasSelection()) {
        first = last = std::clamp(pStory->GetTypingRunIndex(editState->selectionStart), 0, count - 1);
        return TRUE;
    }
    int from = 0;
    int to = 0;
    GetCharFormatRange(FALSE, from, to);
    first = pStory->GetRunIndex(std::clamp(from, 0, length - 1));
    last = pStory->GetRunIndex(std::clamp(to, 0, length - 1));
    return TRUE;
}

void CTextFrame::CompareCharFormats(const CharFormat& first, const CharFormat& run, BOOL* pAgree)
{
    AgreeOnEffect(pAgree, kAgreeBold, first.effects, run.effects, CharFormat::kBold);
    AgreeOnEffect(pAgree, kAgreeItalic, first.effects, run.effects, CharFormat::kItalic);
    AgreeOnEffect(pAgree, kAgreeUnderline, first.effects, run.effects, CharFormat::kUnderline);
    AgreeOnEffect(pAgree, kAgreeStrikeOut, first.effects, run.effects, CharFormat::kStrikeOut);
    AgreeOn(pAgree, kAgreeSize, first.size == run.size);
    AgreeOn(pAgree, kAgreeSpacing, first.spacing == run.spacing);
    AgreeOn(pAgree, kAgreeBaselineShift, first.baselineShift == run.baselineShift);
    AgreeOn(pAgree, kAgreeColour, first.colour == run.colour);
    AgreeOn(pAgree, kAgreeCharSet, first.charSet == run.charSet);
    AgreeOn(pAgree, kAgreePitchAndFamily, first.pitchAndFamily == run.pitchAndFamily);
    AgreeOn(pAgree, kAgreeFace, std::strncmp(first.faceName, run.faceName, sizeof first.faceName) == 0);
    AgreeOnEffect(pAgree, kAgreeSubscript, first.effects, run.effects, CharFormat::kSubscript);
    AgreeOnEffect(pAgree, kAgreeSuperscript, first.effects, run.effects, CharFormat::kSuperscript);
    AgreeOn(pAgree, kAgreeKerning, first.kerning == run.kerning);
    AgreeOn(pAgree, kAgreeAuxByte, first.auxByte == run.auxByte);
    AgreeOn(pAgree, kAgreeLeading, first.leading == run.leading);
}

DWORD CTextFrame::MaskFromAgreement(const BOOL* pAgree)
{
    DWORD mask = 0;
    for (const AgreementBit& entry : kAgreementBits)
        if (pAgree[entry.flag])
            mask |= entry.bit;
    if (pAgree[kAgreeSubscript] && pAgree[kAgreeSuperscript])
        mask |= CharFormat::kMaskScript;
    return mask;
}

void CTextFrame::GetCurrentCharFormat(CharFormat* pFormat, BOOL* pAgree)
{
    const CStoryDefaults* pDefaults = CStoryDefaults::Find();
    *pFormat = pDefaults ? pDefaults->GetCurrentCharFormat() : CharFormat();
    pFormat->mask = CharFormat::kCompleteMask;
    SetAllAgreed(pAgree);
}

void CTextFrame::GetFirstCharFormat(CharFormat* pFormat)
{
    if (!pFormat)
        return;
    const CStory* pStory = GetStory();
    if (pStory && pStory->runs.GetSize() > 0) {
        *pFormat = *static_cast<const CharFormat*>(pStory->runs[0]);
        return;
    }
    const CStoryDefaults* pDefaults = CStoryDefaults::Find();
    *pFormat = pDefaults ? pDefaults->GetDefaultCharFormat() : CharFormat();
}

void CTextFrame::GetTextOffset(CRect& offset)
{
    offset = textInsets;
}
