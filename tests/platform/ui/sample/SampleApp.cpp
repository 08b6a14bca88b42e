/*
 * Brings the program up in a fixed order: template, main frame, command line, then the first show.
 * File New, Open and Exit go to inherited handlers. A failed frame load or shell command returns
 * FALSE and ends startup.
 */
#include "SampleApp.h"

#include "SampleDoc.h"
#include "SampleMainFrame.h"
#include "SampleResource.h"
#include "SampleView.h"
#include "platform/ui/CommandLineInfo.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MultiDocTemplate.h"

BEGIN_MESSAGE_MAP(CSampleApp, CWinApp)
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
END_MESSAGE_MAP()

BOOL CSampleApp::InitInstance()
{
    AddDocTemplate(new CMultiDocTemplate(IDR_SHAPESTYPE, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(CMDIChildWnd),
                                         RUNTIME_CLASS(CSampleView)));
    auto* frame = new CSampleMainFrame;
    if (!frame->LoadFrame(IDR_MAINFRAME))
        return FALSE;
    // Set before the shell command runs, which may create or open a document inside this frame.
    m_pMainWnd = frame;
    CCommandLineInfo info;
    ParseCommandLine(info);
    if (!ProcessShellCommand(info))
        return FALSE;
    frame->ShowWindow(m_nCmdShow);
    frame->UpdateWindow();
    return TRUE;
}
