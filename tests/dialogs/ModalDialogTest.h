// A fixture for the tests of modal dialogs: each window that opens is handed to the acts
// registered for its kind, and every message box is answered OK and kept, in order.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalLoop.h"
#include "tests/dialogs/ModalAnswers.h"

class ModalDialogTest : public ::testing::Test, public ModalAnswers {
protected:
    void SetUp() override
    {
        SetMessageBoxAnswer([this](LPCSTR text, LPCSTR, UINT) {
            messages.push_back(text);
            return IDOK;
        });
        ModalLoop::SetTestHook([this](CWnd* wnd) { Give(wnd); });
    }
    void TearDown() override
    {
        ModalLoop::SetTestHook({});
        SetMessageBoxAnswer({});
    }

    std::vector<std::string> messages;
};
