// Internal to platform/ui: the event loop a modal dialog or property sheet runs until it ends,
// with the hook headless tests answer modal windows through.
#pragma once

#include <functional>

class CWnd;
class QEventLoop;

class ModalLoop {
public:
    // Called once the modal window is up, before its loop waits; a test sets controls there and
    // ends the window (IDOK, IDCANCEL). An empty hook removes it.
    static void SetTestHook(std::function<void(CWnd*)> hook);

    // Returns once End is called (at once if it was called during the hook).
    void Run(CWnd* window);
    void End();
    bool Ended() const { return m_bEnded; }
    void Reset() { m_bEnded = false; }

private:
    QEventLoop* m_loop = nullptr;
    bool m_bEnded = false;
};
