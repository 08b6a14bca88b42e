// The Shadow page: type, position, nudges and colour of a drop shadow, sent to the active view's
// selected object with every change.
#pragma once

#include "core/ShadowParams.h"
#include "dialogs/EffectGlyphButton.h"
#include "dialogs/ShadowCellGrid.h"
#include "platform/ui/Dialog.h"

class CShadowDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 299;
    static constexpr int kTypeList = 1206;
    static constexpr int kPositionGrid = 1207;
    static constexpr int kDown = 1208;
    static constexpr int kRight = 1209;
    static constexpr int kUp = 1210;
    static constexpr int kLeft = 1211;
    static constexpr int kColourSwatch = 1212;
    static constexpr int kColourArrow = 1213;
    static constexpr LONG kNudge = 40;

    // Starts as a simple grey shadow in cell 3 at the ShadowOffset setting.
    explicit CShadowDlg(LONG nShadowOffset = 72);

    // Shows a block (the selected object's shadow) without sending anything.
    void SetParameters(const ShadowParams& params);
    // The grid chose a cell: a new cell sets the offsets the cell stands for and sends code 2.
    void ChooseCell(int nCell);
    // Up, down, left and right move the shadow 40 twips and send code 4.
    void Nudge(int nButton);
    // What the colour drop-down does once a colour was chosen.
    void TakeColour(COLORREF colour);
    void SendToView(WPARAM nCode);
    void SetTarget(CWnd* pTarget) { m_pTarget = pTarget; }

    ShadowParams m_block;
    LONG m_nShadowOffset;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnSelchangeType();
    void OnColourArrow();
    void OnUp() { Nudge(kUp); }
    void OnDown() { Nudge(kDown); }
    void OnLeft() { Nudge(kLeft); }
    void OnRight() { Nudge(kRight); }
    LRESULT OnGridNotify(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // The offsets a cell stands for: the shadow falls up-left, up-right, down-left, down-right.
    void SetOffsetsOfCell(int nCell);

    CShadowCellGrid m_grid;
    CEffectGlyphButton m_swatch;
    CEffectGlyphButton m_arrow;
    CEffectGlyphButton m_nudges[4];
    CWnd* m_pTarget = nullptr;
};
