/*
 * Gives common dialogs their shared groundwork: a program-wide answer hook, a check whether Qt can
 * show a dialog, and the choice of parent widget.
 */
#include "platform/ui/CommonDialog.h"

#include <QGuiApplication>
#include <QWidget>

#include "platform/ui/WinApp.h"
#include "platform/ui/WindowSystem.h"

namespace {

CommonDialogAnswer g_answer;

}  // namespace

IMPLEMENT_DYNAMIC(CCommonDialog, CWnd)

CCommonDialog::CCommonDialog(CWnd* pParentWnd) : m_pParentWnd(pParentWnd) {}

BOOL CCommonDialog::AnswerByTest(INT_PTR* pResult)
{
    // Without a hook pResult stays untouched, so it may be read just after TRUE.
    if (!g_answer)
        return FALSE;
    *pResult = g_answer(*this);
    return TRUE;
}

BOOL CCommonDialog::CanShowQtDialog()
{
    return QGuiApplication::instance() != nullptr && QGuiApplication::platformName() != "offscreen";
}

QWidget* CCommonDialog::DialogParentWidget() const
{
    CWnd* owner = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
    return owner != nullptr ? CWindowSystem::ModalParentFor(owner->m_hWnd) : nullptr;
}

void SetCommonDialogAnswer(CommonDialogAnswer answer) { g_answer = std::move(answer); }
