// Shows the wait cursor over the whole application for the lifetime of the object; nested
// ones keep it until the outermost ends. Without an application object it does nothing.
#pragma once

class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

    // Shows it again after something (a message box) replaced it.
    void Restore();

private:
    bool m_shown = false;
};
