// What the Drawing toolbar's fill and outline drop-downs share: placed beside their button by
// the side the bar is docked to, the palette grid that colours the selection at a click, and
// closing when the focus goes elsewhere.
#pragma once

#include "dialogs/PaletteGridWnd.h"
#include "platform/ui/Dialog.h"

class CControlBar;

class CToolbarColorPopup : public CDialog {
public:
    struct Grid {
        int placeholder;
        UINT controlId;
        WORD gridId;
    };
    CControlBar* m_pParentBar;
    CPaletteGridWnd m_grid;
    CRect m_rcButton;
    COLORREF m_crColor = 0;
    BOOL m_bColourIsSet;

protected:
    CToolbarColorPopup(UINT nTemplateId, const Grid& grid, int left, int top, int right, int bottom,
                       BOOL bColourIsSet, CControlBar* pParentBar);

    BOOL OnInitDialog() override;
    LRESULT OnGridChosen(WPARAM wParam, LPARAM lParam);
    void OnKillFocus(CWnd* pNewWnd);
    void OnCaptureChanged(CWnd* pWnd);
    // The Full Palette and the user colours, each pick going to the view at once; the colour
    // they end with comes back in pColour. IDOK or IDCANCEL.
    INT_PTR RunFullPalette(BOOL bFill, COLORREF* pColour);
    INT_PTR RunUserColors(BOOL bFill, COLORREF* pColour);
    // The colour message to the active view, skipped without one.
    void SendToView(WPARAM wParam, const COLORREF* pColour);
    DECLARE_MESSAGE_MAP()

private:
    // The popup's own dialogs take the focus while they run; that closes nothing.
    BOOL IsOwnWindow(CWnd* pWnd) const;
    void CloseUnlessNested();

    Grid m_gridSpec;
    int m_nNested = 0;
};
