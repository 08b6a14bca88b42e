/*
 * Carries edited text between the program and the clipboard, leaving the stream's content to
 * callbacks. Copying lets the writer fill an archive over a shared memory file, then hands that
 * memory to an OLE data source; plain text is added with separate Win32 calls. Pasting tries the
 * registered stream first and falls back to plain text when the stream is missing, refused or
 * changes nothing. Running out of memory ends a paste without the fallback, since only the
 * "nothing" result leads on to plain text.
 */
#include "text/frame/TextClipboardTransfer.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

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

namespace {

// Serves both as the step by which the shared file grows and as the buffer size of the archives.
constexpr UINT kTransferBufferSize = 4096;

// Without a window the result is null, which OpenClipboard accepts: the open clipboard is then
// tied to the current task.
HWND TransferOwnerOf(CObjectView* pView)
{
    CWnd* pWnd = CObjectView::AsFrameworkView(pView);
    return pWnd ? pWnd->GetSafeHwnd() : nullptr;
}

// A moveable global block holding the units and a terminating zero unit.
template <typename Unit>
HGLOBAL TransferTextBlock(const std::basic_string<Unit>& units)
{
    // Counted in bytes with the terminator included: "ab" takes 3 bytes as char and 6 as UTF-16.
    // The block has to be moveable because SetClipboardData requires it.
    const size_t size = (units.size() + 1) * sizeof(Unit);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, size);
    if (!block)
        return nullptr;
    std::memcpy(GlobalLock(block), units.c_str(), size);
    GlobalUnlock(block);
    return block;
}

// One message for the whole paste, however many characters were replaced.
void TransferShowReplaced(CObjectView* pView, int replaced)
{
    char message[160];
    std::snprintf(message, sizeof message,
                  replaced == 1 ? "%d pasted character has no place in the text's character set and became \"?\"."
                                : "%d pasted characters have no place in the text's character set and became \"?\".",
                  replaced);
    pView->ShowStatusMessage(message);
}

}  // namespace

UINT CTextClipboardTransfer::TextObjectFormat()
{
    // Windows gives the same number to every registration of one name, so a copy and a paste in
    // different processes agree on it. The static keeps it after the first call.
    static const UINT format = RegisterClipboardFormat("Text Object");
    return format;
}

void CTextClipboardTransfer::ShowOutOfMemory()
{
    AfxMessageBox("Out Of Memory", MB_OK);
}

UINT CTextClipboardTransfer::TableObjectFormat()
{
    static const UINT format = RegisterClipboardFormat("Table Object");
    return format;
}

BOOL CTextClipboardTransfer::IsFormatAvailable(UINT nFormat)
{
    COleDataObject data;
    return data.AttachClipboard() && data.IsDataAvailable(static_cast<CLIPFORMAT>(nFormat));
}

BOOL CTextClipboardTransfer::CopyTextObject(CObjectView* pView, CTelvaDoc* pDoc,
                                            const std::function<BOOL(CArchive&)>& write)
{
    return CopyStream(pView, pDoc, TextObjectFormat(), write);
}

BOOL CTextClipboardTransfer::CopyStream(CObjectView* pView, CTelvaDoc* pDoc, UINT nFormat,
                                        const std::function<BOOL(CArchive&)>& write)
{
    // The archive lives in an inner block so that it is closed, and its buffered bytes are in the
    // file, before the memory is detached below.
    CSharedFile file(GMEM_MOVEABLE | GMEM_DDESHARE, kTransferBufferSize);
    BOOL written = FALSE;
    {
        CArchive ar(&file, CArchive::store, kTransferBufferSize);
        // The view's document wins; pDoc counts only when there is no view.
        if (CTelvaDoc* pViewDoc = pView ? pView->GetDocument() : pDoc)
            ar.m_pDocument = pViewDoc;
        written = write(ar);
        ar.Close();
    }
    // Returning before a data source exists leaves the clipboard's previous content in place.
    if (!written) {
        ShowOutOfMemory();
        return FALSE;
    }
    auto* pSource = new COleDataSource;
    try {
        // Detach gives up the file's hold on the memory, so the file's destructor does not free
        // what the source now carries.
        pSource->CacheGlobalData(static_cast<CLIPFORMAT>(nFormat), file.Detach());
        pSource->SetClipboard();   // the clipboard owns the source from here on
    } catch (...) {
        delete pSource;
        throw;
    }
    return TRUE;
}

void CTextClipboardTransfer::PutPlainText(CObjectView* pView, LPCSTR chars, int count)
{
    if (!OpenClipboard(TransferOwnerOf(pView)))
        return;
    // The clipboard is already open here, so this exit has to close it too.
    if (count <= 0) {
        CloseClipboard();
        return;
    }
    // Every paragraph end goes out as CR LF, the line end of plain text.
    std::string ansi;
    std::u16string wide;
    // Both forms are built in step: "a\r" becomes "a\r\n", 4 bytes as CF_TEXT and 8 as
    // CF_UNICODETEXT with their terminators. The cast to unsigned char keeps characters above 127
    // from turning negative before the lookup.
    for (int i = 0; i < count; ++i) {
        ansi += chars[i];
        wide += AnsiToUnicode(static_cast<unsigned char>(chars[i]));
        if (chars[i] == '\r') {
            ansi += '\n';
            wide += u'\n';
        }
    }
    // The clipboard is not emptied first, so the formats already there stay. A block the clipboard
    // accepts belongs to the system and must not be freed or written afterwards.
    if (HGLOBAL ansiBlock = TransferTextBlock(ansi)) {
        SetClipboardData(CF_TEXT, ansiBlock);
        if (HGLOBAL wideBlock = TransferTextBlock(wide))
            SetClipboardData(CF_UNICODETEXT, wideBlock);
    }
    CloseClipboard();
}

int CTextClipboardTransfer::ReadTextObject(CObjectView* pView, CTelvaDoc* pDoc,
                                           const std::function<BOOL(CArchive&)>& read)
{
    return ReadStream(pView, pDoc, TextObjectFormat(), read);
}

int CTextClipboardTransfer::ReadStream(CObjectView* pView, CTelvaDoc* pDoc, UINT nFormat,
                                       const std::function<BOOL(CArchive&)>& read)
{
    COleDataObject data;
    const CLIPFORMAT format = static_cast<CLIPFORMAT>(nFormat);
    if (!data.AttachClipboard() || !data.IsDataAvailable(format))
        return kPasteNothing;
    // Declared outside the try block so that the file outlives the archive reading from it.
    std::unique_ptr<CFile> pFile(data.GetFileData(format));
    if (!pFile)
        return kPasteNothing;
    try {
        CArchive ar(pFile.get(), CArchive::load | CArchive::bNoFlushOnDelete, kTransferBufferSize);
        if (CTelvaDoc* pViewDoc = pView ? pView->GetDocument() : pDoc)
            ar.m_pDocument = pViewDoc;
        BOOL pasted = FALSE;
        try {
            pasted = read(ar);
        } catch (...) {
            // Abort detaches the archive from the file without raising anything further, so the
            // reader's own exception reaches the handlers below.
            ar.Abort();
            throw;
        }
        ar.Close();
        // FALSE from the reader means memory ran out, which Paste reports instead of trying plain
        // text.
        if (!pasted)
            return kPasteOutOfMemory;
    } catch (CException* e) {
        // Another program's bytes under the program's name: what does not add up is refused.
        e->Delete();
        return kPasteNothing;
    } catch (const std::bad_alloc&) {
        return kPasteOutOfMemory;
    }
    return kPasteDone;
}

BOOL CTextClipboardTransfer::ReadPlainText(CObjectView* pView, CString& text)
{
    // Asked before opening, since this query needs no open clipboard.
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) && !IsClipboardFormatAvailable(CF_TEXT))
        return FALSE;
    if (!OpenClipboard(TransferOwnerOf(pView)))
        return FALSE;
    // The Unicode form when there is one: it tells which characters code page 1252 lacks.
    int replaced = 0;
    if (HANDLE unicode = GetClipboardData(CF_UNICODETEXT)) {
        // GlobalSize counts bytes and may exceed what was asked for, so this is an upper bound on
        // the units, not the text's length.
        const size_t units = GlobalSize(unicode) / sizeof(WCHAR);
        const WCHAR* pText = static_cast<const WCHAR*>(GlobalLock(unicode));
        text = ClipboardUnicodeToAnsi(pText, static_cast<int>(units), &replaced);
        GlobalUnlock(unicode);
    } else if (HANDLE ansi = GetClipboardData(CF_TEXT)) {
        const size_t size = GlobalSize(ansi);
        const char* pText = static_cast<const char*>(GlobalLock(ansi));
        // The block may lack a terminator, so the search for one stops at the block's size.
        text = CString(pText, static_cast<int>(strnlen(pText, size)));
        GlobalUnlock(ansi);
    }
    CloseClipboard();
    // Said before the text goes in, so that the repaint of the paste shows it.
    if (replaced > 0 && pView)
        TransferShowReplaced(pView, replaced);
    return TRUE;
}

int CTextClipboardTransfer::Paste(CObjectView* pView, CTelvaDoc* pDoc, const std::function<BOOL(CArchive&)>& pasteNative,
                                  const std::function<BOOL(const CString&)>& pastePlain,
                                  const std::function<bool()>& changed)
{
    int result = ReadTextObject(pView, pDoc, pasteNative);
    // A stream that was read but altered nothing is demoted, which gives the plain text its turn.
    if (result == kPasteDone && !changed())
        result = kPasteNothing;
    CString text;
    // When pastePlain succeeds but changed() stays false, the result remains kPasteNothing and no
    // message appears.
    if (result == kPasteNothing && ReadPlainText(pView, text)) {
        if (!pastePlain(text))
            result = kPasteOutOfMemory;
        else if (changed())
            result = kPasteDone;
    }
    if (result == kPasteOutOfMemory)
        ShowOutOfMemory();
    return result;
}
