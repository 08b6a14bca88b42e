/*
 * Runs a modal file choice on a Qt dialog and reports it through the OPENFILENAME record m_ofn.
 * DoModal loops over two steps: AskForName obtains a raw name from the test hook, a dialog test or
 * Qt, and AcceptName completes and checks it. A rejected name becomes the next proposal, an
 * accepted one goes to StoreName, and a cancel restores the record. The record is the shared
 * state: the filter index picked in AskQt decides the extension in AcceptName, and the Get
 * functions read the path back out of m_ofn.lpstrFile.
 */
#include "platform/ui/FileDialog.h"

#include <cstring>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "platform/res/DialogIds.h"
#include "platform/ui/FilePrompt.h"
#include "platform/ui/FrameworkStrings.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/QtText.h"
#include "platform/win/NativePath.h"

namespace {

// A test answering the same wrong name again and again would never leave the dialog.
const int kMaxAttempts = 8;

// Turns "A|*.a||" into "A\0*.a\0\0", the layout QtFilters and FilterExtension walk. The input is
// read up to its first '\0', so its pairs have to be separated by '|'.
std::string FilterBytes(LPCSTR filter)
{
    std::string bytes = filter != nullptr ? filter : "";
    for (char& c : bytes)
        if (c == '|')
            c = '\0';
    // Ends with an empty pair, whatever the caller's string ended with.
    while (!bytes.empty() && bytes.back() == '\0')
        bytes.pop_back();
    // An empty list stays empty, which the constructor turns into a null lpstrFilter.
    if (!bytes.empty())
        bytes.append(2, '\0');
    return bytes;
}

// The name and pattern pairs of OPENFILENAME's filter as Qt's "Name (*.a *.b)" filters.
QStringList QtFilters(LPCSTR filter)
{
    // Walks name and pattern strings in turn; an empty string in either place ends the list, so a
    // name without patterns is dropped. "Drawings (*.qmk)" with "*.qmk;*.bak" becomes "Drawings
    // (*.qmk *.bak)".
    QStringList filters;
    for (const char* at = filter; at != nullptr && *at != '\0';) {
        QString name = AnsiToQString(at);
        at += std::strlen(at) + 1;
        if (*at == '\0')
            break;
        QString patterns = AnsiToQString(at).replace(';', ' ');
        at += std::strlen(at) + 1;
        // In Qt "*.*" would match just the names that contain a dot.
        if (patterns == "*.*")
            patterns = "*";
        // Qt reads the patterns from the parentheses, so a name that already carries some is cut
        // at its first '(' before ours are added.
        filters << (name.contains('(') ? name.left(name.indexOf('(')).trimmed() : name) + " (" + patterns + ")";
    }
    return filters;
}

// The extension of the filter chosen (from 1) when its first pattern names one, "*.eps" giving
// "eps"; empty for "*.*", for patterns with wildcards in the extension and past the list's end.
QString FilterExtension(LPCSTR filter, DWORD index)
{
    // Steps through the pairs as QtFilters does, so both count the same entry under one index.
    // Index 0 matches no pair and gives an empty result.
    DWORD at = 1;
    for (const char* name = filter; name != nullptr && *name != '\0'; ++at) {
        const char* patterns = name + std::strlen(name) + 1;
        if (*patterns == '\0')
            break;
        if (at == index) {
            // The first pattern decides: "*.eps;*.ps" gives "eps".
            const QString first = AnsiToQString(patterns).section(';', 0, 0).trimmed();
            if (!first.startsWith("*."))
                return QString();
            const QString extension = first.mid(2);
            return extension.isEmpty() || extension.contains('*') || extension.contains('?') ? QString() : extension;
        }
        name = patterns + std::strlen(patterns) + 1;
    }
    return QString();
}

// A folder of that name does not count as an existing file.
bool FileExists(const CString& path) { return QFileInfo(PathToQString(path)).isFile(); }

// Puts the name into the prompt and returns the button pressed, which AcceptName compares with
// IDYES for the overwrite question.
BOOL PromptFailure(UINT nIDPrompt, const CString& name, UINT type)
{
    CString text;
    AfxFormatString1(text, nIDPrompt, CString(DisplayPath(name.GetString()).c_str()));
    return AfxMessageBox(text, type);
}

}  // namespace

IMPLEMENT_DYNAMIC(CFileDialog, CCommonDialog)

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags,
                         LPCSTR lpszFilter, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_bOpenFileDialog(bOpenFileDialog), m_filter(FilterBytes(lpszFilter)),
      m_strDefExt(lpszDefExt)
{
    std::memset(&m_ofn, 0, sizeof m_ofn);
    std::memset(m_szFileName, 0, sizeof m_szFileName);
    std::memset(m_szFileTitle, 0, sizeof m_szFileTitle);
    // The copy stops one byte short of the zeroed buffer, so a name that is too long is cut but
    // still terminated.
    if (lpszFileName != nullptr)
        std::strncpy(m_szFileName, lpszFileName, kMaxPath - 1);
    m_ofn.lStructSize = sizeof m_ofn;
    // The record points into this object's own buffers and strings, so they must live as long as
    // it and m_filter must not change afterwards.
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = kMaxPath;
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = kMaxPath;
    m_ofn.Flags = dwFlags | OFN_EXPLORER;
    m_ofn.lpstrFilter = m_filter.empty() ? nullptr : m_filter.c_str();
    m_ofn.nFilterIndex = 1;
    m_ofn.lpstrDefExt = m_strDefExt.IsEmpty() ? nullptr : m_strDefExt.GetString();
}

INT_PTR CFileDialog::DoModal()
{
    // This copies the pointers and numbers but not the bytes they point at, so the name buffer's
    // text is kept separately in original.
    OPENFILENAME before = m_ofn;
    CString initial = m_ofn.lpstrFile != nullptr ? CString(m_ofn.lpstrFile) : CString();
    CString original = initial;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        CString name = initial;
        if (!AskForName(name))
            break;
        if (AcceptName(name)) {
            StoreName(name);
            return IDOK;
        }
        // AcceptName has already completed the name, so the next round proposes it with its folder
        // and extension.
        initial = name;
    }
    // A cancelled dialog leaves everything as it was, the name buffer too.
    m_ofn = before;
    // The caller may have put its own buffer into lpstrFile; nMaxFile bounds the write, and the
    // last byte is set because strncpy leaves a full buffer unterminated.
    if (m_ofn.lpstrFile != nullptr && m_ofn.nMaxFile > 0) {
        std::strncpy(m_ofn.lpstrFile, original, m_ofn.nMaxFile - 1);
        m_ofn.lpstrFile[m_ofn.nMaxFile - 1] = '\0';
    }
    return IDCANCEL;
}

BOOL CFileDialog::AskForName(CString& name)
{
    INT_PTR result = IDCANCEL;
    // The hook comes first and settles the matter: when one is set, neither of the other two ways
    // is tried, and its FALSE counts as a cancel.
    if (const FilePromptAnswer& answer = FilePromptTestAnswer())
        return answer(name, m_bOpenFileDialog);
    if (AnswerByTest(&result)) {
        // The test writes its answer into m_ofn.lpstrFile, as the user types it into the box.
        name = m_ofn.lpstrFile != nullptr ? CString(m_ofn.lpstrFile) : CString();
        return result == IDOK;
    }
    // Where no Qt dialog can be shown the answer is FALSE, so DoModal ends with IDCANCEL instead
    // of waiting.
    return CanShowQtDialog() && AskQt(name);
}

BOOL CFileDialog::AskQt(CString& name)
{
    QString proposed = PathToQString(name);
    // The initial folder applies to relative names; an absolute proposal keeps its own folder.
    if (m_ofn.lpstrInitialDir != nullptr && *m_ofn.lpstrInitialDir != '\0' && QFileInfo(proposed).isRelative())
        proposed = QDir(PathToQString(m_ofn.lpstrInitialDir)).filePath(proposed);
    QFileDialog dialog(DialogParentWidget(), AnsiToQString(m_ofn.lpstrTitle), proposed);
    dialog.setAcceptMode(m_bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(m_bOpenFileDialog && (m_ofn.Flags & OFN_FILEMUSTEXIST) != 0 ? QFileDialog::ExistingFile
                                                                                      : QFileDialog::AnyFile);
    // The overwrite question is ours, after the default extension is added.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    QStringList filters = QtFilters(m_ofn.lpstrFilter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // nFilterIndex counts from 1 and Qt's list from 0. An index of 0 becomes -1 and leaves
        // Qt's own selection.
        int index = static_cast<int>(m_ofn.nFilterIndex) - 1;
        if (index >= 0 && index < filters.size())
            dialog.selectNameFilter(filters[index]);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return FALSE;
    // Must be stored before AcceptName, which takes the extension from it. The second filter gives
    // 1 + 1 = 2; with no filters indexOf gives -1 and the index becomes 0, which FilterExtension
    // answers with nothing.
    m_ofn.nFilterIndex = static_cast<DWORD>(filters.indexOf(dialog.selectedNameFilter()) + 1);
    name = QStringToPath(dialog.selectedFiles().front());
    return TRUE;
}

BOOL CFileDialog::AcceptName(CString& name)
{
    // An empty name is refused without a message, and DoModal simply asks again.
    if (name.IsEmpty())
        return FALSE;
    QString path = PathToQString(name);
    // Names from the hook or a test did not pass through AskQt, so relative ones are resolved
    // here, before the file system is consulted.
    if (m_ofn.lpstrInitialDir != nullptr && *m_ofn.lpstrInitialDir != '\0' && QFileInfo(path).isRelative())
        path = QDir(PathToQString(m_ofn.lpstrInitialDir)).filePath(path);
    // A name without an extension gets the chosen filter's, or else the default one, unless an
    // open finds the name as typed.
    bool addExtension = m_ofn.lpstrDefExt != nullptr && *m_ofn.lpstrDefExt != '\0' &&
                        QFileInfo(path).suffix().isEmpty() && !(m_bOpenFileDialog && QFileInfo(path).isFile());
    if (addExtension) {
        // "name." means the name without an extension, not one that ends in a dot.
        while (path.endsWith('.') && !QFileInfo(path.left(path.size() - 1)).fileName().isEmpty() &&
               !QFileInfo(path).fileName().startsWith('.'))
            path.chop(1);
        // The chosen filter wins over the default: with default "qmk" and filter "*.eps", "plan"
        // becomes "plan.eps", while under "*.*" it becomes "plan.qmk".
        const QString chosen = FilterExtension(m_ofn.lpstrFilter, m_ofn.nFilterIndex);
        path += "." + (chosen.isEmpty() ? AnsiToQString(m_ofn.lpstrDefExt) : chosen);
    }
    // The completed name goes back to the caller even when a check below fails, since DoModal
    // proposes it again.
    name = QStringToPath(QDir::cleanPath(path));
    // OFN_NOVALIDATE skips the checks and the overwrite question, but not the completion above.
    if ((m_ofn.Flags & OFN_NOVALIDATE) != 0)
        return TRUE;
    if ((m_ofn.Flags & OFN_PATHMUSTEXIST) != 0 && !QFileInfo(QFileInfo(path).absolutePath()).isDir()) {
        PromptFailure(AFX_IDP_FILE_MUST_EXIST, name, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    if (m_bOpenFileDialog && (m_ofn.Flags & OFN_FILEMUSTEXIST) != 0 && !FileExists(name)) {
        PromptFailure(AFX_IDP_FILE_MUST_EXIST, name, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // Asked about the completed name, so the question concerns the file that would really be
    // replaced. Any answer but Yes leads back to the dialog.
    if (!m_bOpenFileDialog && (m_ofn.Flags & OFN_OVERWRITEPROMPT) != 0 && FileExists(name))
        return PromptFailure(AFX_IDP_FILE_REPLACE, name, MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
    return TRUE;
}

void CFileDialog::StoreName(const CString& name)
{
    // The path has to be written first, because GetFileName and GetFileExt below read it from this
    // buffer.
    if (m_ofn.lpstrFile != nullptr && m_ofn.nMaxFile > 0) {
        std::strncpy(m_ofn.lpstrFile, name, m_ofn.nMaxFile - 1);
        m_ofn.lpstrFile[m_ofn.nMaxFile - 1] = '\0';
    }
    CString file = GetFileName();
    if (m_ofn.lpstrFileTitle != nullptr && m_ofn.nMaxFileTitle > 0) {
        std::strncpy(m_ofn.lpstrFileTitle, file, m_ofn.nMaxFileTitle - 1);
        m_ofn.lpstrFileTitle[m_ofn.nMaxFileTitle - 1] = '\0';
    }
    // For "/dir/name.ext" the lengths 13 and 8 give offset 5, and the dot at 4 gives 5 + 4 + 1 =
    // 10, the "e" of "ext". Without a dot the extension offset is the name's length, its end.
    m_ofn.nFileOffset = static_cast<WORD>(name.GetLength() - file.GetLength());
    int dot = file.ReverseFind('.');
    m_ofn.nFileExtension = static_cast<WORD>(dot < 0 ? name.GetLength() : m_ofn.nFileOffset + dot + 1);
    // Case is ignored, so "PLAN.QMK" matches the default "qmk". A missing default compares as an
    // empty extension.
    if (GetFileExt().CompareNoCase(m_ofn.lpstrDefExt != nullptr ? m_ofn.lpstrDefExt : "") != 0)
        m_ofn.Flags |= OFN_EXTENSIONDIFFERENT;
}

CString CFileDialog::GetPathName() const { return m_ofn.lpstrFile != nullptr ? CString(m_ofn.lpstrFile) : CString(); }

// Only '/' separates folders here; a path without one is returned whole.
CString CFileDialog::GetFileName() const
{
    CString path = GetPathName();
    int slash = path.ReverseFind('/');
    return slash < 0 ? path : path.Mid(slash + 1);
}

// The last dot counts: "a.tar.gz" gives "gz" here and "a.tar" from GetFileTitle.
CString CFileDialog::GetFileExt() const
{
    CString file = GetFileName();
    int dot = file.ReverseFind('.');
    return dot < 0 ? CString() : file.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const
{
    CString file = GetFileName();
    int dot = file.ReverseFind('.');
    return dot < 0 ? file : file.Left(dot);
}
