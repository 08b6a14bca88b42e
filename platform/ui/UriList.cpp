/*
 * Both readers cut the bytes into lines with LinesOf and pass them to FilesOfLines, which keeps
 * what LocalPathOf accepts; they differ only in the line they start at, and ListOf goes the
 * opposite way.
 */
#include "platform/ui/UriList.h"

#include <QByteArray>
#include <QList>
#include <QUrl>

#include "platform/ui/QtText.h"

namespace uri_list_local {

// A list longer than this is no file manager's: it is not read.
constexpr size_t kMaxListBytes = 1u << 20;

CString LocalPathOf(const QByteArray& line)
{
    const QUrl url = QUrl::fromEncoded(line, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != "file" || !url.isLocalFile())
        return CString();
    const QString host = url.host();
    if (!host.isEmpty() && host.compare("localhost", Qt::CaseInsensitive) != 0)
        return CString();
    // Checked after decoding, because "/a%20b" becomes "/a b" and "%00" turns into a real zero
    // character only here.
    const QString path = url.path(QUrl::FullyDecoded);
    if (path.isEmpty() || !path.startsWith('/') || path.contains(QChar(0)))
        return CString();
    return QStringToPath(path);
}

// The limit counts accepted paths, so comments and refused URIs use none of it; order and
// duplicates are kept.
std::vector<CString> FilesOfLines(const QList<QByteArray>& lines, int first)
{
    std::vector<CString> files;
    for (int i = first; i < lines.size() && files.size() < CUriList::kMaxFiles; ++i) {
        // Splitting at LF leaves the CR of a CR LF ending on the line; trimming removes it.
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const CString path = LocalPathOf(line);
        if (!path.IsEmpty())
            files.push_back(path);
    }
    return files;
}

QList<QByteArray> LinesOf(const BYTE* bytes, size_t size)
{
    // The size limit also keeps the cast to int below in range.
    if (bytes == nullptr || size == 0 || size > kMaxListBytes)
        return {};
    // A zero byte ends the list, as a block of text from the clipboard may carry one.
    const QByteArray text(reinterpret_cast<const char*>(bytes), static_cast<int>(size));
    const int end = text.indexOf('\0');
    return (end < 0 ? text : text.left(end)).split('\n');
}

}  // namespace uri_list_local

using namespace uri_list_local;

std::vector<CString> CUriList::LocalFiles(const BYTE* bytes, size_t size) { return FilesOfLines(LinesOf(bytes, size), 0); }

std::vector<BYTE> CUriList::ListOf(const CString& path)
{
    const QByteArray uri = QUrl::fromLocalFile(PathToQString(path)).toEncoded() + "\r\n";
    return std::vector<BYTE>(uri.begin(), uri.end());
}

std::vector<CString> CUriList::CopiedFiles(const BYTE* bytes, size_t size)
{
    const QList<QByteArray> lines = LinesOf(bytes, size);
    if (lines.isEmpty())
        return {};
    const QByteArray verb = lines[0].trimmed();
    // Without a verb the first line is read as a URI itself, so a plain list works too.
    return FilesOfLines(lines, verb == "copy" || verb == "cut" ? 1 : 0);
}
