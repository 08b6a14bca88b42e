/*
 * Pushes one wait cursor onto Qt's override stack and pops it on destruction, with m_shown
 * recording whether the constructor really pushed one.
 */
#include "platform/ui/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

CWaitCursor::CWaitCursor()
{
    if (qGuiApp == nullptr)
        return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    m_shown = true;
}

CWaitCursor::~CWaitCursor()
{
    if (m_shown)
        QGuiApplication::restoreOverrideCursor();
}

void CWaitCursor::Restore()
{
    if (m_shown)
        QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
}
