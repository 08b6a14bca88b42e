/*
 * Gives the rulers their window, label font, border size, mouse line and marker pictures. A
 * picture is an image and a mask: LoadRulerPicture recolours the image to the system's button
 * colours once, and DrawRulerPicture later combines the pair with the ruler's pixels. The colours
 * are therefore fixed at loading, and a change of system colours shows only after the picture is
 * loaded again.
 */
#include "app/rulers/RulerDrawing.h"

#include <cstring>
#include <vector>

#include "commands/TelvaView.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/mfc/Rect.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/ControlBar.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowApi.h"

namespace {

const char kRulerClass[] = "QuillomarkRuler";

// Registers the class on first use and finds it again on later calls. It is a copy of the control
// bar class with its own name, cursor and background, so the window procedure stays the same. Null
// means that the base class was not found or registration failed.
LPCSTR RulerClassName()
{
    WNDCLASS wc;
    if (::GetClassInfo(nullptr, kRulerClass, &wc))
        return kRulerClass;
    if (!::GetClassInfo(nullptr, "AfxControlBar", &wc))
        return nullptr;
    wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    // Windows takes a system colour index plus one in place of a brush handle here.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_BTNFACE + 1));
    wc.lpszClassName = kRulerClass;
    return ::RegisterClass(&wc) ? kRulerClass : nullptr;
}

// A 32-bit device pixel (B, G, R, unused) as the COLORREF it shows, and back.
COLORREF PixelColor(DWORD pixel)
{
    // The two layouts hold red and blue at opposite ends: pixel 0x112233 has red 0x11 and blue
    // 0x33, and becomes COLORREF 0x332211.
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

DWORD ColorPixel(COLORREF color)
{
    return (DWORD(GetRValue(color)) << 16) | (DWORD(GetGValue(color)) << 8) | GetBValue(color);
}

// The pictures are drawn in the classic button colours; each stands for a system colour.
COLORREF ButtonColorFor(COLORREF color)
{
    switch (color) {
    case RGB(0, 0, 0): return ::GetSysColor(COLOR_BTNTEXT);
    case RGB(128, 128, 128): return ::GetSysColor(COLOR_BTNSHADOW);
    case RGB(192, 192, 192): return ::GetSysColor(COLOR_BTNFACE);
    case RGB(255, 255, 255): return ::GetSysColor(COLOR_BTNHIGHLIGHT);
    default: return color;
    }
}

BOOL ReadPixels(const CBitmap& bitmap, const BITMAP& info, std::vector<DWORD>& pixels)
{
    // One DWORD per pixel holds only for 32-bit bitmaps, which the caller checks first. A short
    // read counts as failure.
    pixels.assign(size_t(info.bmWidth) * size_t(info.bmHeight), 0);
    const DWORD bytes = DWORD(pixels.size() * sizeof(DWORD));
    return bitmap.GetBitmapBits(bytes, pixels.data()) == bytes;
}

// Puts the system colours into the image where the mask shows it; where the mask lets the ruler
// through the image stays black, so that the XOR leaves the ruler as it was whatever colour the
// button text has.
void MapToButtonColors(CBitmap& image, const CBitmap& mask)
{
    BITMAP imageInfo;
    BITMAP maskInfo;
    if (!image.GetBitmap(&imageInfo) || !mask.GetBitmap(&maskInfo))
        return;
    // One index walks both pixel arrays below, so depth and size must match; otherwise the image
    // keeps its own colours.
    if (imageInfo.bmBitsPixel != 32 || maskInfo.bmBitsPixel != 32 || imageInfo.bmWidth != maskInfo.bmWidth ||
        imageInfo.bmHeight != maskInfo.bmHeight)
        return;
    std::vector<DWORD> pixels;
    std::vector<DWORD> clear;
    if (!ReadPixels(image, imageInfo, pixels) || !ReadPixels(mask, maskInfo, clear))
        return;
    for (size_t i = 0; i < pixels.size(); ++i) {
        // Black in the mask marks a picture pixel. The unused top byte is left out of the test.
        const BOOL shown = (clear[i] & 0xFFFFFF) == 0;
        pixels[i] = shown ? ColorPixel(ButtonColorFor(PixelColor(pixels[i]))) : 0;
    }
    image.SetBitmapBits(DWORD(pixels.size() * sizeof(DWORD)), pixels.data());
}

}  // namespace

int RulerScreenResolution(int index)
{
    HDC screen = ::GetDC(nullptr);
    int resolution = ::GetDeviceCaps(screen, index);
    ::ReleaseDC(nullptr, screen);
    return resolution;
}

CTelvaView* GetRulerView(const CControlBar* pBar)
{
    CFrameWnd* pFrame = pBar->GetParentFrame();
    CView* pView = pFrame != nullptr ? pFrame->GetActiveView() : nullptr;
    // The active view may be of another kind, and the cast below is valid only after this check.
    if (pView == nullptr || !pView->IsKindOf(RUNTIME_CLASS(CTelvaView)))
        return nullptr;
    return static_cast<CTelvaView*>(pView);
}

BOOL CreateRulerWindow(CControlBar* pBar, CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    dwStyle |= WS_CLIPSIBLINGS;
    // The bar keeps the CBRS_ bits itself, and they are stripped from the style passed to Create,
    // where the same bits would be read as window styles.
    pBar->m_dwStyle = dwStyle & CBRS_ALL;
    LPCSTR className = RulerClassName();
    if (className == nullptr)
        return FALSE;
    CRect empty(0, 0, 0, 0);
    return pBar->Create(className, nullptr, dwStyle & ~CBRS_ALL, empty, pParentWnd, nID);
}

void CreateRulerLabelFont(CFont& font)
{
    LOGFONT lf;
    std::memset(&lf, 0, sizeof lf);
    // A negative height asks for the character height itself, without the internal leading.
    lf.lfHeight = -10;
    lf.lfWeight = 400;
    lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    std::strcpy(lf.lfFaceName, "Symbol");
    font.CreateFontIndirect(&lf);
}

int RulerBorderSpace(const CControlBar& bar, BOOL bHorz)
{
    // CalcInsideRect shrinks the empty rectangle by the borders, so its size turns negative:
    // borders of 2 and 3 pixels give a height of -5, returned as 5.
    CRect rect(0, 0, 0, 0);
    bar.CalcInsideRect(rect, bHorz);
    return bHorz ? -rect.Height() : -rect.Width();
}

void DrawRulerMouseLine(CWnd* pRuler, CPoint origin, BOOL erase, CPoint oldA, CPoint oldB, CPoint newA, CPoint newB)
{
    CClientDC dc(pRuler);
    // Drawing the same line twice in this mode restores the pixels beneath. Erasing therefore
    // needs the same origin and end points as the earlier drawing, and erase must be FALSE when no
    // line is showing.
    dc.SetROP2(R2_NOTXORPEN);
    CPen pen(PS_DOT, 0, RGB(0, 0, 255));
    CPen* pOldPen = dc.SelectObject(&pen);
    dc.SetViewportOrg(origin);
    if (erase) {
        dc.MoveTo(oldA);
        dc.LineTo(oldB);
    }
    dc.MoveTo(newA);
    dc.LineTo(newB);
    dc.SelectObject(pOldPen);
}

BOOL LoadRulerPicture(UINT nId, CBitmap* pImage, CBitmap* pMask, CSize* pSize)
{
    BITMAP info;
    // The mask's resource number directly follows the image's. If either fails to load, both
    // bitmaps are emptied and the size is left untouched.
    if (!pImage->LoadBitmap(nId) || !pMask->LoadBitmap(nId + 1) || !pImage->GetBitmap(&info)) {
        pImage->DeleteObject();
        pMask->DeleteObject();
        return FALSE;
    }
    MapToButtonColors(*pImage, *pMask);
    *pSize = CSize(info.bmWidth, info.bmHeight);
    return TRUE;
}

void DrawRulerPicture(CDC* pDC, CBitmap* pImage, CBitmap* pMask, CPoint at, CSize size)
{
    if (pDC == nullptr || pImage == nullptr || pMask == nullptr || pImage->m_hObject == nullptr ||
        pMask->m_hObject == nullptr)
        return;
    CDC memory;
    if (!memory.CreateCompatibleDC(pDC))
        return;
    CBitmap* pOld = memory.SelectObject(pMask);
    // The order matters: AND keeps the ruler under white mask pixels and blackens it under black
    // ones, then XOR puts the image into the black part. Image pixels under white are black, so
    // XOR leaves the ruler there unchanged.
    pDC->BitBlt(at.x, at.y, size.cx, size.cy, &memory, 0, 0, SRCAND);
    memory.SelectObject(pImage);
    pDC->BitBlt(at.x, at.y, size.cx, size.cy, &memory, 0, 0, SRCINVERT);
    // Takes the caller's bitmap out before the memory context goes away, since a bitmap can be
    // selected into only one context at a time.
    memory.SelectObject(pOld);
}
