// What the user colour dialogs share: the active document's user colours in a colour list with
// a colour-model switch and a readout, adding (also from the Color Mixer's WM_USER+36) and
// removing colours, and following the colours of the view's selection.
#pragma once

#include "dialogs/ColorListBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"

class CUserColorsBase : public CDialog {
public:
    struct Controls {
        int list;
        int model;
        int readout;
    };
    // The document's colours into the list, the entry of the colour selected when it is set.
    void LoadList();
    // Stores the colour and selects its first entry, or none.
    void SelectColorInList(COLORREF colour);
    // The readout shows the colour in the current colour model, or nothing without a colour.
    void WriteReadout();
    // The selection's common fill (white without) or outline colour (black without) is selected;
    // without one nothing is selected and the readout empties.
    void FollowSelection();
    // Appends the colour to the list and the document unless they hold it; it becomes the colour.
    void AddColor(COLORREF colour);
    // Takes the selected entry out of the list and the document.
    void RemoveSelected();

    CColorListBox m_list;
    CComboBox m_modelCombo;
    COLORREF m_crColor = 0;
    BOOL m_bColourIsSet = FALSE;
    BOOL m_bCloseOnPick = FALSE;
    BOOL m_bFillTarget = TRUE;
    BOOL m_bOutlineTarget = FALSE;
    BOOL m_bNotifyView = FALSE;

protected:
    CUserColorsBase(UINT nTemplateId, const Controls& controls, CWnd* pParent);

    BOOL OnInitDialog() override;
    LRESULT OnAddColorMessage(WPARAM wParam, LPARAM lParam);
    // A new model is stored and shown everywhere; choosing the current one follows the selection.
    void OnModelChange();
    // The entry under the list's selection becomes the colour; FALSE (and the list focused)
    // when nothing is selected.
    BOOL TakeSelectedEntry();
    // A pick goes to the view when asked: posted, as fill or outline by the target.
    void PostPick();
    // The Color Mixer, modal over this dialog; its colour is added on OK.
    void AddFromMixer();
    DECLARE_MESSAGE_MAP()

    Controls m_controls;
};
