/*
 * Builds a filter string from a document type's name and extension, runs a CFileDialog with it and
 * hands back the chosen path. It also holds the one global answer hook, which CFileDialog consults
 * before it asks the user.
 */
#include "platform/ui/FilePrompt.h"

#include "platform/res/DialogIds.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrameworkStrings.h"

namespace {

FilePromptAnswer g_filePromptAnswer;

// The framework's filter for a document type: "Drawings (*.qmk)|*.qmk|All Files (*.*)|*.*||".
CString FilterOf(LPCSTR filterName, LPCSTR filterExt)
{
    CString all = AfxFrameworkString(AFX_IDS_ALLFILTER);
    if (all.IsEmpty())
        all = "All Files (*.*)";
    all += "|*.*||";
    if (filterExt == nullptr || *filterExt == '\0')
        return all;
    // ".qmk" gives the pattern "*.qmk", which also stands in for a missing filter name.
    CString pattern = CString("*") + filterExt;
    CString name = filterName != nullptr && *filterName != '\0' ? CString(filterName) : pattern;
    // The template's filter name may already carry its pattern, as "Drawings (*.qmk)".
    if (name.Find('(') < 0)
        name += " (" + pattern + ")";
    return name + "|" + pattern + "|" + all;
}

}  // namespace

BOOL AfxPromptFileName(CString& fileName, LPCSTR title, DWORD flags, BOOL openFileDialog, LPCSTR filterName,
                       LPCSTR filterExt)
{
    // The dialog wants its default extension without the dot: ".qmk" becomes "qmk".
    CString defExt = filterExt != nullptr && *filterExt == '.' ? CString(filterExt + 1) : CString(filterExt);
    CString filter = FilterOf(filterName, filterExt);
    CFileDialog dialog(openFileDialog, defExt.IsEmpty() ? nullptr : defExt.GetString(), fileName,
                       flags | OFN_HIDEREADONLY, filter);
    dialog.m_ofn.lpstrTitle = title;
    // A cancel leaves fileName as the caller passed it.
    if (dialog.DoModal() != IDOK)
        return FALSE;
    fileName = dialog.GetPathName();
    return TRUE;
}

// An empty function removes the hook.
void SetFilePromptAnswer(FilePromptAnswer answer) { g_filePromptAnswer = std::move(answer); }

const FilePromptAnswer& FilePromptTestAnswer() { return g_filePromptAnswer; }
