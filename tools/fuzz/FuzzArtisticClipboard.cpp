// Artistic text's "Artistic Text Object" data: the bytes pasted at the caret of an edited text,
// which must stay whole or, refused, stay as it was; the paste's record gives back the text as
// it was and then as pasted, and the pasted characters are copied, pasted into a fresh text and
// copied again to the same bytes.
#include "tools/fuzz/FuzzTargets.h"

#include <vector>

#include "core/CharFormat.h"
#include "model/TelvaDoc.h"
#include "model/UndoStack.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"
#include "text/artistic/ArtTextEditState.h"
#include "text/artistic/ArtisticTextBlock.h"
#include "text/artistic/GlyphOutline.h"
#include "tools/fuzz/FuzzEnvironment.h"
#include "undo/UndoTextState.h"

namespace {

typedef std::vector<uint8_t> Bytes;

// A text editing "ab\rcd\r" (a run of two and an italic run of four) with the caret after "a".
CArtisticTextBlock* ArtClipFuzzMakeText(CTelvaDoc& doc)
{
    auto* pText = new CArtisticTextBlock(CRect(720, 720, 720, 720));
    pText->m_pDocument = &doc;
    doc.Add(pText);
    pText->m_strText = "ab\rcd\r";
    CharFormat* pFirst = pText->GetStyleRun(0);
    auto* pSecond = new CharFormat(*pFirst);
    pSecond->effects |= CharFormat::kItalic;
    pFirst->length = 2;
    pSecond->length = 4;
    pText->m_styleRuns.Add(pSecond);
    for (int i = 0; i < pText->m_strText.GetLength(); ++i)
        pText->m_glyphs.Add(new CGlyphOutline);
    pText->UpdateLineLengths();
    pText->m_pEditState = new CArtTextEditState;
    pText->m_pEditState->m_nCaretColumn = 1;
    pText->m_pEditState->m_nAnchor = pText->m_pEditState->m_nEnd = 1;
    pText->m_pEditState->m_nFirstSelected = pText->m_pEditState->m_nLastSelected = 1;
    return pText;
}

// What the text is made of: its characters and the images of its runs.
Bytes ArtClipFuzzImage(CArtisticTextBlock& text)
{
    Bytes image(text.m_strText.GetString(), text.m_strText.GetString() + text.m_strText.GetLength());
    for (INT_PTR i = 0; i < text.m_styleRuns.GetSize(); ++i) {
        Bytes run(CharFormat::kByteSize);
        text.GetStyleRun(static_cast<int>(i))->ToBytes(run.data());
        image.insert(image.end(), run.begin(), run.end());
    }
    return image;
}

void ArtClipFuzzCheckWhole(CArtisticTextBlock& text)
{
    const int length = text.m_strText.GetLength();
    if (length == 0 || text.m_strText[length - 1] != '\r')
        FuzzEnvironment::Fail("the paste lost the final return");
    LONG covered = 0;
    for (INT_PTR i = 0; i < text.m_styleRuns.GetSize(); ++i) {
        const LONG count = text.GetStyleRun(static_cast<int>(i))->length;
        if (count <= 0)
            FuzzEnvironment::Fail("the paste left an empty run");
        covered += count;
    }
    if (covered != length)
        FuzzEnvironment::Fail("the runs do not cover the text");
    UINT lines = 0;
    for (int n = 0; n < text.m_lineMetrics.GetLineCount(); ++n)
        lines += text.m_lineMetrics.m_charCounts[n];
    if (lines != static_cast<UINT>(length))
        FuzzEnvironment::Fail("the lines do not cover the text");
}

// The bytes pasted into the text; false when refused (the text then checked unchanged).
bool ArtClipFuzzPaste(CArtisticTextBlock& text, const uint8_t* data, size_t size)
{
    const Bytes before = ArtClipFuzzImage(text);
    if (!FuzzEnvironment::ReadArchiveBytes(data, size, [&](CArchive& ar) { text.PasteNative(nullptr, ar, 0); })) {
        if (ArtClipFuzzImage(text) != before)
            FuzzEnvironment::Fail("a refused paste changed the text");
        return false;
    }
    ArtClipFuzzCheckWhole(text);
    return true;
}

Bytes ArtClipFuzzCopy(CArtisticTextBlock& text, int first, int last)
{
    CArtTextEditState& edit = *text.m_pEditState;
    edit.m_nAnchor = edit.m_nFirstSelected = first;
    edit.m_nLastSelected = last;
    edit.m_nEnd = last + 1;
    CMemFile out;
    {
        CArchive ar(&out, CArchive::store);
        text.WriteSelection(ar, 0);
        ar.Close();
    }
    return Bytes(out.GetData(), out.GetData() + out.GetLength());
}

// The stream pasted at the caret, its record exchanged back and forth, and the pasted
// characters copied again; false when refused.
bool ArtClipFuzzPasteAndCopy(const uint8_t* data, size_t size, Bytes& copied)
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    CArtisticTextBlock& text = *ArtClipFuzzMakeText(doc);
    const Bytes original = ArtClipFuzzImage(text);
    const int before = text.m_strText.GetLength();
    if (!ArtClipFuzzPaste(text, data, size))
        return false;
    copied.clear();
    const int pasted = text.m_strText.GetLength() - before;
    if (pasted <= 0)
        return true;
    auto* pRecord = dynamic_cast<CUndoTextState*>(doc.GetUndoStack().GetNextUndo());
    if (!pRecord)
        FuzzEnvironment::Fail("a paste left no undo record");
    const Bytes after = ArtClipFuzzImage(text);
    text.ExchangeTextWith(*pRecord);
    if (ArtClipFuzzImage(text) != original)
        FuzzEnvironment::Fail("the paste's record does not give back the text");
    text.ExchangeTextWith(*pRecord);
    if (ArtClipFuzzImage(text) != after)
        FuzzEnvironment::Fail("the paste's record does not give back the pasted text");
    copied = ArtClipFuzzCopy(text, 1, pasted);
    return true;
}

}  // namespace

int FuzzArtisticClipboard(const uint8_t* data, size_t size)
{
    Bytes first;
    if (!ArtClipFuzzPasteAndCopy(data, size, first) || first.empty())
        return 0;
    Bytes second;
    if (!ArtClipFuzzPasteAndCopy(first.data(), first.size(), second))
        FuzzEnvironment::Fail("the copied text does not paste again");
    if (second != first)
        FuzzEnvironment::Fail("copying artistic text is no fixed point");
    return 0;
}
