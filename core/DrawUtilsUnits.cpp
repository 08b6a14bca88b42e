// Units, text conversion and linked files of the drawing toolbox.
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/DrawUtils.h"
#include "core/ProgramFolder.h"
#include "core/RecordFields.h"
#include "core/ExtrudeParameterBlock.h"
#include "core/ExtrudeParameterBlockUnicode.h"
#include "platform/win/CodePage.h"
#include "platform/win/FileSystem.h"
#include "platform/win/NativePath.h"

DoublePoint& CDrawUtils::TwipsToPagePoint(DoublePoint& out, int x, int y, int pageHeight, int left, int shift,
                                          int top)
{
    out.x = (static_cast<double>(x) - left - shift) * 72.0 / 1440.0;
    out.y = (static_cast<double>(pageHeight) - (static_cast<double>(y) - top)) * 72.0 / 1440.0;
    return out;
}

void CDrawUtils::TwipsToPointsArray(DoublePoint* out, const POINT* points, int count, int pageHeight, int left,
                                    int shift, int top)
{
    for (int i = 0; i < count; ++i) {
        out[i].x = (static_cast<double>(points[i].x) - left - shift) * 0.05;
        out[i].y = (static_cast<double>(pageHeight) - (static_cast<double>(points[i].y) - top)) * 0.05;
    }
}

DoublePoint& CDrawUtils::TwipsToPoints(DoublePoint& out, int x, int y)
{
    out.x = static_cast<double>(x) * 72.0 / 1440.0;
    out.y = static_cast<double>(y) * -72.0 / 1440.0;
    return out;
}

double CDrawUtils::TwipsToPointsInt(int twips)
{
    return static_cast<double>(static_cast<LONGLONG>(static_cast<double>(twips) * 72.0 / 1440.0));
}

POINT& CDrawUtils::PointsToTwips(POINT& out, double x, double y, int pageHeight)
{
    out.x = static_cast<LONG>(x * 1440.0 / 72.0);
    out.y = static_cast<LONG>((pageHeight - y) * 1440.0 / 72.0);
    return out;
}

void CDrawUtils::PointsToTwipsArray(const POINT* points, DoublePoint* out, int count, int pageHeight)
{
    for (int i = 0; i < count; ++i) {
        out[i].x = points[i].x * 20.0;
        out[i].y = (static_cast<double>(pageHeight) - points[i].y) * 20.0;
    }
}

int CDrawUtils::ToWide(WCHAR* target, const char* source, int n)
{
    if (n < 0)
        n = 0;
    int written = n > 0 ? MultiByteToWideChar(CP_ACP, 0, source, n, target, n) : 0;
    if (written < 0)
        written = 0;
    for (int i = written; i <= n; ++i)
        target[i] = 0;
    return written;
}

int CDrawUtils::ToNarrow(char* target, const WCHAR* source, int n)
{
    if (n < 0)
        n = 0;
    int written = n > 0 ? WideCharToMultiByte(CP_ACP, 0, source, n, target, n, nullptr, nullptr) : 0;
    if (written < 0)
        written = 0;
    for (int i = written; i <= n; ++i)
        target[i] = 0;
    return written;
}

void CDrawUtils::WriteTextCRLF(CArchive& ar, const CString& text)
{
    const int length = text.GetLength();
    if (length == 0)
        return;
    LPCSTR chars = text;
    std::vector<char> buffer;
    buffer.reserve(static_cast<size_t>(length) + static_cast<size_t>(std::count(chars, chars + length, '\r')));
    for (int i = 0; i < length; ++i) {
        buffer.push_back(chars[i]);
        if (chars[i] == '\r')
            buffer.push_back('\n');
    }
    ar.Write(buffer.data(), static_cast<UINT>(buffer.size()));
}

namespace {

// Between the narrow and the Unicode block, the text through ToWide or ToNarrow; the text
// field's last place is kept for the terminator.
template <class Target, class Source, class TextConversion>
void ConvertExtrudeBlock(Target& out, const Source& in, TextConversion convertText)
{
    static_cast<ExtrudeParameterValues&>(out) = in;
    convertText(out.text, in.text, static_cast<int>(FieldTextLength(in.text, 256)));
}

}  // namespace

void CDrawUtils::ExtrudeBlockToUnicode(ExtrudeParameterBlockUnicode& out, const ExtrudeParameterBlock& in)
{
    ConvertExtrudeBlock(out, in, &ToWide);
}

void CDrawUtils::ExtrudeBlockFromUnicode(ExtrudeParameterBlock& out, const ExtrudeParameterBlockUnicode& in)
{
    ConvertExtrudeBlock(out, in, &ToNarrow);
}

namespace {

// SearchPath in the given folders only; a path longer than the buffer is not found.
BOOL SearchLinkedFile(LPCSTR folders, LPCSTR fileName, CString& resolved)
{
    char found[4096];
    const DWORD length = SearchPath(folders, fileName, nullptr, sizeof found, found, nullptr);
    if (length == 0 || length >= sizeof found)
        return FALSE;
    // A folder of the picture's name is no picture.
    const CString path(found, static_cast<int>(length));
    const DWORD attributes = GetFileAttributes(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return FALSE;
    resolved = path;
    return TRUE;
}

// The stored path's trailing folders re-rooted in the document's folder, nearest first: a
// document moved with a folder of its pictures finds them again under its new place. Parts
// that climb out of a folder are not followed.
BOOL SearchBelowFolder(const CString& folder, CString storedPath, CString& resolved)
{
    storedPath.Replace('\\', '/');
    std::vector<CString> parts;
    for (int start = 0; start <= storedPath.GetLength();) {
        int end = storedPath.Find('/', start);
        if (end < 0)
            end = storedPath.GetLength();
        const CString part = storedPath.Mid(start, end - start);
        if (!part.IsEmpty() && part != ".")
            parts.push_back(part);
        start = end + 1;
    }
    if (parts.size() < 2 || parts.back() == "..")
        return FALSE;
    CString suffix = parts.back();
    for (size_t i = parts.size() - 1; i-- > 0;) {
        if (parts[i] == ".." || parts[i].Find(':') >= 0)
            break;
        suffix = parts[i] + "/" + suffix;
        // The stored part may be in a document's code page form and the folder in the system's:
        // each is read as it is before they are joined.
        const CString candidate = CString(NativePath(folder).c_str()) + "/" + NativePath(suffix).c_str();
        const DWORD attributes = GetFileAttributes(candidate);
        if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            resolved = candidate;
            return TRUE;
        }
    }
    return FALSE;
}

}  // namespace

namespace {

CString& LinkedDocumentFolder()
{
    static CString folder;
    return folder;
}

}  // namespace

void CDrawUtils::SetLinkedDocumentFolder(const CString& folder) { LinkedDocumentFolder() = folder; }

CString CDrawUtils::GetLinkedDocumentFolder() { return LinkedDocumentFolder(); }

BOOL CDrawUtils::ResolveLinkedFile(CString storedPath, CString& resolved)
{
    if (storedPath.IsEmpty())
        return FALSE;
    if (GetFileAttributes(storedPath) != INVALID_FILE_ATTRIBUTES) {
        resolved = storedPath;
        return TRUE;
    }
    // Paths stored by this system may use '/' as well as '\'.
    const int separator = std::max(storedPath.ReverseFind('\\'), storedPath.ReverseFind('/'));
    const CString fileName = separator >= 0 ? storedPath.Mid(separator + 1) : storedPath;
    if (fileName.IsEmpty())
        return FALSE;
    const CString documentFolder = GetLinkedDocumentFolder();
    if (!documentFolder.IsEmpty() && (SearchLinkedFile(documentFolder, fileName, resolved) ||
                                      SearchBelowFolder(documentFolder, storedPath, resolved)))
        return TRUE;
    const CString links = GetProgramFolder() + "\\Drawing Samples\\Links";
    return SearchLinkedFile(links, fileName, resolved);
}
