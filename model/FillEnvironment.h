// What the fill renderers, and the object model's brushes, ask of the running program: the size
// limit of their memory bitmaps, the screen's resolution measured at start-up, the platform, the
// main frame's palette, and of the view they paint for, how it draws. The application registers a CFillEnvironment when it
// starts; without it (fill samples in tests) the defaults of a Windows 95-family screen of 96
// dots per inch answer. The view answers for itself.
#pragma once

#include "platform/mfc/Afx.h"

class CPalette;
class CTelvaDoc;
class CObjectView;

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
BOOL IsViewExportingPicture(CObjectView* pView);
BOOL IsViewRenderingOffscreen(CObjectView* pView);
// A page is being drawn into a picture export.
BOOL IsViewRenderingExport(CObjectView* pView);
// The horizontal resolution the view prints at, 0 when it is not printing.
int GetViewPrintResolution(CObjectView* pView);
void GetViewZoom(CObjectView* pView, int& num, int& den);
// The client area, rounded through document units as the view maps it.
CRect GetViewVisibleClientRect(CObjectView* pView);
CTelvaDoc* GetViewDocument(CObjectView* pView);
