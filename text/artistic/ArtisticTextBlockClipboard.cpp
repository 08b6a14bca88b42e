// The program's own clipboard form of artistic text, "Artistic Text Object": the selected
// characters with the style runs that cover them, each run's count cut to the selection. The
// glyphs do not travel: the text that receives the characters builds them in its own frame.
// Any program can put bytes under that name on the clipboard, so a stream is read whole and
// checked against its own text before anything in the edited text changes.
#include "text/artistic/ArtisticTextBlock.h"

#include <algorithm>

#include "core/CharFormat.h"
#include "model/CurrentTool.h"
#include "platform/mfc/ArchiveException.h"
#include "platform/win/RegisteredIds.h"
#include "text/artistic/ArtTextEditState.h"
#include "text/frame/TextClipboardTransfer.h"

namespace {

[[noreturn]] void ArtClipRefuse(const CArchive& ar)
{
    AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
}

}  // namespace

UINT CArtisticTextBlock::ArtisticTextFormat()
{
    static const UINT format = RegisterClipboardFormat("Artistic Text Object");
    return format;
}

// ---- Copy -------------------------------------------------------------------------------------

void CArtisticTextBlock::OnEditCopy(CObjectView* pView)
{
    if (CCurrentTool::Get() != CCurrentTool::kEditTextTool)
        return;
    CTextClipboardTransfer::CopyStream(pView, m_pDocument, ArtisticTextFormat(),
                                       [this](CArchive& ar) { return WriteSelection(ar, 0); });
}

void CArtisticTextBlock::WriteClipRun(CArchive& ar, int nRun, LONG nCount) const
{
    CharFormat run = *GetStyleRun(nRun);
    run.length = nCount;
    run.Write(ar);
}

int CArtisticTextBlock::WriteSelection(CArchive& ar, int /*nFlag*/)
{
    if (!m_pEditState || m_strText.IsEmpty())
        return 0;
    // A drag not yet ended may hold its ends in either order.
    const int lastIndex = m_strText.GetLength() - 1;
    const int first = std::clamp<int>(std::min(m_pEditState->m_nFirstSelected, m_pEditState->m_nLastSelected), 0,
                                      lastIndex);
    const int last = std::clamp<int>(std::max(m_pEditState->m_nFirstSelected, m_pEditState->m_nLastSelected), 0,
                                     lastIndex);
    ar << m_strText.Mid(first, last - first + 1);
    const int runA = RunIndexAt(first);
    const int runB = RunIndexAt(last);
    const LONG offsetA = OffsetInRun(first);
    const LONG offsetB = OffsetInRun(last);
    if (runA == runB) {
        ar << static_cast<WORD>(1);
        WriteClipRun(ar, runA, offsetB - offsetA + 1);
        return 1;
    }
    ar << static_cast<WORD>(runB - runA + 1);
    WriteClipRun(ar, runA, GetStyleRun(runA)->length - offsetA);
    for (int i = runA + 1; i < runB; ++i)
        GetStyleRun(i)->Write(ar);
    WriteClipRun(ar, runB, offsetB + 1);
    return 1;
}

// ---- Reading the stream -----------------------------------------------------------------------

void CArtisticTextBlock::ReadPastedText(CArchive& ar, CString& text, CPtrArray& runs)
{
    ar >> text;
    WORD count = 0;
    ar >> count;
    ar.CheckAvailable(static_cast<ULONGLONG>(count) * CharFormat::kByteSize);
    ULONGLONG covered = 0;
    for (WORD i = 0; i < count; ++i) {
        CharFormat* pRun = new CharFormat;
        runs.Add(pRun);
        pRun->Read(ar);
        if (pRun->length <= 0)
            ArtClipRefuse(ar);
        covered += static_cast<ULONGLONG>(pRun->length);
    }
    // The runs must cover the characters exactly, or the text would lose its formats' order.
    if (covered != static_cast<ULONGLONG>(text.GetLength()))
        ArtClipRefuse(ar);
}
