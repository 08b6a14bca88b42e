// The clipboard calls over QClipboard. Formats travel as MIME types: CF_TEXT and CF_UNICODETEXT
// as text/plain, registered formats as "application/x-qt-windows-mime;value="<name>"" (or as
// the MIME type itself when the name is one). What another program put there reaches the
// program as the bytes it offered, never trusted: the program checks them.
#pragma once

#include <QByteArray>

#include "platform/mfc/String.h"
#include "platform/ui/UiTypes.h"

class QMimeData;
class QString;

typedef WORD CLIPFORMAT;

#define CF_TEXT 1
#define CF_BITMAP 2
#define CF_OEMTEXT 7
#define CF_DIB 8
#define CF_UNICODETEXT 13
#define CF_HDROP 15

BOOL OpenClipboard(HWND hWndNewOwner);
BOOL CloseClipboard();   // what was set while open goes onto the clipboard now
BOOL EmptyClipboard();   // only while open; the caller becomes the owner
// The clipboard takes the global block (the caller no longer frees it); NULL when not open.
HANDLE SetClipboardData(UINT format, HANDLE hMem);
// A block the clipboard owns until it changes; NULL when the format is not there.
HANDLE GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
UINT EnumClipboardFormats(UINT format);   // 0 starts; 0 ends
int CountClipboardFormats();
HWND GetClipboardOwner();
HWND GetOpenClipboardWindow();

// --- The conversions the clipboard and drag and drop share ---
// The MIME type a format travels as; empty for formats that do not travel.
QString ClipboardFormatMimeType(UINT format);
// The bytes of the format in the MIME data, as a global-memory block would hold them: text
// in code page 1252 or UTF-16 with CR LF line ends and a terminating zero. FALSE when absent
// or larger than the layer accepts.
BOOL ClipboardFormatBytes(const QMimeData* data, UINT format, QByteArray* bytes);
// Stores a block's bytes into the MIME data under the format.
void SetClipboardFormatBytes(QMimeData* data, UINT format, const QByteArray& bytes);
// The formats the MIME data offers, in its order (text as CF_UNICODETEXT and CF_TEXT).
void ClipboardFormatsOf(const QMimeData* data, UINT* formats, int* count, int maxCount);
// A new moveable global block holding the bytes; NULL when out of memory.
HGLOBAL GlobalBlockOf(const QByteArray& bytes);
QByteArray BytesOfGlobalBlock(HGLOBAL block);

// --- Text in the ANSI code page (1252) ---
// UTF-16 text as code page 1252 bytes, up to length units or a zero unit: a character the code
// page has no byte for becomes one '?', a surrogate pair being one character; *pReplaced (when
// given) is the number of characters replaced.
CString ClipboardUnicodeToAnsi(const WCHAR* text, int length, int* pReplaced);
