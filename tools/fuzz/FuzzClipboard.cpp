// The program's own clipboard and drag data. "Quillomark Object", read into a document as Paste
// and a drop read it; what is read goes onto the page and is written again as Copy writes it.
// What Copy wrote is pasted into a second document and copied again: the two copies must be the
// same bytes, or objects would change each time they are copied and pasted. The same bytes as
// "Text Object" data are pasted into a text frame of a small document, which must stay whole,
// and the pasted text is copied, pasted into a fresh document and copied again, to the same bytes.
#include "tools/fuzz/FuzzTargets.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/NativeObjectPayload.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/MemFile.h"
#include "platform/win/GlobalMemory.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextEditState.h"
#include "text/frame/TextFrame.h"
#include "tools/fuzz/FuzzEnvironment.h"

namespace {

typedef std::vector<uint8_t> Bytes;

// The payload read into a new document and written again; false when it is refused.
bool PasteAndCopy(const uint8_t* data, size_t size, Bytes& copied)
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    CObList objects;
    if (!CNativeObjectPayload::Read(data, static_cast<UINT>(size), &doc, objects))
        return false;
    for (POSITION pos = objects.GetHeadPosition(); pos;)
        doc.Add(static_cast<CTelvaObj*>(objects.GetNext(pos)));
    copied.clear();
    if (HGLOBAL block = CNativeObjectPayload::Write(&doc, objects)) {
        const auto* bytes = static_cast<const uint8_t*>(GlobalLock(block));
        copied.assign(bytes, bytes + GlobalSize(block));
        GlobalUnlock(block);
        GlobalFree(block);
    }
    return true;
}

// ---- "Text Object" ------------------------------------------------------------------------------

// A frame editing "ab\rcd\r" (two runs, two paragraph records) with the caret after the "a".
CTextFrame* FuzzTextFrame(CTelvaDoc& doc)
{
    CStory* pStory = new CStory(doc.GetNewStoryId());
    pStory->text = "ab\rcd\r";
    pStory->FitDefaultFormats();
    CharFormat* pFirst = static_cast<CharFormat*>(pStory->runs[0]);
    CharFormat* pSecond = new CharFormat(*pFirst);
    pSecond->effects |= CharFormat::kItalic;
    pFirst->length = 2;
    pSecond->length = 4;
    pStory->runs.Add(pSecond);
    ParaFormat* pPara = static_cast<ParaFormat*>(pStory->paragraphs[0]);
    ParaFormat* pRight = new ParaFormat(*pPara);
    pRight->alignment = 2;
    pPara->paragraphCount = 1;
    pRight->paragraphCount = 1;
    pStory->paragraphs.Add(pRight);
    pStory->charKerning.SetSize(pStory->GetTextLength());
    pStory->charPositions.SetSize(pStory->GetTextLength());
    doc.AddStory(pStory);
    auto* pFrame = new CTextFrame(CRect(720, 720, 4320, 2880));
    doc.Add(pFrame);
    auto* pEntry = new StoryFrameEntry;
    pEntry->page = doc.GetCurrentPage();
    pEntry->frame = pFrame;
    pStory->AddFrame(pEntry);
    pFrame->storyId = static_cast<LONG>(pStory->storyId);
    pFrame->story = pStory;
    pFrame->lastChar = pStory->GetTextLength() - 1;
    pFrame->editState = new CTextEditState;
    pFrame->editState->caretColumn = 1;
    return pFrame;
}

// Runs covering the text, paragraph records counting its ends, a final paragraph end.
void CheckStoryWhole(const CStory& story)
{
    LONG characters = 0;
    for (INT_PTR i = 0; i < story.runs.GetSize(); ++i) {
        const LONG length = static_cast<const CharFormat*>(story.runs[i])->length;
        if (length <= 0) {
            std::fprintf(stderr, "the paste left a run of %ld characters\n", static_cast<long>(length));
            std::abort();
        }
        characters += length;
    }
    LONG paragraphs = 0;
    for (INT_PTR i = 0; i < story.paragraphs.GetSize(); ++i)
        paragraphs += static_cast<const ParaFormat*>(story.paragraphs[i])->paragraphCount;
    const int length = story.GetTextLength();
    if (characters != length || paragraphs != story.CountParagraphs() || length == 0 ||
        story.text[length - 1] != CStory::kParagraphEnd || story.charPositions.GetSize() != length) {
        std::fprintf(stderr, "the paste broke the story: %d characters, runs %ld, paragraphs %ld of %d\n", length,
                     static_cast<long>(characters), static_cast<long>(paragraphs), story.CountParagraphs());
        std::abort();
    }
}

// The stream pasted at the caret and the pasted characters copied again; false when refused.
bool PasteTextAndCopy(const uint8_t* data, size_t size, Bytes& copied)
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    CTextFrame* pFrame = FuzzTextFrame(doc);
    CStory& story = *pFrame->GetStory();
    const int before = story.GetTextLength();
    if (!FuzzEnvironment::ReadArchiveBytes(data, size, [&](CArchive& ar) { pFrame->PasteNative(nullptr, ar, FALSE); })) {
        if (story.text != "ab\rcd\r")
            FuzzEnvironment::Fail("a refused paste changed the story");
        return false;
    }
    CheckStoryWhole(story);
    const int pasted = story.GetTextLength() - before;
    copied.clear();
    if (pasted <= 0)
        return true;
    CTextEditState& edit = *pFrame->editState;
    edit.selectionStart = edit.anchorChar = 1;
    edit.selectionEnd = pasted;
    edit.currentChar = pasted + 1;
    CMemFile out;
    {
        CArchive ar(&out, CArchive::store);
        pFrame->WriteSelection(ar, FALSE);
        ar.Close();
    }
    const BYTE* bytes = out.GetData();
    copied.assign(bytes, bytes + out.GetLength());
    return true;
}

void FuzzTextObject(const uint8_t* data, size_t size)
{
    Bytes first;
    if (!PasteTextAndCopy(data, size, first) || first.empty())
        return;
    Bytes second;
    if (!PasteTextAndCopy(first.data(), first.size(), second)) {
        std::fprintf(stderr, "the copied text (%zu bytes) does not paste again\n", first.size());
        std::abort();
    }
    if (second != first) {
        std::fprintf(stderr, "copying text is no fixed point: %zu bytes, then %zu\n", first.size(), second.size());
        std::abort();
    }
}

}  // namespace

int FuzzClipboard(const uint8_t* data, size_t size)
{
    FuzzTextObject(data, size);
    Bytes first;
    if (!PasteAndCopy(data, size, first) || first.empty())
        return 0;
    Bytes second;
    if (!PasteAndCopy(first.data(), first.size(), second)) {
        std::fprintf(stderr, "the copy (%zu bytes) does not paste again\n", first.size());
        std::abort();
    }
    if (second != first) {
        std::fprintf(stderr, "copying is no fixed point: %zu bytes, then %zu\n", first.size(), second.size());
        std::abort();
    }
    return 0;
}
