// What the shell asked of the program on its command line: a file to open or print, and how
// the program was started.
#pragma once

#include "platform/mfc/String.h"
#include "platform/win/WinTypes.h"

// The command line as the framework records it; ParseParam is called once per argument.
class CCommandLineInfo {
public:
    enum ShellCommand { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppUnregister, FileNothing = -1 };

    CCommandLineInfo() = default;
    virtual ~CCommandLineInfo() = default;

    // param is the argument without its leading '/' or '-' when flag is TRUE; last is TRUE
    // for the final argument.
    virtual void ParseParam(const char* param, BOOL flag, BOOL last);

    ShellCommand m_nShellCommand = FileNew;
    CString m_strFileName;
    CString m_strPrinterName;
    CString m_strDriverName;
    CString m_strPortName;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    BOOL m_bShowSplash = TRUE;

protected:
    void ParseParamFlag(const char* param);
    void ParseParamNotFlag(const char* param);
    void ParseLast(BOOL last);
};

// Feeds argv[1..argc-1] (system text, UTF-8) to info.ParseParam as program text (code page 1252).
// A flag starts with '-', or with '/' when no other '/' follows (else it is an absolute path).
void ParseCommandLine(CCommandLineInfo& info, int argc, char** argv);
