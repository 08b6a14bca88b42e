#include "platform/ui/PdfFirstPage.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include "platform/ui/QtText.h"

CString CPdfFirstPage::Render(const CString& pdfPath, const CString& folder)
{
    if (pdfPath.IsEmpty() || pdfPath[0] != '/' || folder.IsEmpty() || folder[0] != '/')
        return CString();
    const QString program = QStandardPaths::findExecutable("pdftoppm");
    if (program.isEmpty())
        return CString();
    const QString prefix = PathToQString(folder) + "/page";
    QProcess renderer;
    renderer.setProcessChannelMode(QProcess::MergedChannels);
    renderer.setStandardOutputFile(QProcess::nullDevice());
    renderer.start(program, QStringList{"-png", "-f", "1", "-l", "1", "-singlefile", "-scale-to",
                                        QString::number(kLongestSide), PathToQString(pdfPath), prefix});
    if (!renderer.waitForStarted(kTimeLimitMs))
        return CString();
    if (!renderer.waitForFinished(kTimeLimitMs)) {
        renderer.kill();
        renderer.waitForFinished(1000);
        return CString();
    }
    if (renderer.exitStatus() != QProcess::NormalExit || renderer.exitCode() != 0)
        return CString();
    const QString picture = prefix + ".png";
    return QFileInfo(picture).isFile() ? QStringToPath(picture) : CString();
}
