/*
 * Holds the caller in a nested Qt event loop until End is called, after the test hook had its
 * turn.
 */
#include "platform/ui/ModalLoop.h"

#include <QEventLoop>

#include "platform/ui/MessagePump.h"
#include "platform/ui/Wnd.h"

namespace {

std::function<void(CWnd*)>& TestHook()
{
    static std::function<void(CWnd*)> hook;
    return hook;
}

}  // namespace

void ModalLoop::SetTestHook(std::function<void(CWnd*)> hook) { TestHook() = std::move(hook); }

void ModalLoop::Run(CWnd* window)
{
    if (TestHook()) {
        // A copy: the hook may open another modal window, or remove itself.
        std::function<void(CWnd*)> hook = TestHook();
        hook(window);
        MessagePump::DeliverPosted();
    }
    // The hook, or a message it posted, may have ended or destroyed the window; a loop started now
    // might never be told to exit.
    if (m_bEnded || !window->IsWindow())
        return;
    QEventLoop loop;
    m_loop = &loop;
    loop.exec(QEventLoop::DialogExec);
    m_loop = nullptr;
}

void ModalLoop::End()
{
    m_bEnded = true;
    if (m_loop != nullptr)
        m_loop->exit(0);
}
