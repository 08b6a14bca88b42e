// Remove Effects: one check box per effect kind, enabled for the kinds the selection holds.
#pragma once

#include "platform/ui/Dialog.h"

class CRemoveEffectsDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 370;
    // Check boxes in the order of the effect-flags record.
    static constexpr int kBoxes[7] = {1342, 1343, 1344, 1345, 1346, 1347, 1348};

    CRemoveEffectsDlg(CWnd* pParent = nullptr);

    // Which boxes can be ticked (Perspective, Envelope, Contour, Extrude, Clips, Shadow, Blend).
    void SetEnabled(const LONG flags[7]);
    // The ticked kinds in the same order, for the object's RemoveEffects.
    void GetChosen(LONG flags[7]) const;
    // Where the dialog opens beside, in screen pixels; empty keeps the default place.
    void SetPlaceNear(const CRect& rect) { m_rcNear = rect; }

    LONG m_enabled[7] = {};
    LONG m_chosen[7] = {};

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CRect m_rcNear;
};
