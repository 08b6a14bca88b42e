// Copy in one program and Paste in another through the X clipboard: two runs of this suite on
// the xcb platform under a private Xvfb, one copying (and staying alive while the other reads,
// as the owner of an X selection must) and one pasting and writing down what it got.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "app/MainFrame.h"
#include "app/SplitFrame.h"
#include "commands/TelvaView.h"
#include "app/res/resource.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/MultiDocTemplate.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowApi.h"
#include "shapes/DrawEllipseCurve.h"
#include "shapes/DrawRectCurve.h"

namespace clipboard_process_tests {

namespace {

// A parent test starts a virtual X server and launches its own executable twice against it,
// passing each child its role and the path of a done file through these two environment variables.
// Each child reports with one marked line on standard output, which the parent waits for and
// compares. The order matters: the copier must have reported before the paster starts, and the
// done file is created only once the wait for the paster is over, because its appearance lets the
// copier quit.
const char kRoleVariable[] = "QUILLOMARK_CLIPBOARD_PEER";
const char kDoneVariable[] = "QUILLOMARK_CLIPBOARD_DONE";

// An Xvfb on a display it picks itself, ended with the test.
class PrivateXServer {
public:
    // On any failure the display stays empty, which the caller takes as a reason to skip.
    PrivateXServer()
    {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        int fds[2];
        if (xvfb.isEmpty() || pipe(fds) != 0)
            return;
        // Both strings are built before the fork, so the child allocates nothing between fork and
        // exec.
        const std::string program = xvfb.toStdString();
        const std::string fd = std::to_string(fds[1]);
        m_pid = fork();
        if (m_pid == 0) {
            close(fds[0]);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            execl(program.c_str(), program.c_str(), "-displayfd", fd.c_str(), "-screen", "0", "800x600x24",
                  "-nolisten", "tcp", static_cast<char*>(nullptr));
            // Reached only if execl fails. _exit skips the exit handlers and stdio buffers
            // inherited from the parent.
            _exit(127);
        }
        // With the parent's copy of the write end closed, read returns 0 if the server dies
        // without writing; otherwise it would block forever.
        close(fds[1]);
        char number[16] = {};
        size_t got = 0;
        // Reads a byte at a time and keeps the last place as terminator. For "99" and a newline,
        // got stops at 2 and the display becomes ":99".
        while (m_pid > 0 && got + 1 < sizeof number) {
            const ssize_t n = read(fds[0], number + got, 1);
            if (n <= 0 || number[got] == '\n')
                break;
            got += static_cast<size_t>(n);
        }
        close(fds[0]);
        if (got > 0)
            m_display = QString(":") + QString::fromLatin1(number, static_cast<int>(got)).trimmed();
    }
    ~PrivateXServer()
    {
        // The test for a positive pid matters: kill with -1 would signal every process the user
        // may signal. waitpid then reaps the server.
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    QString Display() const { return m_display; }

private:
    pid_t m_pid = -1;
    QString m_display;
};

QString ThisProgram() { return QFile::symLinkTarget("/proc/self/exe"); }

// Returns without waiting for the start; the caller owns the process. The peer test is disabled so
// that ordinary runs pass it by, hence the second flag.
QProcess* StartPeer(const QString& role, const QString& display, const QString& doneFile)
{
    auto* peer = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DISPLAY", display);
    env.insert(kRoleVariable, role);
    env.insert(kDoneVariable, doneFile);
    peer->setProcessEnvironment(env);
    peer->start(ThisProgram(), {"--gtest_filter=ClipboardPeer.DISABLED_CopyOrPaste", "--gtest_also_run_disabled_tests"});
    return peer;
}

// Reads the peer's output until the line starting with the mark, or the time runs out.
QString WaitForLine(QProcess* peer, const QString& mark, int msecs)
{
    // Output accumulates across passes because a line can arrive in pieces.
    QString output;
    for (int waited = 0; waited < msecs; waited += 100) {
        peer->waitForReadyRead(100);
        output += QString::fromUtf8(peer->readAllStandardOutput());
        for (const QString& line : output.split('\n'))
            if (line.startsWith(mark))
                return line;
        // A peer that has ended with nothing left to read cannot produce the mark, so the wait
        // stops early with a null string.
        if (peer->state() == QProcess::NotRunning && peer->bytesAvailable() == 0)
            break;
    }
    return QString();
}

// Both peers use this same text form, so the parent can compare plain strings.
QString Describe(CTelvaObj* pObj)
{
    const CRect& r = pObj->m_rcBounds;
    return QString("%1 %2 %3 %4 %5").arg(pObj->GetRuntimeClass()->m_lpszClassName).arg(r.left).arg(r.top).arg(r.right).arg(r.bottom);
}

}  // namespace

// One side of the exchange, run only as the peer of the test below.
TEST(ClipboardPeer, DISABLED_CopyOrPaste)
{
    const QString role = qEnvironmentVariable(kRoleVariable);
    const QString doneFile = qEnvironmentVariable(kDoneVariable);
    ASSERT_FALSE(role.isEmpty());
    CWinApp app("QuillomarkClipboardPeer");
    auto* main = new CMainFrame;
    ASSERT_TRUE(main->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
    app.m_pMainWnd = main;
    auto* docTemplate = new CMultiDocTemplate(IDR_TELVATYPE, RUNTIME_CLASS(CTelvaDoc), RUNTIME_CLASS(CSplitFrame),
                                              RUNTIME_CLASS(CTelvaView));
    app.AddDocTemplate(docTemplate);
    auto* doc = static_cast<CTelvaDoc*>(docTemplate->OpenDocumentFile(nullptr));
    ASSERT_NE(doc, nullptr);
    CTelvaView* view = main->GetActiveTelvaView();
    ASSERT_NE(view, nullptr);
    const CPoint o = doc->GetCurrentPageFrame().TopLeft();

    if (role == "copy") {
        auto* rect = new CDrawRectCurve(CRect(o.x + 1000, o.y + 1200, o.x + 3000, o.y + 2000));
        auto* ellipse = new CDrawEllipseCurve(CRect(o.x + 400, o.y + 300, o.x + 900, o.y + 700));
        ellipse->SetCornersFromBounds();
        doc->Add(rect);
        doc->Add(ellipse);
        // Selected in the opposite order to their adding, so the report distinguishes selection
        // order from page order.
        view->AddToSelectionList(ellipse);
        view->AddToSelectionList(rect);
        view->SendMessage(WM_COMMAND, ID_EDIT_COPY, 0);
        QCoreApplication::processEvents();
        std::printf("copied %s|%s\n", Describe(ellipse).toUtf8().constData(), Describe(rect).toUtf8().constData());
        // Standard output is a pipe here and therefore buffered; unflushed, the line would stay
        // inside this process while it lingers below.
        std::fflush(stdout);
        // The X selection lives as long as its owner answers requests for it.
        for (int waited = 0; waited < 30000 && !QFile::exists(doneFile); waited += 20) {
            QCoreApplication::processEvents();
            QThread::msleep(20);
        }
    } else {
        // Waits up to 5 seconds for the format, then pastes regardless; a failed transfer shows up
        // in the report.
        for (int waited = 0; waited < 5000 && !IsClipboardFormatAvailable(CTelvaView::s_cfQuillomarkObject); waited += 50) {
            QCoreApplication::processEvents();
            QThread::msleep(50);
        }
        view->SendMessage(WM_COMMAND, ID_EDIT_PASTE, 0);
        QStringList described;
        for (POSITION pos = view->GetSelection().GetHeadPosition(); pos;)
            described << Describe(static_cast<CTelvaObj*>(view->GetSelection().GetNext(pos)));
        // The count comes from the page and the descriptions from the selection, so an extra
        // unselected object also breaks the match.
        std::printf("pasted %d %s\n", static_cast<int>(doc->GetCurrentPage()->m_objects.GetCount()),
                    described.join('|').toUtf8().constData());
        std::fflush(stdout);
    }
    doc->SetModifiedFlag(FALSE);
    main->DestroyWindow();
    app.m_pMainWnd = nullptr;
}

TEST(ClipboardBetweenProcesses, ObjectsCopiedInOneProgramPasteInAnother)
{
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
        GTEST_SKIP() << "Xvfb is not installed";
    // Declared before the peers, so it is destroyed after them and the display outlives its
    // clients.
    PrivateXServer server;
    if (server.Display().isEmpty())
        GTEST_SKIP() << "Xvfb cannot start here";
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString doneFile = scratch.filePath("done");

    std::unique_ptr<QProcess> copier(StartPeer("copy", server.Display(), doneFile));
    const QString copied = WaitForLine(copier.get(), "copied ", 30000);
    ASSERT_FALSE(copied.isEmpty()) << copier->readAllStandardError().toStdString();

    std::unique_ptr<QProcess> paster(StartPeer("paste", server.Display(), doneFile));
    const QString pasted = WaitForLine(paster.get(), "pasted ", 30000);
    // Opening creates the file, and its existence is the whole signal. This precedes the check on
    // the paster's line, so the copier is released even when pasting failed.
    QFile(doneFile).open(QIODevice::WriteOnly);
    paster->waitForFinished(10000);
    copier->waitForFinished(10000);
    ASSERT_FALSE(pasted.isEmpty()) << paster->readAllStandardError().toStdString();
    // The pasting program's page got the two objects, in the order they were selected, with the
    // classes and coordinates they were copied with.
    EXPECT_EQ(pasted.toStdString(), ("pasted 2 " + copied.mid(int(sizeof "copied ") - 1)).toStdString());
    // A failed assertion inside a peer gives a nonzero exit code, so the peers' own checks count
    // here.
    EXPECT_EQ(paster->exitCode(), 0);
    EXPECT_EQ(copier->exitCode(), 0);
}

}  // namespace clipboard_process_tests
