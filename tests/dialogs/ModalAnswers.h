// What the tests of nested modal windows share: each window that opens is answered by the
// first act registered for its kind, outermost first.
#pragma once

#include <functional>
#include <vector>

#include "platform/ui/Wnd.h"

class ModalAnswers {
public:
    template <class Dialog>
    void Answer(std::function<void(Dialog&)> act)
    {
        answers.push_back([act](CWnd* wnd) {
            auto* dialog = dynamic_cast<Dialog*>(wnd);
            if (dialog)
                act(*dialog);
            return dialog != nullptr;
        });
    }
    // Hands the window to the first act that takes its kind; FALSE when none does.
    bool Give(CWnd* wnd)
    {
        for (auto& answer : answers)
            if (answer(wnd))
                return true;
        return false;
    }

    std::vector<std::function<bool(CWnd*)>> answers;
};
