// Pasting into an edited artistic text: the characters and runs of an "Artistic Text Object"
// stream go in at the caret as one undo step, the run holding the caret split around them.
// Nothing changes before the whole stream has been read and found sound.
#include "text/artistic/ArtisticTextBlock.h"

#include <memory>
#include <new>

#include "core/CharFormat.h"
#include "core/FormatRecordArrays.h"
#include "core/FormatRecordLists.h"
#include "text/artistic/ArtTextEditState.h"
#include "undo/UndoTextPasteQuick.h"
#include "undo/UndoTextState.h"

namespace {

// Owns the runs read from a stream until the text takes them.
struct ArtPastedRuns {
    CPtrArray runs;
    ~ArtPastedRuns() { DeleteRecordArray<CharFormat>(runs); }
};

}  // namespace

int CArtisticTextBlock::PasteNative(CObjectView* pView, CArchive& ar, int /*nFlag*/)
{
    CString text;
    ArtPastedRuns pasted;
    try {
        ReadPastedText(ar, text, pasted.runs);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return InsertPastedText(pView, text, pasted.runs);
}

int CArtisticTextBlock::InsertPastedText(CObjectView* pView, const CString& text, CPtrArray& runs)
{
    if (text.IsEmpty())
        return 1;
    const int position = m_pEditState ? GetCaretPos() : 0;
    std::unique_ptr<CUndoTextState> pRecord(MakeTextUndoRecord(pView, CUndoTextPasteQuick::kAction));
    const int insertAt = SplitRecordsAt<CharFormat>(m_styleRuns, &CharFormat::length, position);
    if (insertAt < 0)
        return 0;
    m_strText = m_strText.Left(position) + text + m_strText.Mid(position);
    m_styleRuns.InsertAt(insertAt, &runs);
    runs.RemoveAll();
    UpdateLineLengths();
    // The rebuild that follows puts the caret on the first selected glyph: where the text went,
    // wherever the caret keys had moved the caret since the selection was made.
    if (m_pEditState) {
        CArtTextEditState& edit = *m_pEditState;
        edit.m_nFirstSelected = edit.m_nLastSelected = edit.m_nAnchor = edit.m_nEnd = position;
    }
    PushTextUndoRecord(pView, pRecord.release());
    return 1;
}
