// What the format dialogs, the ruler and the style panel read of frame text (its paragraph
// format and style over the selection), the text insets and the effects commands.
#include "text/frame/TextFrame.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "core/CharFormat.h"
#include "core/DrawUtils.h"
#include "core/ParaFormat.h"
#include "core/ParaFormatAgreement.h"
#include "core/ParagraphStyle.h"
#include "core/RecordFields.h"
#include "model/ObjectView.h"
#include "model/StoryDefaults.h"
#include "platform/ui/CmdUI.h"
#include "text/frame/Story.h"
#include "text/frame/TextEditState.h"

namespace {

// Every pValid array handed to these queries must hold at least this many entries, since it is
// filled or copied in full.
constexpr int kParaQueryFlags = kParaAgreementCount;
constexpr DWORD kParaQueryAllMask = 0x7FF;

// Without a story defaults object the answer is a default-constructed format, so callers need no
// null check.
ParaFormat ParaQueryDefaultFormat()
{
    const CStoryDefaults* pDefaults = CStoryDefaults::Find();
    return pDefaults ? pDefaults->GetDefaultParaFormat() : ParaFormat();
}

CharFormat ParaQueryDefaultRun()
{
    const CStoryDefaults* pDefaults = CStoryDefaults::Find();
    return pDefaults ? pDefaults->GetDefaultCharFormat() : CharFormat();
}

const ParaFormat& ParaQueryRecord(const CStory& story, int index)
{
    return *static_cast<const ParaFormat*>(story.paragraphs[index]);
}

// pValid is optional; a caller that only wants the format passes null.
void ParaQuerySetFlags(BOOL* pValid, BOOL value)
{
    if (pValid)
        std::fill(pValid, pValid + kParaQueryFlags, value);
}

}  // namespace

// The story is dereferenced unchecked, so callers must have one already, and a story without
// paragraph records would give last = -1; both queries here leave before that. A nonzero nFlag
// asks for every record, whatever the selection.
void CTextFrame::GetConsideredParaRecords(int nFlag, BOOL bStyleQuery, int& first, int& last) const
{
    const CStory& story = *GetStory();
    const int count = static_cast<int>(story.paragraphs.GetSize());
    first = 0;
    last = count - 1;
    if (!editState || nFlag) {
        // Unedited, the style panel shows the first paragraph's style unless asked for all.
        if (!editState && !nFlag && bStyleQuery)
            last = 0;
        return;
    }
    const CTextEditState& edit = *editState;
    // selectionEnd is inclusive: in a text of 10 characters, a selection from 0 to 9 gives 10 and
    // keeps the full range set above, with no lookup of records.
    if (edit.selectionEnd - edit.selectionStart + 1 == story.GetTextLength())
        return;
    first = ParaRecordAt(story, edit.selectionStart, nullptr);
    last = edit.selectionStart == edit.selectionEnd ? first : ParaRecordAt(story, edit.selectionEnd, nullptr);
}

// Reports the first considered record's format together with the fields on which all considered
// records agree. An unedited frame considers every record, also with nFlag 0.
void CTextFrame::GetParaFormat(ParaFormat* pFormat, BOOL* pValid, int nFlag)
{
    if (!pFormat)
        return;
    // A storyId of 0 means there is no text yet and the defaults are reported. A nonzero id whose
    // story is not found leaves both outputs untouched.
    const CStory* pStory = storyId != 0 ? GetStory() : nullptr;
    if (storyId != 0 && !pStory)
        return;
    if (!pStory || pStory->paragraphs.GetSize() == 0) {
        ParaQuerySetFlags(pValid, TRUE);
        *pFormat = ParaQueryDefaultFormat();
        pFormat->mask = kParaQueryAllMask;
        return;
    }
    int first = 0;
    int last = 0;
    GetConsideredParaRecords(nFlag, FALSE, first, last);
    // The comparison needs flags even when pValid is null, hence the local array. With a single
    // record the loop never runs and every flag stays TRUE.
    BOOL flags[kParaQueryFlags];
    std::fill(flags, flags + kParaQueryFlags, TRUE);
    const ParaFormat& head = ParaQueryRecord(*pStory, first);
    for (int i = first + 1; i <= last; ++i)
        CompareParaFormats(head, ParaQueryRecord(*pStory, i), flags);
    *pFormat = head;
    // Copying the head brought its own mask along; it is replaced so that the mask describes the
    // agreement instead.
    pFormat->mask = ParaAgreementMask(flags);
    if (pValid)
        std::copy(flags, flags + kParaQueryFlags, pValid);
}

// The style is put together from the first considered record and the first considered run, so it
// carries their local changes too. In the default case below, uniform stays FALSE and modified 0.
void CTextFrame::GetParaStyle(ParagraphStyle* pStyle, BOOL* pUniform, int* pModified, int nFlag)
{
    if (!pStyle)
        return;
    const CStory* pStory = GetStory();
    BOOL uniform = FALSE;
    int modified = 0;
    if (!pStory || pStory->paragraphs.GetSize() == 0 || pStory->runs.GetSize() == 0) {
        *pStyle = ParagraphStyle();
        pStyle->paragraph = ParaQueryDefaultFormat();
        pStyle->character = ParaQueryDefaultRun();
    } else {
        int first = 0;
        int last = 0;
        GetConsideredParaRecords(nFlag, TRUE, first, last);
        const ParaFormat& head = ParaQueryRecord(*pStory, first);
        uniform = TRUE;
        DWORD overrides = 0;
        for (int i = first; i <= last; ++i) {
            const ParaFormat& record = ParaQueryRecord(*pStory, i);
            // Only the style names decide uniformity; records of one style with different local
            // changes still count as uniform, and the changes show up in modified.
            uniform = uniform && std::strcmp(record.styleName, head.styleName) == 0;
            overrides |= record.overrideMask;
        }
        int runFirst = 0;
        int runLast = nFlag ? static_cast<int>(pStory->runs.GetSize()) - 1 : 0;
        // The run range is widened to whole paragraphs, matching ChangeParaStyle, which applies
        // the character part to whole paragraphs as well.
        if (editState) {
            runFirst = pStory->GetRunIndex(pStory->GetParagraphStartOf(editState->selectionStart));
            runLast = pStory->GetRunIndex(pStory->GetParagraphEndOf(editState->selectionEnd));
        }
        // The run array is not empty here, so both clamps have valid bounds. Clamping the end
        // against the clamped start keeps runFirst <= runLast.
        runFirst = std::clamp(runFirst, 0, static_cast<int>(pStory->runs.GetSize()) - 1);
        runLast = std::clamp(runLast, runFirst, static_cast<int>(pStory->runs.GetSize()) - 1);
        // Paragraph overrides win: masks 0x1 and 0x4 give modified = 5 and no run is looked at.
        // Only when they are all 0 does the first run with a nonzero mask supply the value. Mixed
        // or unnamed styles report 0.
        if (uniform && head.styleName[0] != '\0') {
            modified = static_cast<int>(overrides);
            for (int r = runFirst; r <= runLast && modified == 0; ++r)
                modified = static_cast<int>(static_cast<const CharFormat*>(pStory->runs[r])->overrideMask);
        }
        *pStyle = ParagraphStyle();
        CopyFieldText(pStyle->name, sizeof pStyle->name, head.styleName);
        pStyle->paragraph = head;
        pStyle->character = *static_cast<const CharFormat*>(pStory->runs[runFirst]);
    }
    if (pUniform)
        *pUniform = uniform;
    if (pModified)
        *pModified = modified;
}

// The insets also set the room for indent steps: bounds 300 wide with 10 left and right leave 280
// in GetIndentStepWidth.
void CTextFrame::SetTextInsets(CObjectView* pView, int left, int top, int right, int bottom)
{
    textInsets.SetRect(left, top, right, bottom);
    if (!pView)
        return;
    CRect text;
    GetTextRect(text);
    pView->InvalidateDocRect(text.left, text.top, text.right, text.bottom);
    if (!pView->IsTextEditing() || !editState)
        return;
    // The redraw mode must be set before the view updates, and the selection and caret are put
    // back only after that.
    redrawMode = 2;
    pView->UpdateViewWindow();
    if (HasSelection())
        SetSelection(pView, editState->selectionStart, editState->selectionEnd);
    CreateTextCaret(pView);
}

void CTextFrame::GetTextInsets(CRect& insets)
{
    insets = textInsets;
}

// The effects commands stay disabled for frame text, whatever their kind.
void CTextFrame::OnUpdateEffects(int /*nKind*/, CCmdUI* pCmdUI, int /*nIgnored*/)
{
    if (pCmdUI)
        pCmdUI->Enable(FALSE);
}
