/*
 * Sets up and tears down the program-wide application object and runs its idle work,
 * printer-change broadcasts and program folder lookups. The constructor takes a screen device
 * context, derives the display settings from it and lends the JPEG codec a pointer to a member.
 * The destructor withdraws that pointer and frees what the object and the shared drawing defaults
 * hold. In between, the idle handler passes a pending text update to the active view, and printer
 * changes go to a list of window handles that windows join and leave. At exit, options and
 * gradient presets are saved while they are still in memory.
 */
#include "app/TelvaApp.h"

#include <cstring>
#include <vector>

#include "commands/FindReplaceState.h"
#include "core/ProgramFolder.h"
#include "imaging/codecs/JpegCodec.h"
#include "model/DrawingDefaults.h"
#include "core/FillRecord.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/PrintRecords.h"
#include "platform/ui/View.h"
#include "platform/ui/WindowApi.h"
#include "platform/win/RegisteredIds.h"
#include "platform/win/SystemInfo.h"

namespace {

// Registered once with the program's static objects, as the main frame and the font lists expect.
const UINT g_printerChangedMessage = ::RegisterWindowMessage("QuillomarkPrinterChanged");

bool IsNewShell()
{
    // The low byte of GetVersion is the major version, so 4 (Windows 95, NT 4) and up count as the
    // new shell.
    return (::GetVersion() & 0xFF) >= 4;
}

}  // namespace

UINT GetPrinterChangedMessage()
{
    return g_printerChangedMessage;
}

CTelvaApp::CTelvaApp()
{
    // The JPEG writer asks for its quality starting from this setting and keeps the answer here.
    CJpegCodec::SetQualitySetting(&m_jpegQuality);
    m_screenDC.Attach(::GetDC(nullptr));
    m_newShell = IsNewShell() ? 1 : 0;
    m_guiFontId = m_newShell ? DEFAULT_GUI_FONT : ANSI_VAR_FONT;
    // Without a screen DC the header's values stay: 96 dpi and no palette device.
    if (m_screenDC.GetSafeHdc() != nullptr) {
        m_screenDpiX = m_screenDC.GetDeviceCaps(LOGPIXELSX);
        m_paletteDevice = m_screenDC.GetDeviceCaps(BITSPIXEL) <= 8 ? 1 : 0;
    }
    DrawingDefaults::PaletteDevice() = m_paletteDevice != 0;
    DrawingDefaults::UseCurrentFill() = false;
    DrawingDefaults::UseCurrentOutline() = false;
    InitDefaultLogFont();
}

CTelvaApp::~CTelvaApp()
{
    CJpegCodec::SetQualitySetting(nullptr);
    // A DC from GetDC must go back through ReleaseDC, so it is detached before the wrapper's own
    // destructor could delete it.
    HDC screen = m_screenDC.Detach();
    if (screen != nullptr)
        ::ReleaseDC(nullptr, screen);
    FreeDashPatterns();
    // These two records live in DrawingDefaults, not in this object, so destroying the members
    // would not release their stop blocks.
    CurrentFill().FreeStopBlock();
    DefaultFill().FreeStopBlock();
    FreeGradientPresets();
    FreeFindState();
}

void CTelvaApp::InitDefaultLogFont()
{
    std::memset(&m_defaultLogFont, 0, sizeof(m_defaultLogFont));
    // A negative height asks for the character height without internal leading; 240 twips at 20 to
    // the point make 12 points.
    m_defaultLogFont.lfHeight = -240;
    m_defaultLogFont.lfWeight = 400;
    m_defaultLogFont.lfCharSet = DEFAULT_CHARSET;
    m_defaultLogFont.lfPitchAndFamily = 0x22;   // variable pitch, Swiss
    std::strcpy(m_defaultLogFont.lfFaceName, "Arial");
}

// The base class's answer is dropped. Pass 0 returns TRUE and pass 1 FALSE, so each idle round has
// two passes, and a text update is sent only in the first.
BOOL CTelvaApp::OnIdle(LONG lCount)
{
    CWinApp::OnIdle(lCount);
    if (lCount == 0 && m_textUpdatePending)
        SendTextUpdateToActiveView();
    return lCount < 1 ? TRUE : FALSE;
}

void CTelvaApp::SendTextUpdateToActiveView()
{
    // The request waits until a document window is active.
    CFrameWnd* mainFrame = dynamic_cast<CFrameWnd*>(m_pMainWnd);
    if (mainFrame == nullptr)
        return;
    CFrameWnd* activeFrame = mainFrame->GetActiveFrame();
    CView* view = activeFrame != nullptr ? activeFrame->GetActiveView() : nullptr;
    if (view == nullptr)
        return;
    // The early returns above leave the pending flag set, so a later idle round tries again.
    // SendMessage returns after the view has handled the update, and only then is the flag
    // cleared.
    view->SendMessage(kTextUpdateMessage, static_cast<WPARAM>(m_textUpdateCode), 0);
    m_textUpdatePending = 0;
}

BOOL CTelvaApp::IsIdleMessage(MSG* pMsg)
{
    // Mouse movement never restarts idle processing.
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE)
        return FALSE;
    return CWinApp::IsIdleMessage(pMsg);
}

int CTelvaApp::ExitInstance()
{
    FreeFindState();
    SaveOptions();
    // An empty preset list is not written, so it cannot replace presets saved earlier.
    if (m_gradientPresets.GetSize() > 0)
        SaveGradientPresets();
    return CWinApp::ExitInstance();
}

int CTelvaApp::GetWindowsPlatform()
{
    OSVERSIONINFOEX info;
    std::memset(&info, 0, sizeof(info));
    // GetVersionEx reads the size to learn which record it was given, so it must be set before the
    // call.
    info.dwOSVersionInfoSize = sizeof(info);
    // A system that refuses the extended record leaves the identifier 0, which counts as 1.
    ::GetVersionEx(reinterpret_cast<LPOSVERSIONINFO>(&info));
    if (info.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS || info.dwPlatformId == VER_PLATFORM_WIN32_NT)
        return static_cast<int>(info.dwPlatformId);
    return VER_PLATFORM_WIN32_WINDOWS;
}

int CTelvaApp::GetMaxBitmapBytes() const
{
    // 32 MB on NT, otherwise 16 MB; m_platform starts as 1, which gives the smaller limit.
    return m_platform == VER_PLATFORM_WIN32_NT ? 0x2000000 : 0x1000000;
}

CTelvaApp* CTelvaApp::GetProgramApp()
{
    return dynamic_cast<CTelvaApp*>(AfxGetApp());
}

BOOL CTelvaApp::GetProgramFolder(char* buffer)
{
    // The running executable's folder: a search of PATH could find a foreign copy's data files.
    const CString folder = ::GetProgramFolder() + "/";
    std::strncpy(buffer, folder.GetString(), MAX_PATH - 1);
    // strncpy adds no terminator when the folder fills the buffer, so a long path is cut to 259
    // characters and ended here.
    buffer[MAX_PATH - 1] = '\0';
    return TRUE;
}

// With the program in /opt/q, "\Help\help.htm" loses its leading separator and becomes
// "/opt/q/Help/help.htm". The name must not be null.
CString CTelvaApp::GetProgramFilePath(LPCSTR name)
{
    char folder[MAX_PATH];
    GetProgramFolder(folder);
    CString path(folder);
    // The names start with a separator of their own.
    while (*name == '\\' || *name == '/')
        ++name;
    path += name;
    path.Replace('\\', '/');
    return path;
}

void CTelvaApp::BroadcastPrinterChanged(BOOL bUpdatePrinter)
{
    if (bUpdatePrinter) {
        PRINTDLG printDialog;
        std::memset(&printDialog, 0, sizeof(printDialog));
        GetPrinterDeviceDefaults(&printDialog);
    }
    // A receiver may leave the list (or close) while it is told; the others are still told.
    std::vector<HWND> windows;
    // The handles are copied first because a receiver that removes itself would invalidate the
    // list position. Windows that join during the broadcast are not told.
    for (POSITION pos = m_printerChangeList.GetHeadPosition(); pos != nullptr;)
        windows.push_back(static_cast<HWND>(m_printerChangeList.GetNext(pos)));
    for (HWND window : windows) {
        if (m_printerChangeList.Find(window) != nullptr && ::IsWindow(window))
            ::SendMessage(window, g_printerChangedMessage, 0, 0);
    }
}

void CTelvaApp::AddPrinterChangeWindow(HWND hWnd)
{
    // The Find keeps each handle in the list once, so one removal is enough.
    if (hWnd != nullptr && m_printerChangeList.Find(hWnd) == nullptr)
        m_printerChangeList.AddTail(hWnd);
}

void CTelvaApp::RemovePrinterChangeWindow(HWND hWnd)
{
    if (POSITION pos = m_printerChangeList.Find(hWnd))
        m_printerChangeList.RemoveAt(pos);
}

void CTelvaApp::InitFindState()
{
    static_assert(kTextBufferSize == FindReplaceState::kTextCapacity, "the find texts live in these buffers");
    FreeFindState();
    m_findText[0] = '\0';
    m_replaceText[0] = '\0';
    m_findState = new FindReplaceState;
    // The state points into this object's own buffers, which therefore hold the texts being
    // searched for and replaced.
    m_findState->findText = m_findText;
    m_findState->replaceText = m_replaceText;
    FindReplaceState::Register(m_findState);
}

void CTelvaApp::FreeFindState()
{
    // The registration is withdrawn before the delete so that it never refers to freed memory. A
    // second call finds a null pointer and does nothing, which lets both ExitInstance and the
    // destructor call this.
    if (m_findState)
        FindReplaceState::Register(nullptr);
    delete m_findState;
    m_findState = nullptr;
}

void CTelvaApp::InitPdfDefaults()
{
    m_pdfSettings = PdfExportSettings();
}
