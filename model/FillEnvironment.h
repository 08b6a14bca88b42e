// What the fill renderers, and the object model's brushes, ask of the running program: the size
// limit of their memory bitmaps, the screen's resolution measured at start-up, the platform, the
// main frame's palette, and of the view they paint for, how it draws. The application registers a CFillEnvironment when it
// starts; without it (fill samples in tests) the defaults of a Windows 95-family screen of 96
// dots per inch answer, and no view is asked anything.
#pragma once

#include "platform/mfc/Afx.h"

class CPalette;
class CTelvaDoc;
class CTelvaView;

class CFillEnvironment {
public:
    virtual ~CFillEnvironment() = default;

    static void Register(CFillEnvironment* pEnvironment);
    static CFillEnvironment* Find();

    virtual int GetFillBitmapLimit() = 0;
    virtual int GetScreenResolutionX() = 0;
    virtual int GetScreenResolutionY() = 0;
    virtual BOOL IsWindowsNTPlatform() = 0;
    virtual CPalette* GetMainFramePalette() = 0;

    virtual BOOL IsExportingPicture(CTelvaView* pView) = 0;
    virtual BOOL IsRenderingOffscreen(CTelvaView* pView) = 0;
    virtual int GetPrintResolution(CTelvaView* pView) = 0;
    virtual void GetZoom(CTelvaView* pView, int& num, int& den) = 0;
    virtual CRect GetVisibleClientRect(CTelvaView* pView) = 0;
    virtual CTelvaDoc* GetDocument(CTelvaView* pView) = 0;
};

// The largest memory bitmap in bytes (CTelvaApp::GetMaxBitmapBytes).
int GetFillBitmapLimit();
// LOGPIXELSX stored at start-up, and LOGPIXELSY of the application's screen DC.
int GetScreenResolutionX();
int GetScreenResolutionY();
BOOL IsWindowsNTPlatform();
// The main frame's palette, or null.
CPalette* GetMainFramePalette();

// The view's state while it draws; a null view answers as the screen at 100 %.
BOOL IsViewExportingPicture(CTelvaView* pView);
BOOL IsViewRenderingOffscreen(CTelvaView* pView);
// The horizontal resolution the view prints at, 0 when it is not printing.
int GetViewPrintResolution(CTelvaView* pView);
void GetViewZoom(CTelvaView* pView, int& num, int& den);
// The client area, rounded through document units as the view maps it.
CRect GetViewVisibleClientRect(CTelvaView* pView);
CTelvaDoc* GetViewDocument(CTelvaView* pView);
