/*
 * Looks up message text by id and builds strings from it. A lookup tries the string resources
 * first and falls back to a built-in English table. The formatting functions pass the text found
 * through one shared routine that replaces %1 to %9 with arguments, while the extraction function
 * picks one field out of a separated string. Nothing here keeps state between calls.
 */
#include "platform/ui/FrameworkStrings.h"

#include <cstring>

namespace {

struct FrameworkText {
    UINT id;
    LPCSTR text;
};

const FrameworkText kFrameworkTexts[] = {
    {AFX_IDS_OPENFILE, "Open"},
    {AFX_IDS_SAVEFILE, "Save As"},
    {AFX_IDS_ALLFILTER, "All Files (*.*)"},
    {AFX_IDS_UNTITLED, "Untitled"},
    {AFX_IDS_SAVEFILECOPY, "Save As"},
    {AFX_IDS_UNNAMED_FILE, "an unnamed file"},
    {AFX_IDP_INVALID_FILENAME, "Invalid filename."},
    {AFX_IDP_FAILED_TO_OPEN_DOC, "Failed to open document."},
    {AFX_IDP_FAILED_TO_SAVE_DOC, "Failed to save document."},
    {AFX_IDP_ASK_TO_SAVE, "Save changes to %1?"},
    {AFX_IDP_FAILED_TO_CREATE_DOC, "Failed to create empty document."},
    {AFX_IDP_FILE_TOO_LARGE, "The file is too large to open."},
    {AFX_IDP_FAILED_MAPI_SEND, "Unable to send the document."},
    {AFX_IDS_PREVIEWPAGEDESC, "Page %u\nPages %u-%u\n"},
    {AFX_IDS_PRINTTOFILE, "Print to File"},
    {AFX_IDS_PRINTFILTER, "PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*||"},
    {AFX_IDS_PRINTDEFAULTEXT, "pdf"},
    {AFX_IDP_FAILED_TO_START_PRINT, "Could not start print job."},
    {AFX_IDP_FILE_MUST_EXIST, "%1\nFile not found.\nPlease verify the correct file name was given."},
    {AFX_IDP_FILE_REPLACE, "%1 already exists.\nDo you want to replace it?"},
    {AFX_IDP_FAILED_INVALID_FORMAT, "Unexpected file format."},
    {AFX_IDP_FAILED_INVALID_PATH, "%1\nCannot find this file.\nPlease verify that the correct path and file name are given."},
    {AFX_IDP_FAILED_DISK_FULL, "Destination disk drive is full."},
    {AFX_IDP_FAILED_ACCESS_READ, "Unable to read from %1, it is opened by someone else."},
    {AFX_IDP_FAILED_ACCESS_WRITE, "Unable to write to %1, it is read-only or opened by someone else."},
    {AFX_IDP_FAILED_IO_ERROR_READ, "An unexpected error occurred while reading %1."},
    {AFX_IDP_FAILED_IO_ERROR_WRITE, "An unexpected error occurred while writing %1."},
};

}  // namespace

CString AfxFrameworkString(UINT nID)
{
    CString text;
    // A string resource with this id takes precedence, so the table entry is used only when
    // loading fails.
    if (text.LoadString(nID))
        return text;
    for (const FrameworkText& entry : kFrameworkTexts) {
        if (entry.id == nID)
            return CString(entry.text);
    }
    // An unknown id gives an empty string, and formatting it then gives an empty result too.
    return CString();
}

void AfxFormatStrings(CString& rString, LPCSTR lpszFormat, LPCSTR const* rglpsz, int nString)
{
    // Built apart from rString, which is assigned last, so the format or an argument may point
    // into rString's old text.
    std::string result;
    for (LPCSTR p = lpszFormat != nullptr ? lpszFormat : ""; *p != '\0'; ++p) {
        // Only one digit is read: "%12" is argument 1 followed by the character '2'. "%u" gives -1
        // and is copied unchanged.
        int index = p[0] == '%' && p[1] >= '1' && p[1] <= '9' ? p[1] - '1' : -1;
        if (index < 0 || index >= nString) {
            result += *p;
            continue;
        }
        // A null argument removes its placeholder and inserts nothing.
        if (rglpsz[index] != nullptr)
            result += rglpsz[index];
        ++p;
    }
    rString = CString(result);
}

void AfxFormatString1(CString& rString, UINT nIDS, LPCSTR lpsz1)
{
    AfxFormatStrings(rString, AfxFrameworkString(nIDS), &lpsz1, 1);
}

void AfxFormatString2(CString& rString, UINT nIDS, LPCSTR lpsz1, LPCSTR lpsz2)
{
    LPCSTR arguments[2] = {lpsz1, lpsz2};
    AfxFormatStrings(rString, AfxFrameworkString(nIDS), arguments, 2);
}

// Fields count from 0. With '\n' as separator, "Page %u\nPages %u-%u\n" gives "Pages %u-%u" for 1,
// an empty string with TRUE for 2, and FALSE for 3.
BOOL AfxExtractSubString(CString& rString, LPCSTR lpszFullString, int iSubString, char chSep)
{
    // Cleared before the source is read, so lpszFullString must not point into rString; every
    // FALSE return leaves it empty.
    rString.Empty();
    if (lpszFullString == nullptr || iSubString < 0)
        return FALSE;
    LPCSTR start = lpszFullString;
    for (; iSubString > 0; --iSubString) {
        start = std::strchr(start, chSep);
        if (start == nullptr)
            return FALSE;
        ++start;
    }
    LPCSTR end = std::strchr(start, chSep);
    int length = end != nullptr ? static_cast<int>(end - start) : static_cast<int>(std::strlen(start));
    rString = CString(start, length);
    return TRUE;
}
