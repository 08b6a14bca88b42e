// The Edit menu's Select All, Copy and Paste while a frame's text is edited. Copy offers the
// program's own "Text Object" stream and plain text in one clipboard item; Paste takes the
// stream when it is there and sound, else the plain text, which may come from any program.
#include "text/frame/TextFrame.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "model/CurrentTool.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/ArchiveException.h"
#include "platform/mfc/File.h"
#include "platform/mfc/SharedFile.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OleDataObject.h"
#include "platform/ui/OleDataSource.h"
#include "platform/ui/View.h"
#include "platform/win/CodePage.h"
#include "platform/win/GlobalMemory.h"
#include "platform/win/RegisteredIds.h"
#include "text/frame/Story.h"
#include "text/frame/TextEditState.h"

namespace {

constexpr UINT kClipboardBufferSize = 4096;
const char kClipboardOutOfMemory[] = "Out Of Memory";

UINT TextObjectFormat()
{
    static const UINT format = RegisterClipboardFormat("Text Object");
    return format;
}

HWND ClipboardOwnerOf(CObjectView* pView)
{
    CWnd* pWnd = CObjectView::AsFrameworkView(pView);
    return pWnd ? pWnd->GetSafeHwnd() : nullptr;
}

// A global block holding the bytes and a zero terminator of the given unit size.
HGLOBAL ClipboardTextBlock(const void* bytes, size_t size, size_t unit)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, size + unit);
    if (!block)
        return nullptr;
    BYTE* pBytes = static_cast<BYTE*>(GlobalLock(block));
    std::memcpy(pBytes, bytes, size);
    std::memset(pBytes + size, 0, unit);
    GlobalUnlock(block);
    return block;
}

// One message for the whole paste, however many characters were replaced.
void ShowReplacedCharsMessage(CObjectView* pView, int replaced)
{
    char message[160];
    std::snprintf(message, sizeof message,
                  replaced == 1 ? "%d pasted character has no place in the text's character set and became \"?\"."
                                : "%d pasted characters have no place in the text's character set and became \"?\".",
                  replaced);
    pView->ShowStatusMessage(message);
}

}  // namespace

// ---- Select All -------------------------------------------------------------------------------

void CTextFrame::OnEditSelectAll(CObjectView* pView)
{
    if (!editState)
        return;
    CTextEditState& edit = *editState;
    edit.charMode = 1;
    edit.selectionStart = edit.anchorChar = firstChar;
    edit.selectionEnd = lastChar;
    edit.currentChar = lastChar + 1;
    SetCharSelection(pView);
    UpdateTextUI();
}

// ---- Copy -------------------------------------------------------------------------------------

void CTextFrame::OnEditCopy(CObjectView* pView)
{
    if (CCurrentTool::Get() != CCurrentTool::kEditTextTool || !GetStory())
        return;
    CSharedFile file(GMEM_MOVEABLE | GMEM_DDESHARE, kClipboardBufferSize);
    BOOL written = FALSE;
    {
        CArchive ar(&file, CArchive::store, kClipboardBufferSize);
        if (CTelvaDoc* pDoc = pView ? pView->GetDocument() : m_pDocument)
            ar.m_pDocument = pDoc;
        written = WriteSelection(ar, FALSE);
        ar.Close();
    }
    if (!written) {
        AfxMessageBox(kClipboardOutOfMemory, MB_OK);
        return;
    }
    auto* pSource = new COleDataSource;
    try {
        pSource->CacheGlobalData(static_cast<CLIPFORMAT>(TextObjectFormat()), file.Detach());
        pSource->SetClipboard();   // the clipboard owns the source from here on
    } catch (...) {
        delete pSource;
        throw;
    }
    if (editState)
        CopyPlainText(pView);
}

void CTextFrame::CopyPlainText(CObjectView* pView)
{
    CStory* pStory = GetStory();
    if (!pStory || !editState)
        return;
    const int first = std::max<int>(editState->selectionStart, 0);
    const int last = std::min<int>(editState->selectionEnd, pStory->GetTextLength() - 1);
    if (!OpenClipboard(ClipboardOwnerOf(pView)))
        return;
    if (last < first) {
        CloseClipboard();
        return;
    }
    // Every paragraph end goes out as CR LF, the line end of plain text.
    CString text;
    for (int i = first; i <= last; ++i) {
        text += pStory->text[i];
        if (pStory->text[i] == CStory::kParagraphEnd)
            text += '\n';
    }
    HGLOBAL ansi = ClipboardTextBlock(text.GetString(), static_cast<size_t>(text.GetLength()), 1);
    if (ansi) {
        SetClipboardData(CF_TEXT, ansi);
        std::u16string wide(static_cast<size_t>(text.GetLength()), u'\0');
        for (int i = 0; i < text.GetLength(); ++i)
            wide[static_cast<size_t>(i)] = AnsiToUnicode(static_cast<unsigned char>(text[i]));
        if (HGLOBAL unicode = ClipboardTextBlock(wide.data(), wide.size() * sizeof(char16_t), sizeof(char16_t)))
            SetClipboardData(CF_UNICODETEXT, unicode);
    }
    CloseClipboard();
}

// ---- Paste ------------------------------------------------------------------------------------

void CTextFrame::OnEditPaste(CObjectView* pView)
{
    if (CCurrentTool::Get() != CCurrentTool::kEditTextTool)
        return;
    CStory* pStory = GetStory();
    if (pStory && firstChar == pStory->GetTextLength()) {
        // A frame past the end of the text: the paste goes to the frame that shows the end.
        const int length = pStory->GetTextLength();
        if (CTextFrame* pEnd = MoveEditToFrame(pView, FindFrameHoldingEnd(*pStory), length - 1))
            if (pEnd != this)
                pEnd->OnEditPaste(pView);
        return;
    }
    BOOL changed = FALSE;
    if (editState && (editState->charMode == 0 || editState->anchorChar != editState->currentChar)) {
        const CString before = pStory ? pStory->text : CString();
        OnEditClear(pView);
        RedrawSelection(pView);
        changed = GetStory() && GetStory()->text != before;
    }
    int result = PasteTextObjectFromClipboard(pView);
    if (result == kPasteNothing)
        result = PastePlainTextFromClipboard(pView);
    if (result == kPasteOutOfMemory)
        AfxMessageBox(kClipboardOutOfMemory, MB_OK);
    // Nothing on the clipboard to paste leaves the document as it was.
    CTelvaDoc* pDoc = pView ? pView->GetDocument() : m_pDocument;
    if (pDoc && (changed || result == kPasteDone))
        pDoc->SetModifiedFlag(TRUE);
}

int CTextFrame::PasteTextObjectFromClipboard(CObjectView* pView)
{
    COleDataObject data;
    if (!data.AttachClipboard() || !data.IsDataAvailable(static_cast<CLIPFORMAT>(TextObjectFormat())))
        return kPasteNothing;
    std::unique_ptr<CFile> pFile(data.GetFileData(static_cast<CLIPFORMAT>(TextObjectFormat())));
    if (!pFile)
        return kPasteNothing;
    const CString before = GetStory() ? GetStory()->text : CString();
    try {
        CArchive ar(pFile.get(), CArchive::load | CArchive::bNoFlushOnDelete, kClipboardBufferSize);
        if (CTelvaDoc* pDoc = pView ? pView->GetDocument() : m_pDocument)
            ar.m_pDocument = pDoc;
        BOOL pasted = FALSE;
        try {
            pasted = PasteNative(pView, ar, FALSE);
        } catch (...) {
            ar.Abort();
            throw;
        }
        ar.Close();
        if (!pasted)
            return kPasteOutOfMemory;
    } catch (CException* e) {
        // Another program's bytes under the program's name: what does not add up is refused and
        // the plain text beside it is pasted instead.
        e->Delete();
        return kPasteNothing;
    } catch (const std::bad_alloc&) {
        return kPasteOutOfMemory;
    }
    return GetStory() && GetStory()->text != before ? kPasteDone : kPasteNothing;
}

int CTextFrame::PastePlainTextFromClipboard(CObjectView* pView)
{
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) && !IsClipboardFormatAvailable(CF_TEXT))
        return kPasteNothing;
    if (!OpenClipboard(ClipboardOwnerOf(pView)))
        return kPasteNothing;
    // The Unicode form when there is one: it tells which characters code page 1252 lacks.
    CString text;
    int replaced = 0;
    if (HANDLE unicode = GetClipboardData(CF_UNICODETEXT)) {
        const size_t units = GlobalSize(unicode) / sizeof(WCHAR);
        const WCHAR* pText = static_cast<const WCHAR*>(GlobalLock(unicode));
        text = ClipboardUnicodeToAnsi(pText, static_cast<int>(units), &replaced);
        GlobalUnlock(unicode);
    } else if (HANDLE ansi = GetClipboardData(CF_TEXT)) {
        const size_t size = GlobalSize(ansi);
        const char* pText = static_cast<const char*>(GlobalLock(ansi));
        text = CString(pText, static_cast<int>(strnlen(pText, size)));
        GlobalUnlock(ansi);
    }
    CloseClipboard();
    // Said before the text goes in, so that the repaint of the paste shows it.
    if (replaced > 0 && pView)
        ShowReplacedCharsMessage(pView, replaced);
    const CString before = GetStory() ? GetStory()->text : CString();
    if (!PasteText(pView, text))
        return kPasteOutOfMemory;
    if (!GetStory() || GetStory()->text == before)
        return kPasteNothing;
    return kPasteDone;
}
