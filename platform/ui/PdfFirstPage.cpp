/*
 * Answers questions about page one of a PDF by running poppler's command-line tools, one for its
 * size and one for its picture. Both public methods first check their paths, then hand an argument
 * list to the same helper, which blocks until the tool ends or its time is up. A failure at any
 * step comes back as FALSE or an empty string.
 */
#include "platform/ui/PdfFirstPage.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include "platform/ui/QtText.h"

namespace pdf_first_page_local {

// Runs a poppler tool with the arguments; its output, or nothing when it fails or runs too long.
bool RunTool(const char* tool, const QStringList& arguments, QByteArray* output)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return false;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(CPdfFirstPage::kTimeLimitMs))
        return false;
    // Starting and running are timed separately, so one call can block for nearly twice
    // kTimeLimitMs.
    if (!process.waitForFinished(CPdfFirstPage::kTimeLimitMs)) {
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

}  // namespace pdf_first_page_local

using namespace pdf_first_page_local;

BOOL CPdfFirstPage::PageSize(const CString& pdfPath, double* pWidth, double* pHeight)
{
    QByteArray report;
    // A path that begins with '/' cannot be taken for an option by the tool.
    if (pdfPath.IsEmpty() || pdfPath[0] != '/' ||
        !RunTool("pdfinfo", QStringList{"-f", "1", "-l", "1", PathToQString(pdfPath)}, &report))
        return FALSE;
    // "Page    1 size: 595.276 x 841.89 pts (A4)"
    for (const QByteArray& line : report.split('\n')) {
        const int at = line.indexOf("size:");
        if (!line.startsWith("Page") || at < 0)
            continue;
        // For the line above this gives "595.276", "x", "841.89", "pts" and "(A4)".
        const QList<QByteArray> words = line.mid(at + 5).simplified().split(' ');
        if (words.size() < 3 || words[1] != "x")
            continue;
        bool okWidth = false;
        bool okHeight = false;
        const double width = words[0].toDouble(&okWidth);
        const double height = words[2].toDouble(&okHeight);
        // Written as negated ranges so that a NaN, which fails every comparison, is rejected too.
        if (!okWidth || !okHeight || !(width > 0 && width < 1e6) || !(height > 0 && height < 1e6))
            return FALSE;
        *pWidth = width;
        *pHeight = height;
        return TRUE;
    }
    return FALSE;
}

CString CPdfFirstPage::Render(const CString& pdfPath, const CString& folder)
{
    if (pdfPath.IsEmpty() || pdfPath[0] != '/' || folder.IsEmpty() || folder[0] != '/')
        return CString();
    const QString prefix = PathToQString(folder) + "/page";
    // With -singlefile the tool adds no page number to the prefix, which the path built below
    // relies on.
    if (!RunTool("pdftoppm", QStringList{"-png", "-f", "1", "-l", "1", "-singlefile", "-scale-to",
                                         QString::number(kLongestSide), PathToQString(pdfPath), prefix},
                 nullptr))
        return CString();
    const QString picture = prefix + ".png";
    return QFileInfo(picture).isFile() ? QStringToPath(picture) : CString();
}
