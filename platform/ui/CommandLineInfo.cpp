#include "platform/ui/CommandLineInfo.h"

#include <string>

#include "platform/win/CodePage.h"
#include "platform/win/NativePath.h"

void CCommandLineInfo::ParseParam(const char* param, BOOL flag, BOOL last)
{
    if (param == nullptr)
        param = "";
    if (flag)
        ParseParamFlag(param);
    else
        ParseParamNotFlag(param);
    ParseLast(last);
}

void CCommandLineInfo::ParseParamFlag(const char* param)
{
    if (lstrcmpiA(param, "pt") == 0)
        m_nShellCommand = FilePrintTo;
    else if (lstrcmpiA(param, "p") == 0)
        m_nShellCommand = FilePrint;
    else if (lstrcmpiA(param, "Unregister") == 0 || lstrcmpiA(param, "Unregserver") == 0)
        m_nShellCommand = AppUnregister;
    else if (lstrcmpiA(param, "dde") == 0)
        m_nShellCommand = FileDDE;
    else if (lstrcmpiA(param, "Embedding") == 0) {
        m_bRunEmbedded = TRUE;
        m_bShowSplash = FALSE;
    } else if (lstrcmpiA(param, "Automation") == 0) {
        m_bRunAutomated = TRUE;
        m_bShowSplash = FALSE;
    } else if (lstrcmpiA(param, "nologo") == 0)
        m_bShowSplash = FALSE;
    // Unknown flags are ignored so that a newer shell's switches do not stop the program.
}

void CCommandLineInfo::ParseParamNotFlag(const char* param)
{
    // Print-to takes the file, then printer, driver and port, in that order.
    if (m_strFileName.IsEmpty())
        m_strFileName = param;
    else if (m_nShellCommand == FilePrintTo && m_strPrinterName.IsEmpty())
        m_strPrinterName = param;
    else if (m_nShellCommand == FilePrintTo && m_strDriverName.IsEmpty())
        m_strDriverName = param;
    else if (m_nShellCommand == FilePrintTo && m_strPortName.IsEmpty())
        m_strPortName = param;
}

void CCommandLineInfo::ParseLast(BOOL last)
{
    if (last && m_nShellCommand == FileNew && !m_strFileName.IsEmpty())
        m_nShellCommand = FileOpen;
}

namespace {

// An absolute system path also starts with '/': after a '/' only the shell's own switches
// count as flags, so "/x.qmk" stays a file.
bool IsSlashFlag(const std::string& text)
{
    static const char* const switches[] = {"p", "pt", "dde", "Embedding", "Automation", "Unregister",
                                           "Unregserver", "nologo"};
    for (const char* name : switches)
        if (lstrcmpiA(text.c_str() + 1, name) == 0)
            return true;
    return false;
}

}  // namespace

void ParseCommandLine(CCommandLineInfo& info, int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == nullptr)
            continue;
        const std::string text = argv[i];   // a file name stays the system's bytes
        const bool flag = !text.empty() && (text[0] == '-' || (text[0] == '/' && IsSlashFlag(text)));
        info.ParseParam(flag ? text.c_str() + 1 : text.c_str(), flag ? TRUE : FALSE, i == argc - 1 ? TRUE : FALSE);
    }
}
