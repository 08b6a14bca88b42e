#include "app/ProgramShapeDialogs.h"

#include "dialogs/PenSizeDlg.h"

namespace {
CProgramShapeDialogs s_dialogs;
const bool s_registered = (CShapeDialogs::Register(&s_dialogs), true);
}  // namespace

BOOL CProgramShapeDialogs::AskPenSize(UINT& nSize)
{
    CPenSizeDlg dialog;
    dialog.m_nPenSize = nSize;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    nSize = dialog.m_nPenSize;
    return TRUE;
}
