// What the colour grids, lists, drop-downs and panels ask of the application and of the view
// they work for: the colour tables, the palette of palette displays, the colour model, the
// active view with its selection's colours and its document's user colours. The application
// provides it and registers it when it starts.
#pragma once

#include "platform/mfc/Afx.h"
#include "platform/win/WinTypes.h"

class CPalette;
class CWnd;

class CColorPanelHost {
public:
    static constexpr int kPaletteColorCount = 42;
    static constexpr int kSwatchColorCount = 252;
    static constexpr int kPictureColorCount = 256;

    virtual ~CColorPanelHost() = default;

    static void Register(CColorPanelHost* pHost);
    // Null until registered: the controls then show black cells and send nothing.
    static CColorPanelHost* Find();

    // The registered host's target view; null without host or view.
    static CWnd* FindTargetView();
    // The messages the panels send the target view, skipped without one: a pick as fill or
    // outline colour (posted, the colour by value), no fill or no outline, and the fill or
    // outline effects.
    static void PostPickedColor(BOOL bFill, COLORREF colour);
    static void SendNoColor(BOOL bFill);
    static void OpenEffects(BOOL bFill);

    // The application's colour tables, low 24 bits; an index outside the table gives black.
    virtual COLORREF GetPaletteColor(int nIndex) = 0;
    virtual COLORREF GetSwatchColor(int nIndex) = 0;
    virtual COLORREF GetPictureColor(int nIndex) = 0;
    // The raster export rewrites the picture colour table from the exported picture.
    virtual void SetPictureColor(int nIndex, COLORREF colour) = 0;

    // The screen shows 8 bits per pixel or fewer: colours are drawn as entries of the frame's palette.
    virtual BOOL IsPaletteDevice() = 0;
    virtual CPalette* GetFramePalette() = 0;

    // The ColorModel setting: 0 RGB, 1 CMYK.
    virtual int GetColorModel() = 0;
    virtual void SetColorModel(int nModel) = 0;
    // The User Colors panel and the Full Palette box show the colour model anew.
    virtual void UpdateColorPanels() = 0;

    // The view of the active document window, where the colour messages go; null without.
    virtual CWnd* GetTargetView() = 0;
    // The selection's common solid fill colour and common outline colour; FALSE when none.
    virtual BOOL GetSelectionFillColor(CWnd* pView, COLORREF* pColour) = 0;
    virtual BOOL GetSelectionLineColor(CWnd* pView, COLORREF* pColour) = 0;

    // The user colours of the view's document; empty without a view.
    virtual int GetUserColorCount(CWnd* pView) = 0;
    virtual COLORREF GetUserColor(CWnd* pView, int nIndex) = 0;
    // Changes of the document's list, each undoable and marking the document modified; adding a
    // colour the list holds already changes nothing and answers FALSE.
    virtual BOOL AddUserColor(CWnd* pView, COLORREF colour) = 0;
    virtual BOOL RemoveUserColor(CWnd* pView, int nIndex) = 0;

    // Lets the user mix a colour, starting from the given one; TRUE and the colour on OK.
    virtual BOOL RunColorMixer(CWnd* pParent, COLORREF* pColour) = 0;
};
