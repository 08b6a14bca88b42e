// What the tests of the text dialogs share: a dialog run to OK (or another button) after a step,
// with every message box recorded, and whether a check kept the dialog open and where the
// focus went.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalLoop.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowMessages.h"

class DialogCheckRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetMessageBoxAnswer([this](LPCSTR text, LPCSTR, UINT) {
            messages.push_back(text);
            return IDOK;
        });
    }
    void TearDown() override
    {
        ModalLoop::SetTestHook({});
        SetMessageBoxAnswer({});
    }
    // The step acts on the shown dialog, then the button is pressed; Cancel follows when a
    // message kept the dialog open.
    template <class Dialog>
    INT_PTR Run(Dialog& dialog, std::function<void(Dialog&)> step, int button = IDOK)
    {
        ModalLoop::SetTestHook([this, step, button](CWnd* wnd) {
            auto& shown = *static_cast<Dialog*>(wnd);
            step(shown);
            const size_t before = messages.size();
            shown.SendMessage(WM_COMMAND, static_cast<WPARAM>(button), 0);
            stayedOpen = messages.size() > before && shown.IsWindow() != FALSE;
            if (stayedOpen) {
                focus = CWnd::GetFocus() != nullptr ? CWnd::GetFocus()->GetDlgCtrlID() : 0;
                shown.SendMessage(WM_COMMAND, IDCANCEL, 0);
            }
        });
        return dialog.DoModal();
    }
    static std::string Text(CDialog& shown, int id)
    {
        CString text;
        shown.GetDlgItemText(id, text);
        return text.GetString();
    }
    // A list entry chosen as the user does: the selection, then its notification.
    static void Choose(CDialog& shown, int list, int index)
    {
        CWnd* pList = shown.GetDlgItem(list);
        pList->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index));
        shown.SendMessage(WM_COMMAND, MAKEWPARAM(list, CBN_SELCHANGE), reinterpret_cast<LPARAM>(pList->m_hWnd));
    }
    static void Click(CDialog& shown, int id)
    {
        shown.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(shown.GetDlgItem(id)->m_hWnd));
    }

    std::vector<std::string> messages;
    bool stayedOpen = false;
    int focus = 0;
};
