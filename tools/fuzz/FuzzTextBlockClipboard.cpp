// A text block's "Text Object" data: the bytes pasted at the caret of an edited block, which
// must stay whole or, refused, stay as it was; the paste is undone to the block as it was, the
// pasted text is copied, pasted into a fresh block and copied again to the same bytes, and the
// whole-text form replaces a block's text or is refused.
#include "tools/fuzz/FuzzTargets.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/TelvaDoc.h"
#include "model/UndoStack.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/MemFile.h"
#include "text/blocks/OTTextBlock.h"
#include "text/frame/TextEditState.h"
#include "text/frame/TextRangeEditor.h"
#include "tools/fuzz/FuzzEnvironment.h"

namespace {

typedef std::vector<uint8_t> Bytes;

[[noreturn]] void BlockFuzzFail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// A block editing "ab\rcd\r" (two runs, two paragraph records) with the caret after the "a".
COTTextBlock* BlockFuzzMakeBlock(CTelvaDoc& doc)
{
    auto* pBlock = new COTTextBlock(CRect(720, 720, 4320, 2880));
    pBlock->m_pDocument = &doc;
    doc.Add(pBlock);
    pBlock->m_strText = "ab\rcd\r";
    CharFormat* pFirst = static_cast<CharFormat*>(pBlock->m_charRuns[0]);
    CharFormat* pSecond = new CharFormat(*pFirst);
    pSecond->effects |= CharFormat::kItalic;
    pFirst->length = 2;
    pSecond->length = 4;
    pBlock->m_charRuns.Add(pSecond);
    ParaFormat* pPara = static_cast<ParaFormat*>(pBlock->m_paraFormats[0]);
    ParaFormat* pRight = new ParaFormat(*pPara);
    pRight->alignment = 4;
    pPara->paragraphCount = 1;
    pRight->paragraphCount = 1;
    pBlock->m_paraFormats.Add(pRight);
    pBlock->m_charExtra.SetSize(pBlock->m_strText.GetLength());
    pBlock->m_charPos.SetSize(pBlock->m_strText.GetLength());
    pBlock->m_layout.SetLineCount(2);
    pBlock->m_layout.lineCharCount[0] = 3;
    pBlock->m_layout.lineCharCount[1] = 3;
    pBlock->m_pTEP = new CTextEditState;
    pBlock->m_pTEP->caretColumn = 1;
    pBlock->m_pTEP->caretIndex = 1;
    pBlock->m_pTEP->anchorChar = pBlock->m_pTEP->currentChar = 1;
    pBlock->m_pTEP->selectionStart = pBlock->m_pTEP->selectionEnd = 1;
    return pBlock;
}

void BlockFuzzCheckWhole(COTTextBlock& block)
{
    CTextRangeEditor editor(block.m_strText, block.m_charRuns, block.m_paraFormats);
    const int length = block.m_strText.GetLength();
    if (!editor.IsWhole() || length == 0 || block.m_strText[length - 1] != '\r' ||
        block.m_charExtra.GetSize() != length)
        BlockFuzzFail("the paste broke the block");
}

Bytes BlockFuzzImage(COTTextBlock& block)
{
    Bytes image(block.m_strText.GetString(), block.m_strText.GetString() + block.m_strText.GetLength());
    for (INT_PTR i = 0; i < block.m_charRuns.GetSize(); ++i) {
        Bytes run(CharFormat::kByteSize);
        static_cast<const CharFormat*>(block.m_charRuns[i])->ToBytes(run.data());
        image.insert(image.end(), run.begin(), run.end());
    }
    for (INT_PTR i = 0; i < block.m_paraFormats.GetSize(); ++i) {
        Bytes para(ParaFormat::kByteSize);
        static_cast<const ParaFormat*>(block.m_paraFormats[i])->ToBytes(para.data());
        image.insert(image.end(), para.begin(), para.end());
    }
    return image;
}

// The bytes pasted into the block; false when refused (the block then checked unchanged).
bool BlockFuzzPaste(COTTextBlock& block, const uint8_t* data, size_t size, int nFlag)
{
    const Bytes before = BlockFuzzImage(block);
    if (!FuzzEnvironment::ReadArchiveBytes(data, size, [&](CArchive& ar) { block.PasteNative(nullptr, ar, nFlag); })) {
        if (BlockFuzzImage(block) != before)
            BlockFuzzFail("a refused paste changed the block");
        return false;
    }
    BlockFuzzCheckWhole(block);
    return true;
}

// The stream pasted at the caret, the paste undone and redone, and the pasted characters copied
// again; false when refused.
bool BlockFuzzPasteAndCopy(const uint8_t* data, size_t size, Bytes& copied)
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    COTTextBlock& block = *BlockFuzzMakeBlock(doc);
    const Bytes original = BlockFuzzImage(block);
    const int before = block.m_strText.GetLength();
    if (!BlockFuzzPaste(block, data, size, 0))
        return false;
    copied.clear();
    const int pasted = block.m_strText.GetLength() - before;
    if (pasted <= 0)
        return true;
    CUndoAction* pRecord = doc.GetUndoStack().GetNextUndo();
    if (!pRecord)
        BlockFuzzFail("a paste left no undo record");
    const Bytes after = BlockFuzzImage(block);
    block.SwapPasteText(nullptr, pRecord);
    if (BlockFuzzImage(block) != original)
        BlockFuzzFail("undoing the paste did not give back the block");
    block.SwapPasteText(nullptr, pRecord);
    if (BlockFuzzImage(block) != after)
        BlockFuzzFail("redoing the paste did not give back the pasted block");

    CTextEditState& edit = *block.m_pTEP;
    edit.selectionStart = edit.anchorChar = 1;
    edit.selectionEnd = pasted;
    edit.currentChar = pasted + 1;
    CMemFile out;
    {
        CArchive ar(&out, CArchive::store);
        block.WriteSelection(ar, FALSE);
        ar.Close();
    }
    copied.assign(out.GetData(), out.GetData() + out.GetLength());
    // What was pasted can be deleted again, leaving a whole block.
    block.OnEditClear(nullptr);
    BlockFuzzCheckWhole(block);
    return true;
}

void BlockFuzzWholeText(const uint8_t* data, size_t size)
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    COTTextBlock& block = *BlockFuzzMakeBlock(doc);
    if (!BlockFuzzPaste(block, data, size, 1))
        return;
    CMemFile out;
    {
        CArchive ar(&out, CArchive::store);
        block.WriteSelection(ar, 1);
        ar.Close();
    }
    const Bytes written(out.GetData(), out.GetData() + out.GetLength());
    COTTextBlock& again = *BlockFuzzMakeBlock(doc);
    if (!BlockFuzzPaste(again, written.data(), written.size(), 1) || BlockFuzzImage(again) != BlockFuzzImage(block))
        BlockFuzzFail("the whole text written again does not read back the same");
}

}  // namespace

int FuzzTextBlockClipboard(const uint8_t* data, size_t size)
{
    BlockFuzzWholeText(data, size);
    Bytes first;
    if (!BlockFuzzPasteAndCopy(data, size, first) || first.empty())
        return 0;
    Bytes second;
    if (!BlockFuzzPasteAndCopy(first.data(), first.size(), second))
        BlockFuzzFail("the copied text does not paste again");
    if (second != first)
        BlockFuzzFail("copying block text is no fixed point");
    return 0;
}
