// The base of the system's common dialogs (file, colour, font, print, page setup, find and
// replace). Each is a Qt dialog behind the framework's API; a test answers any of them through
// the answer hook instead, so that they all work headless.
#pragma once

#include <functional>

#include "platform/ui/Wnd.h"

class QWidget;

class CCommonDialog : public CWnd {
    DECLARE_DYNAMIC(CCommonDialog)
public:
    explicit CCommonDialog(CWnd* pParentWnd = nullptr);

    CWnd* m_pParentWnd;

protected:
    // The hook's answer (IDOK, IDCANCEL) when a test answers dialogs; FALSE when none does.
    BOOL AnswerByTest(INT_PTR* pResult);
    // Whether a Qt dialog can be shown: not on the offscreen platform, where nobody could
    // answer it (the dialog is then cancelled).
    static BOOL CanShowQtDialog();
    // The Qt parent of the dialog: the parent window's top-level widget, or the main window's.
    QWidget* DialogParentWidget() const;
};

// The hook gets every common dialog before it would be shown, with its fields as the program
// set them; it may change them as the user would and returns IDOK or IDCANCEL. Cancelling
// changes nothing: the dialogs put back what the hook changed.
typedef std::function<INT_PTR(CCommonDialog& dialog)> CommonDialogAnswer;
void SetCommonDialogAnswer(CommonDialogAnswer answer);
