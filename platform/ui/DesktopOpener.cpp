#include "platform/ui/DesktopOpener.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include "platform/ui/QtText.h"

BOOL CDesktopOpener::Open(const CString& path)
{
    // An absolute path cannot be read as an option by the opener.
    if (path.IsEmpty() || path[0] != '/')
        return FALSE;
    const QString program = QStandardPaths::findExecutable(kOpener);
    if (program.isEmpty())
        return FALSE;
    return QProcess::startDetached(program, QStringList{PathToQString(path)}) ? TRUE : FALSE;
}
