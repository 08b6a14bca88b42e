// What the program gives the colour controls and panels: the application's colour tables,
// palette and colour model, and the active document window's view with its selection and its
// document's user colours.
#pragma once

#include "dialogs/ColorPanelHost.h"

class CTelvaView;
class CUndoUserColors;

class CProgramColorPanelHost : public CColorPanelHost {
public:
    COLORREF GetPaletteColor(int nIndex) override;
    COLORREF GetSwatchColor(int nIndex) override;
    COLORREF GetPictureColor(int nIndex) override;
    void SetPictureColor(int nIndex, COLORREF colour) override;
    BOOL IsPaletteDevice() override;
    CPalette* GetFramePalette() override;
    int GetColorModel() override;
    void SetColorModel(int nModel) override;
    void UpdateColorPanels() override;
    CWnd* GetTargetView() override;
    BOOL GetSelectionFillColor(CWnd* pView, COLORREF* pColour) override;
    BOOL GetSelectionLineColor(CWnd* pView, COLORREF* pColour) override;
    int GetUserColorCount(CWnd* pView) override;
    COLORREF GetUserColor(CWnd* pView, int nIndex) override;
    BOOL AddUserColor(CWnd* pView, COLORREF colour) override;
    BOOL RemoveUserColor(CWnd* pView, int nIndex) override;
    BOOL RunColorMixer(CWnd* pParent, COLORREF* pColour) override;

private:
    static COLORREF* PictureTable();
    static CTelvaView* AsView(CWnd* pView);
    // A record of the list as it is now; pushed once the list has changed.
    static CUndoUserColors* RecordUserColors(CTelvaView* pView);
    static void PushUserColors(CTelvaView* pView, CUndoUserColors* pRecord);
};
