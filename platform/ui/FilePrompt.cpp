#include "platform/ui/FilePrompt.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

#include "platform/ui/QtText.h"

namespace {

FilePromptAnswer g_answer;

QString FilterOf(LPCSTR filterName, LPCSTR filterExt)
{
    QString all = "All Files (*)";
    if (filterExt == nullptr || *filterExt == '\0')
        return all;
    QString ext = AnsiToQString(filterExt);
    QString name = filterName != nullptr && *filterName != '\0' ? AnsiToQString(filterName) : ext;
    // The template's filter name may already carry its pattern, as "Drawings (*.qmk)".
    if (!name.contains('('))
        name += " (*" + ext + ")";
    return name + ";;" + all;
}

}  // namespace

BOOL AfxPromptFileName(CString& fileName, LPCSTR title, DWORD, BOOL openFileDialog, LPCSTR filterName,
                       LPCSTR filterExt)
{
    if (g_answer)
        return g_answer(fileName, openFileDialog);
    if (QApplication::instance() == nullptr)
        return FALSE;
    QString caption = AnsiToQString(title);
    QString filter = FilterOf(filterName, filterExt);
    QString proposed = AnsiToQString(fileName);
    QString chosen = openFileDialog ? QFileDialog::getOpenFileName(nullptr, caption, proposed, filter)
                                    : QFileDialog::getSaveFileName(nullptr, caption, proposed, filter);
    if (chosen.isEmpty())
        return FALSE;
    // A save without an extension gets the document type's, as the framework's dialog adds it.
    if (!openFileDialog && filterExt != nullptr && *filterExt != '\0' && QFileInfo(chosen).suffix().isEmpty())
        chosen += AnsiToQString(filterExt);
    fileName = QStringToAnsi(chosen);
    return TRUE;
}

void SetFilePromptAnswer(FilePromptAnswer answer) { g_answer = std::move(answer); }
