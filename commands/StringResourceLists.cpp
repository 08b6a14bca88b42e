/*
 * Cuts a string resource at its semicolons and sends the pieces to a combo box or an array.
 */
#include "commands/StringResourceLists.h"

#include <cstring>

#include "platform/ui/ComboBox.h"
#include "platform/ui/MessageBox.h"

namespace {

const char kListStringMissing[] = "Error Loading String: resID";

template <typename Sink>
BOOL ForEachListPiece(UINT id, Sink sink)
{
    CString text;
    if (!text.LoadString(id)) {
        AfxMessageBox(kListStringMissing, MB_OK);
        return FALSE;
    }
    const char* start = text.GetString();
    // Only text closed by a semicolon is passed on: "A;B;" gives A and B, "A;B" gives A alone.
    for (const char* semicolon = std::strchr(start, ';'); semicolon != nullptr;
         semicolon = std::strchr(start, ';')) {
        sink(CString(start, static_cast<int>(semicolon - start)));
        start = semicolon + 1;
    }
    return TRUE;
}

}  // namespace

namespace StringResourceLists {

BOOL FillCombo(CComboBox* pBox, UINT nId)
{
    return ForEachListPiece(nId, [pBox](const CString& piece) { pBox->AddString(piece.GetString()); });
}

BOOL Split(CString* out, UINT nId)
{
    int index = 0;
    // The caller's array must have room for every piece; index is captured by reference so that it
    // counts on from call to call.
    return ForEachListPiece(nId, [out, &index](const CString& piece) { out[index++] = piece; });
}

}  // namespace StringResourceLists
