/*
 * Carries the Windows clipboard calls over to Qt's clipboard by translating formats to MIME types
 * and global memory blocks to byte arrays. The calls share one state and follow a fixed order:
 * open, empty, set, close. New data gathers in a pending QMimeData, which readers in this program
 * see at once and which CloseClipboard publishes. The helpers that work on a QMimeData do not need
 * the clipboard to be open.
 */
#include "platform/ui/Clipboard.h"

#include <cstring>
#include <vector>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>

#include "platform/ui/QtText.h"
#include "platform/win/CodePage.h"
#include "platform/win/GlobalMemory.h"
#include "platform/win/RegisteredIds.h"

namespace {

// Data from other programs above this size is refused rather than copied.
const int kMaxForeignBytes = 256 * 1024 * 1024;
// Qt's MIME form for a Windows format known just by name; the name and a closing quote follow.
const char kWindowsMimePrefix[] = "application/x-qt-windows-mime;value=\"";
const int kMaxFormats = 256;

struct ClipboardState {
    bool open = false;
    HWND openWindow = nullptr;
    HWND owner = nullptr;
    QMimeData* pending = nullptr;   // what is being set, published on close
    std::vector<HGLOBAL> handedOut;  // GetClipboardData's blocks
};

ClipboardState& State()
{
    static ClipboardState state;
    return state;
}

// Called by EmptyClipboard alone, so a block from GetClipboardData stays valid until then and its
// receiver must not free it.
void FreeHandedOut()
{
    for (HGLOBAL block : State().handedOut)
        GlobalFree(block);
    State().handedOut.clear();
}

QClipboard* SystemClipboard() { return QGuiApplication::instance() != nullptr ? QGuiApplication::clipboard() : nullptr; }

// What the reader sees: the data being set while the clipboard is open, else the clipboard's.
const QMimeData* VisibleData()
{
    if (State().pending != nullptr)
        return State().pending;
    QClipboard* clipboard = SystemClipboard();
    return clipboard != nullptr ? clipboard->mimeData() : nullptr;
}

bool IsTextFormat(UINT format) { return format == CF_TEXT || format == CF_OEMTEXT || format == CF_UNICODETEXT; }

CString FormatName(UINT format)
{
    char name[256];
    int length = GetClipboardFormatName(format, name, sizeof name);
    return length > 0 ? CString(name) : CString();
}

// The block's text up to its terminating zero (a block need not have one).
QByteArray UpToZero(const QByteArray& bytes, int unit)
{
    // Steps by whole units, so the zero high byte of a UTF-16 letter does not end the text: 41 00
    // 00 00 with a unit of 2 gives 41 00. Without a terminator, an odd last byte is dropped.
    for (int at = 0; at + unit <= bytes.size(); at += unit) {
        bool zero = true;
        for (int i = 0; i < unit; ++i)
            zero = zero && bytes[at + i] == '\0';
        if (zero)
            return bytes.left(at);
    }
    return bytes.left(bytes.size() - bytes.size() % unit);
}

QString TextOfBlock(UINT format, const QByteArray& bytes)
{
    QString text;
    if (format == CF_UNICODETEXT) {
        QByteArray units = UpToZero(bytes, 2);
        text = QString::fromUtf16(reinterpret_cast<const char16_t*>(units.constData()), units.size() / 2);
    } else {
        QByteArray chars = UpToZero(bytes, 1);
        text = AnsiToQString(chars.constData(), chars.size());
    }
    return text.replace("\r\n", "\n");
}

QByteArray BlockOfText(UINT format, QString text)
{
    // Pairs are first reduced to single line feeds, or an existing CR LF would become CR CR LF. As
    // CF_UNICODETEXT, "a\nb" grows to 4 units and, with the two zero bytes, to a block of 10
    // bytes.
    text.replace("\r\n", "\n").replace('\n', "\r\n");
    if (format == CF_UNICODETEXT) {
        QByteArray bytes(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        return bytes.append(2, '\0');
    }
    CString ansi = ClipboardUnicodeToAnsi(reinterpret_cast<const WCHAR*>(text.utf16()), int(text.size()), nullptr);
    return QByteArray(ansi.GetString(), ansi.GetLength()).append('\0');
}

UINT FormatOfMimeType(const QString& mime)
{
    // Undoes the wrapping of ClipboardFormatMimeType. The prefix already holds the opening quote,
    // so cutting the prefix and the last character leaves the bare name.
    if (mime.startsWith(kWindowsMimePrefix) && mime.endsWith('"')) {
        QString name = mime.mid(int(std::strlen(kWindowsMimePrefix)));
        name.chop(1);
        return RegisterClipboardFormat(QStringToAnsi(name));
    }
    return RegisterClipboardFormat(QStringToAnsi(mime));
}

}  // namespace

// The text formats share one type, and a format without a name gives an empty string, which
// callers take as not transferable.
QString ClipboardFormatMimeType(UINT format)
{
    if (IsTextFormat(format))
        return "text/plain";
    CString name = FormatName(format);
    if (name.IsEmpty())
        return QString();
    // A name that looks like a MIME type is used as it is, so "text/html" stays itself, while
    // "Rich Text Format" is wrapped in the Windows prefix.
    if (name.Find('/') > 0 && name.Find(' ') < 0)
        return AnsiToQString(name);
    return QString(kWindowsMimePrefix) + AnsiToQString(name) + "\"";
}

BOOL ClipboardFormatBytes(const QMimeData* data, UINT format, QByteArray* bytes)
{
    if (data == nullptr)
        return FALSE;
    if (IsTextFormat(format)) {
        if (!data->hasText())
            return FALSE;
        QString text = data->text();
        // The size counts 2-byte units, so the limit is half the byte limit, 134217728 units.
        if (text.size() > kMaxForeignBytes / 2)
            return FALSE;
        *bytes = BlockOfText(format, text);
        return TRUE;
    }
    QString mime = ClipboardFormatMimeType(format);
    if (mime.isEmpty() || !data->hasFormat(mime))
        return FALSE;
    QByteArray found = data->data(mime);
    if (found.size() > kMaxForeignBytes)
        return FALSE;
    *bytes = found;
    return TRUE;
}

void SetClipboardFormatBytes(QMimeData* data, UINT format, const QByteArray& bytes)
{
    if (IsTextFormat(format)) {
        data->setText(TextOfBlock(format, bytes));
        return;
    }
    QString mime = ClipboardFormatMimeType(format);
    if (!mime.isEmpty())
        data->setData(mime, bytes);
}

void ClipboardFormatsOf(const QMimeData* data, UINT* formats, int* count, int maxCount)
{
    *count = 0;
    if (data == nullptr)
        return;
    // Keeps the list free of duplicates and within maxCount. Format 0 is left out because it marks
    // the end of an enumeration.
    auto add = [&](UINT format) {
        for (int i = 0; i < *count; ++i)
            if (formats[i] == format)
                return;
        if (*count < maxCount && format != 0)
            formats[(*count)++] = format;
    };
    for (const QString& mime : data->formats()) {
        if (mime == "text/plain" || mime.startsWith("text/plain;")) {
            // One text entry stands for two formats, with Unicode first, so that a reader taking
            // the first format it knows loses no characters.
            add(CF_UNICODETEXT);
            add(CF_TEXT);
        } else {
            add(FormatOfMimeType(mime));
        }
    }
}

HGLOBAL GlobalBlockOf(const QByteArray& bytes)
{
    // Empty data still gets a block of one zero byte, since a block of size 0 would read as a
    // failure.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.isEmpty() ? 1 : size_t(bytes.size()));
    if (block == nullptr)
        return nullptr;
    if (!bytes.isEmpty())
        std::memcpy(GlobalLock(block), bytes.constData(), size_t(bytes.size()));
    else
        static_cast<char*>(GlobalLock(block))[0] = '\0';
    GlobalUnlock(block);
    return block;
}

QByteArray BytesOfGlobalBlock(HGLOBAL block)
{
    // A size of 0 also covers a handle that is no valid block, which is then not locked.
    size_t size = GlobalSize(block);
    if (size == 0)
        return QByteArray();
    QByteArray bytes(static_cast<const char*>(GlobalLock(block)), static_cast<int>(size));
    GlobalUnlock(block);
    return bytes;
}

BOOL OpenClipboard(HWND hWndNewOwner)
{
    ClipboardState& state = State();
    // A second open fails until CloseClipboard, even for the same window.
    if (state.open)
        return FALSE;
    state.open = true;
    state.openWindow = hWndNewOwner;
    return TRUE;
}

BOOL CloseClipboard()
{
    ClipboardState& state = State();
    if (!state.open)
        return FALSE;
    state.open = false;
    state.openWindow = nullptr;
    if (state.pending != nullptr) {
        QMimeData* data = state.pending;
        // Cleared before publishing, so that code run by the clipboard's change signal does not
        // find the old pending data. The clipboard then owns the object; without a clipboard it is
        // deleted here.
        state.pending = nullptr;
        if (QClipboard* clipboard = SystemClipboard())
            clipboard->setMimeData(data);
        else
            delete data;
    }
    return TRUE;
}

BOOL EmptyClipboard()
{
    ClipboardState& state = State();
    if (!state.open)
        return FALSE;
    FreeHandedOut();
    delete state.pending;
    // An empty set is published as well, so emptying and closing with nothing set clears the
    // system clipboard.
    state.pending = new QMimeData;
    // Ownership passes here and not in OpenClipboard, so opening just to read leaves the owner as
    // it was.
    state.owner = state.openWindow;
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE hMem)
{
    ClipboardState& state = State();
    // Delayed rendering (a NULL block) is not offered.
    if (!state.open || hMem == nullptr || GlobalSize(hMem) == 0)
        return nullptr;
    if (state.pending == nullptr) {
        state.pending = new QMimeData;
        // Formats already there stay beside the new one, as they do until EmptyClipboard.
        if (const QMimeData* current = SystemClipboard() != nullptr ? SystemClipboard()->mimeData() : nullptr)
            for (const QString& mime : current->formats())
                state.pending->setData(mime, current->data(mime));
    }
    SetClipboardFormatBytes(state.pending, format, BytesOfGlobalBlock(hMem));
    // The bytes have been copied, so the block is freed here. After success the caller must
    // neither use nor free it; the returned handle just tells success from failure.
    GlobalFree(hMem);
    return hMem;
}

HANDLE GetClipboardData(UINT format)
{
    ClipboardState& state = State();
    if (!state.open)
        return nullptr;
    QByteArray bytes;
    if (!ClipboardFormatBytes(VisibleData(), format, &bytes))
        return nullptr;
    // Each call makes a new block, even for the same format, and records it for FreeHandedOut.
    HGLOBAL block = GlobalBlockOf(bytes);
    if (block != nullptr)
        state.handedOut.push_back(block);
    return block;
}

BOOL IsClipboardFormatAvailable(UINT format)
{
    QByteArray bytes;
    const QMimeData* data = VisibleData();
    if (data == nullptr)
        return FALSE;
    if (IsTextFormat(format))
        return data->hasText();
    QString mime = ClipboardFormatMimeType(format);
    return !mime.isEmpty() && data->hasFormat(mime);
}

UINT EnumClipboardFormats(UINT format)
{
    UINT formats[kMaxFormats];
    int count = 0;
    ClipboardFormatsOf(VisibleData(), formats, &count, kMaxFormats);
    if (format == 0)
        return count > 0 ? formats[0] : 0;
    // The list is built anew at each call and the given format is looked up in it. The last format
    // and one not in the list both give 0, which ends the caller's loop.
    for (int i = 0; i + 1 < count; ++i)
        if (formats[i] == format)
            return formats[i + 1];
    return 0;
}

int CountClipboardFormats()
{
    UINT formats[kMaxFormats];
    int count = 0;
    ClipboardFormatsOf(VisibleData(), formats, &count, kMaxFormats);
    return count;
}

HWND GetClipboardOwner() { return State().owner; }

HWND GetOpenClipboardWindow() { return State().open ? State().openWindow : nullptr; }

CString ClipboardUnicodeToAnsi(const WCHAR* text, int length, int* pReplaced)
{
    CString ansi;
    int replaced = 0;
    // Stops at length or at a zero unit, whichever comes first; a null text gives an empty string.
    for (int i = 0; text != nullptr && i < length && text[i] != 0; ++i) {
        const char16_t unit = text[i];
        unsigned char byte = '?';
        if (!UnicodeToAnsi(unit, &byte)) {
            byte = '?';
            ++replaced;
            const bool high = unit >= 0xD800 && unit <= 0xDBFF;
            // A surrogate pair is one character and becomes one question mark: D83D DE00 counts as
            // a single replacement. A lone surrogate skips nothing after it.
            if (high && i + 1 < length && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
                ++i;
        }
        ansi += static_cast<char>(byte);
    }
    if (pReplaced != nullptr)
        *pReplaced = replaced;
    return ansi;
}
