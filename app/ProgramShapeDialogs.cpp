/*
 * Asks for a pen size in a modal dialog and changes the caller's value only on OK.
 */
#include "app/ProgramShapeDialogs.h"

#include "dialogs/PenSizeDlg.h"

namespace {
CProgramShapeDialogs s_shapeDialogs;
const bool s_shapeDialogsRegistered = (CShapeDialogs::Register(&s_shapeDialogs), true);
}  // namespace

BOOL CProgramShapeDialogs::AskPenSize(UINT& nSize)
{
    CPenSizeDlg dialog;
    dialog.m_nPenSize = nSize;
    // With 3 passed in and 7 entered, OK returns TRUE and 7; any other result returns FALSE and
    // leaves 3.
    if (dialog.DoModal() != IDOK)
        return FALSE;
    nSize = dialog.m_nPenSize;
    return TRUE;
}
