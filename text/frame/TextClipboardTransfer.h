// The clipboard side of Copy and Paste of edited text, shared by text frames and text blocks:
// the program's own "Text Object" stream, written and read through an archive whose document is
// the view's, and plain text beside it, which any program may have put there. What reads or
// writes the stream is the caller's; this class only carries it to and from the clipboard.
#pragma once

#include <functional>

#include "platform/mfc/Afx.h"

class CArchive;
class CObjectView;
class CTelvaDoc;

class CTextClipboardTransfer {
public:
    // What reading one of the clipboard's forms came to.
    static constexpr int kPasteNothing = 0;       // the form is missing, or its data was refused
    static constexpr int kPasteDone = 1;
    static constexpr int kPasteOutOfMemory = 2;

    static UINT TextObjectFormat();
    // The stream the writer gives (FALSE from it: memory ran out) goes onto the clipboard as
    // "Text Object"; FALSE, with "Out Of Memory" shown and the clipboard as it was, when the
    // writer failed.
    static BOOL CopyTextObject(CObjectView* pView, CTelvaDoc* pDoc, const std::function<BOOL(CArchive&)>& write);
    // The same for a stream of any of the program's registered formats.
    static BOOL CopyStream(CObjectView* pView, CTelvaDoc* pDoc, UINT nFormat, const std::function<BOOL(CArchive&)>& write);
    // The characters as CF_TEXT and CF_UNICODETEXT beside what the clipboard holds, each
    // paragraph end followed by a line feed; nothing when the clipboard cannot be opened.
    static void PutPlainText(CObjectView* pView, LPCSTR chars, int count);
    // The "Text Object" data read by the reader (FALSE from it: memory ran out). An archive
    // error raised while reading counts as refused data: another program's bytes under the
    // program's name.
    static int ReadTextObject(CObjectView* pView, CTelvaDoc* pDoc, const std::function<BOOL(CArchive&)>& read);
    // The same for a stream of any of the program's registered formats.
    static int ReadStream(CObjectView* pView, CTelvaDoc* pDoc, UINT nFormat, const std::function<BOOL(CArchive&)>& read);
    // The clipboard's plain text in code page 1252, from its Unicode form when there is one,
    // with one status message saying how many characters became '?'. FALSE when there is none.
    static BOOL ReadPlainText(CObjectView* pView, CString& text);
    // Paste's order: the "Text Object" stream through pasteNative when it is there and sound,
    // else the plain text through pastePlain (FALSE from either: memory ran out, and "Out Of
    // Memory" is shown). A paste that leaves changed() false pasted nothing.
    static int Paste(CObjectView* pView, CTelvaDoc* pDoc, const std::function<BOOL(CArchive&)>& pasteNative,
                     const std::function<BOOL(const CString&)>& pastePlain, const std::function<bool()>& changed);
    static void ShowOutOfMemory();

    // The registered clipboard format of a table's cells, carried by CopyStream and ReadStream.
    static UINT TableObjectFormat();
    // Whether the clipboard holds data of the format.
    static BOOL IsFormatAvailable(UINT nFormat);
};
