// What the two Full Palette windows share: the 252 swatches with a colour-model switch and a
// readout of the chosen colour, a pick posted to the active view when asked, and following the
// colours of the view's selection.
#pragma once

#include "dialogs/SwatchGridWnd.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"

class CFullPaletteBase : public CDialog {
public:
    struct Controls {
        int model;
        int gridPlace;
        UINT gridControlId;
        int readout;
    };
    // Stores the colour, frames its cell and shows its numbers.
    void SetColor(COLORREF colour);
    // The readout shows the colour in the current colour model, or nothing without a colour.
    void WriteReadout();
    // The selection's common fill (white without) or outline colour (black without): framed
    // and shown when found; otherwise no cell is framed and the readout is empty.
    void FollowSelection();

    CComboBox m_modelCombo;
    CSwatchGridWnd m_grid;
    CRect m_rcButton;
    COLORREF m_crColor = 0;
    BOOL m_bFillTarget = TRUE;
    BOOL m_bOutlineTarget = FALSE;
    BOOL m_bShowTargets = TRUE;
    BOOL m_bNotifyView = FALSE;
    BOOL m_bColourIsSet = FALSE;
    BOOL m_bCloseOnPick = FALSE;

protected:
    CFullPaletteBase(UINT nTemplateId, const Controls& controls, const CRect& button, CWnd* pParent);

    BOOL OnInitDialog() override;
    LRESULT OnGridChosen(WPARAM wParam, LPARAM lParam);
    void OnModelChange();
    // The colour model changed: the other panels show it too.
    virtual void OnModelChanged();
    WPARAM TargetKind() const;
    DECLARE_MESSAGE_MAP()

    Controls m_controls;
};
